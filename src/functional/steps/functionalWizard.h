#pragma once

#include <QString>

#include <functional>

class QMdiSubWindow;
class QWidget;

// How the windows of the Functional Viewpoint wizard reach each other and the main window: the one
// table of the windows that a step's OK and Back open, the end of the wizard, and the few services
// of the main window that the wizard windows use.
namespace functionalWizard {

// Opens the wizard window of that name through its initForm. False when no window of that name is in
// the table (a step built later); the caller then decides what to do.
bool openWindow(const QString& windowName);
// Sets or replaces the opener of a window (an empty function removes it) and returns the one it
// replaced, so that a caller can put it back. The table itself is in functionalWizard.cpp.
std::function<void()> setOpener(const QString& windowName, std::function<void()> opener);
bool hasOpener(const QString& windowName);

// The end of the wizard: the Viewpoint and database menus on, the report menus off, the check window
// closed when it is open and visible, no current Functional Viewpoint (the status bar says so).
void endOfWizard();

// Adds a wizard window to the main window's client area (when there is a main window).
void addToMainWindow(QMdiSubWindow* window);
// The main window's outer size in twips, or nothing when there is no main window.
bool mainWindowSizeTwips(int& width, int& height);
// The size of the screen that shows the main window (or the primary screen), in twips.
void screenSizeTwips(int& width, int& height);

// The main window's menus, by the groups that the wizard switches.
void setViewpointMenusEnabled(bool enabled);
void setFunctionalReportMenuEnabled(bool enabled);

// The hourglass while one window hands over to the next, and its end when the next one shows.
void showBusyCursor();
void restoreCursor();

// Twips at a window's boundary, at the window's logical resolution.
int twipsToPixels(const QWidget* widget, int twips);
int pixelsToTwips(const QWidget* widget, int pixels);

} // namespace functionalWizard
