// The Allocation to Modules step through its real window: the grid and the tree, the dialog with the
// Modules of the row's own Sub-system, the availability refusals, the copy-buffer keys, OK's check
// and Back.
#include "modules/modulesFixture.h"
#include "physical/modulesAllocation/frmOvwAllocModules.h"

#include <QPlainTextEdit>

using namespace Qt::StringLiterals;
using modulesTest::kNotAllocated;
using modulesTest::kPhysicalDataflows;
using modulesTest::ModulesWindowTest;
using modulesTest::treeTexts;
using physicalTest::column;
using ports::Buttons;
using ports::Icon;

namespace {

const QString kNotAllAllocated =
    u"There are some Functions/DataStores not allocated yet.\nComplete the allocation before going ahead"_s;

// The refusal names the Module by the text typed or by the pasted Module's name, not by its ID:
// "The element 1.2.9 cannot be allocated to the module Crane".
QString unavailable(const QString& element, const QString& module) {
    return u"The element "_s + element + u" cannot be allocated to the module "_s + module;
}

// The set-up gives four rows, which the tests address by number: 0 is 1.2.1 in the Tower, 1 is
// 1.2.9 in the Tower, 2 is 1.2.9 in the Yard and 3 is D1 in the Yard. Rows 1 and 2 change places
// when 1.2.9 has Crane before the window opens, because rows of one element are sorted by Module
// name.
class AllocationToModulesWindow : public ModulesWindowTest {
protected:
    void SetUp() override {
        ModulesWindowTest::SetUp();
        addViewpointWithSubSystems(4);
        addSubSystem(u"SubE"_s, viewpoint, u"Empty"_s);
        addModule(u"ModT1"_s, u"SubT"_s, u"Mast"_s);
        addModule(u"ModT2"_s, u"SubT"_s, u"Beacon"_s);
        addModule(u"ModY"_s, u"SubY"_s, u"Crane"_s);
        allocate(u"1.2.1"_s, u"SubT"_s);
        allocate(u"1.2.9"_s, u"SubT"_s);
        allocate(u"1.2.9"_s, u"SubY"_s);
        allocate(u"D1"_s, u"SubY"_s);
        // SubE has no Module, so 1.2.10 must neither appear in the grid nor keep OK waiting.
        allocate(u"1.2.10"_s, u"SubE"_s);
    }

    // Uses EXPECT because a function that returns a value cannot use ASSERT. A window that did not
    // open is therefore reported here, but the null pointer still reaches the caller.
    QMdiSubWindow* open() {
        frmOvwAllocModules::instance()->initForm();
        QMdiSubWindow* step = window("frmOvwAllocModules");
        EXPECT_NE(step, nullptr);
        return step;
    }
    QTableWidget* grid(QWidget* step) { return control<QTableWidget>(step, "dbgModules"); }
    // The click goes to the viewport, which is the widget that receives a table's mouse events,
    // and at the centre of the Module cell. The row must exist, since item() returns null
    // otherwise.
    static void clickRow(QTableWidget* g, int row) {
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(row, 1)).center());
    }
    static void ctrl(QTableWidget* g, Qt::Key k) { key(g, k, Qt::ControlModifier); }
};

