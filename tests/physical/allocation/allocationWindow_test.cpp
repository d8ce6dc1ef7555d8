// The Allocation to Sub-systems step through its real window: the two grids, the description box,
// the dialog, the copy-buffer keys, OK's check, Back and Add Duplicates; and, in both kinds of the
// step, a row moved onto the location that another row of its element shows.
#include "../organisational/orgFixture.h"
#include "organisational/allocation/frmOrgAllocToOrganisations.h"
#include "physical/allocation/frmPassOvwAllocSubSys.h"
#include "physicalFixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

using physicalTest::column;
using physicalTest::kDatastores;
using physicalTest::kFunctions;
using physicalTest::PhysicalWindowTest;
using ports::Answer;
using ports::Buttons;
using ports::Icon;

namespace {

// Cells are compared with this text by plain equality. A Sub-system that really has this name is
// shown as "not allocated (gate)", so the equality still picks out the rows without an allocation.
const QString kNotAllocated = QStringLiteral("not allocated");
const QString kNotAllAllocated = QStringLiteral(
    "There are some Functions/DataStores not allocated yet.\nComplete the allocation before going ahead");

// The tests start with the Physical Viewpoint Depot and its Sub-systems Tower (SubT) and Yard
// (SubY), and with nothing allocated. The row numbers in the tests rest on this: Functions rows 0
// to 3 are 1.2.1, 1.2.1/x, 1.2.9 and 1.2.10, and Data Stores rows 1 to 3 are D2, D5.1 and D10. A
// second allocation of an element adds a row and shifts those below it.
class AllocationWindowTest : public PhysicalWindowTest {
protected:
    void SetUp() override {
        PhysicalWindowTest::SetUp();
        viewpoint = addPhysical(QStringLiteral("Depot"));
        addSubSystem(QStringLiteral("SubT"), viewpoint, QStringLiteral("Tower"));
        addSubSystem(QStringLiteral("SubY"), viewpoint, QStringLiteral("Yard"));
        makeCurrent(viewpoint, QStringLiteral("Depot"));
        // The menus start switched off, as they are while the wizard runs. Only from this state
        // can a test see them come back when the step fails, or stay off when OK goes on to the
        // next step.
        main->setViewpointMenusEnabled(false);
    }

    // Fills and shows the step through its single instance, then finds the window by name. The
    // check is an EXPECT because an ASSERT cannot be used in a function that returns a value, so a
    // caller may get null after a failure.
    QMdiSubWindow* open() {
        frmPassOvwAllocSubSys::instance()->initForm();
        QMdiSubWindow* step = window("frmPassOvwAllocSubSys");
        EXPECT_NE(step, nullptr);
        return step;
    }
    QTableWidget* functions(QWidget* step) { return control<QTableWidget>(step, "dbgFunc"); }
    QTableWidget* datastores(QWidget* step) { return control<QTableWidget>(step, "dbgDatastore"); }

    // Clicks a row's location cell, as the user picks a row.
    static void clickRow(QTableWidget* grid, int row) {
        // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to
        // the grid. The row must exist: item() returns null for a row beyond the last one.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualItemRect(grid->item(row, 1)).center());
    }
    static void ctrl(QTableWidget* grid, Qt::Key k) { key(grid, k, Qt::ControlModifier); }

