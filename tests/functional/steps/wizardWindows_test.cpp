/*
 * Drives the wizard's windows inside a main window over a test database, as a user would: press,
 * tick, move, then look at what is left. A typical test stores a Viewpoint with makeViewpoint,
 * opens a step through openStep, ticks tree nodes by their keys, moves them with btnAdd and leaves
 * by a button or the close box. The checks then compare the recorded messages, the open windows,
 * the stored rows and the status. The current Viewpoint and the exit mode live in sharedVars,
 * which the windows and the tests both use. An answer has to be queued before the click that
 * raises its question, and flush comes before a check that a window is gone.
 */
#include "functional/management/frmNewFASS.h"
#include "functional/richText/textEmphasis.h"
#include "functional/steps/frmFassSelUN.h"
#include "functional/steps/frmFassSelectionFunctions.h"
#include "functional/steps/functionalWizard.h"
#include "functionalTestSupport.h"
#include "mainWindowHost.h"
#include "platform/windowTwips.h"
#include "platform/wizard.h"
#include "shell/frmMain.h"
#include "withoutSampleViewpoints.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QTreeWidget>
#include <QtTest/QTest>

using namespace functional;

namespace {

// Compared with the whole message, so the line breaks and the blank before "and" count too.
const QString quitQuestion =
    QStringLiteral("Are you sure you want to quit?\nIf yes, then your current work will be "
                   "saved\n and you will be able to resume it later.");
// The variant asked while a ticked node is still in the tree and not in the chosen list.
const QString quitQuestionUnmoved = QStringLiteral(
    "Are you sure you want to quit, as some checked items have not been moved?\nIf yes, then your "
    "current work will be saved\n and you will be able to resume it later.");

using mainWindowHost::flush;

class WizardWindowTest : public FunctionalDatabaseTest {
protected:
    // The base class goes first: the main window is opened on a database that is already there.
    void SetUp() override {
        FunctionalDatabaseTest::SetUp();
        main = mainWindowHost::openAfterDatabaseOpen();
    }

    // The reverse order of SetUp: the window is closed while the base class still has its
    // database.
    void TearDown() override {
        mainWindowHost::closeAtSessionEnd(main);
        FunctionalDatabaseTest::TearDown();
    }

    // Gives null once the step is closed, which is how the tests prove that a step has ended. The
    // window is looked up anew at each call, so no pointer to a closed step is kept here.
    static selectionStepWindow* stepWindow(const QString& name) {
        return selectionStepWindow::openStepWindow(name);
    }
    static selectionStepWindow* userNeeds() { return stepWindow(QStringLiteral("frmFassSelUN")); }
    static selectionStepWindow* functions() {
        return stepWindow(QStringLiteral("frmFassSelectionFunctions"));
    }

    // Finds a control by object name and type at whatever depth it sits. ASSERT_NE cannot stand in
    // a function that returns a value, so a wrong name or type is recorded as a failure and null
    // goes back to the caller.
    template <class T> static T* control(QWidget* window, const char* name) {
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // A disabled QPushButton ignores click(), so without the check a test would go on as if the
    // button had been pressed. The ASSERT leaves this helper, not the test that called it. The
    // button's handlers run before click() returns.
    static void click(QWidget* window, const char* name) {
        QPushButton* button = control<QPushButton>(window, name);
        ASSERT_TRUE(button->isEnabled()) << name;
        button->click();
    }

    // The key sits in the user data of column 0, as "u_1.1.4" or "g_3", and is compared exactly.
    // The iterator also visits nodes under closed parents. Fetch an item again after a move,
    // because the tree is then rebuilt and the old pointers no longer hold.
    static QTreeWidgetItem* treeItem(QWidget* window, const QString& key) {
        QTreeWidget* tree = control<QTreeWidget>(window, "treeUNs");
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            if ((*it)->data(0, Qt::UserRole).toString() == key)
                return *it;
        }
        ADD_FAILURE() << "no node " << key.toStdString();
        return nullptr;
    }

    // Changing the check state sends the same itemChanged signal as a user's tick, so the window's
    // own handling runs, including the spread to the nodes below.
    static void tick(QWidget* window, const QString& key, bool ticked = true) {
        if (QTreeWidgetItem* item = treeItem(window, key))
            item->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
    }

    // Keeps the order of the rows, so a comparison with the result also checks how the list is
    // sorted.
    static QStringList listTexts(QWidget* window, const char* name) {
        QStringList texts;
        QListWidget* list = control<QListWidget>(window, name);
        for (int row = 0; row < list->count(); ++row)
            texts.append(list->item(row)->text());
        return texts;
    }

    // An unknown menu name gives false and a failure, so EXPECT_FALSE(menuOn(...)) cannot pass
    // because of a misspelt name.
    bool menuOn(const char* name) {
        const QAction* item = main->menuItem(QString::fromLatin1(name));
        EXPECT_NE(item, nullptr) << name;
        return item && item->isEnabled();
    }