TEST_F(AllocationToModulesWindow, OpeningListsEachElementOfASubSystemWithModulesBesideTheTree) {
    // Stored before the window opens, so that the first fill has one allocated row among the
    // unallocated ones.
    allocateToModule(u"1.2.9"_s, u"ModY"_s);
    QMdiSubWindow* step = open();
    EXPECT_EQ(step->windowTitle(), u"Sub-set Physical Viewpoint"_s);
    EXPECT_EQ(control<QLabel>(step, "lblSubTitle")->text(),
              u"Allocation of Functions/Data Stores to Modules"_s);
    EXPECT_EQ(control<QLabel>(step, "Label1")->text(), u"Elements to allocate:"_s);
    EXPECT_EQ(control<QLabel>(step, "Label2")->text(), u"... allocations:"_s);
    EXPECT_EQ(step->findChild<QPushButton*>(u"btnDuplicate"_s), nullptr);
    QTableWidget* g = grid(step);
    EXPECT_EQ(g->columnCount(), 2);
    EXPECT_EQ(g->horizontalHeaderItem(0)->text(), u"Element"_s);
    EXPECT_EQ(g->horizontalHeaderItem(1)->text(), u"Module"_s);
    // The Sub-system without Modules gives no row; 1.2.9 has a row in each of its two Sub-systems.
    EXPECT_EQ(column(g, 0), (QStringList{u"1.2.1"_s, u"1.2.9"_s, u"1.2.9"_s, u"D1"_s}));
    // Crane sorts before "not allocated", so row 1 is here the Yard's row of 1.2.9 and row 2 the
    // Tower's.
    EXPECT_EQ(column(g, 1), (QStringList{kNotAllocated, u"Crane"_s, kNotAllocated, kNotAllocated}));
    // The tree holds only what is still to be allocated. 1.2.9 already has Crane in the Yard, so
    // it is listed under the Tower alone.
    EXPECT_EQ(treeTexts(control<QTreeWidget>(step, "treeUNs")),
              (QStringList{u"Tower: 1.2.1 1.2.9"_s, u"Yard: D1"_s}));
    // The grid has the focus from the start, so its keys work without a click first.
    EXPECT_TRUE(g->hasFocus());
    // A click on the grid describes nothing; one on the tree does.
    clickRow(g, 3);
    EXPECT_EQ(control<QPlainTextEdit>(step, "txtDescr")->toPlainText(), QString());
    QTreeWidget* tree = control<QTreeWidget>(step, "treeUNs");
    // D1 is the only child of the Yard, the second top-level node, so the description must begin
    // with its identifier.
    modulesTest::clickNode(tree, tree->topLevelItem(1)->child(0));
    EXPECT_TRUE(control<QPlainTextEdit>(step, "txtDescr")->toPlainText().startsWith(u"D1: "_s));
    expectNoMessage();
}

TEST_F(AllocationToModulesWindow, TheDialogOffersOnlyTheModulesOfTheRowsOwnSubSystem) {
    QMdiSubWindow* step = open();
    QTableWidget* g = grid(step);
    DialogSeen seen;
    clickRow(g, 1); // 1.2.9 in the Tower
    // The answer is set up before the click that opens the dialog. It presses Enter on list entry
    // 1, which is Beacon, because entry 0 is "not allocated".
    answerDialog({{}, {}, Close::EnterInList, 1}, &seen);
    click(step, "btnModify");
    EXPECT_EQ(seen.caption, u"Allocation of Functions/DataStores to Modules"_s);
    EXPECT_EQ(seen.nameLabel, u"Function/DataStore"_s);
    EXPECT_EQ(seen.name, u"1.2.9"_s);
    EXPECT_EQ(seen.list, kNotAllocated);
    // Crane is missing although 1.2.9 is also in the Yard: the list follows the row's Sub-system,
    // not all those of the element.
    EXPECT_EQ(seen.entries, (QStringList{kNotAllocated, u"Beacon"_s, u"Mast"_s}));
    expectNoMessage();
    EXPECT_EQ(column(g, 1).at(1), u"Beacon"_s);
    EXPECT_EQ(moduleAllocations(), QStringList{u"1.2.9>ModT2"_s});

    // A changed Module replaces the row's pair; "not allocated" removes it.
    answerDialog({{}, u"Mast"_s});
    // Return on the grid opens the same dialog as the Modify button.
    key(g, Qt::Key_Return);
    EXPECT_EQ(moduleAllocations(), QStringList{u"1.2.9>ModT1"_s});
    // Entry 0 is "not allocated", so OK on it deletes the pair instead of storing an empty Module.
    answerDialog({{}, {}, Close::Ok, 0});
    click(step, "btnModify");
    EXPECT_EQ(moduleAllocations(), QStringList());
    EXPECT_EQ(column(g, 1).at(1), kNotAllocated);

    // The Yard's Crane, typed in the Tower's row, and a name that names no Module are refused.
    answerDialog({{}, u"Crane"_s});
    click(step, "btnModify");
    answerDialog({{}, u"Quay"_s});
    click(step, "btnModify");
    // Both refusals have the same text, so the message does not tell a Module of another
    // Sub-system from a name that does not exist.
    expectMessages({{unavailable(u"1.2.9"_s, u"Crane"_s), Buttons::Ok, Icon::Exclamation},
                    {unavailable(u"1.2.9"_s, u"Quay"_s), Buttons::Ok, Icon::Exclamation}});
    EXPECT_EQ(moduleAllocations(), QStringList());
    EXPECT_EQ(column(g, 1).at(1), kNotAllocated);
    // The empty Module text keeps the dialog open.
    answerDialog({{}, QString()}, &seen);
    click(step, "btnModify");
    // No message comes with it: the dialog just stays, unlike the refusals above, which are
    // reported.
    EXPECT_TRUE(seen.stayedOpen);
    expectNoMessage();
}

