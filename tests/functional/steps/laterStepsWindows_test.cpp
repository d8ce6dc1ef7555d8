// The later selection steps as windows: a new Viewpoint walked from the naming window to the end of
// the Terminators and Actors step, and Back from every later step, through the real windows.
#include "app/wiring.h"
#include "functional/management/frmNewFASS.h"
#include "functional/steps/frmFassAdditionDF.h"
#include "functional/steps/frmFassSelDataFlows.h"
#include "functional/steps/frmFassSelDataStores.h"
#include "functional/steps/frmFassSelTerminsActors.h"
#include "functional/steps/selectionStepWindow.h"
#include "functional/steps/stepTable.h"
#include "laterStepsFixture.h"
#include "platform/wizard.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <memory>

using namespace laterSteps;

namespace {

// Tests compare the whole text, so the two line breaks and the space after the second one count as
// well.
const QString confirmQuitText = QStringLiteral("Are you sure you want to quit?\nIf yes, then your current "
                                               "work will be saved\n and you will be able to resume it "
                                               "later.");

// Runs each test against a real main window with the step windows wired to it. A test stores its
// starting state with the inherited helpers, opens a step with initForm, finds the window by name
// through open, and then works its controls by object name. Checks read both the controls and the
// database rows, so they cover what is shown as well as what is saved.
class LaterStepsWindowsTest : public LaterStepTest {
protected:
    // The base fixture is set up before the main window is made, and TearDown undoes the two in
    // the opposite order.
    void SetUp() override {
        LaterStepTest::SetUp();
        main = std::make_unique<frmMain>();
        wireWindows();
        main->resize(1280, 800);
        main->show();
    }
    void TearDown() override {
        // The program's end: every window closes without a question or a save.
        sharedVars::exitMode = sharedVars::exitSessionEnd;
        // subWindowList returns a list of its own, so closing windows inside the loop does not
        // disturb the iteration.
        for (QMdiSubWindow* window : main->mdiArea()->subWindowList())
            window->close();
        // Windows waiting for deletion have to go while the main window still exists, hence before
        // the reset.
        settle();
        main.reset();
        LaterStepTest::TearDown();
    }
    // Carries out pending deleteLater calls for all objects, because no event loop runs in a test
    // to do it. Without this a closed window could still be there at the next check. Other kinds
    // of posted events stay queued.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Looks a step window up by name and creates none: the result is null once that step has
    // closed, and the tests use this to check that a step is gone.
    static selectionStepWindow* open(const QString& name) {
        return selectionStepWindow::openStepWindow(name);
    }
    // Searches all descendants for an object with both this name and type T. A failed search is
    // recorded as a test failure but does not stop the test, so a caller that uses the result
    // directly would then dereference null.
    template <class T = QWidget> static T* control(QWidget* window, const QString& name) {
        T* found = window->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    // Checks that the button is enabled first, since QPushButton::click does nothing on a disabled
    // one and the test would fail later for no visible reason. A failed ASSERT leaves only this
    // helper and the test goes on. The click may close the step, and settle then deletes its
    // window, so pointers to that window or its controls must not be used after such a click.
    static void click(QWidget* window, const QString& button) {
        auto* b = control<QPushButton>(window, button);
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->isEnabled()) << button.toStdString();
        b->click();
        settle();
    }
    // Finds a node at any depth by the key kept in the user data of column 0, not by its visible
    // text: the Actor shown as T1.1 has the key s_T1.1. Returns null if no node has the key.
    static QTreeWidgetItem* treeItem(QWidget* window, const QString& key) {
        auto* tree = control<QTreeWidget>(window, QStringLiteral("treeUNs"));
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            if ((*it)->data(0, Qt::UserRole).toString() == key)
                return *it;
        }
        return nullptr;
    }
    // Setting the check state makes the tree emit itemChanged, the signal that a user's tick also
    // causes, so the window reacts as it would to the user.
    static void tickTree(QWidget* window, const QString& key) {
        QTreeWidgetItem* item = treeItem(window, key);
        ASSERT_NE(item, nullptr) << key.toStdString();
        item->setCheckState(0, Qt::Checked);
    }
    // Gives the texts in row order. If the list is not found the result is empty, but control has
    // already recorded a failure, so a check for an empty list cannot pass unnoticed.
    static QStringList listTexts(QWidget* window, const QString& name) {
        QStringList texts;
        auto* list = control<QListWidget>(window, name);
        for (int i = 0; list && i < list->count(); ++i)
            texts.append(list->item(i)->text());
        return texts;
    }
    // The text must match exactly one row. No match or a duplicate fails before first() is
    // reached, so the tick cannot land on the wrong entry.
    static void tickList(QWidget* window, const QString& name, const QString& text) {
        auto* list = control<QListWidget>(window, name);
        const QList<QListWidgetItem*> items = list->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << text.toStdString();
        items.first()->setCheckState(Qt::Checked);
    }
    QStringList messageTexts() const { return ports.messages->texts(); }