    // A subwindow that is hidden but still in the MDI area counts as not visible.
    bool checkedSubWindowVisible(const QString& name) {
        for (QMdiSubWindow* window : main->mdiArea()->subWindowList()) {
            if (window->objectName() == name && window->isVisible())
                return true;
        }
        return false;
    }

    // Opens a step for a Viewpoint as the wizard does, with the menus of a running wizard.
    selectionStepWindow* openStep(const QString& name) {
        // Menus off first: a later check that menuFunc is on then proves that the end of the
        // wizard turned it on again.
        main->setViewpointMenusEnabled(false);
        main->setReportMenusEnabled(true, false, false);
        EXPECT_TRUE(wizard::openWindow(name));
        return stepWindow(name);
    }

    // Owned by the fixture; the tests hold plain pointers to it and to its children.
    std::unique_ptr<frmMain> main;
};

} // namespace

// Follows the status through two steps: 1 once the Viewpoint is named, 2 after OK on User Needs, 3
// after OK on Functions. The rows are checked at both steps, because a raised status alone does
// not show that the choices were stored.
TEST_F(WizardWindowTest, NewLeadsThroughUserNeedsAndFunctionsToTheEndOfTheWizard) {
    main->menuItem(QStringLiteral("menuNewFA"))->trigger();
    frmNewFASS* naming = main->findChild<frmNewFASS*>(QStringLiteral("frmNewFASS"));
    ASSERT_NE(naming, nullptr);
    EXPECT_TRUE(naming->isVisible());
    EXPECT_EQ(naming->windowTitle(), QStringLiteral("Sub-set Functional Viewpoint: New"));
    EXPECT_FALSE(menuOn("menuFunc"));
    EXPECT_FALSE(menuOn("menuDbLocat"));
    control<QLineEdit>(naming, "txtFassName")->setText(QStringLiteral("Harbour link"));
    control<QPlainTextEdit>(naming, "txtFassDescr")->setPlainText(QStringLiteral("Port traffic"));
    click(naming, "btnOk");
    flush();

    EXPECT_EQ(ports.messages->texts(), QStringList({"Inserted new Functional Viewpoint Harbour link"}));
    EXPECT_EQ(main->findChild<frmNewFASS*>(QStringLiteral("frmNewFASS")), nullptr);
    // A copy, because the shared identifier is emptied when the wizard ends, while the rows still
    // have to be looked up by it.
    const QString id = sharedVars::currentFassOid;
    EXPECT_EQ(status(id), 1);
    EXPECT_EQ(main->statusPanelText(1), QStringLiteral("Current Functional Viewpoint: Harbour link"));
    EXPECT_TRUE(menuOn("menuToolsFunctSR"));
    EXPECT_FALSE(menuOn("menuFunc"));

    selectionStepWindow* un = userNeeds();
    ASSERT_NE(un, nullptr);
    EXPECT_TRUE(un->isVisible());
    // A wait cursor set while the step was loading must have been taken off again.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(control<QLabel>(un, "lblSubTitle")->text(), QStringLiteral(" Selection of User Needs"));
    // User Needs is the first step and has no Back button; the Functions step does have one.
    EXPECT_EQ(un->findChild<QPushButton*>(QStringLiteral("BackButton")), nullptr);
    EXPECT_FALSE(control<QPushButton>(un, "btnRemove")->isEnabled());
    // Keyboard focus can be tested in an active window only, and a test run may not get its window
    // activated; the check then passes without regard to focus.
    EXPECT_TRUE(control<QTreeWidget>(un, "treeUNs")->hasFocus() || !un->isActiveWindow());
    tick(un, QStringLiteral("u_1.1.1.2"));
    click(un, "btnAdd");
    EXPECT_EQ(listTexts(un, "lstDest"), QStringList({"1.1.1.2"}));
    EXPECT_TRUE(control<QPushButton>(un, "btnRemove")->isEnabled());
    click(un, "btnOk");
    flush();

    EXPECT_EQ(userNeeds(), nullptr);
    EXPECT_EQ(status(id), 2);
    EXPECT_EQ(rows(QStringLiteral("RelationArchitectureUserNeed"), QStringLiteral("userNeedID"), id),
              QStringList({"1.1.1.2"}));
    selectionStepWindow* fn = functions();
    ASSERT_NE(fn, nullptr);
    // The caption depends on the previous step: with a User Need chosen it names them, with none
    // it is just "Low Level Functions".
    EXPECT_EQ(control<QLabel>(fn, "Label1")->text(),
              QStringLiteral("Low Level Functions for Selected User Needs"));
    EXPECT_NE(treeItem(fn, QStringLiteral("u_1.1.4")), nullptr);
    tick(fn, QStringLiteral("u_1.1.3"));
    click(fn, "btnAdd");
    EXPECT_EQ(listTexts(fn, "lstDest"), QStringList({"1.1.3"}));
    int dataFlowsOpened = 0;
    // setOpener hands back the opener that it replaces. The counter takes its place so that the
    // Data Flows window stays out of this test. It refers to a local variable, so the former
    // opener must be back before the test ends.
    const auto real =
        wizard::setOpener(QStringLiteral("frmFassSelDataFlows"), [&](const QString&) { ++dataFlowsOpened; });
    click(fn, "btnOk");
    // Put back before flush: the count of 1 below therefore also shows that OK opens the next step
    // within the click. A failed check inside click still reaches this line.
    wizard::setOpener(QStringLiteral("frmFassSelDataFlows"), real);
    flush();

    // OK saved, raised the status and handed over to the Data Flows step.
    EXPECT_EQ(dataFlowsOpened, 1);
    EXPECT_EQ(functions(), nullptr);
    EXPECT_EQ(status(id), 3);
    EXPECT_EQ(rows(QStringLiteral("RelationArchitectureFunction"), QStringLiteral("functionID"), id),
              QStringList({"1.1.3"}));
    EXPECT_EQ(sharedVars::currentFassOid, id);
    EXPECT_FALSE(menuOn("menuFunc"));
    // Still the one message from the naming window, so neither step showed a message of its own.
    EXPECT_EQ(ports.messages->calls.size(), 1);
}