TEST_F(AllocationToModulesWindow, TheKeysMoveModulesWithinASubSystemAndRefuseOthers) {
    allocateToModule(u"1.2.1"_s, u"ModT1"_s);
    allocateToModule(u"D1"_s, u"ModY"_s);
    QMdiSubWindow* step = open();
    QTableWidget* g = grid(step);
    // Ctrl+X on an unallocated row does nothing, and leaves the buffer empty.
    clickRow(g, 2);
    ctrl(g, Qt::Key_X);
    // Pasting from the empty buffer is silent too; the single message expected further down would
    // otherwise not be the only one.
    ctrl(g, Qt::Key_V);
    EXPECT_EQ(column(g, 1).at(2), kNotAllocated);
    // Cut in the Tower, paste in the Tower: the Module moves.
    clickRow(g, 0);
    ctrl(g, Qt::Key_X);
    EXPECT_EQ(column(g, 1).at(0), kNotAllocated);
    clickRow(g, 1);
    ctrl(g, Qt::Key_V);
    EXPECT_EQ(column(g, 1).at(1), u"Mast"_s);
    // The cut has already removed the pair of 1.2.1 and the paste wrote the one of 1.2.9, so Mast
    // is stored once.
    EXPECT_EQ(moduleAllocations(), (QStringList{u"1.2.9>ModT1"_s, u"D1>ModY"_s}));
    // The Tower's Mast pasted in the Yard's row of 1.2.9 is refused.
    clickRow(g, 2);
    // Nothing was copied since the last paste, so the refusal naming Mast also shows that a paste
    // leaves the buffer filled.
    ctrl(g, Qt::Key_V);
    expectMessages({{unavailable(u"1.2.9"_s, u"Mast"_s), Buttons::Ok, Icon::Exclamation}});
    EXPECT_EQ(column(g, 1).at(2), kNotAllocated);
    // Copy of the Yard's Crane, paste in the Yard.
    clickRow(g, 3);
    ctrl(g, Qt::Key_C);
    clickRow(g, 2);
    ctrl(g, Qt::Key_V);
    EXPECT_EQ(column(g, 1).at(2), u"Crane"_s);
    // Delete deallocates; on an unallocated row it writes nothing.
    clickRow(g, 3);
    key(g, Qt::Key_Delete);
    // The second Delete finds the row already unallocated and must pass without a message.
    key(g, Qt::Key_Delete);
    EXPECT_EQ(column(g, 1).at(3), kNotAllocated);
    // Only D1 has lost its pair. The two rows of 1.2.9 each keep their own Module, one for each
    // Sub-system.
    EXPECT_EQ(moduleAllocations(), (QStringList{u"1.2.9>ModT1"_s, u"1.2.9>ModY"_s}));
    expectNoMessage();
}

