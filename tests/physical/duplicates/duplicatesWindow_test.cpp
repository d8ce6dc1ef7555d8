// The Physical Duplicates step through its real window: the lists of the base Viewpoint, an element
// copied with two of its flows, the refusals, a failure part-way, the way back to the allocation
// step, Quit and help.
#include "../viewpointWizard/duplicates/duplicatesWindowFixture.h"

#include "data/help.h"
#include "physical/allocation/frmPassOvwAllocSubSys.h"
#include "physical/duplicates/frmPassAllocateDuplicates.h"
#include "platform/look.h"

#include <QPlainTextEdit>
#include <QTableWidget>

using duplicatesTest::DuplicatesWindowTest;
using ports::Answer;
using ports::Buttons;
using ports::Icon;

namespace {

// Compared character by character, including the blank after the second line break. The Quit
// button and closing the window must both ask exactly this.
const QString kQuitQuestion = QStringLiteral(
    "Are you sure you want to quit?\nIf yes, then your current work will be saved\n and you will be able to "
    "resume it later.");

// Each test opens the real step, works it by clicks and keys, and then reads the controls, the
// recorded messages and the database. The step has two stages: first an element is chosen and
// copied under a suffix, then some of its flows are copied under the same suffix. Which lists and
// buttons are enabled shows the stage, and the left edge of the suffix label shows which list is
// active.
class PassDuplicatesWindowTest : public DuplicatesWindowTest {
protected:
    // A failed ASSERT returns without a value, which a function returning a pointer cannot do. The
    // null pointer is therefore reported here with EXPECT, and each test stops itself with its own
    // ASSERT_NE before using the result.
    QMdiSubWindow* open() {
        frmPassAllocateDuplicates::instance()->initForm();
        QMdiSubWindow* step = window(frmPassAllocateDuplicates::windowName());
        EXPECT_NE(step, nullptr);
        return step;
    }
};

TEST_F(PassDuplicatesWindowTest, OpeningListsTheBaseViewpointsElementsWithNothingChosen) {
    QMdiSubWindow* step = open();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->windowTitle(), QStringLiteral("Sub-set Physical Viewpoint"));
    EXPECT_EQ(control<QLabel>(step, "lblSubTitle")->text(),
              QStringLiteral(" Duplication of Functions and Datastores"));
    EXPECT_EQ(control<QLabel>(step, "FunctionListLab")->text(),
              QStringLiteral("Available Functions To Duplicate:"));
    EXPECT_EQ(control<QLabel>(step, "DatastoreListLab")->text(),
              QStringLiteral("Available Datastores To Duplicate:"));
    EXPECT_EQ(control<QLabel>(step, "DataflowListLab")->text(),
              QStringLiteral("Related Dataflows To Duplicate:"));
    EXPECT_EQ(control<QLabel>(step, "NewSuffixLab")->text(), QStringLiteral("New Suffix"));
    EXPECT_EQ(control<QPushButton>(step, "NewSuffixButton")->text(), QStringLiteral("Add"));
    EXPECT_EQ(control<QPushButton>(step, "cmdHelp")->font().family(), QStringLiteral("Arial"));