    // Row id of Depot. Tests add further Sub-systems under it and compare it with
    // sharedVars::currentPassOid to see that the viewpoint is still the current one.
    qint64 viewpoint = 0;
};

TEST_F(AllocationWindowTest, OpeningListsEveryElementInDottedOrderWithItsSubSystem) {
    // The Yard is stored before the Tower, so the order Tower, Yard expected below cannot come
    // from the order of insertion.
    allocate(QStringLiteral("1.2.9"), QStringLiteral("SubY"));
    allocate(QStringLiteral("1.2.9"), QStringLiteral("SubT"));
    allocate(QStringLiteral("D2"), QStringLiteral("SubT"));
    QMdiSubWindow* step = open();
    EXPECT_EQ(step->windowTitle(), QStringLiteral("Sub-set Physical Viewpoint"));
    EXPECT_EQ(control<QLabel>(step, "lblSubTitle")->text(),
              QStringLiteral(" Allocation of Functions/Data Stores to Sub-systems"));
    QTableWidget* f = functions(step);
    QTableWidget* d = datastores(step);
    EXPECT_EQ(f->horizontalHeaderItem(0)->text(), QStringLiteral("Function ID"));
    EXPECT_EQ(d->horizontalHeaderItem(0)->text(), QStringLiteral("Data Store ID"));
    EXPECT_EQ(f->horizontalHeaderItem(1)->text(), QStringLiteral("Subsystem"));
    EXPECT_TRUE(f->isColumnHidden(2));
    // Four Functions give five rows, because 1.2.9 has two allocations. The parts of an ID are
    // compared as numbers: a plain text sort would put 1.2.10 before 1.2.9.
    EXPECT_EQ(column(f, 0),
              (QStringList{QStringLiteral("1.2.1"), QStringLiteral("1.2.1/x"), QStringLiteral("1.2.9"),
                           QStringLiteral("1.2.9"), QStringLiteral("1.2.10")}));
    EXPECT_EQ(column(f, 1), (QStringList{kNotAllocated, kNotAllocated, QStringLiteral("Tower"),
                                         QStringLiteral("Yard"), kNotAllocated}));
    EXPECT_EQ(column(d, 0), kDatastores);
    EXPECT_EQ(column(d, 1),
              (QStringList{kNotAllocated, QStringLiteral("Tower"), kNotAllocated, kNotAllocated}));
    // Only the Data Stores grid is positioned, on its hidden column; the Functions grid has the focus.
    EXPECT_EQ(f->currentRow(), -1);
    EXPECT_EQ(d->currentRow(), 0);
    EXPECT_EQ(d->currentColumn(), 2);
    EXPECT_TRUE(f->hasFocus());
    expectNoMessage();
}

// A click makes the location cell current in its own grid, and sends the other grid's current cell
// to the hidden column 2 of the same row. The other grid thus keeps its place without a visible
// current cell: the Data Stores grid goes from row 3, column 1 to row 3, column 2.
TEST_F(AllocationWindowTest, AClickDescribesTheElementAndMovesTheOtherGridOffItsCells) {
    QMdiSubWindow* step = open();
    QTableWidget* f = functions(step);
    QTableWidget* d = datastores(step);
    clickRow(d, 3);
    EXPECT_TRUE(control<QPlainTextEdit>(step, "txtDescr")->toPlainText().startsWith(QStringLiteral("D10: ")));
    EXPECT_EQ(d->currentColumn(), 1);
    clickRow(f, 2);
    EXPECT_TRUE(
        control<QPlainTextEdit>(step, "txtDescr")->toPlainText().startsWith(QStringLiteral("1.2.9: ")));
    EXPECT_EQ(f->currentColumn(), 1);
    EXPECT_EQ(d->currentRow(), 3);
    EXPECT_EQ(d->currentColumn(), 2);
    // A copy without a row of its own describes nothing.
    clickRow(f, 1);
    // The row clicked before this one, 1.2.9, had a description, so the empty box shows that the
    // old text was removed and not just left alone.
    EXPECT_EQ(control<QPlainTextEdit>(step, "txtDescr")->toPlainText(), QString());
}

TEST_F(AllocationWindowTest, TheArrowKeysDescribeTheRowTheyReachAsAClickDoes) {
    QMdiSubWindow* step = open();
    QTableWidget* f = functions(step);
    QTableWidget* d = datastores(step);
    auto* description = control<QPlainTextEdit>(step, "txtDescr");
    // Opening positions the Data Stores grid itself: nothing is described yet.
    EXPECT_EQ(description->toPlainText(), QString());
    // Row 2 is clicked first so that the key has a row to leave: Down goes from D5.1 to D10, and
    // the box must follow without another click.
    clickRow(d, 2);
    key(d, Qt::Key_Down);
    EXPECT_EQ(d->currentRow(), 3);
    EXPECT_TRUE(description->toPlainText().startsWith(QStringLiteral("D10: ")))
        << description->toPlainText().toStdString();
    EXPECT_EQ(d->currentColumn(), 1);
    clickRow(f, 0);
    // Two steps down from row 0 pass 1.2.1/x, which has no description, and end on 1.2.9. The box
    // must fill again after a row that emptied it.
    key(f, Qt::Key_Down);
    key(f, Qt::Key_Down);
    EXPECT_TRUE(description->toPlainText().startsWith(QStringLiteral("1.2.9: ")));
    // The other grid leaves its cells as after a click.
    EXPECT_EQ(d->currentRow(), 3);
    EXPECT_EQ(d->currentColumn(), 2);
}

// The list keeps its designed width; a name longer than that is read whole in the open list.
TEST_F(AllocationWindowTest, TheOpenListIsAsWideAsItsLongestName) {
    const QString longName = QStringLiteral("Information and guidance centre with a long descriptive name");
    addSubSystem(QStringLiteral("SubL"), viewpoint, longName);
    QMdiSubWindow* step = open();
    clickRow(datastores(step), 0);
    int designedWidth = 0;
    int widthAfterwards = 0;
    int openWidth = 0;
    int textWidth = 0;
    // The handler is set before the click, because it runs while the click on Modify is still
    // being handled. It stores its measurements in the locals above, which are checked once the
    // click has returned, and it closes the dialog by rejecting it, so nothing is allocated.
    whenDialogShows([&](QDialog& dialog) {
        auto* list = dialog.findChild<QComboBox*>();
        designedWidth = list->width();
        // The width is measured with the font of the open list's view, since that is where the
        // name has to fit.
        textWidth = list->view()->fontMetrics().horizontalAdvance(longName);
        list->showPopup();
        openWidth = list->view()->viewport()->width();
        list->hidePopup();
        widthAfterwards = list->width();
        dialog.reject();
    });
    click(step, "btnModify");
    EXPECT_GT(designedWidth, 0);
    // This makes the test meaningful: the name must really be wider than the box, or an open list
    // wider than the name would prove nothing about widening. The width read after hidePopup()
    // shows that the box itself did not grow.
    EXPECT_GT(textWidth, designedWidth);
    EXPECT_EQ(widthAfterwards, designedWidth);
    EXPECT_GT(openWidth, textWidth);
}

TEST_F(AllocationWindowTest, ALongNameInTheListBoxShowsItsBeginning) {
    const QString longName = QStringLiteral("Information and guidance centre with a long descriptive name");
    addSubSystem(QStringLiteral("SubL"), viewpoint, longName);
    allocate(QStringLiteral("1.2.1"), QStringLiteral("SubL"));
    QMdiSubWindow* step = open();
    QTableWidget* grid = functions(step);
    // The row is looked up by its location text. The assertion below stops the test on -1, for
    // which clickRow would have no item to click.
    const int row = column(grid, 1).indexOf(longName);
    ASSERT_GE(row, 0);
    clickRow(grid, row);
    QString shown;
    int designedWidth = 0;
    int textWidth = 0;
    int cursor = -1;
    QString selected;
    whenDialogShows([&](QDialog& dialog) {
        auto* list = dialog.findChild<QComboBox*>();
        shown = list->currentText();
        designedWidth = list->lineEdit()->width();
        textWidth = list->lineEdit()->fontMetrics().horizontalAdvance(longName);
        cursor = list->lineEdit()->cursorPosition();
        selected = list->lineEdit()->selectedText();
        dialog.reject();
    });
    click(step, "btnModify");
    ASSERT_EQ(shown, longName);
    EXPECT_GT(textWidth, designedWidth);
    // A QLineEdit scrolls to keep its cursor in view, so a cursor at the end would show the tail
    // of a long name. Cursor 0 together with a full selection means the text is selected from its
    // end back to its beginning; selectAll() would leave the cursor at the end.
    EXPECT_EQ(cursor, 0);
    // The list takes the focus with its text selected, so that typing replaces it.
    EXPECT_EQ(selected, longName);
}

// One buffer serves both grids: a location copied from a Function can be pasted on a Data Store.
// The steps build on each other, so the content of the buffer at each paste depends on the last
// copy or cut before it, and moving a step changes what the later ones prove.
TEST_F(AllocationWindowTest, TheKeysCopyCutPasteAndDeleteAcrossBothGrids) {
    allocate(QStringLiteral("1.2.1"), QStringLiteral("SubT"));
    QMdiSubWindow* step = open();
    QTableWidget* f = functions(step);
    QTableWidget* d = datastores(step);
    // Keys on the Functions grid before a row is current do nothing.
    ctrl(f, Qt::Key_X);
    key(f, Qt::Key_Delete);
    EXPECT_EQ(allocations(), QStringList{QStringLiteral("1.2.1>SubT")});
    // Paste with an empty buffer does nothing.
    clickRow(f, 1);
    ctrl(f, Qt::Key_V);
    EXPECT_EQ(column(f, 1).at(1), kNotAllocated);

    clickRow(f, 0);
    ctrl(f, Qt::Key_C);
    // A copy only reads: the stored pairs are the same as before it.
    EXPECT_EQ(allocations(), QStringList{QStringLiteral("1.2.1>SubT")});
    clickRow(d, 0);
    ctrl(d, Qt::Key_V);
    EXPECT_EQ(column(d, 1).at(0), QStringLiteral("Tower"));
    // Cut moves the name into the buffer and unallocates the row; paste puts it elsewhere.
    clickRow(f, 0);
    ctrl(f, Qt::Key_X);
    EXPECT_EQ(column(f, 1).at(0), kNotAllocated);
    clickRow(f, 3);
    ctrl(f, Qt::Key_V);
    EXPECT_EQ(column(f, 1).at(3), QStringLiteral("Tower"));
    // Delete unallocates without touching the buffer; Ctrl with Shift is no copy key.
    clickRow(d, 0);
    // Delete works with Shift held, unlike the paste with Ctrl and Shift a few lines below, which
    // must be ignored.
    key(d, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(column(d, 1).at(0), kNotAllocated);
    clickRow(d, 3);
    key(d, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(column(d, 1).at(3), kNotAllocated);
    // The same row now takes the paste with Ctrl alone. So it was the Shift that stopped the one
    // before, and the buffer still held the Tower from the cut after the Delete in between.
    ctrl(d, Qt::Key_V);
    EXPECT_EQ(column(d, 1).at(3), QStringLiteral("Tower"));
    // The cut took the pair of 1.2.1 and the Delete took that of Data Stores row 0, which leaves
    // the two rows pasted last.
    EXPECT_EQ(allocations(), (QStringList{QStringLiteral("1.2.10>SubT"), QStringLiteral("D10>SubT")}));
    // Pasting a copied "not allocated" removes the row's allocation.
    clickRow(d, 1);
    // The copy replaces the Tower in the buffer with "not allocated". That counts as content, so
    // the paste on D10 is a change and deletes its stored pair.
    ctrl(d, Qt::Key_C);
    clickRow(d, 3);
    ctrl(d, Qt::Key_V);
    EXPECT_EQ(column(d, 1).at(3), kNotAllocated);
    EXPECT_EQ(allocations(), QStringList{QStringLiteral("1.2.10>SubT")});
    expectNoMessage();
}

TEST_F(AllocationWindowTest, AKeyCountsWithTheModifiersHeldAtItsPress) {
    allocate(QStringLiteral("1.2.1"), QStringLiteral("SubT"));
    QMdiSubWindow* step = open();
    QTableWidget* f = functions(step);
    // Ctrl comes up before the letter, as it often does.
    clickRow(f, 0);
    // Press and release are sent one by one, because QTest::keyClick gives both the same
    // modifiers. The copy and the paste must work although Ctrl is already up when the letter is
    // released.
    QTest::keyPress(f, Qt::Key_C, Qt::ControlModifier);
    QTest::keyRelease(f, Qt::Key_C, Qt::NoModifier);
    clickRow(f, 3);
    QTest::keyPress(f, Qt::Key_V, Qt::ControlModifier);
    QTest::keyRelease(f, Qt::Key_V, Qt::NoModifier);
    EXPECT_EQ(column(f, 1).at(3), QStringLiteral("Tower"));
    // A release without its press here (a key pressed elsewhere) does nothing.
    QTest::keyRelease(f, Qt::Key_Delete, Qt::NoModifier);
    // Row 3 is current and allocated here, so a release of Delete that acted on its own would be
    // seen in the cell and in the stored pairs.
    EXPECT_EQ(column(f, 1).at(3), QStringLiteral("Tower"));
    EXPECT_EQ(allocations(), (QStringList{QStringLiteral("1.2.1>SubT"), QStringLiteral("1.2.10>SubT")}));
}

// Rows 2 and 3 both belong to 1.2.9, with the Tower and the Yard. The cut on row 3 must delete by
// element and location together: a delete by element alone would take the Tower's pair too. The
// cut row stays in the grid as "not allocated".
TEST_F(AllocationWindowTest, CutOnOneOfTwoAllocationsRemovesOnlyThatPair) {
    allocate(QStringLiteral("1.2.9"), QStringLiteral("SubT"));
    allocate(QStringLiteral("1.2.9"), QStringLiteral("SubY"));
    QMdiSubWindow* step = open();
    QTableWidget* f = functions(step);
    clickRow(f, 3);
    ctrl(f, Qt::Key_X);
    EXPECT_EQ(column(f, 1).mid(2, 2), (QStringList{QStringLiteral("Tower"), kNotAllocated}));
    EXPECT_EQ(allocations(), QStringList{QStringLiteral("1.2.9>SubT")});
}

TEST_F(AllocationWindowTest, TheBufferIsEmptyEachTimeTheWindowOpens) {
    allocate(QStringLiteral("1.2.1"), QStringLiteral("SubT"));
    QMdiSubWindow* step = open();
    clickRow(functions(step), 0);
    ctrl(functions(step), Qt::Key_C);
    click(step, "BackButton");
    ASSERT_NE(window("frmPassOverviewSubSys"), nullptr);
    click(window("frmPassOverviewSubSys"), "btnSubmit");
    // Back closed the first window, so the old pointer must not be used any more. The window is
    // looked up again after the overview's OK has led back to this step.
    step = window("frmPassOvwAllocSubSys");
    ASSERT_NE(step, nullptr);
    clickRow(functions(step), 3);
    ctrl(functions(step), Qt::Key_V);
    EXPECT_EQ(column(functions(step), 1).at(3), kNotAllocated);
    // A paste that still had the Tower from the first opening would add 1.2.10>SubT here.
    EXPECT_EQ(allocations(), QStringList{QStringLiteral("1.2.1>SubT")});
    expectNoMessage();
}

TEST_F(AllocationWindowTest, ModifyAllocatesThroughTheDialog) {
    QMdiSubWindow* step = open();
    QTableWidget* f = functions(step);
    QTableWidget* d = datastores(step);
    clickRow(d, 2);
    DialogSeen seen;
    // The second field is the text put in the list, the third says how the dialog is closed and
    // the fourth picks an entry by its index. The answer must be set before the action that opens
    // the dialog, and what the dialog showed is returned in seen.
    answerDialog({{}, QStringLiteral("Yard")}, &seen);
    click(step, "btnModify");
    EXPECT_EQ(seen.caption, QStringLiteral("Allocation of Function and DataStores"));
    EXPECT_EQ(seen.nameLabel, QStringLiteral("DataStore"));
    EXPECT_EQ(seen.name, QStringLiteral("D5.1"));
    EXPECT_EQ(seen.list, kNotAllocated);
    EXPECT_EQ(seen.entries, (QStringList{kNotAllocated, QStringLiteral("Tower"), QStringLiteral("Yard")}));
    EXPECT_EQ(column(d, 1).at(2), QStringLiteral("Yard"));
    EXPECT_EQ(allocations(), QStringList{QStringLiteral("D5.1>SubY")});

    // A double-click and Enter are Modify too; picking an entry and Enter in the list confirm.
    answerDialog({{}, {}, Close::EnterInList, 1}, &seen);
    // Entry 1 of the list is the Tower, since entry 0 is "not allocated". The double-click itself
    // makes row 0 of the Functions grid current, and the Enter keys that follow work on that row.
    QTest::mouseDClick(f->viewport(), Qt::LeftButton, {}, f->visualItemRect(f->item(0, 1)).center());
    EXPECT_EQ(seen.nameLabel, QStringLiteral("Function"));
    EXPECT_EQ(column(f, 1).at(0), QStringLiteral("Tower"));
    answerDialog({{}, kNotAllocated});
    key(f, Qt::Key_Return);
    EXPECT_EQ(column(f, 1).at(0), kNotAllocated);
    // Cancel and an empty text change nothing.
    answerDialog({{}, QStringLiteral("Yard"), Close::Cancel});
    key(f, Qt::Key_Return);
    answerDialog({{}, QString()}, &seen);
    key(f, Qt::Key_Return);
    // OK with an empty text does not close the dialog, so nothing is written and no message
    // appears.
    EXPECT_TRUE(seen.stayedOpen);
    EXPECT_EQ(column(f, 1).at(0), kNotAllocated);
    EXPECT_EQ(allocations(), QStringList{QStringLiteral("D5.1>SubY")});
    expectNoMessage();
}

// A typed name is looked up among the viewpoint's Sub-systems before anything is written. An
// unknown one gives a message and leaves both the cell and the stored pair as they were.
TEST_F(AllocationWindowTest, AModifyToASubSystemThatDoesNotExistIsRefused) {
    allocate(QStringLiteral("1.2.1"), QStringLiteral("SubT"));
    QMdiSubWindow* step = open();
    clickRow(functions(step), 0);
    answerDialog({{}, QStringLiteral("Gate")});
    click(step, "btnModify");
    expectMessages({{QStringLiteral("The subsystem Gate does not exist"), Buttons::Ok, Icon::Exclamation}});
    EXPECT_EQ(column(functions(step), 1).at(0), QStringLiteral("Tower"));
    EXPECT_EQ(allocations(), QStringList{QStringLiteral("1.2.1>SubT")});
    // A name typed in other letter case names the Sub-system, as the database compares names.
    answerDialog({{}, QStringLiteral("yard")});
    click(step, "btnModify");
    expectNoMessage();
    // The cell shows the name as it is stored, "Yard", and not the "yard" that was typed.
    EXPECT_EQ(column(functions(step), 1).at(0), QStringLiteral("Yard"));
    EXPECT_EQ(allocations(), QStringList{QStringLiteral("1.2.1>SubY")});
}

TEST_F(AllocationWindowTest, SubSystemsOfOneNameAndOneNamedNotAllocatedAreToldApart) {
    addSubSystem(QStringLiteral("SubT2"), viewpoint, QStringLiteral("Tower"), QStringLiteral("south"));
    addSubSystem(QStringLiteral("SubN"), viewpoint, QStringLiteral("not allocated"), QStringLiteral("gate"));
    allocate(QStringLiteral("1.2.1"), QStringLiteral("SubT2"));
    QMdiSubWindow* step = open();
    QTableWidget* f = functions(step);
    // A name gets its addition in brackets when it would be ambiguous: both Towers do, and so does
    // the Sub-system called "not allocated", which would look like an empty row. The Yard is
    // unique and stays bare in the list below.
    EXPECT_EQ(column(f, 1).at(0), QStringLiteral("Tower (south)"));
    clickRow(f, 0);
    DialogSeen seen;
    // The other Tower, picked from the list: the pair moves from one to the other.
    answerDialog({{}, {}, Close::Ok, 3}, &seen);
    click(step, "btnModify");
    EXPECT_EQ(seen.list, QStringLiteral("Tower (south)"));
    // The indexes picked in this test refer to this order: 1 is the gate, 2 the north Tower, 3 the
    // south Tower. Index 3 is the location the row already has, so confirming it leaves the cell
    // unchanged; index 2 then moves the pair from SubT2 to SubT.
    EXPECT_EQ(seen.entries, (QStringList{kNotAllocated, QStringLiteral("not allocated (gate)"),
                                         QStringLiteral("Tower (north)"), QStringLiteral("Tower (south)"),
                                         QStringLiteral("Yard")}));
    EXPECT_EQ(column(f, 1).at(0), QStringLiteral("Tower (south)"));
    answerDialog({{}, {}, Close::Ok, 2});
    click(step, "btnModify");
    EXPECT_EQ(column(f, 1).at(0), QStringLiteral("Tower (north)"));
    EXPECT_EQ(allocations(), QStringList{QStringLiteral("1.2.1>SubT")});
    // A bare shared name is refused rather than guessed.
    answerDialog({{}, QStringLiteral("Tower")});
    click(step, "btnModify");
    expectMessages(
        {{QStringLiteral("More than one subsystem is named Tower: choose the one you mean from the list"),
          Buttons::Ok, Icon::Exclamation}});
    EXPECT_EQ(allocations(), QStringList{QStringLiteral("1.2.1>SubT")});
    // The Sub-system named "not allocated" is a location like any other, and OK counts it so.
    answerDialog({{}, {}, Close::Ok, 1});
    click(step, "btnModify");
    EXPECT_EQ(allocations(), QStringList{QStringLiteral("1.2.1>SubN")});
    EXPECT_EQ(column(f, 1).at(0), QStringLiteral("not allocated (gate)"));
    QTableWidget* d = datastores(step);
    // OK needs an allocation for every element, so the remaining rows go to the Sub-system named
    // "not allocated" as well. Row 0 of the Functions grid is skipped, because its text "not
    // allocated (gate)" differs from the marker.
    for (QTableWidget* grid : {f, d}) {
        for (int r = 0; r < grid->rowCount(); ++r) {
            if (grid->item(r, 1)->text() == kNotAllocated) {
                clickRow(grid, r);
                answerDialog({{}, {}, Close::Ok, 1});
                click(step, "btnModify");
            }
        }
    }
    click(step, "btnSubmit");
    expectNoMessage();
    EXPECT_EQ(opened, QStringList{QStringLiteral("frmPassOvwModules")});
}

// Triggers make SQLite refuse a write in the middle of a change. The grid may change only after
// the database has accepted the write, so after a refusal the cell, the buffer and the stored
// pairs are all as they were.
TEST_F(AllocationWindowTest, AWriteThatTheEngineRefusesLeavesCellAndDatabaseAsTheyWere) {
    allocate(QStringLiteral("1.2.1"), QStringLiteral("SubT"));
    database->execute(
        QStringLiteral("CREATE TRIGGER noYard BEFORE INSERT ON RelationSubsystemElement WHEN "
                       "NEW.subsystemID = 'SubY' BEGIN SELECT RAISE(ABORT, 'the yard is full'); END"));
    // Without a WHEN clause this trigger refuses a delete of any pair, while the one above stops
    // only inserts for the Yard. The row allocated at the start is therefore one that cannot be
    // cut.
    database->execute(
        QStringLiteral("CREATE TRIGGER keepTower BEFORE DELETE ON RelationSubsystemElement BEGIN "
                       "SELECT RAISE(ABORT, 'the tower keeps it'); END"));
    QMdiSubWindow* step = open();
    QTableWidget* f = functions(step);
    clickRow(f, 3);
    answerDialog({{}, QStringLiteral("Yard")});
    click(step, "btnModify");
    ASSERT_EQ(ports.messages->calls.size(), 1);
    EXPECT_EQ(ports.messages->calls.first().icon, Icon::Critical);
    EXPECT_TRUE(ports.messages->calls.first().text.contains(QStringLiteral("the yard is full")));
    // The messages are read directly here, so they are cleared by hand; otherwise the next check
    // for exactly one message would count this one again.
    ports.messages->calls.clear();
    EXPECT_EQ(column(f, 1).at(3), kNotAllocated);
    // A refused cut: neither the cell nor the buffer changes.
    clickRow(f, 0);
    ctrl(f, Qt::Key_X);
    ASSERT_EQ(ports.messages->calls.size(), 1);
    EXPECT_TRUE(ports.messages->calls.first().text.contains(QStringLiteral("the tower keeps it")));
    ports.messages->calls.clear();
    EXPECT_EQ(column(f, 1).at(0), QStringLiteral("Tower"));
    // The paste on an unallocated row makes the buffer visible: had the refused cut filled it,
    // this row would now read Tower.
    clickRow(f, 1);
    ctrl(f, Qt::Key_V);
    EXPECT_EQ(column(f, 1).at(1), kNotAllocated);
    EXPECT_EQ(allocations(), QStringList{QStringLiteral("1.2.1>SubT")});
    // A refused write must also end its transaction. One left open would hold the later changes of
    // the program inside it.
    EXPECT_EQ(database->transactionDepth(), 0);
}

TEST_F(AllocationWindowTest, OkNeedsEveryRowAllocatedWhileTheViewpointHasSubSystems) {
    QMdiSubWindow* step = open();
    click(step, "btnSubmit");
    expectMessages({{kNotAllAllocated, Buttons::Ok, Icon::Exclamation}});
    // The same window is still there and no next step was opened, so the user can finish the
    // allocation in place.
    EXPECT_EQ(window("frmPassOvwAllocSubSys"), step);
    EXPECT_TRUE(opened.isEmpty());
}

// With no Sub-system there is nothing a row could be allocated to, so a check on unallocated rows
// could never be met. OK skips it, although every row reads "not allocated".
TEST_F(AllocationWindowTest, WithoutSubSystemsOkGoesOnAtOnce) {
    database->execute(QStringLiteral("DELETE FROM SubSystem"));
    QMdiSubWindow* step = open();
    EXPECT_EQ(column(functions(step), 1), QStringList(kFunctions.size(), kNotAllocated));
    click(step, "btnSubmit");
    expectNoMessage();
    EXPECT_EQ(window("frmPassOvwAllocSubSys"), nullptr);
    EXPECT_EQ(opened, QStringList{QStringLiteral("frmPassOvwModules")});
    EXPECT_EQ(sharedVars::exitMode, sharedVars::exitNavigate);
    expectViewpointMenus(false);
}

// Every row is unallocated here and still no message comes: only OK checks for completeness. The
// duplicates step is seen by its name in opened, while Back leads to a real window that can be
// looked up.
TEST_F(AllocationWindowTest, BackAndAddDuplicatesMoveWithoutAQuestion) {
    QMdiSubWindow* step = open();
    click(step, "btnDuplicate");
    expectNoMessage();
    EXPECT_EQ(window("frmPassOvwAllocSubSys"), nullptr);
    EXPECT_EQ(opened, QStringList{QStringLiteral("frmPassAllocateDuplicates")});
    step = open();
    click(step, "BackButton");
    expectNoMessage();
    EXPECT_EQ(window("frmPassOvwAllocSubSys"), nullptr);
    EXPECT_NE(window("frmPassOverviewSubSys"), nullptr);
}

TEST_F(AllocationWindowTest, AStepThatIsNotPartOfTheProgramYetKeepsTheWindowOpen) {
    wizard::setOpener(QStringLiteral("frmPassOvwModules"), {});
    // Removing the Sub-systems lets OK pass its check, so that the click reaches the step whose
    // opener was just taken away.
    database->execute(QStringLiteral("DELETE FROM SubSystem"));
    QMdiSubWindow* step = open();
    click(step, "btnSubmit");
    ASSERT_EQ(ports.messages->calls.size(), 1);
    EXPECT_EQ(ports.messages->calls.first().icon, Icon::Critical);
    ports.messages->calls.clear();
    // The window must not close before the next step is known to open. The user keeps the step,
    // and Depot is still the current viewpoint.
    EXPECT_EQ(window("frmPassOvwAllocSubSys"), step);
    EXPECT_EQ(sharedVars::currentPassOid, viewpoint);
}

TEST_F(AllocationWindowTest, HelpOpensItsPage) {
    QMdiSubWindow* step = open();
    click(step, "cmdHelp");
    ASSERT_EQ(ports.launcher->opened.size(), 1);
    EXPECT_TRUE(
        ports.launcher->opened.first().endsWith(QStringLiteral("physical_allocation_subsystems.html")));
}

} // namespace

namespace {

TEST_F(AllocationWindowTest, AStepThatCannotBeFilledSaysWhyAndEndsTheWizard) {
    // What the step reads is gone (another program, a damaged file): the step cannot be worked in.
    database->execute(
        QStringLiteral("ALTER TABLE RelationSubsystemElement RENAME TO RelationSubsystemElementGone"));
    // initForm is called directly because open() expects a window, and here none may appear.
    frmPassOvwAllocSubSys::instance()->initForm();
    const auto calls = ports.messages->calls;
    ports.messages->calls.clear();
    // The messages were copied and cleared first, so the list is empty whichever assertion below
    // ends the test.
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls.front().icon, Icon::Critical);
    EXPECT_EQ(window("frmPassOvwAllocSubSys"), nullptr);
    // Not a window-less wizard with its menus off: the Viewpoint menus are back, no Physical Viewpoint.
    expectViewpointMenus(true);
    EXPECT_LT(sharedVars::currentPassOid, 1);
}

} // namespace

// Both kinds of the step: a row moved onto the location that another row of its element shows, and
// OK, which reads what is stored.
namespace {

// What differs between the two kinds of the step. label goes into the test names, physical chooses
// the helpers and the table, window is the name the step is found by, and next is the step that OK
// opens. The test parameters hold pointers to the two constants below, which live as long as the
// program.
struct AllocationKind {
    const char* label;
    bool physical;
    const char* window;
    const char* next;
};
const AllocationKind kSubSystems{"SubSystems", true, "frmPassOvwAllocSubSys", "frmPassOvwModules"};
const AllocationKind kOrganisations{"Organisations", false, "frmOrgAllocToOrganisations",
                                    "frmOrgNamingOrgDF"};

// Every element with the Tower (T), and 1.2.9 with the Yard (Y) too: the Functions grid reads 1.2.1
// Tower, 1.2.1/x Tower, 1.2.9 Tower, 1.2.9 Yard, 1.2.10 Tower.
class BothKindsAllocationTest : public orgTest::OrgWindowTest {
protected:
    // Each test must call this before open(), since the kind is its parameter and the helpers
    // below read physical and prefix. Location IDs are the prefix and a letter: "Sub" and T give
    // SubT, "Org" and T give OrgT.
    void setUpKind(const AllocationKind& kind) {
        physical = kind.physical;
        prefix = physical ? QStringLiteral("Sub") : QStringLiteral("Org");
        if (physical) {
            const qint64 viewpoint = addPhysical(QStringLiteral("Depot"));
            addSubSystem(prefix + u'T', viewpoint, QStringLiteral("Tower"));
            addSubSystem(prefix + u'Y', viewpoint, QStringLiteral("Yard"));
            makeCurrent(viewpoint, QStringLiteral("Depot"));
            main->setViewpointMenusEnabled(false);
        } else {
            const qint64 viewpoint = addOrganisational(QStringLiteral("Depot"));
            addOrganisation(prefix + u'T', viewpoint, QStringLiteral("Tower"));
            addOrganisation(prefix + u'Y', viewpoint, QStringLiteral("Yard"));
            makeCurrentOrg(viewpoint, QStringLiteral("Depot"));
        }
        // Every element gets a location, so OK would pass at the start. What a test takes away
        // afterwards is then the only reason for a refusal.
        for (const QString& element : kFunctions + kDatastores)
            allocateHere(element, u'T');
        allocateHere(QStringLiteral("1.2.9"), u'Y');
    }