TEST_F(AllocationToModulesWindow, OkWaitsForEveryRowThenOpensThePhysicalDataFlows) {
    QMdiSubWindow* step = open();
    QTableWidget* g = grid(step);
    // All four rows are still unallocated. The check must leave the window open, because the loop
    // below goes on working in it.
    click(step, "btnSubmit");
    expectMessages({{kNotAllAllocated, Buttons::Ok, Icon::Exclamation}});
    // One name for each row in grid order: Mast for 1.2.1, Beacon for 1.2.9 in the Tower, then
    // Crane for 1.2.9 and for D1 in the Yard. A name in the wrong place would be refused, so the
    // rows must not move while the loop fills them.
    const QStringList modules{u"Mast"_s, u"Beacon"_s, u"Crane"_s, u"Crane"_s};
    for (int row = 0; row < g->rowCount(); ++row) {
        clickRow(g, row);
        answerDialog({{}, modules.at(row)});
        click(step, "btnModify");
    }
    expectNoMessage();
    click(step, "btnSubmit");
    expectNoMessage();
    EXPECT_EQ(window("frmOvwAllocModules"), nullptr);
    EXPECT_EQ(opened, QStringList{kPhysicalDataflows});
    EXPECT_EQ(moduleAllocations(),
              (QStringList{u"1.2.1>ModT1"_s, u"1.2.9>ModT2"_s, u"1.2.9>ModY"_s, u"D1>ModY"_s}));
    EXPECT_EQ(status(), u"4"_s);
}

TEST_F(AllocationToModulesWindow, WithoutModulesTheGridIsEmptyAndOkGoesOnAtOnce) {
    // The elements keep their Sub-systems; only the Modules go. The grid and the tree are thus
    // empty for want of Modules, not of elements.
    database->execute(u"DELETE FROM Module"_s);
    QMdiSubWindow* step = open();
    EXPECT_EQ(grid(step)->rowCount(), 0);
    EXPECT_EQ(control<QTreeWidget>(step, "treeUNs")->topLevelItemCount(), 0);
    // With no row to modify the button does nothing. No answer is set up here, so no dialog may
    // open.
    click(step, "btnModify");
    // The check looks for unallocated rows, and an empty grid has none, so OK passes at once.
    click(step, "btnSubmit");
    expectNoMessage();
    EXPECT_EQ(opened, QStringList{kPhysicalDataflows});
}

TEST_F(AllocationToModulesWindow, ModuleNamesWithZerosFullStopsAndQuotesWorkAsStored) {
    // Doubled quotes in SQL stand for single ones, so the stored name is 007.5 'x'. Reading it as
    // a number would lose the zeros, and putting it unescaped into a query would break the
    // statement.
    database->execute(u"UPDATE Module SET name = '007.5 ''x''' WHERE moduleID = 'ModT2'"_s);
    QMdiSubWindow* step = open();
    QTableWidget* g = grid(step);
    clickRow(g, 0);
    DialogSeen seen;
    answerDialog({{}, u"007.5 'x'"_s}, &seen);
    click(step, "btnModify");
    // The renamed Module comes first after "not allocated", since digits sort before letters.
    EXPECT_EQ(seen.entries, (QStringList{kNotAllocated, u"007.5 'x'"_s, u"Mast"_s}));
    EXPECT_EQ(column(g, 1).at(0), u"007.5 'x'"_s);
    ctrl(g, Qt::Key_C);
    clickRow(g, 1);
    ctrl(g, Qt::Key_V);
    expectNoMessage();
    // Both pairs carry the Module's ID, so the dialog and the copy buffer each led from the odd
    // name to the right Module.
    EXPECT_EQ(moduleAllocations(), (QStringList{u"1.2.1>ModT2"_s, u"1.2.9>ModT2"_s}));
}

TEST_F(AllocationToModulesWindow, BackReturnsToTheModulesStep) {
    QMdiSubWindow* step = open();
    click(step, "BackButton");
    // Every row is still unallocated, yet no message appears: Back does not make the check that OK
    // makes.
    expectNoMessage();
    EXPECT_EQ(window("frmOvwAllocModules"), nullptr);
    EXPECT_NE(window("frmPassOvwModules"), nullptr);
}

} // namespace
