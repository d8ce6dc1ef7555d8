#pragma once

#include <QString>

#include <functional>

// How the windows of a wizard reach each other without knowing each other's classes, and the end of
// a wizard, which is the same for every kind of Viewpoint.
namespace wizard {

// What opens a window: its initForm, with the one argument that some windows take (an open mode, an
// identifier); the others ignore it.
using Opener = std::function<void(const QString& argument)>;

// Opens the window of that name. False when no window of that name is in the table; the caller then
// decides what to do.
bool openWindow(const QString& windowName, const QString& argument = QString());
// Sets or replaces the opener of a window (an empty one removes it) and returns the one it replaced,
// so that a caller can put it back. The program fills the table where it is wired together.
// The same for a window that must be there: a missing one is a failure (std::logic_error) that the
// slot guard shows.
void openRequiredWindow(const QString& windowName, const QString& argument = QString());
Opener setOpener(const QString& windowName, Opener opener);
bool hasOpener(const QString& windowName);

// The end of a wizard: the Viewpoint and database menus on, the three report menus off, then the
// wizard's own kind clears its current Viewpoint and shows that in the status bar.
void endOfWizard(const std::function<void()>& clearAndShowCurrentViewpoint);

} // namespace wizard