    std::unique_ptr<frmMain> main;
};

} // namespace

// Follows one Viewpoint through the wizard, where OK in a step saves its choices and brings up the
// next step. The status shows the progress: 3 after the Functions, then 4, 5 and 6, and at least 7
// after the Terminators and Actors.
TEST_F(LaterStepsWindowsTest, ANewViewpointWalksThroughEveryStepToTheEnd) {
    frmNewFASS* naming = frmNewFASS::instance();
    naming->initForm();
    control<QLineEdit>(naming, QStringLiteral("txtFassName"))->setText(QStringLiteral("Walk"));
    click(naming, QStringLiteral("btnOk"));
    // Kept as a copy, because the end of the wizard empties currentFassOid while the last checks
    // still need the identifier.
    const QString id = sharedVars::currentFassOid;
    ASSERT_FALSE(id.isEmpty());

    selectionStepWindow* userNeeds = open(QStringLiteral("frmFassSelUN"));
    ASSERT_NE(userNeeds, nullptr);
    // Ticking alone chooses nothing: Add moves the ticked entries to the chosen side, and OK then
    // saves that side.
    tickTree(userNeeds, QStringLiteral("u_1.1.1.2"));
    click(userNeeds, QStringLiteral("btnAdd"));
    click(userNeeds, QStringLiteral("btnOk"));

    selectionStepWindow* functions = open(QStringLiteral("frmFassSelectionFunctions"));
    ASSERT_NE(functions, nullptr);
    for (const char* f : {"u_1.1.3", "u_1.1.4", "u_4.1.2"})
        tickTree(functions, QString::fromLatin1(f));
    click(functions, QStringLiteral("btnAdd"));
    click(functions, QStringLiteral("btnOk"));
    EXPECT_EQ(status(id), 3);

    // Data Flows: the flows of the three Functions, by name.
    selectionStepWindow* flows = open(QStringLiteral("frmFassSelDataFlows"));
    ASSERT_NE(flows, nullptr);
    // The previous step must be gone once the next one is open.
    EXPECT_EQ(open(QStringLiteral("frmFassSelectionFunctions")), nullptr);
    EXPECT_EQ(control<QLabel>(flows, QStringLiteral("lblSubTitle"))->text(),
              QStringLiteral(" Selection of Data Flows related to selected Functions"));
    EXPECT_EQ(listTexts(flows, QStringLiteral("lstOrig")).size(), 9);
    EXPECT_TRUE(listTexts(flows, QStringLiteral("lstDest")).isEmpty());
    // The direction is filled in before any row is clicked. Function 4.1.2 was chosen and 4.2.1
    // was not, so a flow is offered even if only one of its ends is a chosen Function.
    EXPECT_EQ(control<QLineEdit>(flows, QStringLiteral("txtDirection"))->text(),
              QStringLiteral("4.1.2 >> 4.2.1"));
    EXPECT_EQ(control<QPushButton>(flows, QStringLiteral("btnSelOrig"))->text(),
              QStringLiteral("Select all"));
    // btnSelOrig ticks the offered entries. btnSelectAll is disabled here while the chosen list is
    // still empty.
    EXPECT_FALSE(control<QPushButton>(flows, QStringLiteral("btnSelectAll"))->isEnabled());
    // OK with nothing chosen gives a message and does not move on. The check below compares
    // pointers, so it must be the same window and not a new one.
    click(flows, QStringLiteral("btnOk"));
    EXPECT_EQ(messageTexts().last(), QStringLiteral("No Data Flows selected"));
    ASSERT_EQ(open(QStringLiteral("frmFassSelDataFlows")), flows);
    click(flows, QStringLiteral("btnSelOrig"));
    click(flows, QStringLiteral("btnAdd"));
    EXPECT_EQ(listTexts(flows, QStringLiteral("lstDest")).size(), 9);
    // All nine flows have moved across, so there is nothing left to add.
    EXPECT_FALSE(control<QPushButton>(flows, QStringLiteral("btnAdd"))->isEnabled());
    click(flows, QStringLiteral("btnOk"));
    EXPECT_EQ(status(id), 4);
    // flowRows sorts by number, so the expected list does not depend on the order by name on the
    // screen.
    EXPECT_EQ(flowRows(id), (QList<int>{5, 6, 7, 8, 9, 125, 161, 163, 164}));

    // Data Stores: D1 and D5 at the ends of those flows.
    selectionStepWindow* stores = open(QStringLiteral("frmFassSelDataStores"));
    ASSERT_NE(stores, nullptr);
    // The list shows the number and the name, while the table stores the identifier: "1 - Traffic
    // data" is saved as D1.
    EXPECT_EQ(
        listTexts(stores, QStringLiteral("lstOrig")),
        (QStringList{QStringLiteral("1 - Traffic data"), QStringLiteral("5 - Public transport network")}));
    click(stores, QStringLiteral("btnSelOrig"));
    click(stores, QStringLiteral("btnAdd"));
    click(stores, QStringLiteral("btnOk"));
    EXPECT_EQ(status(id), 5);
    EXPECT_EQ(rows(QStringLiteral("RelationArchitectureDatastore"), QStringLiteral("datastoreID"), id),
              (QStringList{QStringLiteral("D1"), QStringLiteral("D5")}));

    // Additional Data Flows: the further flows of D1 and D5.
    selectionStepWindow* further = open(QStringLiteral("frmFassAdditionDF"));
    ASSERT_NE(further, nullptr);
    EXPECT_EQ(listTexts(further, QStringLiteral("lstOrig")).size(), 8);
    EXPECT_EQ(listTexts(further, QStringLiteral("lstDest")).size(), 5); // 5, 6, 8, 9 and 125
    tickList(further, QStringLiteral("lstOrig"), QStringLiteral("network_data_for_planning"));
    click(further, QStringLiteral("btnAdd"));
    click(further, QStringLiteral("btnOk"));
    EXPECT_EQ(status(id), 6);
    // The chosen list of this step showed only five of the nine stored flows. Saving must add 88
    // and still keep 7, 161, 163 and 164, which were not in that list, so nine rows become ten.
    EXPECT_EQ(flowRows(id), (QList<int>{5, 6, 7, 8, 9, 88, 125, 161, 163, 164}));

    // Terminators and Actors: T1, the outside end of trip_plan.
    selectionStepWindow* outside = open(QStringLiteral("frmFassSelTerminsActors"));
    ASSERT_NE(outside, nullptr);
    ASSERT_NE(treeItem(outside, QStringLiteral("g_T1")), nullptr);
    EXPECT_EQ(control<QPlainTextEdit>(outside, QStringLiteral("txtDescr"))->toPlainText(),
              QStringLiteral("Traveller - Any person who makes a journey, whatever the mode."));
    click(outside, QStringLiteral("btnSelOrig"));
    click(outside, QStringLiteral("btnAdd"));
    EXPECT_EQ(listTexts(outside, QStringLiteral("lstDest")), QStringList{QStringLiteral("T1")});
    click(outside, QStringLiteral("btnOk"));
    EXPECT_EQ(open(QStringLiteral("frmFassSelTerminsActors")), nullptr);
    // Not an exact value, because the status may already be higher if a check window has taken
    // over. The branch without one tests for exactly 7.
    EXPECT_GE(status(id), 7);
    EXPECT_EQ(rows(QStringLiteral("RelationArchitectureTerminator"), QStringLiteral("terminatorID"), id),
              QStringList{QStringLiteral("T1")});
    // The check window is not looked up with open but among all subwindows of the main window, by
    // its object name.
    QMdiSubWindow* check = nullptr;
    for (QMdiSubWindow* window : main->mdiArea()->subWindowList()) {
        if (window->objectName() == functional::checkWindowName)
            check = window;
    }
    // Both ways of ending are accepted, depending on whether an opener is registered for the check
    // window.
    if (wizard::hasOpener(functional::checkWindowName)) {
        // The check window takes over; the wizard goes on until it closes.
        ASSERT_NE(check, nullptr);
        EXPECT_TRUE(check->isVisible());
        EXPECT_EQ(sharedVars::currentFassOid, id);
    } else {
        // Without a check window, OK saves, raises the status and ends the wizard.
        EXPECT_EQ(check, nullptr);
        EXPECT_EQ(status(id), 7);
        // The wizard has ended, so no Viewpoint is current any more and the menu can be used
        // again.
        EXPECT_EQ(sharedVars::currentFassOid, QString());
        EXPECT_TRUE(main->menuItem(QStringLiteral("menuFunc"))->isEnabled());
    }
    // Holds for both branches: no selection step stays open behind the end of the walk.
    EXPECT_TRUE(selectionStepWindow::openStepWindows().isEmpty());
}