    void allocateHere(const QString& element, QChar location) {
        if (physical)
            allocate(element, prefix + location);
        else
            allocateTo(element, prefix + location);
    }
    // The name is joined into the SQL text, because a table name cannot be bound as a parameter
    // the way the element ID is.
    QString relationTable() const {
        return physical ? QStringLiteral("RelationSubsystemElement")
                        : QStringLiteral("RelationOrganisationElement");
    }
    // The stored pairs of 1.2.9, as "1.2.9>T".
    QStringList storedOf1_2_9() {
        QStringList pairs;
        // Drops the prefix so that both kinds give the same text. In "1.2.9>SubT" the part up to
        // and including ">" has 6 characters and the prefix 3, so mid(9) is "T" and the pair
        // becomes "1.2.9>T".
        for (const QString& pair : physical ? allocations() : orgAllocations()) {
            if (pair.startsWith(QStringLiteral("1.2.9>")))
                pairs.append(QStringLiteral("1.2.9>") + pair.mid(6 + prefix.size()));
        }
        return pairs;
    }

    QMdiSubWindow* open(const AllocationKind& kind) {
        if (kind.physical)
            frmPassOvwAllocSubSys::instance()->initForm();
        else
            frmOrgAllocToOrganisations::instance()->initForm();
        QMdiSubWindow* step = window(kind.window);
        EXPECT_NE(step, nullptr);
        return step;
    }