TEST_F(WizardWindowTest, TheNamingWindowRefusesAndQuits) {
    // With the samples gone, the count of 0 further down means that neither the refused OK nor
    // Quit inserted a Viewpoint.
    testsupport::removeSampleViewpoints(*database);
    main->menuItem(QStringLiteral("menuNewFA"))->trigger();
    frmNewFASS* naming = frmNewFASS::instance();
    // A name of blanks is treated as no name.
    control<QLineEdit>(naming, "txtFassName")->setText(QStringLiteral("   "));
    click(naming, "btnOk");
    EXPECT_EQ(ports.messages->texts(), QStringList({"You must to specify a name first!"}));
    EXPECT_TRUE(naming->isVisible());
    // The description box takes no more than 255 characters.
    QPlainTextEdit* description = control<QPlainTextEdit>(naming, "txtFassDescr");
    description->setPlainText(QString(300, u'z'));
    EXPECT_EQ(description->toPlainText().size(), 255);
    // Set here to show that leaving by Quit puts the name of the earlier Viewpoint in the status
    // panel.
    sharedVars::currentFassName = QStringLiteral("Earlier");
    click(naming, "btnExit");
    flush();
    EXPECT_EQ(main->findChild<frmNewFASS*>(QStringLiteral("frmNewFASS")), nullptr);
    EXPECT_TRUE(menuOn("menuFunc"));
    EXPECT_EQ(main->statusPanelText(1), QStringLiteral("Current Functional Viewpoint: Earlier"));
    EXPECT_EQ(rowCount(QStringLiteral("SELECT COUNT(*) FROM ArchitectureSubset")), 0);

    // The close box does what Quit does.
    main->menuItem(QStringLiteral("menuNewFA"))->trigger();
    EXPECT_FALSE(menuOn("menuFunc"));
    frmNewFASS::instance()->close();
    flush();
    EXPECT_TRUE(menuOn("menuFunc"));
}

TEST_F(WizardWindowTest, TabLeavesTheNamingWindowsDescriptionAsItLeavesTheNameBox) {
    main->menuItem(QStringLiteral("menuNewFA"))->trigger();
    // A QPlainTextEdit takes Tab as a character by default, so the box must be told to pass it on,
    // or the keyboard could not leave it by Tab.
    mainWindowHost::expectTabMovesOn(control<QPlainTextEdit>(frmNewFASS::instance(), "txtFassDescr"));
}