// Walks backwards from the last step and changes something in each one, so every Back has a change
// to save. Each following step must then show what the earlier ones stored.
TEST_F(LaterStepsWindowsTest, BackFromEachLaterStepSavesAndOpensThePreviousOne) {
    makeViewpoint(QStringLiteral("ArchA"), 6);
    chooseFunctions(QStringLiteral("ArchA"), sampleFunctions());
    chooseFlows(QStringLiteral("ArchA"), {1, 3, 68});
    chooseDatastores(QStringLiteral("ArchA"), {QStringLiteral("D1")});
    // initForm takes no identifier: it works on the current Viewpoint, which makeViewpoint has
    // just set.
    frmFassSelTerminsActors::instance()->initForm();
    selectionStepWindow* outside = open(QStringLiteral("frmFassSelTerminsActors"));
    ASSERT_NE(outside, nullptr);
    // T4 is offered because flow 1, stored above, starts there.
    tickTree(outside, QStringLiteral("g_T4"));
    click(outside, QStringLiteral("btnAdd"));
    click(outside, QStringLiteral("BackButton"));
    EXPECT_EQ(rows(QStringLiteral("RelationArchitectureTerminator"), QStringLiteral("terminatorID"),
                   QStringLiteral("ArchA")),
              QStringList{QStringLiteral("T4")});

    selectionStepWindow* further = open(QStringLiteral("frmFassAdditionDF"));
    ASSERT_NE(further, nullptr);
    EXPECT_EQ(open(QStringLiteral("frmFassSelTerminsActors")), nullptr);
    tickList(further, QStringLiteral("lstOrig"), QStringLiteral("current_traffic_state"));
    click(further, QStringLiteral("btnAdd"));
    click(further, QStringLiteral("BackButton"));
    // The added current_traffic_state is flow 6. The three flows stored at the start stay.
    EXPECT_EQ(flowRows(QStringLiteral("ArchA")), (QList<int>{1, 3, 6, 68}));

    selectionStepWindow* stores = open(QStringLiteral("frmFassSelDataStores"));
    ASSERT_NE(stores, nullptr);
    EXPECT_EQ(listTexts(stores, QStringLiteral("lstDest")), QStringList{QStringLiteral("1 - Traffic data")});
    // D3 is on offer through flow 68, which comes from it.
    tickList(stores, QStringLiteral("lstOrig"), QStringLiteral("3 - Incident log"));
    click(stores, QStringLiteral("btnAdd"));
    click(stores, QStringLiteral("BackButton"));
    EXPECT_EQ(rows(QStringLiteral("RelationArchitectureDatastore"), QStringLiteral("datastoreID"),
                   QStringLiteral("ArchA")),
              (QStringList{QStringLiteral("D1"), QStringLiteral("D3")}));

    selectionStepWindow* flows = open(QStringLiteral("frmFassSelDataFlows"));
    ASSERT_NE(flows, nullptr);
    // The three original flows and flow 6, which was added two steps later in the wizard but is
    // stored in the same table.
    EXPECT_EQ(listTexts(flows, QStringLiteral("lstDest")).size(), 4);
    tickList(flows, QStringLiteral("lstDest"), QStringLiteral("traffic_flow_sensing"));
    click(flows, QStringLiteral("btnRemove"));
    // Back asks nothing, also with an unmoved tick, and leaves the status alone.
    tickList(flows, QStringLiteral("lstOrig"), QStringLiteral("raw_detector_data"));
    click(flows, QStringLiteral("BackButton"));
    // Flow 1, traffic_flow_sensing, was removed and is gone. The flow that was ticked but not
    // moved with Add has not been stored.
    EXPECT_EQ(flowRows(QStringLiteral("ArchA")), (QList<int>{3, 6, 68}));
    EXPECT_NE(open(QStringLiteral("frmFassSelectionFunctions")), nullptr);
    // Going back through four steps has not lowered the status.
    EXPECT_EQ(status(QStringLiteral("ArchA")), 6);
    EXPECT_TRUE(ports.messages->calls.isEmpty());
}

