#pragma once

class QObject;

// The access keys of the window that holds the focus come before the main window's menus: in a
// wizard window inside the main window, Alt+O presses its "&OK" rather than opening "&Options". An
// access key that the window does not use still opens its menu.
namespace accessKeys {

// Lets the child windows of the main window take their own access keys first, for as long as
// `owner` lives.
void giveChildWindowsPriority(QObject* owner);

} // namespace accessKeys