// A window's own access keys come before the main window's menus (Alt+O is "&OK" here, not
// "&Options"); a key that the window does not use still opens its menu.
TEST_F(WizardWindowTest, AccessKeysOfTheWindowComeBeforeTheMenus) {
    main->menuItem(QStringLiteral("menuNewFA"))->trigger();
    frmNewFASS* naming = frmNewFASS::instance();
    QLineEdit* name = control<QLineEdit>(naming, "txtFassName");
    // A blank name makes OK answer with a message and keep the window open, so the message tells
    // whether Alt+O reached the button, and the window is there for the keys that follow.
    name->setText(QStringLiteral("   "));
    // The menus' access keys work in the active window only.
    QApplication::setActiveWindow(main.get());
    name->setFocus();
    auto* options = main->findChild<QMenu*>(QStringLiteral("menuOptions"));
    auto* viewpoint = main->findChild<QMenu*>(QStringLiteral("menuFile"));
    ASSERT_NE(options, nullptr);
    ASSERT_NE(viewpoint, nullptr);

    QTest::keyClick(name, Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(ports.messages->texts(), QStringList({"You must to specify a name first!"}));
    EXPECT_FALSE(options->isVisible());

    // A disabled button gives its key back to the menus.
    control<QPushButton>(naming, "btnOk")->setEnabled(false);
    name->setFocus();
    QTest::keyClick(name, Qt::Key_O, Qt::AltModifier);
    // The count stays at 1: the disabled OK did not act on the key.
    EXPECT_EQ(ports.messages->calls.size(), 1);
    options->close();
    control<QPushButton>(naming, "btnOk")->setEnabled(true);

    name->setFocus();
    QTest::keyClick(name, Qt::Key_V, Qt::AltModifier);
    EXPECT_TRUE(viewpoint->isVisible());
    viewpoint->close();

    name->setFocus();
    // This key comes last because it closes the window.
    QTest::keyClick(name, Qt::Key_Q, Qt::AltModifier);
    flush();
    EXPECT_EQ(main->findChild<frmNewFASS*>(QStringLiteral("frmNewFASS")), nullptr);
}

TEST_F(WizardWindowTest, QuitAndTheCloseBoxAskTheQuitQuestion) {
    const QString id = makeViewpoint(QStringLiteral("ArchQuit"), 2, {"1.1.1.1"});
    selectionStepWindow* un = openStep(QStringLiteral("frmFassSelUN"));
    ASSERT_NE(un, nullptr);

    ports.messages->answer(ports::Answer::No);
    click(un, "btnEnd");
    ASSERT_EQ(ports.messages->calls.size(), 1);
    EXPECT_EQ(ports.messages->calls.at(0).text, quitQuestion);
    EXPECT_EQ(ports.messages->calls.at(0).icon, ports::Icon::Question);
    EXPECT_EQ(ports.messages->calls.at(0).buttons, ports::Buttons::YesNo);
    EXPECT_TRUE(ports.messages->calls.at(0).title.isEmpty());
    EXPECT_TRUE(un->isVisible());
    // The refused Quit leaves its mode behind. The close box must still ask its question below, in
    // spite of this value.
    EXPECT_EQ(sharedVars::exitMode, sharedVars::exitQuit);

    // An unmoved tick changes the question and its icon; the close box asks again.
    tick(un, QStringLiteral("s_1.2"));
    ports.messages->answer(ports::Answer::No);
    un->close();
    ASSERT_EQ(ports.messages->calls.size(), 2);
    EXPECT_EQ(ports.messages->calls.at(1).text, quitQuestionUnmoved);
    EXPECT_EQ(ports.messages->calls.at(1).icon, ports::Icon::Exclamation);
    EXPECT_EQ(userNeeds(), un);
    EXPECT_TRUE(
        rows(QStringLiteral("RelationArchitectureUserNeed"), QStringLiteral("userNeedID"), id).size() == 1);

    // Yes saves what was moved (not the unmoved ticks) and ends the wizard; the status stays.
    tick(un, QStringLiteral("s_1.2"), false);
    tick(un, QStringLiteral("u_2.1.1.1"));
    click(un, "btnAdd");
    ports.messages->answer(ports::Answer::Yes);
    click(un, "btnEnd");
    flush();
    EXPECT_EQ(userNeeds(), nullptr);
    // The new choice is added to the one stored before. The comparison uses the copied id, as the
    // shared one has been emptied by now.
    EXPECT_EQ(rows(QStringLiteral("RelationArchitectureUserNeed"), QStringLiteral("userNeedID"), id),
              QStringList({"1.1.1.1", "2.1.1.1"}));
    EXPECT_EQ(status(id), 2);
    EXPECT_TRUE(sharedVars::currentFassOid.isEmpty());
    EXPECT_TRUE(menuOn("menuFunc"));
    EXPECT_FALSE(menuOn("menuToolsFunctSR"));
}

TEST_F(WizardWindowTest, OkWithUnmovedTicksAsksAndNoChangesNothing) {
    const QString id = makeViewpoint(QStringLiteral("ArchUnmoved"), 1);
    selectionStepWindow* un = openStep(QStringLiteral("frmFassSelUN"));
    tick(un, QStringLiteral("g_3"));
    ports.messages->answer(ports::Answer::No);
    click(un, "btnOk");
    ASSERT_EQ(ports.messages->calls.size(), 1);
    EXPECT_EQ(ports.messages->calls.at(0).text,
              QStringLiteral("There are some checked items that have not been moved.\nOK to continue?"));
    EXPECT_EQ(ports.messages->calls.at(0).icon, ports::Icon::Exclamation);
    EXPECT_EQ(ports.messages->calls.at(0).title, ports::applicationTitle);
    EXPECT_EQ(userNeeds(), un);
    EXPECT_EQ(status(id), 1);
    // Ticking the group g_3 reached this leaf. After No the tick is still there, so the user can
    // move it with Add.
    EXPECT_TRUE(treeItem(un, QStringLiteral("u_3.1.1.1"))->checkState(0) == Qt::Checked);

    ports.messages->answer(ports::Answer::Yes);
    click(un, "btnOk");
    flush();
    EXPECT_EQ(status(id), 2);
    EXPECT_NE(functions(), nullptr);
    // The ticks under g_3 were given up with Yes, so the selection was saved empty. That is
    // allowed: the status went from 1 to 2, and the caption now has no "for Selected User Needs".
    EXPECT_EQ(control<QLabel>(functions(), "Label1")->text(), QStringLiteral("Low Level Functions"));
}

TEST_F(WizardWindowTest, BackSavesWithoutAskingAndLeavesTheStatus) {
    const QString id = makeViewpoint(QStringLiteral("ArchBack"), 3, {"1.1.1.2"}, {"1.1.3"});
    selectionStepWindow* fn = openStep(QStringLiteral("frmFassSelectionFunctions"));
    EXPECT_EQ(control<QPushButton>(fn, "BackButton")->text(), QStringLiteral("Back"));
    EXPECT_FALSE(control<QPushButton>(fn, "btnExplore")->isVisible());
    tick(fn, QStringLiteral("u_1.1.4"));
    click(fn, "btnAdd");
    tick(fn, QStringLiteral("u_4.1.2")); // unmoved: Back does not ask about it
    click(fn, "BackButton");
    flush();
    EXPECT_TRUE(ports.messages->calls.isEmpty());
    EXPECT_EQ(functions(), nullptr);
    // 1.1.4 had been moved and is stored with the earlier 1.1.3; 4.1.2 was merely ticked and is
    // left out.
    EXPECT_EQ(rows(QStringLiteral("RelationArchitectureFunction"), QStringLiteral("functionID"), id),
              QStringList({"1.1.3", "1.1.4"}));
    EXPECT_EQ(status(id), 3);
    ASSERT_NE(userNeeds(), nullptr);
    // The step opened by Back reads its chosen list from the stored rows.
    EXPECT_EQ(listTexts(userNeeds(), "lstDest"), QStringList({"1.1.1.2"}));
    // The mode is back at its resting value, so the way this step was left does not carry over to
    // the next one.
    EXPECT_EQ(sharedVars::exitMode, sharedVars::exitClosed);
}

TEST_F(WizardWindowTest, TheEndOfTheProgramAsksAndSavesNothing) {
    const QString id = makeViewpoint(QStringLiteral("ArchEnd"), 2, {"1.1.1.1"});
    selectionStepWindow* un = openStep(QStringLiteral("frmFassSelUN"));
    tick(un, QStringLiteral("u_1.1.1.2"));
    click(un, "btnAdd");
    tick(un, QStringLiteral("u_1.1.1.3"));
    ports.messages->answer(ports::Answer::Yes); // "End session?"
    main->close();
    flush();
    // The main window's own question is the only one; the step neither asks nor saves.
    ASSERT_EQ(ports.messages->calls.size(), 1);
    EXPECT_EQ(ports.messages->calls.at(0).text, QStringLiteral("End session?"));
    EXPECT_EQ(userNeeds(), nullptr);
    // The main window has closed by now, so the rows are read through a newly opened database.
    database = temp.open();
    EXPECT_EQ(rows(QStringLiteral("RelationArchitectureUserNeed"), QStringLiteral("userNeedID"), id),
              QStringList({"1.1.1.1"}));
    // Unlike Quit, which empties it, the end of the program leaves the current Viewpoint as it
    // was.
    EXPECT_EQ(sharedVars::currentFassOid, id);
}

TEST_F(WizardWindowTest, QuittingClosesAVisibleCheckWindowAndOkLeavesItOpen) {
    makeViewpoint(QStringLiteral("ArchCheck"), 7, {"1.1.1.1"});
    // A plain subwindow is enough here, as the object name is what identifies the check window.
    // The MDI area takes ownership in addSubWindow, and WA_DeleteOnClose deletes the window when
    // it is closed.
    auto* check = new QMdiSubWindow;
    check->setObjectName(checkWindowName);
    check->setAttribute(Qt::WA_DeleteOnClose);
    main->mdiArea()->addSubWindow(check);
    check->show();

    selectionStepWindow* un = openStep(QStringLiteral("frmFassSelUN"));
    click(un, "btnOk");
    flush();
    EXPECT_TRUE(checkedSubWindowVisible(checkWindowName));

    ports.messages->answer(ports::Answer::Yes);
    click(functions(), "btnEnd");
    flush();
    EXPECT_FALSE(checkedSubWindowVisible(checkWindowName));
    EXPECT_EQ(functions(), nullptr);
}

TEST_F(WizardWindowTest, ASaveThatFailsKeepsTheWindowItsChoicesAndTheStatus) {
    const QString id = makeViewpoint(QStringLiteral("ArchBroken"), 1, {"10.1.1.1"});
    database->execute(QStringLiteral("CREATE TRIGGER breakSave BEFORE INSERT ON RelationArchitectureUserNeed "
                                     "WHEN NEW.userNeedID = '9.1.1.1' BEGIN SELECT json('broken'); END"));
    selectionStepWindow* un = openStep(QStringLiteral("frmFassSelUN"));
    tick(un, QStringLiteral("u_9.1.1.1"));
    click(un, "btnAdd");
    click(un, "btnOk");
    flush();
    ASSERT_EQ(ports.messages->calls.size(), 1);
    // Compared by its beginning, since the text may go on after the fixed part.
    EXPECT_TRUE(ports.messages->calls.at(0).text.startsWith(stepMessages::saveFailed));
    EXPECT_EQ(ports.messages->calls.at(0).icon, ports::Icon::Critical);
    EXPECT_EQ(userNeeds(), un);
    EXPECT_EQ(functions(), nullptr);
    EXPECT_EQ(listTexts(un, "lstDest"), QStringList({"9.1.1.1", "10.1.1.1"}));
    EXPECT_EQ(status(id), 1);
    EXPECT_EQ(rows(QStringLiteral("RelationArchitectureUserNeed"), QStringLiteral("userNeedID"), id),
              QStringList({"10.1.1.1"}));
    // The close box later asks as before.
    EXPECT_EQ(sharedVars::exitMode, sharedVars::exitClosed);
    EXPECT_EQ(database->transactionDepth(), 0);
}

TEST_F(WizardWindowTest, AStepWhoseViewpointEndedWritesNothing) {
    const QString id = makeViewpoint(QStringLiteral("ArchGone"), 2, {"1.1.1.1"});
    selectionStepWindow* un = openStep(QStringLiteral("frmFassSelUN"));
    tick(un, QStringLiteral("u_1.1.1.2"));
    click(un, "btnAdd");
    // As when the check window ends the wizard while a step that it opened stays open.
    functionalWizard::endOfWizard();
    // Ending the wizard turns these menus on. They are turned off again so that the check on
    // menuFunc further down would notice if the step ended the wizard a second time.
    main->setViewpointMenusEnabled(false);
    click(un, "btnOk");
    flush();
    ASSERT_EQ(ports.messages->calls.size(), 1);
    EXPECT_EQ(ports.messages->calls.at(0).text, stepMessages::noViewpointSelection);
    EXPECT_EQ(ports.messages->calls.at(0).icon, ports::Icon::Critical);
    EXPECT_EQ(userNeeds(), nullptr);
    EXPECT_EQ(functions(), nullptr);
    EXPECT_EQ(rows(QStringLiteral("RelationArchitectureUserNeed"), QStringLiteral("userNeedID"), id),
              QStringList({"1.1.1.1"}));
    // Once the wizard has ended there is no valid identifier to save under. Rows with '' or '-1'
    // would belong to no Viewpoint, so they are looked for by those values.
    EXPECT_EQ(rowCount(QStringLiteral("SELECT COUNT(*) FROM RelationArchitectureUserNeed WHERE "
                                      "architectureSubsetID IN ('', '-1')")),
              0);
    EXPECT_EQ(status(id), 2);
    // The step did not end a wizard that it no longer belongs to.
    EXPECT_FALSE(menuOn("menuFunc"));

    // The same by Quit: no question that promises a save, no rows.
    makeViewpoint(QStringLiteral("ArchGone2"), 2);
    selectionStepWindow* again = openStep(QStringLiteral("frmFassSelUN"));
    // Changed after the step has opened, so the step loses its Viewpoint while in use. "-1" counts
    // as no Viewpoint, just as the empty identifier does.
    sharedVars::currentFassOid = QStringLiteral("-1");
    // Drops the message of the first half, so that the comparison covers this Quit alone. No
    // answer is queued, because a question is not expected.
    ports.messages->calls.clear();
    click(again, "btnEnd");
    flush();
    EXPECT_EQ(ports.messages->texts(), QStringList({stepMessages::noViewpointSelection}));
    EXPECT_EQ(userNeeds(), nullptr);
}

TEST_F(WizardWindowTest, InitFormOnAnOpenWindowFillsItAfresh) {
    makeViewpoint(QStringLiteral("ArchAgain"), 3, {"1.1.1.2"}, {"1.1.3"});
    selectionStepWindow* fn = openStep(QStringLiteral("frmFassSelectionFunctions"));
    tick(fn, QStringLiteral("u_1.1.4"));
    click(fn, "btnAdd");
    EXPECT_EQ(listTexts(fn, "lstDest"), QStringList({"1.1.3", "1.1.4"}));
    // Reads the step from the stored rows again: the unsaved 1.1.4 leaves the chosen list and is
    // offered in the tree once more, while the stored 1.1.3 stays.
    frmFassSelectionFunctions::instance()->initForm();
    EXPECT_EQ(functions(), fn);
    EXPECT_EQ(listTexts(fn, "lstDest"), QStringList({"1.1.3"}));
    EXPECT_NE(treeItem(fn, QStringLiteral("u_1.1.4")), nullptr);
    // The window must not be added to the MDI area a second time when it is filled again.
    EXPECT_EQ(main->mdiArea()->subWindowList().count(fn), 1);
}

TEST_F(WizardWindowTest, TheUserNeedsBoxShowsTheChosenUserNeedsEmphasised) {
    makeViewpoint(QStringLiteral("ArchBox"), 2, {"1.1.1.2"});
    selectionStepWindow* fn = openStep(QStringLiteral("frmFassSelectionFunctions"));
    QTreeWidget* tree = control<QTreeWidget>(fn, "treeUNs");
    // Making a node current is enough to fill both boxes; it needs no tick.
    tree->setCurrentItem(treeItem(fn, QStringLiteral("u_1.1.3")));
    EXPECT_TRUE(control<QPlainTextEdit>(fn, "txtDescr")
                    ->toPlainText()
                    .startsWith(QStringLiteral("Estimate current traffic state - ")));
    QTextEdit* box = control<QTextEdit>(fn, "txtUserNeed");
    EXPECT_TRUE(box->isReadOnly());
    const QTextDocument* document = box->document();
    // 1.1.3 serves 1.1.1.1 and 1.1.1.2; the Viewpoint has chosen the second.
    const QTextBlock first = document->findBlockByNumber(0);
    const QTextBlock second = document->findBlockByNumber(1);
    EXPECT_TRUE(first.text().startsWith(QStringLiteral("1.1.1.1 : ")));
    EXPECT_TRUE(second.text().startsWith(QStringLiteral("1.1.1.2 : ")));
    // Looks at the first run of text in the line, so the emphasis has to start at the identifier.
    auto formatOf = [](const QTextBlock& block) { return block.begin().fragment().charFormat(); };
    EXPECT_EQ(formatOf(first).fontWeight(), QFont::Normal);
    EXPECT_EQ(formatOf(second).fontWeight(), QFont::Bold);
    // The second emphasis beside bold is set by a constant, italic or underline, and the check
    // follows that setting.
    const bool secondEmphasised = secondEmphasis == SecondEmphasis::Italic ? formatOf(second).fontItalic()
                                                                           : formatOf(second).fontUnderline();
    EXPECT_TRUE(secondEmphasised);
    EXPECT_FALSE(formatOf(first).fontItalic() || formatOf(first).fontUnderline());
    // An Area empties the box.
    tree->setCurrentItem(treeItem(fn, QStringLiteral("g_Area 1")));
    EXPECT_TRUE(box->toPlainText().isEmpty());
}

TEST_F(WizardWindowTest, ResizingLaysOutOnlyAboveTheThresholds) {
    makeViewpoint(QStringLiteral("ArchSize"), 2);
    selectionStepWindow* fn = openStep(QStringLiteral("frmFassSelectionFunctions"));
    // Loaded at 70% of the main window, at the top-left corner of its client area.
    EXPECT_EQ(fn->pos(), QPoint(0, 0));
    const int mainWidth = twips::fromPixels(main.get(), main->frameGeometry().width());
    // Widths are worked out in twips and turned into pixels at the end; comparing in the same
    // order avoids a difference of one pixel from rounding.
    EXPECT_EQ(fn->width(), twips::toPixels(fn, roundHalfEven(mainWidth * 0.7)));
    auto innerWidthTwips = [fn] { return twips::fromPixels(fn, fn->widget()->width()); };
    auto expectedChosenX = [&] {
        // 1615 is the 120 + 80 + 1215 + 80 of the next line plus 120 more at the right edge; the
        // rest is split into two equal widths. With an inner width of 14865, w is (14865 - 1615) /
        // 2 = 6625 and the chosen list starts at 8120. It ends at 14745, which is 120 short of the
        // edge.
        const int w = roundHalfEven((innerWidthTwips() - 1615) / 2.0);
        return 120 + w + 80 + 1215 + 80;
    };
    EXPECT_EQ(fn->controlRects().value(QStringLiteral("lstDest")).x(), expectedChosenX());
    const QPushButton* chosenSelectAll = control<QPushButton>(fn, "btnSelectAll");
    // controlRects is in twips, the button in pixels: this ties the calculated places to where a
    // control really stands.
    EXPECT_EQ(chosenSelectAll->x(),
              twips::toPixels(fn, fn->controlRects().value(QStringLiteral("btnSelectAll")).x()));

    fn->resize(1000, 700);
    EXPECT_EQ(fn->controlRects().value(QStringLiteral("lstDest")).x(), expectedChosenX());
    const QRect wide = fn->controlRects().value(QStringLiteral("lstDest"));
    const QRect descrWide = fn->controlRects().value(QStringLiteral("txtDescr"));

    // Narrower than 11925 twips (795 pixels) and lower than 7200 (480): nothing moves.
    fn->resize(700, 400);
    EXPECT_EQ(fn->controlRects().value(QStringLiteral("lstDest")), wide);
    EXPECT_EQ(fn->controlRects().value(QStringLiteral("txtDescr")), descrWide);

    // Only the height back above its threshold: the vertical places follow, the horizontal stay.
    fn->resize(700, 650);
    // At 15 twips to the pixel, a width of 700 is 10500, below 11925, and a height of 650 is 9750,
    // above 7200. The two directions are judged separately.
    EXPECT_EQ(fn->controlRects().value(QStringLiteral("lstDest")).x(), wide.x());
    EXPECT_NE(fn->controlRects().value(QStringLiteral("lstDest")).height(), wide.height());
    const QRect box = fn->controlRects().value(QStringLiteral("txtUserNeed"));
    // The box keeps its lower edge 120 twips, or 8 pixels, above the bottom of the window.
    EXPECT_EQ(box.y() + box.height(), twips::fromPixels(fn, fn->widget()->height()) - 120);

    fn->resize(1000, 700);
    // The same size gives the same places again, whatever sizes came in between.
    EXPECT_EQ(fn->controlRects().value(QStringLiteral("lstDest")), wide);
}

TEST_F(WizardWindowTest, ATickChangesItsNodeAndTheNodesBelowItAndDescribesTheNode) {
    makeViewpoint(QStringLiteral("ArchTicks"), 1);
    selectionStepWindow* un = openStep(QStringLiteral("frmFassSelUN"));
    QTreeWidget* tree = control<QTreeWidget>(un, "treeUNs");
    // Reads a tick in two places, the check box in the tree and the node held by the step, and
    // fails if they differ. A save works from the step, so a check box that changed alone would
    // mislead the user.
    auto ticked = [&](const char* key) {
        const QString k = QString::fromLatin1(key);
        const StepNode* node = un->step().findOffered(k);
        EXPECT_NE(node, nullptr) << key;
        const bool shown = treeItem(un, k)->checkState(0) == Qt::Checked;
        EXPECT_EQ(shown, node && node->ticked) << key;
        return shown;
    };
    // Gives an empty text when no node is current.
    auto current = [&] {
        return tree->currentItem() ? tree->currentItem()->data(0, Qt::UserRole).toString() : QString();
    };

    // A service: it and everything below it, nothing above or beside it.
    tick(un, QStringLiteral("s_3.2"));
    for (const char* key : {"s_3.2", "t_3.2.1", "u_3.2.1.1", "u_3.2.1.2", "u_3.2.1.4"})
        EXPECT_TRUE(ticked(key)) << key;
    for (const char* key : {"g_3", "s_3.1", "t_3.1.1", "u_3.1.1.1", "u_1.1.1.2"})
        EXPECT_FALSE(ticked(key)) << key;
    // The test changed the check box alone; the window made the node current and described it.
    EXPECT_EQ(current(), QStringLiteral("s_3.2"));
    EXPECT_EQ(control<QPlainTextEdit>(un, "txtDescr")->toPlainText(), QStringLiteral("Operations control"));

    // Unticking a leaf leaves the nodes above it ticked: the tree is never tristate.
    tick(un, QStringLiteral("u_3.2.1.2"), false);
    EXPECT_FALSE(ticked("u_3.2.1.2"));
    for (const char* key : {"s_3.2", "t_3.2.1", "u_3.2.1.1", "u_3.2.1.3"})
        EXPECT_TRUE(ticked(key)) << key;
    EXPECT_EQ(current(), QStringLiteral("u_3.2.1.2"));
    EXPECT_EQ(control<QPlainTextEdit>(un, "txtDescr")->toPlainText(),
              QStringLiteral("Late buses are given priority at traffic signals."));

    // A group reaches down three levels, into both of its services.
    tick(un, QStringLiteral("g_3"));
    for (const char* key : {"g_3", "s_3.1", "u_3.1.1.3", "u_3.2.1.2"})
        EXPECT_TRUE(ticked(key)) << key;

    // The tree built afresh after a move keeps the nodes that were open, and its ticks still reach
    // the step's nodes.
    tick(un, QStringLiteral("g_3"), false);
    treeItem(un, QStringLiteral("s_1.1"))->setExpanded(true);
    tick(un, QStringLiteral("u_3.1.1.1"));
    click(un, "btnAdd");
    EXPECT_EQ(listTexts(un, "lstDest"), QStringList({"3.1.1.1"}));
    EXPECT_TRUE(treeItem(un, QStringLiteral("g_3"))->isExpanded());
    EXPECT_TRUE(treeItem(un, QStringLiteral("s_1.1"))->isExpanded());
    EXPECT_FALSE(treeItem(un, QStringLiteral("s_1.2"))->isExpanded());
    tick(un, QStringLiteral("t_3.1.1"));
    EXPECT_TRUE(ticked("u_3.1.1.2"));
    // It lies under s_3.2, beside the branch of t_3.1.1, so the new tick must not reach it.
    EXPECT_FALSE(ticked("u_3.2.1.1"));
    EXPECT_EQ(current(), QStringLiteral("t_3.1.1"));
}