TEST_F(LaterStepsWindowsTest, EachWindowShowsItsOwnTexts) {
    makeViewpoint(QStringLiteral("ArchA"), 6);
    // One row for each step: how to open it, its window name and the captions expected there. The
    // windows are of different classes, so the opening call is kept as a function.
    struct Case {
        std::function<void()> open;
        QString window;
        QString label1;
        QString label2;
        // Compared with its ampersand, the mark of the keyboard shortcut, which text() returns as
        // part of the caption. Two of the steps have it and two do not.
        QString selectAll;
    };
    const Case cases[] = {
        {[] { frmFassSelDataFlows::instance()->initForm(); }, QStringLiteral("frmFassSelDataFlows"),
         QStringLiteral("Available Data Flows:"), QStringLiteral("...selected Data Flows:"),
         QStringLiteral("Select all")},
        {[] { frmFassSelDataStores::instance()->initForm(); }, QStringLiteral("frmFassSelDataStores"),
         QStringLiteral("Available Data Stores:"), QStringLiteral("...selected Data Stores:"),
         QStringLiteral("Select all")},
        {[] { frmFassAdditionDF::instance()->initForm(); }, QStringLiteral("frmFassAdditionDF"),
         QStringLiteral("Available Data Flows:"), QStringLiteral("...extra Data Flows Added:"),
         QStringLiteral("&Select all")},
        {[] { frmFassSelTerminsActors::instance()->initForm(); }, QStringLiteral("frmFassSelTerminsActors"),
         QStringLiteral("Available Terminators/Actors..."), QStringLiteral("...selected Terminators/Actors"),
         QStringLiteral("&Select all")},
    };
    for (const Case& c : cases) {
        c.open();
        selectionStepWindow* window = open(c.window);
        ASSERT_NE(window, nullptr) << c.window.toStdString();
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Sub-set Functional Viewpoint"));
        EXPECT_EQ(control<QLabel>(window, QStringLiteral("Label1"))->text(), c.label1);
        EXPECT_EQ(control<QLabel>(window, QStringLiteral("Label2"))->text(), c.label2);
        EXPECT_EQ(control<QPushButton>(window, QStringLiteral("btnSelectAll"))->text(), c.selectAll);
        EXPECT_EQ(control<QPushButton>(window, QStringLiteral("btnSelOrig"))->text(), c.selectAll);
        EXPECT_EQ(control<QPushButton>(window, QStringLiteral("BackButton"))->text(), QStringLiteral("Back"));
        EXPECT_TRUE(control<QPushButton>(window, QStringLiteral("btnOk"))->isEnabled());
    }
    // From status 7 the Data Stores and Terminators/Actors subtitles say no more.
    database->execute(QStringLiteral("UPDATE ArchitectureSubset SET status = 7"));
    frmFassSelDataStores::instance()->initForm();
    frmFassSelTerminsActors::instance()->initForm();
    EXPECT_EQ(
        control<QLabel>(open(QStringLiteral("frmFassSelDataStores")), QStringLiteral("lblSubTitle"))->text(),
        QStringLiteral(" Selection of Data Stores"));
    EXPECT_EQ(control<QLabel>(open(QStringLiteral("frmFassSelTerminsActors")), QStringLiteral("lblSubTitle"))
                  ->text(),
              QStringLiteral(" Selection of Terminators/Actors"));
    // Every Terminator and Actor not chosen is offered, the Data Store buttons stay enabled.
    EXPECT_EQ(control<QTreeWidget>(open(QStringLiteral("frmFassSelTerminsActors")), QStringLiteral("treeUNs"))
                  ->topLevelItemCount(),
              40);
    // Enabled although no Data Store has been chosen.
    EXPECT_TRUE(
        control<QPushButton>(open(QStringLiteral("frmFassSelDataStores")), QStringLiteral("btnClearSel"))
            ->isEnabled());
}

