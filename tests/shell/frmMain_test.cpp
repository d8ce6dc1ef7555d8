// The main window's menus, status bar, handlers and "End session?", driven by objectName.
#include "shellTestSupport.h"

#include "app/wiring.h"
#include "data/Database.h"
#include "data/connection.h"
#include "data/help.h"
#include "platform/guard.h"
#include "settings/IniError.h"
#include "shell/frmMain.h"
#include "tempDatabase.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

#include <stdexcept>

using namespace shelltest;
using ports::Answer;
using ports::Buttons;
using ports::Icon;

namespace {

// Decides which checks an entry gets: a Menu must own a QMenu, and a Separator has no caption to
// compare.
enum class Kind { Menu, Item, Separator };

// One row of the expected menu structure. The position of a row among those with the same parent
// is its expected position in that menu.
struct Expected {
    const char* name;
    const char* parent; // "" = the menu bar
    Kind kind;
    const char* caption;
    // The state of the entry's own action, whatever its parent's state: report items are listed as
    // enabled although the report menus above them start disabled.
    bool enabledAtStart;
    // An empty string means no shortcut, since a QKeySequence made from it is empty and equals
    // that of an action without one.
    const char* shortcut;
    // Empty for entries that make no report; the report test uses this to pick its items out of
    // the table.
    const char* reportType;
};

// The menu table as the program states it, in order.
const Expected menuTable[] = {
    {"menuFile", "", Kind::Menu, "&Viewpoint", true, "", ""},
    {"menuFunc", "menuFile", Kind::Menu, "&Functional Viewpoint", true, "", ""},
    {"menuNewFA", "menuFunc", Kind::Item, "&New", true, "", ""},
    {"menuOpenFA", "menuFunc", Kind::Item, "&Open", true, "", ""},
    {"menuDelFA", "menuFunc", Kind::Item, "&Delete", true, "", ""},
    {"menuPhys", "menuFile", Kind::Menu, "&Physical Viewpoint", true, "", ""},
    {"menuNewPA", "menuPhys", Kind::Item, "&New", true, "", ""},
    {"menuOpenPA_complete", "menuPhys", Kind::Item, "&Open", true, "", ""},
    {"menuDelPA", "menuPhys", Kind::Item, "&Delete", true, "", ""},
    {"menuOrg", "menuFile", Kind::Menu, "&Organisational Viewpoint", true, "", ""},
    {"menuNewOrg", "menuOrg", Kind::Item, "New", true, "", ""},
    {"menuOpenOrg", "menuOrg", Kind::Item, "Open", true, "", ""},
    {"menuDeleteOrg", "menuOrg", Kind::Item, "Delete", true, "", ""},
    {"ap", "menuFile", Kind::Separator, "", true, "", ""},
    {"menuQuit", "menuFile", Kind::Item, "E&xit", true, "Ctrl+Q", ""},
    {"menuTool", "", Kind::Menu, "&Tools", true, "", ""},
    {"menuToolsFunctSR", "menuTool", Kind::Menu, "&Report on Functional Viewpoint", false, "", ""},
    {"menuToolsRepFassUN", "menuToolsFunctSR", Kind::Item, "Selected &User Needs", true, "",
     "FassSelectedUN"},
    {"menuToolsRepFassFunct", "menuToolsFunctSR", Kind::Item, "Selected &Functions", true, "",
     "FassSelectedFunctions"},
    {"menuToolsRepFassDS", "menuToolsFunctSR", Kind::Item, "Selected &Datastores", true, "",
     "FassSelectedDatastores"},
    {"menuToolsRepFassDF", "menuToolsFunctSR", Kind::Item, "Selected Dataflo&ws", true, "",
     "FassSelectedDataflows"},
    {"menuToolsRepFassTA", "menuToolsFunctSR", Kind::Item, "Selected &Terminators and Actors", true, "",
     "FassSelectedTerminatorsAndActors"},
    {"menuToolsRepAll", "menuToolsFunctSR", Kind::Item, "&All selected elements", true, "", "FassAll"},
    {"menuToolsRepFassUnselDFF", "menuToolsFunctSR", Kind::Item,
     "&Unselected Data Flows of the Selected Functions", true, "",
     "FassUnselectedDataflowsOfSelectedFunctions"},
    {"menuToolsRepFassUnselDFDS", "menuToolsFunctSR", Kind::Item,
     "U&nselected Data Flows of the Selected Data Stores", true, "",
     "FassUnselectedDataflowsOfSelectedDatastores"},
    {"menuToolsPhysSRep", "menuTool", Kind::Menu, "&Report on Physical Viewpoint", false, "", ""},
    {"menuToolsRepPassFunct", "menuToolsPhysSRep", Kind::Item,
     "Allocation of &Functions to Sub-systems/Modules", true, "", "PassFunctions"},
    {"menuToolsRepPassDS", "menuToolsPhysSRep", Kind::Item,
     "Allocation of &Data Stores to Sub-systems/Modules", true, "", "PassDatastores"},
    {"menuToolsRepPassDF", "menuToolsPhysSRep", Kind::Item, "Physical Data &Flows", true, "",
     "PassDataflows"},
    {"menuToolsOrgRep", "menuTool", Kind::Menu, "Report on Organisational Viewpoint", false, "", ""},
    {"menuToolsOrgFuncRep", "menuToolsOrgRep", Kind::Item, "Allocation of Functions to Organisations", true,
     "", "OrgFunctions"},
    {"menuToolsOrgDataStoresRep", "menuToolsOrgRep", Kind::Item, "Allocation of Data Stores to Organisations",
     true, "", "OrgDatastores"},
    {"menuToolsOrgDataflowsRep", "menuToolsOrgRep", Kind::Item, "Organisational Data Flows", true, "",
     "OrgDataflows"},
    {"spacer1", "menuTool", Kind::Separator, "", true, "", ""},
    {"menuToolsBrowsingTool", "menuTool", Kind::Item, "Browsing Tool", true, "", ""},
    {"menuOptions", "", Kind::Menu, "&Options", true, "", ""},
    {"menuDbLocat", "menuOptions", Kind::Item, "Set &database location", true, "", ""},
    {"menuHelp", "", Kind::Menu, "&Help", true, "", ""},
    {"menuAbout", "menuHelp", Kind::Item, "&About", true, "", ""},
    {"mnuHelp", "menuHelp", Kind::Item, "&Help and Support", true, "", ""},
};

QString str(const char* text) {
    return QString::fromUtf8(text);
}

class MainWindow : public ShellTest {
protected:
    // ASSERT macros need a function that returns void, so a missing name is recorded as a failure
    // here and null is still returned. The table test therefore asserts on the result before it
    // uses it.
    QAction* action(const char* name) const {
        QAction* found = window.findChild<QAction*>(str(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // A submenu and its action have the same object name; the type given to findChild tells them
    // apart. An unknown name gives null and records no failure.
    QMenu* menu(const char* name) const { return window.findChild<QMenu*>(str(name)); }

    // Built anew for each test, after the ShellTest part of the fixture and destroyed before it.
    frmMain window;
};

TEST_F(MainWindow, theMenusAreThoseOfTheTableInTheirOrder) {
    // Sibling names are collected per parent in table order. The hash has no order of its own,
    // which does no harm because each parent's list is compared separately.
    QHash<QString, QStringList> childrenInOrder;
    for (const Expected& entry : menuTable) {
        childrenInOrder[str(entry.parent)].append(str(entry.name));
        SCOPED_TRACE(entry.name);
        QAction* item = action(entry.name);
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->isVisible());
        EXPECT_EQ(item->isEnabled(), entry.enabledAtStart);
        EXPECT_EQ(item->isSeparator(), entry.kind == Kind::Separator);
        EXPECT_EQ(item->menu() != nullptr, entry.kind == Kind::Menu);
        if (entry.kind != Kind::Separator) {
            EXPECT_EQ(item->text(), str(entry.caption));
        }
        EXPECT_EQ(item->shortcut(), QKeySequence(str(entry.shortcut)));
        // The action's data is where the report type is kept; the report handler is later expected
        // to receive the same text.
        EXPECT_EQ(item->data().toString(), str(entry.reportType));
        if (entry.kind == Kind::Menu) {
            ASSERT_NE(menu(entry.name), nullptr);
            EXPECT_EQ(menu(entry.name)->menuAction(), item);
            // The QMenu has an enabled state to check besides that of its action, so both must
            // agree with the table.
            EXPECT_EQ(menu(entry.name)->isEnabled(), entry.enabledAtStart);
        }
        EXPECT_EQ(window.menuItem(str(entry.name)), item);
    }
    for (auto it = childrenInOrder.cbegin(); it != childrenInOrder.cend(); ++it) {
        // The empty parent name stands for the menu bar, which is not a QMenu and cannot be found
        // by menu().
        const QList<QAction*> actions =
            it.key().isEmpty() ? window.menuBar()->actions() : menu(it.key().toUtf8().constData())->actions();
        QStringList names;
        for (const QAction* a : actions)
            names.append(a->objectName());
        // Whole lists are compared, so an entry that the table does not know fails the test just
        // as a missing or misplaced one does.
        EXPECT_EQ(names, it.value()) << "children of " << it.key().toStdString();
    }
    EXPECT_EQ(window.menuItem(QStringLiteral("noSuchItem")), nullptr);
}

TEST(MainWindowInstance, isNullWhenNoMainWindowExists) {
    // This test uses TEST and not the fixture, whose window member would already be an instance.
    EXPECT_EQ(frmMain::instance(), nullptr);
    {
        frmMain window;
        EXPECT_EQ(frmMain::instance(), &window);
    }
    EXPECT_EQ(frmMain::instance(), nullptr);
}

TEST_F(MainWindow, isTheOneMainWindowWithItsChildWindowArea) {
    EXPECT_EQ(frmMain::instance(), &window);
    EXPECT_EQ(window.objectName(), QStringLiteral("frmMain"));
    EXPECT_EQ(window.windowTitle(), appTitle);
    ASSERT_NE(window.mdiArea(), nullptr);
    EXPECT_EQ(window.centralWidget(), window.mdiArea());
    {
        // A newer window takes over as the instance, and its end must hand the role back to the
        // older one, not leave null.
        frmMain second;
        EXPECT_EQ(frmMain::instance(), &second);
    }
    EXPECT_EQ(frmMain::instance(), &window);
    // Shown after the second window is gone, so the text must reach the first window again and not
    // a destroyed one.
    sharedVars::currentFassName = QStringLiteral("Ring road");
    sharedVars::showCurrentFass();
    EXPECT_EQ(window.statusPanelText(1), QStringLiteral("Current Functional Viewpoint: Ring road"));
}

TEST_F(MainWindow, theStatusBarHasTwoPanelsAndPanelOneFollowsTheCurrentViewpoint) {
    auto* bar = window.findChild<QStatusBar*>(QStringLiteral("StatusBar1"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(window.statusBar(), bar);
    // A twip is 1/1440 inch, so 360 twips are a quarter inch and 96 / 4 = 24 pixels.
    EXPECT_EQ(bar->height(), 24); // 360 twips at 96 dpi
    EXPECT_EQ(window.statusPanelText(1), QString());
    EXPECT_EQ(window.statusPanelText(2), QString());

    sharedVars::currentFassName = QStringLiteral("Ring road");
    sharedVars::showCurrentFass();
    EXPECT_EQ(window.statusPanelText(1), QStringLiteral("Current Functional Viewpoint: Ring road"));
    // The Physical Viewpoint takes over the panel, and its text also names the Functional
    // Viewpoint it rests on.
    sharedVars::currentPassName = QStringLiteral("Depot");
    sharedVars::showCurrentPass();
    EXPECT_EQ(window.statusPanelText(1),
              QStringLiteral("Current Physical Viewpoint: Depot (based on Functional Viewpoint: Ring road)"));
    // With the Physical Viewpoint cleared, showing it empties the panel; the earlier Functional
    // Viewpoint text does not come back.
    sharedVars::clearCurrentPass();
    sharedVars::showCurrentPass();
    EXPECT_EQ(window.statusPanelText(1), QString());
    EXPECT_EQ(window.statusPanelText(2), QString());
}

TEST_F(MainWindow, theTwoNamedGroupsSwitchTheirMenus) {
    // Besides the three viewpoint menus this group holds the single item menuDbLocat. The menu
    // around them and Exit stay on, so the program can still be left.
    window.setViewpointMenusEnabled(false);
    for (const char* name : {"menuFunc", "menuPhys", "menuOrg", "menuDbLocat"})
        EXPECT_FALSE(action(name)->isEnabled()) << name;
    for (const char* name : {"menuFunc", "menuPhys", "menuOrg"})
        EXPECT_FALSE(menu(name)->isEnabled()) << name;
    EXPECT_TRUE(action("menuQuit")->isEnabled());
    EXPECT_TRUE(action("menuFile")->isEnabled());
    window.setViewpointMenusEnabled(true);
    for (const char* name : {"menuFunc", "menuPhys", "menuOrg", "menuDbLocat"})
        EXPECT_TRUE(action(name)->isEnabled()) << name;

    // The arguments stand for the Functional, Physical and Organisational reports in that order.
    // The second call reverses each value, so every one of the three menus is seen both on and
    // off.
    window.setReportMenusEnabled(true, false, true);
    EXPECT_TRUE(action("menuToolsFunctSR")->isEnabled());
    EXPECT_FALSE(action("menuToolsPhysSRep")->isEnabled());
    EXPECT_TRUE(action("menuToolsOrgRep")->isEnabled());
    EXPECT_TRUE(menu("menuToolsOrgRep")->isEnabled());
    window.setReportMenusEnabled(false, true, false);
    EXPECT_FALSE(action("menuToolsFunctSR")->isEnabled());
    EXPECT_TRUE(action("menuToolsPhysSRep")->isEnabled());
    EXPECT_FALSE(menu("menuToolsOrgRep")->isEnabled());
}

// A screen reader or voice control triggers an item without opening its menu: an item of a menu
// that is off is off too, and comes back with it.
TEST_F(MainWindow, theViewpointItemsGoOffAndComeBackWithTheirMenus) {
    // The nine items of the three viewpoint menus, for which setViewpointMenusEnabled must switch
    // the items as well as the menus.
    const char* items[] = {"menuNewFA", "menuOpenFA", "menuDelFA",   "menuNewPA",    "menuOpenPA_complete",
                           "menuDelPA", "menuNewOrg", "menuOpenOrg", "menuDeleteOrg"};
    QStringList called;
    // The name is captured by value because the loop variable changes with each turn; the list is
    // captured by reference so that the handlers fill the test's own one.
    for (const char* name : items)
        window.setMenuHandler(str(name), [&called, name] { called.append(str(name)); });
    window.setViewpointMenusEnabled(false);
    for (const char* name : items) {
        EXPECT_FALSE(action(name)->isEnabled()) << name;
        // QAction::trigger does nothing on a disabled action, so a handler that runs here means
        // that its item was left on.
        action(name)->trigger();
    }
    EXPECT_TRUE(called.isEmpty()) << called.join(u',').toStdString();

    window.setViewpointMenusEnabled(true);
    for (const char* name : items)
        action(name)->trigger();
    // The cast gives both sides a signed type: std::size is unsigned, while a QStringList counts
    // in qsizetype.
    EXPECT_EQ(called.size(), qsizetype(std::size(items)));
    EXPECT_TRUE(action("menuQuit")->isEnabled());
}

TEST_F(MainWindow, aViewpointItemCallsOnlyItsHandlerAndDoesNothingWithoutOne) {
    const char* items[] = {"menuNewFA", "menuOpenFA", "menuDelFA",   "menuNewPA",    "menuOpenPA_complete",
                           "menuDelPA", "menuNewOrg", "menuOpenOrg", "menuDeleteOrg"};
    // First round without handlers: the items are enabled and do fire, yet neither a message nor a
    // file dialog may come of it.
    for (const char* name : items)
        action(name)->trigger();
    EXPECT_TRUE(ports.messages->calls.isEmpty());
    EXPECT_TRUE(ports.files->calls.isEmpty());

    QStringList called;
    for (const char* name : items)
        window.setMenuHandler(str(name), [&called, name] { called.append(str(name)); });
    for (const char* name : items)
        action(name)->trigger();
    QStringList expected;
    for (const char* name : items)
        expected.append(str(name));
    // Comparing the ordered lists catches a handler that is missing, called twice or tied to the
    // wrong item, which a count alone would not.
    EXPECT_EQ(called, expected);
}

TEST_F(MainWindow, eachReportItemPassesItsReportType) {
    for (const Expected& entry : menuTable)
        if (*entry.reportType)
            action(entry.name)->trigger(); // no handler yet: nothing happens
    EXPECT_TRUE(ports.messages->calls.isEmpty());

    QStringList passed;
    // One handler serves all report items and tells them apart by the text it receives.
    window.setReportHandler([&passed](const QString& reportType) { passed.append(reportType); });
    QStringList expected;
    for (const Expected& entry : menuTable) {
        if (!*entry.reportType)
            continue;
        expected.append(str(entry.reportType));
        // The report menus are still off at this point, but their items are enabled themselves, so
        // the trigger gets through.
        action(entry.name)->trigger();
    }
    // Eight Functional, three Physical and three Organisational reports. Without the fixed number,
    // a table that lost its report types would compare two empty lists and pass.
    EXPECT_EQ(expected.size(), 14);
    EXPECT_EQ(passed, expected);
}

TEST_F(MainWindow, aFailureInAHandlerIsShownAndTheProgramRunsOn) {
    int runs = 0;
    window.setMenuHandler(QStringLiteral("menuNewFA"), [&runs] {
        ++runs;
        // Left in place by the throw, so that the check for no override cursor below proves that
        // the failure handling removes it.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        throw db::Error(19, QStringLiteral("UNIQUE constraint failed: ArchitectureSubset.name"));
    });
    window.setReportHandler(
        [](const QString&) { throw std::runtime_error("The report file cannot be written."); });

    action("menuNewFA")->trigger();
    ASSERT_EQ(ports.messages->calls.size(), 1);
    EXPECT_EQ(ports.messages->calls[0].text,
              QStringLiteral("19 - UNIQUE constraint failed: ArchitectureSubset.name"));
    // A database error is shown as number, " - " and description, here 19 and the constraint text.
    EXPECT_EQ(ports.messages->calls[0].icon, Icon::Critical);
    EXPECT_EQ(ports.messages->calls[0].buttons, Buttons::Ok);
    EXPECT_EQ(ports.messages->calls[0].title, appTitle);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(window.sessionEnded());

    // A handler that failed stays attached: the second trigger runs it again and shows its message
    // again.
    action("menuNewFA")->trigger();
    EXPECT_EQ(runs, 2);
    action("menuToolsRepAll")->trigger();
    ASSERT_EQ(ports.messages->calls.size(), 3);
    // Index 2, because the two failures of menuNewFA come first. A standard exception has no
    // number, so its text stands alone.
    EXPECT_EQ(ports.messages->calls[2].text, QStringLiteral("The report file cannot be written."));
    EXPECT_EQ(ports.messages->calls[2].icon, Icon::Critical);
}

TEST(Guard, passesTheActionThroughAndNamesEachKindOfFailure) {
    testsupport::PortsFixture ports;
    bool ran = false;
    // The result tells whether the action ran to its end: true here, false for both failures
    // below.
    EXPECT_TRUE(guard::guarded(nullptr, [&ran] { ran = true; }));
    EXPECT_TRUE(ran);
    EXPECT_TRUE(ports.messages->calls.isEmpty());

    // Only the number and the last argument reach the user; the middle one does not appear in the
    // expected text.
    EXPECT_FALSE(guard::guarded(
        nullptr, [] { throw IniError(5, QStringLiteral("iniFile"), QStringLiteral("denied")); }));
    // An int is no std::exception and carries no text, so the general sentence is shown for it.
    EXPECT_FALSE(guard::guarded(nullptr, [] { throw 42; }));
    ASSERT_EQ(ports.messages->calls.size(), 2);
    EXPECT_EQ(ports.messages->calls[0].text, QStringLiteral("5 - denied"));
    EXPECT_EQ(ports.messages->calls[1].text, QStringLiteral("An unknown failure stopped the operation."));
    for (const auto& call : ports.messages->calls)
        EXPECT_EQ(call.icon, Icon::Critical);
}

// A child window that records the exit mode that it saw when it was closed.
class RecordingChild : public QWidget {
public:
    // The pointer is kept and not owned, so the int must still exist when the widget is closed.
    explicit RecordingChild(int* seenExitMode) : m_seen(seenExitMode) {}

protected:
    // Writes only on closing, so a starting value of -1 that is still there afterwards means the
    // child got no close event.
    void closeEvent(QCloseEvent* event) override {
        *m_seen = sharedVars::exitMode;
        event->accept();
    }

private:
    int* m_seen;
};

TEST_F(MainWindow, endSessionNoKeepsEverythingOpen) {
    testsupport::TempDatabase database;
    // An open database is needed here, since the answer No must leave it open and still current.
    sharedVars::currentDatabase = database.open();
    int seen = -1;
    // The area takes ownership of the widget, so nothing here deletes it.
    QMdiSubWindow* child = window.mdiArea()->addSubWindow(new RecordingChild(&seen));
    window.show();
    child->show();
    // The answer must be prepared before the trigger, because the question is asked and answered
    // within that call.
    answerEndSession(Answer::No);

    action("menuQuit")->trigger();

    ASSERT_EQ(ports.messages->calls.size(), 1);
    EXPECT_EQ(ports.messages->calls[0].text, QStringLiteral("End session?"));
    EXPECT_EQ(ports.messages->calls[0].buttons, Buttons::YesNo);
    EXPECT_EQ(ports.messages->calls[0].icon, Icon::Question);
    EXPECT_EQ(ports.messages->calls[0].title, appTitle);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(child->isVisible());
    // Still the starting value: the question comes before any child window is closed, so No finds
    // nothing to undo.
    EXPECT_EQ(seen, -1);
    ASSERT_TRUE(sharedVars::currentDatabase);
    EXPECT_TRUE(sharedVars::currentDatabase->isOpen());
    EXPECT_FALSE(window.sessionEnded());
}

TEST_F(MainWindow, endSessionYesClosesTheDatabaseAndEveryWindowInExitModeThree) {
    testsupport::TempDatabase database;
    sharedVars::currentDatabase = database.open();
    // A second owner keeps the object alive after the shared pointer is emptied. The later isOpen
    // check therefore proves that the database was closed outright and not merely released.
    const std::shared_ptr<db::Database> held = sharedVars::currentDatabase;
    int seen = -1;
    window.mdiArea()->addSubWindow(new RecordingChild(&seen))->show();
    window.show();
    // The splash is a window outside the main window's area and must go with the session too.
    frmSplash* splash = frmSplash::instance();
    splash->showForm();
    answerEndSession(Answer::Yes);

    // close() returns true only when the close event was accepted. The No test goes through Exit
    // instead, so between them both ways out are seen to ask the question.
    EXPECT_TRUE(window.close());

    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(window.sessionEnded());
    EXPECT_FALSE(sharedVars::currentDatabase);
    EXPECT_FALSE(held->isOpen());
    EXPECT_EQ(sharedVars::exitMode, sharedVars::exitSessionEnd);
    // The child saw the session-end mode, so the mode must be set before the child windows are
    // closed.
    EXPECT_EQ(seen, int(sharedVars::exitSessionEnd));
    // A closed child may be gone from the list or still be in it but hidden; both count. The empty
    // case is tested first so that index 0 is not read from an empty list.
    EXPECT_TRUE(window.mdiArea()->subWindowList().isEmpty() ||
                !window.mdiArea()->subWindowList()[0]->isVisible());
    EXPECT_EQ(frmSplash::existing(), nullptr);
    // One question in all, although several windows were closed.
    EXPECT_EQ(ports.messages->calls.size(), 1);
}

TEST_F(MainWindow, systemErrorShowsUnexpectedProblemAndThenAsksToEndTheSession) {
    // Only the second message is a question; the first has just an OK button and is shown whatever
    // the answer will be.
    answerEndSession(Answer::No);
    window.SystemError();
    ASSERT_EQ(ports.messages->calls.size(), 2);
    EXPECT_EQ(ports.messages->calls[0].text, startup::systemErrorText());
    EXPECT_EQ(ports.messages->calls[0].title, QStringLiteral("Unexpected Problem"));
    EXPECT_EQ(ports.messages->calls[0].icon, Icon::Critical);
    EXPECT_EQ(ports.messages->calls[0].buttons, Buttons::Ok);
    EXPECT_EQ(ports.messages->calls[1].text, QStringLiteral("End session?"));
    EXPECT_FALSE(window.sessionEnded());

    // The same call again with Yes: now the session ends, so after No the window was still able to
    // ask.
    answerEndSession(Answer::Yes);
    window.SystemError();
    EXPECT_TRUE(window.sessionEnded());
}

// Set database location after a start-up that opened a database.
class DatabaseLocation : public MainWindow {
protected:
    void SetUp() override {
        MainWindow::SetUp();
        setShowSplash(QStringLiteral("0"));
        // The settings file must exist before initForm runs, since that is where the start-up gets
        // the path of the database to open.
        writeSettings(QStringLiteral("[Database]\r\nfullPathName=") + first.path() +
                      QStringLiteral("\r\n\r\n"));
        window.initForm();
        // A fatal failure in SetUp keeps the test body from running, so the tests below can count
        // on an open database.
        ASSERT_TRUE(sharedVars::currentDatabase);
        ASSERT_EQ(window.statusPanelText(2), QStringLiteral("Current database: architecture"));
        // Start-up messages are dropped so that the tests see only those of their own action.
        ports.messages->calls.clear();
        // The report menus start disabled; they are switched on here so that a later switching off
        // can be seen.
        window.setReportMenusEnabled(true, true, true);
    }
    QString secondDatabase() const {
        const QString path = home.filePath(QStringLiteral("second.sqlite"));
        QFile::copy(testsupport::sampleDatabasePath(), path);
        // QFile::copy carries over the permissions of the sample, which may be read-only, so the
        // owner's right to write is set explicitly.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        return path;
    }

    // Constructed with the fixture and therefore present when SetUp writes its path into the
    // settings.
    testsupport::TempDatabase first;
};

TEST_F(DatabaseLocation, aChosenDatabaseReplacesTheCurrentOneAndSwitchesTheReportsOff) {
    const QString second = secondDatabase();
    ports.files->answer(second);

    action("menuDbLocat")->trigger();

    ASSERT_EQ(ports.files->calls.size(), 1);
    EXPECT_EQ(ports.files->calls[0].title, QStringLiteral("Select a database"));
    ASSERT_TRUE(sharedVars::currentDatabase);
    EXPECT_EQ(sharedVars::currentDatabase->path(), second);
    EXPECT_EQ(window.statusPanelText(2), QStringLiteral("Current database: second"));
    // The saved file has the same form as the one SetUp wrote, down to the blank line at the end,
    // with only the path changed.
    EXPECT_EQ(readSettings(),
              QStringLiteral("[Database]\r\nfullPathName=") + second + QStringLiteral("\r\n\r\n"));
    // SetUp had switched these on, so it is the change of database that turns them off.
    for (const char* name : {"menuToolsFunctSR", "menuToolsPhysSRep", "menuToolsOrgRep"})
        EXPECT_FALSE(action(name)->isEnabled()) << name;
    EXPECT_EQ(sharedVars::currentMdbFolder, home.path());
}

TEST_F(DatabaseLocation, aSettingsFileThatCannotBeSavedDoesNotUndoTheOpen) {
    // A folder where the settings file should be: it can be neither read nor written.
    ASSERT_TRUE(QFile::remove(settingsFile()));
    // The file must be removed first, because a folder cannot be made where a file of that name
    // stands.
    ASSERT_TRUE(QDir().mkpath(settingsFile()));
    // With this flag on, the open is expected to be told in a message, so the texts below can show
    // what is claimed about the open and what about the save.
    sharedVars::bDebugMode = true;
    const QString second = secondDatabase();
    ports.files->answer(second);

    action("menuDbLocat")->trigger();

    ASSERT_TRUE(sharedVars::currentDatabase);
    EXPECT_EQ(sharedVars::currentDatabase->path(), second);
    EXPECT_EQ(window.statusPanelText(2), QStringLiteral("Current database: second"));
    // A single dialog: the failed save is not treated as a bad choice, which would bring the
    // dialog up again as in the next test.
    EXPECT_EQ(ports.files->calls.size(), 1);
    // The open is told; a save that did not happen is not reported as done.
    const QStringList texts = ports.messages->texts();
    EXPECT_TRUE(texts.contains(QStringLiteral("Current database: \n\n    ") + second));
    EXPECT_FALSE(texts.contains(QStringLiteral("Invalid database - please try again")));
    for (const QString& text : texts)
        EXPECT_FALSE(text.contains(QStringLiteral("name saved to iniFile"))) << text.toStdString();
    EXPECT_FALSE(action("menuToolsFunctSR")->isEnabled());
}

TEST_F(DatabaseLocation, aFailedChoiceLeavesNoDatabaseNamedInTheStatusBar) {
    const QString bad = home.filePath(QStringLiteral("notes.db"));
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Plain text in a file with a database ending: it exists and can be read, so the refusal must
    // come from its content.
    file.write("not a database");
    file.close();
    // Two answers are needed, because an invalid file brings the dialog up again. The empty path
    // then cancels and ends the asking.
    ports.files->answer(bad);
    ports.files->answer(QString());

    action("menuDbLocat")->trigger();

    EXPECT_EQ(ports.messages->texts(), QStringList{QStringLiteral("Invalid database - please try again")});
    EXPECT_EQ(ports.files->calls.size(), 2);
    // Cancelling after a failed choice does not bring back the first database, unlike cancelling
    // at once as in the next test.
    EXPECT_FALSE(sharedVars::currentDatabase);
    EXPECT_EQ(window.statusPanelText(2), QString());
}

TEST_F(DatabaseLocation, cancellingKeepsTheCurrentDatabase) {
    // No answer was prepared for the file dialog, and that counts as cancelling.
    action("menuDbLocat")->trigger();
    EXPECT_EQ(ports.files->calls.size(), 1);
    EXPECT_TRUE(ports.messages->calls.isEmpty());
    ASSERT_TRUE(sharedVars::currentDatabase);
    EXPECT_EQ(window.statusPanelText(2), QStringLiteral("Current database: architecture"));
}

TEST_F(MainWindow, theWiredViewpointItemsOpenTheirWindowsInTheMainWindow) {
    testsupport::TempDatabase database;
    sharedVars::currentDatabase = database.open();
    // The program's own wiring is used here in place of the recording handlers of the earlier
    // tests.
    wireMenus(window);
    const std::pair<const char*, const char*> wired[] = {
        {"menuNewFA", "frmNewFASS"}, {"menuOpenFA", "frmFassOpen"}, {"menuDelFA", "frmFassDelete"}};
    for (const auto& [item, windowName] : wired) {
        // Messages pile up over the turns of the loop, so only a rise above this count belongs to
        // the present item.
        const qsizetype messagesBefore = ports.messages->calls.size();
        action(item)->trigger();
        QStringList open;
        for (const QMdiSubWindow* child : window.mdiArea()->subWindowList())
            open.append(child->objectName());
        // The window opens, or tells at once that it has nothing to list (the sample holds no Viewpoint).
        EXPECT_TRUE(open.contains(str(windowName)) || ports.messages->calls.size() > messagesBefore) << item;
        // A disabled item ignores trigger(), so the menus are switched on again in case the window
        // just opened turned them off.
        window.setViewpointMenusEnabled(true);
    }
    QStringList open;
    for (const QMdiSubWindow* child : window.mdiArea()->subWindowList())
        open.append(child->objectName());
    // Creating a Viewpoint needs nothing to list, so for this item a message in place of the
    // window is not accepted.
    EXPECT_TRUE(open.contains(QStringLiteral("frmNewFASS")));
}

TEST_F(MainWindow, helpAndSupportOpensTheIndexPage) {
    action("mnuHelp")->trigger();
    // Comparing the whole list also shows that nothing else was opened.
    EXPECT_EQ(ports.launcher->opened, QStringList{help::helpPagePath(QStringLiteral("index"))});
}

TEST_F(MainWindow, aboutShowsTheSplashInItsAboutForm) {
    action("menuAbout")->trigger();
    // existing() can answer null, so the check that follows proves that the menu item itself
    // brought the splash into being.
    frmSplash* splash = frmSplash::existing();
    ASSERT_NE(splash, nullptr);
    // This flag separates the two forms of the window: false is the About form.
    EXPECT_FALSE(splash->Splash);
    EXPECT_TRUE(splash->isVisible());
}

} // namespace
