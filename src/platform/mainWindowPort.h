#pragma once

#include <QList>
#include <QString>

#include <functional>

class QMdiSubWindow;
class QWidget;

// What the program's windows may ask of the main window, and nothing more: its menus' enabled state,
// its status panel, its client area. The main window implements it; tests may put a stand-in of
// their own. No window of a Viewpoint knows the main window's class.
namespace mainWindowPort {

// The three report sub-menus of the Tools menu.
enum class ReportMenu { Functional, Physical, Organisational };

class MainWindow {
public:
    virtual ~MainWindow();

    // menuFunc, menuPhys, menuOrg and menuDbLocat together.
    virtual void setViewpointMenusEnabled(bool enabled) = 0;
    virtual void setReportMenuEnabled(ReportMenu menu, bool enabled) = 0;
    virtual bool reportMenuEnabled(ReportMenu menu) const = 0;
    // Status-bar panel 1 (current Viewpoint) or 2 (current database).
    virtual QString statusPanelText(int panel) const = 0;
    // Adds a child window to the client area.
    virtual void addChildWindow(QMdiSubWindow* window) = 0;
    // The child windows of the client area, in their order of opening.
    virtual QList<QMdiSubWindow*> childWindows() const = 0;
    // The main window itself, for its size and its screen.
    virtual QWidget* widget() = 0;
};

// The main window of the program, or nullptr when there is none (a logic test, a window tested on
// its own). The last one installed of those alive is the current one.
MainWindow* current();
void install(MainWindow* window);
void remove(MainWindow* window);

// Shorthands that do nothing when there is no main window.
void setViewpointMenusEnabled(bool enabled);
void setReportMenusEnabled(bool functional, bool physical, bool organisational);
void setReportMenuEnabled(ReportMenu menu, bool enabled);
void addChildWindow(QMdiSubWindow* window);
QList<QMdiSubWindow*> childWindows();
// The main window's outer size in twips; false (and nothing written) when there is none.
bool sizeTwips(int& width, int& height);
// The size in twips of the screen that shows the main window (or of the primary screen).
void screenSizeTwips(int& width, int& height);

} // namespace mainWindowPort