TEST_F(LaterStepsWindowsTest, QuitAsksAndNoKeepsTheWindowWithItsChoices) {
    makeViewpoint(QStringLiteral("ArchA"), 6);
    chooseFlows(QStringLiteral("ArchA"), {1, 69});
    frmFassSelTerminsActors::instance()->initForm();
    selectionStepWindow* outside = open(QStringLiteral("frmFassSelTerminsActors"));
    ASSERT_NE(outside, nullptr);
    tickTree(outside, QStringLiteral("g_T7"));
    click(outside, QStringLiteral("btnAdd"));
    // The answer has to be set before the click, because the question is asked and answered while
    // the click is handled.
    ports.messages->answer(ports::Answer::No);
    click(outside, QStringLiteral("btnEnd"));
    ASSERT_EQ(open(QStringLiteral("frmFassSelTerminsActors")), outside);
    EXPECT_EQ(listTexts(outside, QStringLiteral("lstDest")), QStringList{QStringLiteral("T7")});
    // Comparing the whole list also proves that the question came exactly once.
    EXPECT_EQ(messageTexts(), QStringList{confirmQuitText});
    // The close box asks again; Yes saves and ends the wizard.
    ports.messages->answer(ports::Answer::Yes);
    outside->close();
    // close is called directly here and not through the click helper, so the pending deletion has
    // to be carried out by hand.
    settle();
    EXPECT_EQ(open(QStringLiteral("frmFassSelTerminsActors")), nullptr);
    EXPECT_EQ(rows(QStringLiteral("RelationArchitectureTerminator"), QStringLiteral("terminatorID"),
                   QStringLiteral("ArchA")),
              QStringList{QStringLiteral("T7")});
    EXPECT_EQ(sharedVars::currentFassOid, QString());
    // Quitting saves the choice of T7 but, unlike OK in the walk above, does not raise the status.
    EXPECT_EQ(status(QStringLiteral("ArchA")), 6);
}

