#pragma once

class frmMain;

// Connects the main window's Viewpoint and report items to the windows that serve them. The main
// window knows none of those windows; an item that nothing is wired to does nothing.
void wireMenus(frmMain& main);
