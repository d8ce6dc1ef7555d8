// The Allocation to Organisations step through its real window: the two grids, the description box,
// the dialog, the copy-buffer keys, Organisations of one name, a copy whose identifier the allocation
// table cannot hold, OK's check, Back and Add Duplicates.
#include "orgFixture.h"

#include "organisational/allocation/frmOrgAllocToOrganisations.h"

#include <QPlainTextEdit>

using orgTest::column;
using orgTest::kDatastores;
using orgTest::kFunctions;
using orgTest::kNotAllocated;
using ports::Answer;
using ports::Buttons;
using ports::Icon;

namespace {

// Drives the allocation step the way a user does: a test stores allocations, opens the step, sends
// clicks and keys to its two grids, and then compares the grid cells, the messages shown and the
// stored pairs. Stored pairs read "element>organisation", so a change can be checked both on
// screen and in the database. Allocations written straight to the database have to be there before
// open(), because it runs initForm() and the grids are read after that. Answers for dialogs and
// message boxes likewise have to be queued before the click or key that raises them.
const QString kNotAllAllocated = QStringLiteral(
    "There are some Functions/DataStores not allocated yet.\nComplete the allocation before going ahead");

// Gives the tests a current Viewpoint with two Organisations, Tower and Yard. In the dialog's list
// they follow the "not allocated" entry, so index 0 is no Organisation, 1 is Tower and 2 is Yard;
// tests that pick by index rely on this.
class OrgAllocationWindowTest : public orgTest::OrgWindowTest {
protected:
    // The base set-up comes first because the helpers below write to the database it provides. The
    // Viewpoint is added before its Organisations, which need its key, and is then made the
    // current one so that open() works on it.
    void SetUp() override {
        OrgWindowTest::SetUp();
        viewpoint = addOrganisational(QStringLiteral("Depot"));
        addOrganisation(QStringLiteral("OrgT"), viewpoint, QStringLiteral("Tower"));
        addOrganisation(QStringLiteral("OrgY"), viewpoint, QStringLiteral("Yard"));
        makeCurrentOrg(viewpoint, QStringLiteral("Depot"));
    }

    // Uses EXPECT and not ASSERT because a function that returns a value cannot contain a fatal
    // assertion. Calling it while the step is still open runs initForm() again, which
    // OkNeedsEveryRowAllocatedWhileTheViewpointHasOrganisations uses to show newly stored pairs.
    QMdiSubWindow* open() {
        frmOrgAllocToOrganisations::instance()->initForm();
        QMdiSubWindow* step = window("frmOrgAllocToOrganisations");
        EXPECT_NE(step, nullptr);
        return step;
    }
    QTableWidget* functions(QWidget* step) { return control<QTableWidget>(step, "dbgFunc"); }
    QTableWidget* datastores(QWidget* step) { return control<QTableWidget>(step, "dbgDatastore"); }
    QString descr(QWidget* step) { return control<QPlainTextEdit>(step, "txtDescr")->toPlainText(); }