TEST_F(LaterStepsWindowsTest, RemoveReturnsAnEntryToTheEndOfTheTree) {
    makeViewpoint(QStringLiteral("ArchA"), 6);
    chooseFlows(QStringLiteral("ArchA"), {1, 69, 103});
    choose(QStringLiteral("RelationArchitectureActor"), QStringLiteral("ArchA"), {QStringLiteral("T1.1")});
    frmFassSelTerminsActors::instance()->initForm();
    // The cast to the concrete class is needed for the call of togliDallaLista further down.
    auto* outside = static_cast<frmFassSelTerminsActors*>(open(QStringLiteral("frmFassSelTerminsActors")));
    ASSERT_NE(outside, nullptr);
    auto* tree = control<QTreeWidget>(outside, QStringLiteral("treeUNs"));
    // The ends T4, T7 and T8.1 of the three flows. T1.1 is already chosen and so is not offered.
    EXPECT_EQ(tree->topLevelItemCount(), 3);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("T4"));
    tickList(outside, QStringLiteral("lstDest"), QStringLiteral("T1.1"));
    click(outside, QStringLiteral("btnRemove"));
    ASSERT_EQ(tree->topLevelItemCount(), 4);
    // The returned entry is appended at index 3 and not sorted in, although T1.1 would come before
    // T4 by name.
    EXPECT_EQ(tree->topLevelItem(3)->text(0), QStringLiteral("T1.1"));
    EXPECT_EQ(tree->topLevelItem(3)->data(0, Qt::UserRole).toString(), QStringLiteral("s_T1.1"));
    // The chosen list is empty again, so there is nothing to remove, and the description box is
    // cleared too.
    EXPECT_FALSE(control<QPushButton>(outside, QStringLiteral("btnRemove"))->isEnabled());
    EXPECT_TRUE(control<QPushButton>(outside, QStringLiteral("btnSelOrig"))->isEnabled());
    EXPECT_EQ(control<QPlainTextEdit>(outside, QStringLiteral("txtDescr"))->toPlainText(), QString());
    // togliDallaLista of an identifier whose node is there adds nothing.
    outside->togliDallaLista(QStringLiteral("T4"), -1);
    EXPECT_EQ(tree->topLevelItemCount(), 4);
}

