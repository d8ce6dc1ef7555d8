#pragma once

class frmMain;

// Where the program is wired together: the only place that knows the concrete windows.

// Fills the table of the windows that wizard windows open by name (platform/wizard.h).
void wireWindows();
// Connects the main window's Viewpoint and report items to the windows that serve them, and fills
// the window table. An item that nothing is wired to does nothing.
void wireMenus(frmMain& main);
