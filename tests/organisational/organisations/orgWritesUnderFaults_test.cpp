// The Organisational Viewpoint's New when its base goes elsewhere. The writes of its Organisations
// step, its Open and its Delete under faults run in one table with the Physical kind's, in the
// Physical tests (wizard/writesUnderFaults_test.cpp).
#include "orgFixture.h"
#include "otherProgram.h"

#include "organisational/dialogs/orgManagement.h"
#include "viewpointWizard/dialogs/viewpointManagement.h"

using namespace Qt::StringLiterals;
using ports::Buttons;
using ports::Icon;
using testsupport::OtherProgram;

namespace {

using OrgDialogsUnderFaults = orgTest::OrgWindowTest;

TEST_F(OrgDialogsUnderFaults, NewOnABaseDeletedElsewhereStoresNothingAndClosesWhenNoneIsLeft) {
    trigger("menuNewOrg");
    QMdiSubWindow* dialog = window("frmOrgNew");
    ASSERT_NE(dialog, nullptr);
    control<QLineEdit>(dialog, "txtOrgName")->setText(u"Depot"_s);
    OtherProgram other(temp.path());
    ASSERT_TRUE(other.run(u"DELETE FROM ArchitectureSubset"_s));
    click(dialog, "btnOk");
    expectMessages({{viewpointManagement::baseGoneMessage(u"Ring road"_s, u"Organisational"_s), Buttons::Ok,
                     Icon::Exclamation},
                    {orgManagement::noCompleteFunctionalMessage, Buttons::Ok, Icon::Exclamation}});
    EXPECT_EQ(window("frmOrgNew"), nullptr);
    EXPECT_EQ(count(u"OrganisationSystem"_s), 0);
    EXPECT_LT(sharedVars::currentOrgOid, 1);
    expectViewpointMenus(true);
}

} // namespace