    QListWidget* functions = list(step, "FunctionList");
    QListWidget* datastores = list(step, "DatastoreList");
    EXPECT_EQ(functions->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(functions->count(), 28);
    // The dotted order: 1.2.7 before 1.2.10, 4.5.3 before 8.1.3 before 10.1.3.
    EXPECT_EQ(texts(functions).mid(0, 4), (QStringList{QStringLiteral("1.1.3"), QStringLiteral("1.1.4"),
                                                       QStringLiteral("1.2.7"), QStringLiteral("1.2.10")}));
    EXPECT_EQ(texts(functions).last(), QStringLiteral("10.1.3"));
    // Numbers are compared as numbers: D13 comes last, where plain text order would put it between
    // D1 and D3. D5.1 follows D5 directly.
    EXPECT_EQ(texts(datastores),
              (QStringList{QStringLiteral("D1"), QStringLiteral("D3"), QStringLiteral("D4"),
                           QStringLiteral("D5"), QStringLiteral("D5.1"), QStringLiteral("D6"),
                           QStringLiteral("D7"), QStringLiteral("D8"), QStringLiteral("D13")}));
    EXPECT_TRUE(selectedTexts(functions).isEmpty());
    EXPECT_TRUE(selectedTexts(datastores).isEmpty());
    // Flows belong to a chosen element, so with none chosen the list is empty and Add is disabled.
    EXPECT_EQ(list(step, "DataflowList")->count(), 0);
    EXPECT_TRUE(control<QLineEdit>(step, "NewSuffix")->text().isEmpty());
    EXPECT_TRUE(control<QPlainTextEdit>(step, "Description")->toPlainText().isEmpty());
    EXPECT_FALSE(control<QPushButton>(step, "NewSuffixButton")->isEnabled());
    EXPECT_TRUE(functions->hasFocus());
    // The suffix row lines up with the active list, which is the function list on opening.
    EXPECT_EQ(leftOf(step->widget(), "NewSuffixLab"), functions->x());
    expectNoMessage();
}

TEST_F(PassDuplicatesWindowTest, TheSuffixBoxAndTheHelpButtonTakeTheFontOfTheirKind) {
    QMdiSubWindow* step = open();
    ASSERT_NE(step, nullptr);
    // The suffix box reads as every other text box of the program, the "?" as the other buttons.
    const QFont program = look::arial(8.25);
    // Whole QFont values are compared, so a difference in size or weight fails as well as one in
    // family.
    EXPECT_EQ(control<QLineEdit>(step, "NewSuffix")->font(), program);
    EXPECT_EQ(control<QPlainTextEdit>(step, "Description")->font(), program);
    EXPECT_EQ(control<QPushButton>(step, "cmdHelp")->font(), control<QPushButton>(step, "btnSubmit")->font());
    EXPECT_EQ(control<QPushButton>(step, "NewSuffixButton")->font(), program);
}

// The same Add button serves both stages. The first press copies the function and fixes the
// suffix; the next copies the chosen flows, joining them to the copied function.
TEST_F(PassDuplicatesWindowTest, AFunctionIsCopiedWithTwoOfItsFlowsAndTheAllocationStepListsTheCopy) {
    QMdiSubWindow* step = open();
    ASSERT_NE(step, nullptr);
    QListWidget* functions = list(step, "FunctionList");
    QListWidget* flows = list(step, "DataflowList");
    QLineEdit* suffix = control<QLineEdit>(step, "NewSuffix");
    QPushButton* add = control<QPushButton>(step, "NewSuffixButton");
    // Read from the database before anything is copied, so the expected text follows the data and
    // is not written out here.
    const QString name = text(QStringLiteral("SELECT name FROM Function WHERE functionID = '4.1.2'"));
    const QString about = text(QStringLiteral("SELECT description FROM Function WHERE functionID = '4.1.2'"));

    // The element chosen: its description, its flows shown but not yet open to a choice.
    clickEntry(functions, QStringLiteral("4.1.2"));
    EXPECT_EQ(control<QPlainTextEdit>(step, "Description")->toPlainText(),
              name + QStringLiteral(" - ") + about);
    EXPECT_EQ(texts(flows),
              (QStringList{QStringLiteral("stop_and_route_data"), QStringLiteral("trip_planning_criteria"),
                           QStringLiteral("trip_plan")}));
    // A copied flow needs the copied function as one of its ends, so no flow can be chosen until
    // that copy exists.
    EXPECT_FALSE(flows->isEnabled());
    EXPECT_TRUE(suffix->isEnabled());
    EXPECT_TRUE(suffix->hasFocus());
    EXPECT_TRUE(add->isEnabled());

    typeSuffix(step, QStringLiteral("x"));
    click(step, "NewSuffixButton");
    expectNoMessage();
    // The copy at the end of its list; the suffix fixed; the flows open, the suffix row under them.
    EXPECT_EQ(texts(functions).last(), QStringLiteral("4.1.2/x"));
    // The original stays selected, not the copy, so the flow list goes on showing the original's
    // flows.
    EXPECT_EQ(selectedTexts(functions), QStringList{QStringLiteral("4.1.2")});
    EXPECT_TRUE(flows->isEnabled());
    EXPECT_FALSE(suffix->isEnabled());
    EXPECT_EQ(suffix->text(), QStringLiteral("x"));
    EXPECT_TRUE(add->isEnabled());
    EXPECT_EQ(leftOf(step->widget(), "NewSuffixLab"), flows->x());

    clickEntry(flows, QStringLiteral("trip_plan"));
    // Control adds to the selection instead of replacing it. The flows are clicked in the opposite
    // order to the list, yet the copies below appear in list order.
    clickEntry(flows, QStringLiteral("stop_and_route_data"), Qt::ControlModifier);
    EXPECT_TRUE(control<QPlainTextEdit>(step, "Description")->toPlainText().isEmpty());
    EXPECT_TRUE(add->hasFocus());
    click(step, "NewSuffixButton");
    expectNoMessage();
    EXPECT_EQ(texts(flows),
              (QStringList{QStringLiteral("stop_and_route_data"), QStringLiteral("trip_planning_criteria"),
                           QStringLiteral("trip_plan"), QStringLiteral("stop_and_route_data/x"),
                           QStringLiteral("trip_plan/x")}));
    // The originals are still selected, which is why another press of Add tries the very same two
    // flows again.
    EXPECT_EQ(selectedTexts(flows),
              (QStringList{QStringLiteral("stop_and_route_data"), QStringLiteral("trip_plan")}));
    // In each copy one end moves to the copied function and the other stays: D5 still feeds the
    // first, now into 4.1.2/x, and T1 still receives the second, now from 4.1.2/x.
    EXPECT_EQ(rows(QStringLiteral(
                  "SELECT name, parentID, targetID FROM Dataflow WHERE name LIKE '%/x' ORDER BY name")),
              (QStringList{QStringLiteral("stop_and_route_data/x|D5|4.1.2/x"),
                           QStringLiteral("trip_plan/x|4.1.2/x|T1")}));
    // Again: both are copies that exist already, one message each; nothing new.
    const QList<int> before = footprint();
    click(step, "NewSuffixButton");
    const QString exists = QStringLiteral("Suffix x already exists for one of the selected elements!");
    // The two messages are alike because the text names the suffix and not the flow. One refused
    // flow does not stop the next from being tried.
    expectMessages({{exists, Buttons::Ok, Icon::Exclamation, QString()},
                    {exists, Buttons::Ok, Icon::Exclamation, QString()}});
    EXPECT_EQ(footprint(), before);

    // OK goes back to the allocation step without a question; the copy is an element of its own there.
    click(step, "btnSubmit");
    expectNoMessage();
    EXPECT_EQ(window(frmPassAllocateDuplicates::windowName()), nullptr);
    QMdiSubWindow* allocation = window(frmPassOvwAllocSubSys::windowName());
    ASSERT_NE(allocation, nullptr);
    auto* grid = control<QTableWidget>(allocation, "dbgFunc");
    // Stays -1 if the copy is not listed. The test below asks for at least 1, because the row
    // before the copy is read next and row 0 has none.
    int copyRow = -1;
    for (int r = 0; r < grid->rowCount(); ++r) {
        if (grid->item(r, 0)->text() == QStringLiteral("4.1.2/x"))
            copyRow = r;
    }
    ASSERT_GE(copyRow, 1);
    EXPECT_EQ(grid->item(copyRow - 1, 0)->text(), QStringLiteral("4.1.2"));
    // The copy starts without an allocation.
    EXPECT_EQ(grid->item(copyRow, 1)->text(), QStringLiteral("not allocated"));

    // Add Duplicates leads here again; the copy now stands in its sorted place.
    click(allocation, "btnDuplicate");
    // The first window was closed by OK, so the step and its list are fetched anew; the earlier
    // pointers must not be used any more.
    step = window(frmPassAllocateDuplicates::windowName());
    ASSERT_NE(step, nullptr);
    functions = list(step, "FunctionList");
    // Within the first window the copy stood at the end. The order is made when the lists are
    // filled, so it moves next to its original on the new opening.
    EXPECT_EQ(rowOf(functions, QStringLiteral("4.1.2/x")), rowOf(functions, QStringLiteral("4.1.2")) + 1);
}

TEST_F(PassDuplicatesWindowTest, ACopyOffersNoAddAndAnotherClickStartsAgain) {
    // Copied without the window and before it opens, so that the step loads D5/n as an element
    // already stored.
    ASSERT_EQ(duplicateCopy::copyElement(duplicateCopy::ElementKind::Datastore, base, QStringLiteral("D5"),
                                         QStringLiteral("n"))
                  .outcome,
              duplicateCopy::ElementCopy::Outcome::Copied);
    QMdiSubWindow* step = open();
    ASSERT_NE(step, nullptr);
    QListWidget* functions = list(step, "FunctionList");
    QListWidget* datastores = list(step, "DatastoreList");
    QListWidget* flows = list(step, "DataflowList");
    // Chosen first so that there is a selection in the other list for the next click to clear.
    clickEntry(functions, QStringLiteral("4.1.2"));
    clickEntry(datastores, QStringLiteral("D5/n"));
    const QString name = text(QStringLiteral("SELECT name FROM Datastore WHERE datastoreID = 'D5/n'"));
    EXPECT_TRUE(
        control<QPlainTextEdit>(step, "Description")->toPlainText().startsWith(name + QStringLiteral(" - ")));
    EXPECT_TRUE(selectedTexts(functions).isEmpty());
    // The copy's description is shown, but the copy itself does not stay selected. With the suffix
    // box and Add disabled, no copy can be made of a copy.
    EXPECT_TRUE(selectedTexts(datastores).isEmpty());
    EXPECT_EQ(flows->count(), 0);
    EXPECT_FALSE(control<QLineEdit>(step, "NewSuffix")->isEnabled());
    EXPECT_FALSE(control<QPushButton>(step, "NewSuffixButton")->isEnabled());
    // The datastore list becomes the active one even though the click left nothing selected in it.
    EXPECT_EQ(leftOf(step->widget(), "NewSuffixLab"), datastores->x());

    // The arrow key moves to the element before it, which counts as a click on it.
    QTest::keyClick(datastores, Qt::Key_Up);
    // D5/n is sorted after D5.1, so one step up lands there and not on D5. This is an original, so
    // the suffix box and Add come back.
    EXPECT_EQ(datastores->currentItem()->text(), QStringLiteral("D5.1"));
    EXPECT_EQ(flows->count(), int(duplicateCopy::relatedDataflows(duplicateCopy::ElementKind::Datastore,
                                                                  QStringLiteral("D5.1"), base)
                                      .size()));
    EXPECT_TRUE(control<QLineEdit>(step, "NewSuffix")->isEnabled());
    EXPECT_TRUE(control<QPushButton>(step, "NewSuffixButton")->isEnabled());
    expectNoMessage();
}

TEST_F(PassDuplicatesWindowTest, ARefusedSuffixIsNamedAndTheSuffixBoxTakesTheFocus) {
    // Gives the first case its duplicate, and brings the function list to 28 + 1 = 29 entries.
    ASSERT_EQ(duplicateCopy::copyElement(duplicateCopy::ElementKind::Function, base, QStringLiteral("4.1.2"),
                                         QStringLiteral("x"))
                  .outcome,
              duplicateCopy::ElementCopy::Outcome::Copied);
    QMdiSubWindow* step = open();
    ASSERT_NE(step, nullptr);
    QListWidget* functions = list(step, "FunctionList");
    QLineEdit* suffix = control<QLineEdit>(step, "NewSuffix");
    const QList<int> before = footprint();
    struct Case {
        QString suffix;
        QString message;
    };
    // "4.1.2" and the slash take 6 characters, so a suffix of 54 makes an identifier of 60, the
    // longest the message allows. At 55 the suffix is the shortest one that is too long.
    const Case cases[] = {
        {QStringLiteral("x"), QStringLiteral("Suffix x already exists for one of the selected elements!")},
        {QString(55, u'L'),
         QStringLiteral("Unfortunately the suffix ") + QString(55, u'L') +
             QStringLiteral(" is too large for this element's identifier.\nThe maximum length is "
                            "54 characters")},
    };
    for (const Case& c : cases) {
        // Chosen again in each round, so each case starts from the first stage.
        clickEntry(functions, QStringLiteral("4.1.2"));
        typeSuffix(step, c.suffix);
        click(step, "NewSuffixButton");
        expectMessages({{c.message, Buttons::Ok, Icon::Exclamation, QString()}});
        EXPECT_TRUE(suffix->hasFocus());
        // The refused suffix is left selected, so the next key typed replaces it.
        EXPECT_EQ(suffix->selectedText(), c.suffix);
        // The element list stays the active one, and the flows stay closed.
        EXPECT_EQ(leftOf(step->widget(), "NewSuffixLab"), functions->x());
        EXPECT_FALSE(list(step, "DataflowList")->isEnabled());
        EXPECT_EQ(functions->count(), 29);
    }
    // An empty suffix does nothing at all.
    suffix->clear();
    // Unlike a refused suffix, an empty one brings no message.
    click(step, "NewSuffixButton");
    expectNoMessage();
    // Taken before the loop, the footprint covers both refusals and the empty suffix.
    EXPECT_EQ(footprint(), before);
}

TEST_F(PassDuplicatesWindowTest, ACopyThatFailsIsShownAndLeavesTheWindowAndTheDatabaseAsTheyWere) {
    // The trigger sits on a relation table and not on Function, so the copy can fail after some of
    // its rows are written. The footprint matches afterwards just when those rows are undone too.
    sql(QStringLiteral("CREATE TRIGGER refuseUserNeeds BEFORE INSERT ON RelationUserNeedFunction "
                       "BEGIN SELECT RAISE(ABORT, 'user needs refused'); END"));
    QMdiSubWindow* step = open();
    ASSERT_NE(step, nullptr);
    QListWidget* functions = list(step, "FunctionList");
    const QList<int> before = footprint();
    clickEntry(functions, QStringLiteral("4.1.2"));
    typeSuffix(step, QStringLiteral("x"));
    click(step, "NewSuffixButton");
    // Checked by hand because just a part of the text is known here: the engine's own words.
    ASSERT_EQ(ports.messages->calls.size(), 1);
    EXPECT_EQ(ports.messages->calls.first().icon, Icon::Critical);
    EXPECT_TRUE(ports.messages->calls.first().text.contains(QStringLiteral("user needs refused")));
    // Emptied by hand, as the messages were read directly and not through expectMessages.
    ports.messages->calls.clear();
    EXPECT_EQ(footprint(), before);
    // No entry is added for the failed copy, and the step stays in its first stage, with the
    // suffix box open for another try.
    EXPECT_EQ(functions->count(), 28);
    EXPECT_FALSE(list(step, "DataflowList")->isEnabled());
    EXPECT_TRUE(control<QLineEdit>(step, "NewSuffix")->isEnabled());
    EXPECT_NE(window(frmPassAllocateDuplicates::windowName()), nullptr);
}

TEST_F(PassDuplicatesWindowTest, QuitAsksAndYesEndsThePhysicalWizardHelpOpensItsPage) {
    QMdiSubWindow* step = open();
    ASSERT_NE(step, nullptr);
    click(step, "cmdHelp");
    EXPECT_EQ(ports.launcher->opened, QStringList{help::helpPagePath(QStringLiteral("p_dup"))});

    // The answer has to be set before the click, because the question is asked while the click is
    // being handled.
    ports.messages->answer(Answer::No);
    click(step, "btnQuit");
    expectMessages({{kQuitQuestion, Buttons::YesNo, Icon::Question, QString()}});
    EXPECT_NE(window(frmPassAllocateDuplicates::windowName()), nullptr);

    ports.messages->answer(Answer::Yes);
    // Closing the window takes the same path as the Quit button: it asks first, and closes on Yes.
    step->close();
    expectMessages({{kQuitQuestion, Buttons::YesNo, Icon::Question, QString()}});
    EXPECT_EQ(window(frmPassAllocateDuplicates::windowName()), nullptr);
    // Just the Physical Viewpoint stops being current; the organisation and the base Viewpoint
    // stay. Any number below 1 means that none is current.
    EXPECT_LT(sharedVars::currentPassOid, 1);
    EXPECT_EQ(sharedVars::currentOrgOid, qint16(orgId));
    EXPECT_EQ(sharedVars::currentFassOid, base);
    EXPECT_TRUE(main->statusPanelText(1).isEmpty());
    // With no Physical Viewpoint current, the first group of menus is available again and the
    // second is not. The menu's name is added to the output, so a failure shows which one is
    // wrong.
    for (const char* menu : {"menuFunc", "menuPhys", "menuOrg", "menuDbLocat"})
        EXPECT_TRUE(menuOn(menu)) << menu;
    for (const char* menu : {"menuToolsFunctSR", "menuToolsPhysSRep", "menuToolsOrgRep"})
        EXPECT_FALSE(menuOn(menu)) << menu;
}

} // namespace
