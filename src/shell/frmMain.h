#pragma once

#include "platform/mainWindowPort.h"
#include "shell/startup.h"

#include <QHash>
#include <QMainWindow>
#include <QString>

#include <functional>

class QAction;
class QLabel;
class QMdiArea;
class QMenu;

// The program's main window: a multiple-document window in which every Viewpoint dialog and wizard step
// opens as a child window (a QMdiSubWindow of mdiArea()). It carries the menus, shows the current
// Viewpoint and database in its status bar StatusBar1, runs start-up (initForm) and ends the program
// through its "End session?" question.
//
// Building one is cheap: the constructor makes the menus and the status bar only, so that a test can
// build a main window, set sharedVars::currentDatabase itself and open its windows in it.
class frmMain : public QMainWindow, public mainWindowPort::MainWindow, private startup::ShellWindow {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // The main window, or nullptr when none exists (the last one built of those alive when there are
    // several, as in tests).
    static frmMain* instance();

    // Start-up: settings folder, debug switch, settings file and database, window size, the "Select a
    // database" loop, the splash window. Runs once, before the window is first shown. When a failure
    // ends in "End session?" answered Yes, sessionEnded() is true afterwards and the program must end.
    void initForm();
    // Shows "Unexpected Problem", then asks "End session?"; Yes ends the session.
    void SystemError();
    // True once the user answered "End session?" with Yes.
    bool sessionEnded() const override { return m_sessionEnded; }

    QMdiArea* mdiArea() const { return m_mdiArea; }

    // A menu item or sub-menu by its name (menuNewFA, menuFunc, ...); nullptr for an unknown name.
    QAction* menuItem(const QString& itemObjectName) const;
    // The Viewpoint and database menus: menuFunc, menuPhys, menuOrg and menuDbLocat.
    void setViewpointMenusEnabled(bool enabled) override;
    // The report menus: menuToolsFunctSR, menuToolsPhysSRep, menuToolsOrgRep.
    void setReportMenusEnabled(bool functional, bool physical, bool organisational);
    void setReportMenuEnabled(mainWindowPort::ReportMenu menu, bool enabled) override;
    bool reportMenuEnabled(mainWindowPort::ReportMenu menu) const override;
    void addChildWindow(QMdiSubWindow* window) override;
    QList<QMdiSubWindow*> childWindows() const override;
    QWidget* widget() override { return this; }

    // What choosing a menu item does. The windows of the Viewpoint items are built elsewhere and
    // wired in by wireMenus(); an item without a handler does nothing. A failure that escapes a
    // handler is shown as a critical message and the program runs on.
    void setMenuHandler(const QString& itemObjectName, std::function<void()> handler);
    // Called with the report type ("FassSelectedUN", ...) by the fourteen report items.
    void setReportHandler(std::function<void(const QString& reportType)> handler);

    // The text of status-bar panel 1 (current Viewpoint) or 2 (current database).
    QString statusPanelText(int panel) const override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    // A sub-menu with its items, so that nothing reaches an item of a menu that is off.
    void switchMenu(const QString& menuName, bool enabled);
    void buildStatusBar();
    void installStatusPanelWriter();
    void runMenuItem(const QString& itemObjectName);
    void runReportItem(const QString& reportType);
    void showSplash(bool splash);
    void paintBackground();

    // Asks "End session?"; on Yes ends the session and returns true.
    bool askEndSession();
    void endSession();

    // Start-up's own procedures.
    bool openDatabaseFromSettings();
    void sizeMainWindow();
    bool useDatabase(const QString& path);
    void selectDatabase();

    // startup::ShellWindow
    void showDatabasePanel(const QString& text) override;
    void databaseOpened() override;
    bool systemError() override;

    QMdiArea* m_mdiArea = nullptr;
    QLabel* m_panel1 = nullptr;
    QLabel* m_panel2 = nullptr;
    QHash<QString, QAction*> m_items;
    QHash<QString, QMenu*> m_menus;
    QHash<QString, std::function<void()>> m_handlers;
    std::function<void(const QString&)> m_reportHandler;
    bool m_sessionEnded = false;
};