TEST_F(LaterStepsWindowsTest, InitFormOnAnOpenWindowFillsItAfresh) {
    makeViewpoint(QStringLiteral("ArchA"), 7);
    chooseFunctions(QStringLiteral("ArchA"), sampleFunctions());
    chooseFlows(QStringLiteral("ArchA"), {3});
    frmFassSelDataFlows::instance()->initForm();
    selectionStepWindow* flows = open(QStringLiteral("frmFassSelDataFlows"));
    ASSERT_NE(flows, nullptr);
    tickList(flows, QStringLiteral("lstOrig"), QStringLiteral("traffic_flow_sensing"));
    click(flows, QStringLiteral("btnAdd"));
    // As the check window does when its Data Flows button is pressed again: the same window, each flow
    // once, the unsaved move dropped.
    frmFassSelDataFlows::instance()->initForm();
    EXPECT_EQ(open(QStringLiteral("frmFassSelDataFlows")), flows);
    // The five Functions have 14 flows, of which only flow 3 is stored, leaving 13. Had the
    // unsaved move survived, the lists would hold 12 and 2.
    EXPECT_EQ(listTexts(flows, QStringLiteral("lstOrig")).size(), 13);
    EXPECT_EQ(listTexts(flows, QStringLiteral("lstDest")),
              QStringList{QStringLiteral("validated_traffic_data")});
    // Filling the window again must not open a second one.
    EXPECT_EQ(selectionStepWindow::openStepWindows().size(), 1);
}

// One font per kind of control: the Terminators and Actors step's tree and list, description box
// and buttons look as those of every other step.
TEST_F(LaterStepsWindowsTest, TheTerminatorsAndActorsStepHasTheFontsOfEveryStep) {
    makeViewpoint(QStringLiteral("ArchA"), 6);
    chooseFlows(QStringLiteral("ArchA"), {1, 69, 103});
    frmFassSelTerminsActors::instance()->initForm();
    selectionStepWindow* outside = open(QStringLiteral("frmFassSelTerminsActors"));
    ASSERT_NE(outside, nullptr);
    // Uses the plain QWidget type, since the tree, the list, the text box and the buttons have
    // only that base in common here.
    auto font = [outside](const char* name) {
        return control<QWidget>(outside, QString::fromLatin1(name))->font();
    };
    EXPECT_EQ(font("treeUNs"), font("lstDest"));
    EXPECT_EQ(font("lstDest").family(), QStringLiteral("Arial"));
    // The size is a fraction, so it is read with pointSizeF; pointSize gives whole numbers. The
    // tree and the description box are compared with this list, so the family and size checked
    // here hold for them too.
    EXPECT_DOUBLE_EQ(font("lstDest").pointSizeF(), 8.25);
    EXPECT_EQ(font("txtDescr"), font("lstDest"));
    for (const char* button : {"BackButton", "cmdHelp"})
        EXPECT_EQ(font(button), font("btnOk")) << button;
}

// A tick exists twice, as the check box in the tree and as the ticked flag of the step's node. The
// test checks after each action that the two agree.
TEST_F(LaterStepsWindowsTest, SelectAllAndClearOfTheTreeShowEveryNodesTick) {
    makeViewpoint(QStringLiteral("ArchA"), 6);
    chooseFlows(QStringLiteral("ArchA"), {1, 69, 103});
    frmFassSelTerminsActors::instance()->initForm();
    selectionStepWindow* outside = open(QStringLiteral("frmFassSelTerminsActors"));
    ASSERT_NE(outside, nullptr);
    auto* tree = control<QTreeWidget>(outside, QStringLiteral("treeUNs"));
    // Row 1 is used below, so there must be at least two rows.
    ASSERT_GE(tree->topLevelItemCount(), 2);
    auto shownTicks = [&] {
        QList<bool> ticks;
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = tree->topLevelItem(i);
            const functional::StepNode* node =
                outside->step().findOffered(item->data(0, Qt::UserRole).toString());
            EXPECT_NE(node, nullptr);
            // A node that was not found has already failed above. The test for null keeps this
            // line from dereferencing it.
            EXPECT_EQ(item->checkState(0) == Qt::Checked, node && node->ticked) << i;
            ticks.append(item->checkState(0) == Qt::Checked);
        }
        return ticks;
    };
    // The round brackets matter: they give as many copies of the value as the tree has rows.
    const QList<bool> none(tree->topLevelItemCount(), false);
    const QList<bool> all(tree->topLevelItemCount(), true);
    click(outside, QStringLiteral("btnSelOrig"));
    EXPECT_EQ(shownTicks(), all);
    click(outside, QStringLiteral("btnClrOrig"));
    EXPECT_EQ(shownTicks(), none);
    // Ticks a single row after Clear, so an action that wrongly spread to the other rows would
    // show up in the comparison.
    tree->topLevelItem(1)->setCheckState(0, Qt::Checked);
    QList<bool> second = none;
    second[1] = true;
    EXPECT_EQ(shownTicks(), second);
}