    bool physical = true;
    QString prefix;
};

// The two ways a row gets a new location: through the dialog, or by copying another row and
// pasting.
enum class Move { Modify, Paste };
enum class Then { ModifyToYard, Delete };

struct MoveCase {
    const AllocationKind* kind;
    Move move;
    Then then;
};

class AMoveOntoAnotherRowsLocation : public BothKindsAllocationTest,
                                     public ::testing::WithParamInterface<MoveCase> {};

// Row 3 (1.2.9 with the Yard) is given the location of row 2 (1.2.9 with the Tower). Two rows for
// one stored pair would be wrong, since a change of one would leave the other showing what is no
// longer stored. So the rows are merged, and the rest of the test changes the merged row and lets
// OK judge the result.
TEST_P(AMoveOntoAnotherRowsLocation, LeavesOneRowForThePairWhichLaterChangesAndOkFollow) {
    const auto [kind, move, then] = GetParam();
    setUpKind(*kind);
    QMdiSubWindow* step = open(*kind);
    ASSERT_NE(step, nullptr);
    auto* f = control<QTableWidget>(step, "dbgFunc");
    ASSERT_EQ(column(f, 1).mid(2, 2), (QStringList{QStringLiteral("Tower"), QStringLiteral("Yard")}));

    // The Yard row of 1.2.9 moves onto the Tower, which its other row shows.
    if (move == Move::Modify) {
        clickRow(f, 3);
        answerDialog({{}, QStringLiteral("Tower")});
        click(step, "btnModify");
    } else {
        // The Tower is copied from 1.2.1 and not from 1.2.9, so the paste brings only a location
        // with it and the element stays that of the row pasted on.
        clickRow(f, 0);
        ctrl(f, Qt::Key_C);
        clickRow(f, 3);
        ctrl(f, Qt::Key_V);
    }
    expectNoMessage();
    // The Yard's pair is gone and the Tower's is stored once, not twice.
    EXPECT_EQ(storedOf1_2_9(), QStringList{QStringLiteral("1.2.9>T")});
    // One row for the one pair, and it is the current row.
    EXPECT_EQ(column(f, 0), kFunctions);
    EXPECT_EQ(column(f, 1), QStringList(kFunctions.size(), QStringLiteral("Tower")));
    // The five rows are now four and the row that was edited, 3, no longer stands for 1.2.9. Row 2
    // must be current, because the change below is made without another click.
    EXPECT_EQ(f->currentRow(), 2);

    // A later change of that row changes the one pair, and the grid shows what is stored.
    if (then == Then::ModifyToYard) {
        answerDialog({{}, QStringLiteral("Yard")});
        click(step, "btnModify");
        EXPECT_EQ(storedOf1_2_9(), QStringList{QStringLiteral("1.2.9>Y")});
        EXPECT_EQ(column(f, 1).at(2), QStringLiteral("Yard"));
    } else {
        key(f, Qt::Key_Delete);
        // The merged row was the last one of 1.2.9, so its Delete leaves the element without any
        // location, and OK must refuse further down.
        EXPECT_EQ(storedOf1_2_9(), QStringList());
        EXPECT_EQ(column(f, 1).at(2), kNotAllocated);
    }
    EXPECT_EQ(column(f, 0), kFunctions);
    expectNoMessage();

    click(step, "btnSubmit");
    // After the Modify each element still has a location and OK goes on. After the Delete 1.2.9
    // has none, so the step stays open with its message.
    if (then == Then::ModifyToYard) {
        expectNoMessage();
        EXPECT_EQ(window(kind->window), nullptr);
        EXPECT_EQ(opened, QStringList{QString::fromLatin1(kind->next)});
    } else {
        expectMessages({{kNotAllAllocated, Buttons::Ok, Icon::Exclamation}});
        EXPECT_EQ(window(kind->window), step);
        EXPECT_TRUE(opened.isEmpty());
    }
}

// All eight combinations of kind, move and later change, since each way of moving must leave a row
// that both kinds of later change can work on.
INSTANTIATE_TEST_SUITE_P(BothKinds, AMoveOntoAnotherRowsLocation,
                         ::testing::Values(MoveCase{&kSubSystems, Move::Modify, Then::ModifyToYard},
                                           MoveCase{&kSubSystems, Move::Paste, Then::Delete},
                                           MoveCase{&kSubSystems, Move::Modify, Then::Delete},
                                           MoveCase{&kSubSystems, Move::Paste, Then::ModifyToYard},
                                           MoveCase{&kOrganisations, Move::Modify, Then::ModifyToYard},
                                           MoveCase{&kOrganisations, Move::Paste, Then::Delete},
                                           MoveCase{&kOrganisations, Move::Modify, Then::Delete},
                                           MoveCase{&kOrganisations, Move::Paste, Then::ModifyToYard}),
                         [](const ::testing::TestParamInfo<MoveCase>& info) {
                             // GoogleTest needs names that are unique and made of letters and
                             // digits; this gives, for example, SubSystems_ModifyThenDelete.
                             return std::string(info.param.kind->label) +
                                    (info.param.move == Move::Modify ? "_Modify" : "_Paste") +
                                    (info.param.then == Then::ModifyToYard ? "ThenModify" : "ThenDelete");
                         });

class OkReadsWhatIsStored : public BothKindsAllocationTest,
                            public ::testing::WithParamInterface<const AllocationKind*> {};

// The grid and the database are made to differ in both directions. First the grid shows an
// allocation that is no longer stored, and OK must refuse; then a row reads "not allocated" while
// its element still has a stored pair, and OK must go on.
TEST_P(OkReadsWhatIsStored, NotTheGrid) {
    const AllocationKind& kind = *GetParam();
    setUpKind(kind);
    QMdiSubWindow* step = open(kind);
    ASSERT_NE(step, nullptr);
    auto* f = control<QTableWidget>(step, "dbgFunc");
    // Another window takes a Data Store's allocation away: the grid still shows it.
    database->execute(QStringLiteral("DELETE FROM ") + relationTable() +
                          QStringLiteral(" WHERE elementID = ?"),
                      {QStringLiteral("D10")});
    click(step, "btnSubmit");
    expectMessages({{kNotAllAllocated, Buttons::Ok, Icon::Exclamation}});
    // The rest of the test goes on using step and its grid, so it stops here if OK has closed the
    // window.
    ASSERT_EQ(window(kind.window), step);

    // A row cut beside another row of its element reads "not allocated"; the element is still allocated.
    allocateHere(QStringLiteral("D10"), u'T');
    // D10 has its pair back by now, so only the cut row could still hold OK up. Row 3 is the Yard
    // row of 1.2.9: the cut deletes that pair, and the Tower's pair from row 2 is enough for the
    // element.
    clickRow(f, 3);
    ctrl(f, Qt::Key_X);
    EXPECT_EQ(column(f, 1).at(3), kNotAllocated);
    EXPECT_EQ(storedOf1_2_9(), QStringList{QStringLiteral("1.2.9>T")});
    click(step, "btnSubmit");
    expectNoMessage();
    EXPECT_EQ(opened, QStringList{QString::fromLatin1(kind.next)});
}

INSTANTIATE_TEST_SUITE_P(BothKinds, OkReadsWhatIsStored, ::testing::Values(&kSubSystems, &kOrganisations),
                         [](const ::testing::TestParamInfo<const AllocationKind*>& info) {
                             return std::string(info.param->label);
                         });

} // namespace
