// The road of a new Physical Viewpoint through the real windows to its Physical Data Flows: New,
// Sub-systems, allocation to Sub-systems, Modules, allocation to Modules, OK; and the road without a
// Module, which skips the allocation to Modules.
#include "modules/modulesFixture.h"

using namespace Qt::StringLiterals;
using modulesTest::kPhysicalDataflows;
using physicalTest::column;
using physicalTest::kDatastores;
using physicalTest::kFunctions;
using ports::Buttons;
using ports::Icon;

namespace {

class ModulesRoad : public modulesTest::ModulesWindowTest {
protected:
    // New Physical Viewpoint "Depot", the Sub-systems Tower and Yard, the Functions in the Tower and
    // the Data Stores in the Yard; the Modules step is open at the end.
    QMdiSubWindow* toTheModulesStep() {
        trigger("menuNewPA");
        QMdiSubWindow* dialog = window("frmPassNew");
        EXPECT_NE(dialog, nullptr);
        control<QLineEdit>(dialog, "txtPassName")->setText(u"Depot"_s);
        click(dialog, "btnOk");
        expectMessages({{u"Inserted new Physical Viewpoint Depot"_s, Buttons::Ok, Icon::None}});
        viewpoint = sharedVars::currentPassOid;

        QMdiSubWindow* subSystems = window("frmPassOverviewSubSys");
        EXPECT_NE(subSystems, nullptr);
        answerDialog({u"Tower"_s, u"North gate"_s});
        click(subSystems, "cmdNew");
        answerDialog({u"Yard"_s, u"undefined"_s});
        click(subSystems, "cmdNew");
        click(subSystems, "btnSubmit");

        QMdiSubWindow* allocation = window("frmPassOvwAllocSubSys");
        EXPECT_NE(allocation, nullptr);
        for (const char* name : {"dbgFunc", "dbgDatastore"}) {
            auto* grid = control<QTableWidget>(allocation, name);
            for (int row = 0; row < grid->rowCount(); ++row) {
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                                  grid->visualItemRect(grid->item(row, 1)).center());
                answerDialog({{}, QString::fromLatin1(name) == u"dbgFunc"_s ? u"Tower"_s : u"Yard"_s});
                click(allocation, "btnModify");
            }
        }
        click(allocation, "btnSubmit");
        expectNoMessage();
        QMdiSubWindow* modules = window("frmPassOvwModules");
        EXPECT_NE(modules, nullptr);
        return modules;
    }
};

TEST_F(ModulesRoad, FromANewViewpointThroughModulesToItsPhysicalDataFlows) {
    QMdiSubWindow* modules = toTheModulesStep();
    ASSERT_NE(modules, nullptr);
    EXPECT_EQ(modulesTest::treeTexts(control<QTreeWidget>(modules, "treeUNs")),
              (QStringList{u"Tower: "_s + kFunctions.join(u' '), u"Yard: "_s + kDatastores.join(u' ')}));
    answerDialog({u"Mast"_s, u"Tower"_s});
    click(modules, "cmdNew");
    EXPECT_EQ(column(control<QTableWidget>(modules, "dbgModules"), 2), QStringList{u"Mast"_s});
    click(modules, "btnSubmit");
    EXPECT_EQ(status(), u"4"_s);

    QMdiSubWindow* allocation = window("frmOvwAllocModules");
    ASSERT_NE(allocation, nullptr);
    auto* grid = control<QTableWidget>(allocation, "dbgModules");
    // Only the Tower has a Module: its Functions are the rows.
    EXPECT_EQ(column(grid, 0), kFunctions);
    grid->setFocus();
    for (int row = 0; row < grid->rowCount(); ++row) {
        grid->setCurrentCell(row, 1);
        answerDialog({{}, u"Mast"_s});
        key(grid, Qt::Key_Return);
    }
    click(allocation, "btnSubmit");
    expectNoMessage();
    EXPECT_EQ(window("frmOvwAllocModules"), nullptr);
    EXPECT_EQ(opened, QStringList{kPhysicalDataflows});
    const QString mast = database->scalar(u"SELECT moduleID FROM Module WHERE name = 'Mast'"_s).toString();
    QStringList expected;
    for (const QString& function : kFunctions)
        expected.append(function + u'>' + mast);
    QStringList stored = moduleAllocations();
    stored.sort();
    expected.sort();
    EXPECT_EQ(stored, expected);
    EXPECT_EQ(status(), u"4"_s);
    EXPECT_EQ(sharedVars::currentPassName, u"Depot"_s);
    expectViewpointMenus(false);
}

TEST_F(ModulesRoad, WithoutAModuleTheStepGoesStraightToThePhysicalDataFlows) {
    QMdiSubWindow* modules = toTheModulesStep();
    ASSERT_NE(modules, nullptr);
    click(modules, "btnSubmit");
    expectNoMessage();
    EXPECT_EQ(status(), u"5"_s);
    EXPECT_EQ(window("frmPassOvwModules"), nullptr);
    EXPECT_EQ(window("frmOvwAllocModules"), nullptr);
    EXPECT_EQ(opened, QStringList{kPhysicalDataflows});
}

} // namespace