    // Key of the Viewpoint that SetUp makes current; tests pass it on when they add further
    // Organisations to it.
    qint64 viewpoint = 0;
};

TEST_F(OrgAllocationWindowTest, OpeningListsEveryElementWithItsOrganisationBothGridsPositioned) {
    // OrgY is stored before OrgT, yet the grid is expected to show Tower above Yard, so the row
    // order does not follow the order of storing.
    allocateTo(QStringLiteral("1.2.9"), QStringLiteral("OrgY"));
    allocateTo(QStringLiteral("1.2.9"), QStringLiteral("OrgT"));
    allocateTo(QStringLiteral("D2"), QStringLiteral("OrgT"));
    // Another Viewpoint's allocation is neither shown nor touched.
    const qint64 other = addOrganisational(QStringLiteral("Apron"));
    addOrganisation(QStringLiteral("OrgO"), other, QStringLiteral("Gate"));
    // 1.2.1 gets a pair here, but under the other Viewpoint: its row below must still read as not
    // allocated, while orgAllocations(), which is not limited to the current Viewpoint, lists the
    // pair.
    allocateTo(QStringLiteral("1.2.1"), QStringLiteral("OrgO"));
    QMdiSubWindow* step = open();
    EXPECT_EQ(step->windowTitle(), QStringLiteral("Sub-set Organisational Viewpoint"));
    EXPECT_EQ(control<QLabel>(step, "lblSubTitle")->text(),
              QStringLiteral(" Allocation of Functions/Data Stores to Organisations"));
    EXPECT_EQ(control<QPushButton>(step, "btnDuplicate")->text(), QStringLiteral("Add Duplicates"));
    QTableWidget* f = functions(step);
    QTableWidget* d = datastores(step);
    EXPECT_EQ(f->columnCount(), 2);
    EXPECT_EQ(f->horizontalHeaderItem(0)->text(), QStringLiteral("Function ID"));
    EXPECT_EQ(d->horizontalHeaderItem(0)->text(), QStringLiteral("Data Store ID"));
    EXPECT_EQ(d->horizontalHeaderItem(1)->text(), QStringLiteral("Organisation"));
    // One row per pair, or a single row for an element without pairs: four Functions give five
    // rows because 1.2.9 has two Organisations. The numbers sort by value, so 1.2.10 comes after
    // 1.2.9 where plain text order would put it first, and a copy follows its original.
    EXPECT_EQ(column(f, 0),
              (QStringList{QStringLiteral("1.2.1"), QStringLiteral("1.2.1/x"), QStringLiteral("1.2.9"),
                           QStringLiteral("1.2.9"), QStringLiteral("1.2.10")}));
    EXPECT_EQ(column(f, 1), (QStringList{kNotAllocated, kNotAllocated, QStringLiteral("Tower"),
                                         QStringLiteral("Yard"), kNotAllocated}));
    EXPECT_EQ(column(d, 0), kDatastores);
    EXPECT_EQ(column(d, 1),
              (QStringList{kNotAllocated, QStringLiteral("Tower"), kNotAllocated, kNotAllocated}));
    // Both grids are positioned on their first location cell; the Functions grid has the focus.
    for (QTableWidget* grid : {f, d}) {
        EXPECT_EQ(grid->currentRow(), 0);
        EXPECT_EQ(grid->currentColumn(), 1);
    }
    EXPECT_TRUE(f->hasFocus());
    expectNoMessage();
    EXPECT_EQ(orgAllocations(), (QStringList{QStringLiteral("1.2.1>OrgO"), QStringLiteral("1.2.9>OrgT"),
                                             QStringLiteral("1.2.9>OrgY"), QStringLiteral("D2>OrgT")}));
}

TEST_F(OrgAllocationWindowTest, AClickDescribesTheElementAndLeavesTheOtherGridWhereItWas) {
    QMdiSubWindow* step = open();
    QTableWidget* f = functions(step);
    QTableWidget* d = datastores(step);
    clickRow(d, 3);
    EXPECT_TRUE(descr(step).startsWith(QStringLiteral("D10: ")));
    // The click lands on the identifier in column 0, but the current cell is expected to end up in
    // column 1, the location of the same row. The Data Stores grid keeps row 3 from the earlier
    // click.
    clickRow(f, 2, 0);
    EXPECT_TRUE(descr(step).startsWith(QStringLiteral("1.2.9: ")));
    EXPECT_EQ(f->currentColumn(), 1);
    EXPECT_EQ(d->currentRow(), 3);
    EXPECT_EQ(d->currentColumn(), 1);
}

// Both grids share one copy buffer, so an Organisation copied from a Function can be pasted onto a
// Data Store. The steps build on each other: every paste depends on what the last copy or cut left
// in the buffer.
TEST_F(OrgAllocationWindowTest, TheKeysCopyCutPasteAndDeleteAcrossBothGrids) {
    allocateTo(QStringLiteral("1.2.1"), QStringLiteral("OrgT"));
    QMdiSubWindow* step = open();
    QTableWidget* f = functions(step);
    QTableWidget* d = datastores(step);
    // Paste with an empty buffer does nothing.
    clickRow(f, 1);
    ctrl(f, Qt::Key_V);
    EXPECT_EQ(column(f, 1).at(1), kNotAllocated);
    clickRow(f, 0);
    ctrl(f, Qt::Key_C);
    clickRow(d, 0);
    ctrl(d, Qt::Key_V);
    EXPECT_EQ(column(d, 1).at(0), QStringLiteral("Tower"));
    // Cut fills the buffer and removes the pair; paste puts it elsewhere.
    clickRow(f, 0);
    ctrl(f, Qt::Key_X);
    EXPECT_EQ(column(f, 1).at(0), kNotAllocated);
    clickRow(f, 3);
    // Row 0 has lost its allocation by now, so the buffer must hold the Organisation itself and
    // not refer back to the row it was cut from.
    ctrl(f, Qt::Key_V);
    EXPECT_EQ(column(f, 1).at(3), QStringLiteral("Tower"));
    // Delete, with any modifier, removes the pair and keeps the buffer; Ctrl with Shift copies nothing.
    clickRow(d, 0);
    key(d, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(column(d, 1).at(0), kNotAllocated);
    clickRow(d, 3);
    key(d, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(column(d, 1).at(3), kNotAllocated);
    // The plain Ctrl+V pastes Tower at once, which shows that neither the Delete on row 0 nor the
    // ignored Ctrl+Shift+V changed the buffer.
    ctrl(d, Qt::Key_V);
    EXPECT_EQ(column(d, 1).at(3), QStringLiteral("Tower"));
    // Of the four pairs made so far two remain: 1.2.1 lost its pair to the cut and D1 to Delete,
    // while 1.2.10 and D10 keep what was pasted.
    EXPECT_EQ(orgAllocations(), (QStringList{QStringLiteral("1.2.10>OrgT"), QStringLiteral("D10>OrgT")}));
    // Pasting onto the Organisation that the row has already writes nothing and says nothing.
    ctrl(d, Qt::Key_V);
    // A copied "not allocated" removes the row's allocation where it is pasted.
    clickRow(d, 1);
    // D2 has no Organisation, so this copy replaces Tower in the buffer with "not allocated"; the
    // next paste then clears D10.
    ctrl(d, Qt::Key_C);
    clickRow(d, 3);
    ctrl(d, Qt::Key_V);
    EXPECT_EQ(column(d, 1).at(3), kNotAllocated);
    EXPECT_EQ(orgAllocations(), QStringList{QStringLiteral("1.2.10>OrgT")});
    // No message was checked earlier, so this covers the whole sequence, including the paste with
    // an empty buffer and the repeated paste.
    expectNoMessage();
}

TEST_F(OrgAllocationWindowTest, ModifyAllocatesThroughTheDialog) {
    allocateTo(QStringLiteral("1.2.9"), QStringLiteral("OrgT"));
    allocateTo(QStringLiteral("1.2.9"), QStringLiteral("OrgY"));
    QMdiSubWindow* step = open();
    QTableWidget* f = functions(step);
    QTableWidget* d = datastores(step);
    // Modify works on the row last clicked, in whichever grid that is: here D5.1, which is why the
    // dialog is expected to label the element as a DataStore.
    clickRow(d, 2);
    DialogSeen seen;
    // The dialog runs inside the click, so its answer is set up first, and what it showed can be
    // read from seen as soon as the click returns.
    answerDialog({{}, QStringLiteral("Yard")}, &seen);
    click(step, "btnModify");
    EXPECT_EQ(seen.caption, QStringLiteral("Allocate  Function and DataStores to Organisations"));
    EXPECT_EQ(seen.nameLabel, QStringLiteral("DataStore"));
    EXPECT_EQ(seen.name, QStringLiteral("D5.1"));
    EXPECT_EQ(seen.list, kNotAllocated);
    EXPECT_EQ(seen.entries, (QStringList{kNotAllocated, QStringLiteral("Tower"), QStringLiteral("Yard")}));
    EXPECT_EQ(column(d, 1).at(2), QStringLiteral("Yard"));
    // A double-click and Enter are Modify too.
    answerDialog({{}, {}, Close::EnterInList, 1}, &seen);
    QTest::mouseDClick(f->viewport(), Qt::LeftButton, {}, f->visualItemRect(f->item(0, 1)).center());
    EXPECT_EQ(seen.nameLabel, QStringLiteral("Function"));
    EXPECT_EQ(column(f, 1).at(0), QStringLiteral("Tower"));
    // Moving one of an element's two pairs onto its other Organisation is no error: one pair stays,
    // and one row shows it.
    clickRow(f, 2);
    // Row 2 is the Tower pair of 1.2.9 and row 3 its Yard pair. Changing Tower to Yard would store
    // the same pair twice, so the Tower pair goes and the existing one stays: the grid shrinks
    // from five rows to the four in kFunctions.
    answerDialog({{}, QStringLiteral("Yard")});
    key(f, Qt::Key_Return);
    expectNoMessage();
    EXPECT_EQ(column(f, 0), kFunctions);
    EXPECT_EQ(column(f, 1).at(2), QStringLiteral("Yard"));
    EXPECT_EQ(orgAllocations(), (QStringList{QStringLiteral("1.2.1>OrgT"), QStringLiteral("1.2.9>OrgY"),
                                             QStringLiteral("D5.1>OrgY")}));
    // An Organisation that the Viewpoint does not have is refused; a name in other letter case is
    // the Organisation, as the database compares names.
    clickRow(f, 0);
    answerDialog({{}, QStringLiteral("Gate")});
    click(step, "btnModify");
    expectMessages(
        {{QStringLiteral("The organisation Gate does not exist"), Buttons::Ok, Icon::Exclamation}});
    EXPECT_EQ(column(f, 1).at(0), QStringLiteral("Tower"));
    // The typed spelling only finds the Organisation; the cell then shows the stored name, Yard.
    answerDialog({{}, QStringLiteral("yARD")});
    click(step, "btnModify");
    expectNoMessage();
    EXPECT_EQ(column(f, 1).at(0), QStringLiteral("Yard"));
    EXPECT_EQ(orgAllocations(), (QStringList{QStringLiteral("1.2.1>OrgY"), QStringLiteral("1.2.9>OrgY"),
                                             QStringLiteral("D5.1>OrgY")}));
}

TEST_F(OrgAllocationWindowTest, OrganisationsOfOneNameAreToldApartByTheirComments) {
    addOrganisation(QStringLiteral("OrgT2"), viewpoint, QStringLiteral("Tower"), QStringLiteral("south "));
    // A comment takes part in the shown name only where a name is shared. It is trimmed first, so
    // "south " gives "Tower (south)", and one of blanks alone gives "Tower (no comments)". Yard,
    // being unique, stays bare.
    addOrganisation(QStringLiteral("OrgT3"), viewpoint, QStringLiteral("Tower"), QStringLiteral(" "));
    allocateTo(QStringLiteral("1.2.1"), QStringLiteral("OrgT2"));
    QMdiSubWindow* step = open();
    QTableWidget* f = functions(step);
    EXPECT_EQ(column(f, 1).at(0), QStringLiteral("Tower (south)"));
    clickRow(f, 0);
    DialogSeen seen;
    // Entry 2 is the Organisation the row already has, so OK must leave the stored pair as it is.
    answerDialog({{}, {}, Close::Ok, 2}, &seen);
    click(step, "btnModify");
    EXPECT_EQ(seen.list, QStringLiteral("Tower (south)"));
    EXPECT_EQ(seen.entries,
              (QStringList{kNotAllocated, QStringLiteral("Tower (north)"), QStringLiteral("Tower (south)"),
                           QStringLiteral("Tower (no comments)"), QStringLiteral("Yard")}));
    EXPECT_EQ(orgAllocations(), QStringList{QStringLiteral("1.2.1>OrgT2")});
    // The pick goes by list position, so it reaches exactly OrgT3, although three Organisations
    // are called Tower.
    answerDialog({{}, {}, Close::Ok, 3});
    click(step, "btnModify");
    EXPECT_EQ(column(f, 1).at(0), QStringLiteral("Tower (no comments)"));
    EXPECT_EQ(orgAllocations(), QStringList{QStringLiteral("1.2.1>OrgT3")});
    // A bare shared name is refused rather than guessed.
    answerDialog({{}, QStringLiteral("Tower")});
    click(step, "btnModify");
    expectMessages(
        {{QStringLiteral("More than one organisation is named Tower: choose the one you mean from the list"),
          Buttons::Ok, Icon::Exclamation}});
    EXPECT_EQ(orgAllocations(), QStringList{QStringLiteral("1.2.1>OrgT3")});
}

TEST_F(OrgAllocationWindowTest, ACopyWhoseIdentifierTheTableCannotHoldIsRefusedWithAMessage) {
    // Six characters of "1.2.1/" and 55 of "x" make 61, one more than an allocation can hold. The
    // refusal text below quotes that length, so the two must change together.
    const QString longCopy = QStringLiteral("1.2.1/") + QString(55, u'x');
    database->execute(
        QStringLiteral("INSERT INTO RelationArchitectureFunction (architectureSubsetID, functionID) "
                       "VALUES (?, ?)"),
        {kComplete, longCopy});
    allocateTo(QStringLiteral("1.2.1"), QStringLiteral("OrgT"));
    QMdiSubWindow* step = open();
    QTableWidget* f = functions(step);
    const int row = int(column(f, 0).indexOf(longCopy));
    // indexOf gives -1 for an identifier that is not listed; the fatal check stops the test before
    // that is used as a row.
    ASSERT_GE(row, 0);
    const QString refusal =
        QStringLiteral("The identifier ") + longCopy +
        QStringLiteral(" has 61 characters: an allocation to an Organisation holds identifiers "
                       "of at most 60 characters, so it cannot be allocated.");
    clickRow(f, row);
    answerDialog({{}, QStringLiteral("Yard")});
    click(step, "btnModify");
    expectMessages({{refusal, Buttons::Ok, Icon::Exclamation}});
    EXPECT_EQ(column(f, 1).at(row), kNotAllocated);
    // Row 0 is 1.2.1, allocated to Tower, so the buffer holds a real Organisation and the paste
    // meets the same length check as the dialog did.
    clickRow(f, 0);
    ctrl(f, Qt::Key_C);
    clickRow(f, row);
    ctrl(f, Qt::Key_V);
    expectMessages({{refusal, Buttons::Ok, Icon::Exclamation}});
    EXPECT_EQ(column(f, 1).at(row), kNotAllocated);
    // Its keys that allocate nothing still work.
    key(f, Qt::Key_Delete);
    ctrl(f, Qt::Key_X);
    expectNoMessage();
    EXPECT_EQ(orgAllocations(), QStringList{QStringLiteral("1.2.1>OrgT")});
}

TEST_F(OrgAllocationWindowTest, OkNeedsEveryRowAllocatedWhileTheViewpointHasOrganisations) {
    QMdiSubWindow* step = open();
    click(step, "btnSubmit");
    expectMessages({{kNotAllAllocated, Buttons::Ok, Icon::Exclamation}});
    // A refused OK leaves the same window open. Nothing is recorded in opened either: the final
    // check finds a single entry, from the second OK.
    EXPECT_EQ(window("frmOrgAllocToOrganisations"), step);
    for (const QString& element : kFunctions + kDatastores)
        allocateTo(element, QStringLiteral("OrgT"));
    step = open();
    click(step, "btnSubmit");
    expectNoMessage();
    EXPECT_EQ(window("frmOrgAllocToOrganisations"), nullptr);
    EXPECT_EQ(opened, QStringList{QStringLiteral("frmOrgNamingOrgDF")});
}

TEST_F(OrgAllocationWindowTest, WithoutOrganisationsOkGoesOnAtOnce) {
    // With no Organisation left, no row could ever be allocated, so demanding a full allocation
    // would leave no way forward; OK therefore skips its check.
    database->execute(QStringLiteral("DELETE FROM Organisation"));
    QMdiSubWindow* step = open();
    EXPECT_EQ(column(functions(step), 1), QStringList(kFunctions.size(), kNotAllocated));
    click(step, "btnSubmit");
    expectNoMessage();
    EXPECT_EQ(opened, QStringList{QStringLiteral("frmOrgNamingOrgDF")});
    EXPECT_EQ(sharedVars::exitMode, sharedVars::exitNavigate);
    expectViewpointMenus(false);
}

TEST_F(OrgAllocationWindowTest, BackAddDuplicatesAndHelp) {
    QMdiSubWindow* step = open();
    click(step, "cmdHelp");
    // Fatal because first() on an empty list is not valid.
    ASSERT_EQ(ports.launcher->opened.size(), 1);
    EXPECT_TRUE(
        ports.launcher->opened.first().endsWith(QStringLiteral("organisational_allocation_subsystems.html")));
    click(step, "btnDuplicate");
    expectNoMessage();
    EXPECT_EQ(window("frmOrgAllocToOrganisations"), nullptr);
    EXPECT_EQ(opened, QStringList{QStringLiteral("frmOrgAllocateDuplicates")});
    // Add Duplicates has closed the step, so it is opened afresh before Back can be tried.
    step = open();
    click(step, "BackButton");
    expectNoMessage();
    EXPECT_EQ(window("frmOrgAllocToOrganisations"), nullptr);
    EXPECT_NE(window("frmOrgDefineOrganisations"), nullptr);
}

TEST_F(OrgAllocationWindowTest, DeletingAnOrganisationLeavesItsElementsUnallocated) {
    allocateTo(QStringLiteral("1.2.1"), QStringLiteral("OrgY"));
    allocateTo(QStringLiteral("D1"), QStringLiteral("OrgY"));
    QMdiSubWindow* step = open();
    EXPECT_EQ(column(functions(step), 1).at(0), QStringLiteral("Yard"));
    click(step, "BackButton");
    QMdiSubWindow* organisations = window("frmOrgDefineOrganisations");
    ASSERT_NE(organisations, nullptr);
    // Row 1 is Yard, after Tower. Its two elements, 1.2.1 and D1, are the ones that must lose
    // their allocation.
    clickRow(control<QTableWidget>(organisations, "dbgOrganisations"), 1, 3);
    ports.messages->answer(Answer::Yes);
    click(organisations, "btnDelete");
    // Drops the recorded delete question, whose wording is not checked in this test.
    ports.messages->calls.clear();
    click(organisations, "btnSubmit");
    // Back closed the first window, so the old pointer is no longer used; OK in the Organisations
    // window opens the step again, now without the pairs of Yard.
    step = window("frmOrgAllocToOrganisations");
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(column(functions(step), 1).at(0), kNotAllocated);
    EXPECT_EQ(column(datastores(step), 1).at(0), kNotAllocated);
    EXPECT_TRUE(orgAllocations().isEmpty());
}

} // namespace
