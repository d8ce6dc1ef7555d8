// What only the Physical kind's Open and Delete dialogs do, driven through the menus of the real main
// window. What both kinds' New, Open and Delete do is one table in tests/viewpointWizard/dialogs.
#include "../viewpointWizard/dialogs/dialogsFixture.h"
#include "physical/dialogs/frmPassOpen.h"
#include "physicalFixture.h"

using dialogsTest::description;
using dialogsTest::entries;
using physicalTest::PhysicalWindowTest;

namespace {

using PassDialogsTest = PhysicalWindowTest;

TEST_F(PassDialogsTest, OpenFromTheMenuLeavesOutViewpointsWhoseFlowsAreNamed) {
    // Status 6 marks a Viewpoint whose flows are named. It is the one that Open leaves out, while
    // status 5 is still listed.
    addPhysical(QStringLiteral("Named flows"), 6);
    // The empty QVariant stores a NULL description, which the dialog has to show as empty text.
    addPhysical(QStringLiteral("Depot"), 5, kComplete, QVariant());
    trigger("menuOpenPA_complete");
    QMdiSubWindow* open = window("frmPassOpen");
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->windowTitle(), QStringLiteral("Sub-set Physical Viewpoint: Open"));
    EXPECT_EQ(entries(open), QStringList{QStringLiteral("Depot")});
    EXPECT_EQ(description(open), QString());
    EXPECT_EQ(control<QLabel>(open, "AssociatedFVP")->text(), QStringLiteral("Based on Ring road"));
    click(open, "btnExit");

    trigger("menuDelPA");
    QMdiSubWindow* del = window("frmPassDelete");
    // Delete applies no status limit, so the Viewpoint that Open left out appears here, and the
    // names are in order.
    EXPECT_EQ(entries(del), (QStringList{QStringLiteral("Depot"), QStringLiteral("Named flows")}));
    EXPECT_EQ(control<QPushButton>(del, "btnOk")->text(), QStringLiteral("&Delete"));
    click(del, "btnExit");

    // Any other open mode lists every Physical Viewpoint.
    main->setViewpointMenusEnabled(true);
    // The form is started directly with another mode text, because that text decides which list it
    // shows.
    frmPassOpen::instance()->initForm(QStringLiteral("modify"));
    EXPECT_EQ(entries(window("frmPassOpen")),
              (QStringList{QStringLiteral("Depot"), QStringLiteral("Named flows")}));
}

} // namespace
