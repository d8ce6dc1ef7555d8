// The main road of a new Physical Viewpoint through the real windows: New on the complete Functional
// Viewpoint, two Sub-systems, every Function and Data Store allocated, and OK on to the Modules step.
#include "physicalFixture.h"

using physicalTest::column;
using physicalTest::kDatastores;
using physicalTest::kFunctions;
using physicalTest::PhysicalWindowTest;
using ports::Buttons;
using ports::Icon;

namespace {

// Plays one continuous story in a single test, where each step works on the windows and rows that
// the step before has left. Answers to a dialog are queued before the click or key that opens it.
// At the end the stored allocations are compared with a list built from kFunctions and
// kDatastores, so every element must be stored just once under the Sub-system chosen for it.
class MainRoadTest : public PhysicalWindowTest {};

TEST_F(MainRoadTest, NewSubSystemsAllocationAndOk) {
    trigger("menuNewPA");
    QMdiSubWindow* dialog = window("frmPassNew");
    ASSERT_NE(dialog, nullptr);
    control<QLineEdit>(dialog, "txtPassName")->setText(QStringLiteral("Depot"));
    click(dialog, "btnOk");
    expectMessages({{QStringLiteral("Inserted new Physical Viewpoint Depot"), Buttons::Ok, Icon::None}});

    QMdiSubWindow* subSystems = window("frmPassOverviewSubSys");
    ASSERT_NE(subSystems, nullptr);
    answerDialog({QStringLiteral("Tower"), QStringLiteral("North gate")});
    click(subSystems, "cmdNew");
    answerDialog({QStringLiteral("Yard"), QStringLiteral("undefined")});
    click(subSystems, "cmdNew");
    EXPECT_EQ(column(control<QTableWidget>(subSystems, "dbgSubSys"), 3),
              (QStringList{QStringLiteral("Tower"), QStringLiteral("Yard")}));
    click(subSystems, "btnSubmit");

    QMdiSubWindow* allocation = window("frmPassOvwAllocSubSys");
    ASSERT_NE(allocation, nullptr);
    EXPECT_EQ(window("frmPassOverviewSubSys"), nullptr);
    auto* functions = control<QTableWidget>(allocation, "dbgFunc");
    auto* datastores = control<QTableWidget>(allocation, "dbgDatastore");
    // Item rectangles are measured in the grid's viewport, so the click goes to the viewport and
    // not to the grid.
    auto clickRow = [](QTableWidget* grid, int row) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualItemRect(grid->item(row, 1)).center());
    };
    // The Functions one by one through the dialog, the Data Stores by copy and paste.
    for (int row = 0; row < functions->rowCount(); ++row) {
        clickRow(functions, row);
        // The empty first text leaves that field as it is; only the Sub-system is chosen.
        answerDialog({{}, QStringLiteral("Tower")});
        click(allocation, "btnModify");
    }
    // Return opens the dialog for the first Data Store, and Ctrl+C takes up its Sub-system; the
    // loop starts at row 1 and pastes it without another dialog.
    clickRow(datastores, 0);
    answerDialog({{}, QStringLiteral("Yard")});
    key(datastores, Qt::Key_Return);
    key(datastores, Qt::Key_C, Qt::ControlModifier);
    for (int row = 1; row < datastores->rowCount(); ++row) {
        clickRow(datastores, row);
        key(datastores, Qt::Key_V, Qt::ControlModifier);
    }
    expectNoMessage();
    click(allocation, "btnSubmit");
    expectNoMessage();
    EXPECT_EQ(window("frmPassOvwAllocSubSys"), nullptr);
    EXPECT_EQ(opened, QStringList{QStringLiteral("frmPassOvwModules")});

    // The identifiers are assigned when a Sub-system is stored, so they are looked up by name.
    const QString tower =
        database->scalar(QStringLiteral("SELECT subsystemID FROM SubSystem WHERE name = 'Tower'")).toString();
    const QString yard =
        database->scalar(QStringLiteral("SELECT subsystemID FROM SubSystem WHERE name = 'Yard'")).toString();
    QStringList expected;
    for (const QString& function : kFunctions)
        expected.append(function + u'>' + tower);
    for (const QString& datastore : kDatastores)
        expected.append(datastore + u'>' + yard);
    QStringList stored = allocations();
    stored.sort();
    expected.sort();
    EXPECT_EQ(stored, expected);
    // The location typed as North gate is looked up with one blank behind it, and the count of 1
    // leaves out the Yard.
    EXPECT_EQ(count(QStringLiteral("SubSystem WHERE location = 'North gate '")), 1);
    EXPECT_EQ(sharedVars::currentPassName, QStringLiteral("Depot"));
    expectViewpointMenus(false);
    expectReportMenus(true, true);
}

} // namespace
