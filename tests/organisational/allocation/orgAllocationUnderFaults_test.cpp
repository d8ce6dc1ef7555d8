// The writes of the Allocation to Organisations step when another program holds a lock or another
// instance has deleted the Organisational Viewpoint or an Organisation meanwhile: nothing is written,
// the user is told, and a Viewpoint gone ends the Organisational wizard.
#include "orgFixture.h"
#include "otherProgram.h"

#include "organisational/allocation/frmOrgAllocToOrganisations.h"

using orgTest::column;
using orgTest::kNotAllocated;
using ports::Icon;
using testsupport::OtherProgram;

namespace {

// What happens to the database between the copy and the paste. Each value needs a case in both
// switches of the test and in the name function at the end.
enum class Fault { WriteLock, ViewpointGone, OrganisationGone };

// Runs one test body for each fault, so the copy, the paste and the common checks are the same for
// all of them.
class OrgAllocationUnderFaults : public orgTest::OrgWindowTest, public ::testing::WithParamInterface<Fault> {
protected:
    // The Viewpoint comes first because the Organisations need its id. One allocation, 1.2.1 to
    // the Yard, gives the test something to copy.
    void SetUp() override {
        OrgWindowTest::SetUp();
        viewpoint = addOrganisational(QStringLiteral("Depot"));
        addOrganisation(QStringLiteral("OrgT"), viewpoint, QStringLiteral("Tower"));
        addOrganisation(QStringLiteral("OrgY"), viewpoint, QStringLiteral("Yard"));
        allocateTo(QStringLiteral("1.2.1"), QStringLiteral("OrgY"));
        makeCurrentOrg(viewpoint, QStringLiteral("Depot"));
    }
    qint64 viewpoint = 0;
};

TEST_P(OrgAllocationUnderFaults, APasteWritesNothingAndSaysWhy) {
    const Fault fault = GetParam();
    frmOrgAllocToOrganisations::instance()->initForm();
    QMdiSubWindow* step = window("frmOrgAllocToOrganisations");
    ASSERT_NE(step, nullptr);
    auto* grid = control<QTableWidget>(step, "dbgFunc");
    // Row 0 must show the one existing allocation; otherwise the paste would carry something else
    // and the messages naming the Yard would not fit.
    ASSERT_EQ(column(grid, 1).at(0), QStringLiteral("Yard"));
    clickRow(grid, 0);
    // Copied before the fault, so the paste works with an Organisation that may since have gone.
    ctrl(grid, Qt::Key_C);
    clickRow(grid, 2);
    OtherProgram other(temp.path());
    switch (fault) {
    case Fault::WriteLock:
        // SQLite waits for a lock until the busy timeout runs out; the short timeout lets the
        // paste fail soon instead of holding up the test.
        testsupport::shortenBusyTimeout(*database);
        ASSERT_TRUE(other.holdWriteLock());
        break;
    case Fault::ViewpointGone:
        // As the Delete window of another instance: links, flows, allocations, Organisations, the row.
        ASSERT_TRUE(
            other.run(QStringLiteral("BEGIN; DELETE FROM Organisation WHERE organisationSystemID = %1; "
                                     "DELETE FROM OrganisationSystem WHERE organisationSystemID = %1; "
                                     "COMMIT;")
                          .arg(viewpoint)));
        break;
    case Fault::OrganisationGone:
        // The Viewpoint stays, so the wizard has to go on and only the paste is refused.
        ASSERT_TRUE(other.run(QStringLiteral("DELETE FROM Organisation WHERE organisationID = 'OrgY'")));
        break;
    }
    // Taken after the fault, so that the comparison shows what the paste did and not what the
    // other program deleted.
    const QStringList stored = orgAllocations();
    ctrl(grid, Qt::Key_V);
    // The calls are copied before the list is emptied, and the checks below read the copy.
    const auto calls = ports.messages->calls;
    ports.messages->calls.clear();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(orgAllocations(), stored);
    // Holds for every fault: a refused paste must not leave a transaction open.
    EXPECT_EQ(database->transactionDepth(), 0);
    switch (fault) {
    case Fault::WriteLock:
        EXPECT_EQ(calls.first().icon, Icon::Critical);
        EXPECT_TRUE(calls.first().text.startsWith(QStringLiteral(
            "The allocation could not be saved; the grid and the database keep the allocation they had.\n")));
        // The database's own error text follows the program's sentence, so the user can see the
        // cause.
        EXPECT_TRUE(calls.first().text.contains(QStringLiteral("database is locked")));
        EXPECT_TRUE(other.release());
        // The target row has to look unallocated still, in step with the unchanged table.
        EXPECT_EQ(column(grid, 1).at(2), kNotAllocated);
        break;
    case Fault::ViewpointGone:
        EXPECT_EQ(calls.first().icon, Icon::Critical);
        EXPECT_EQ(
            calls.first().text,
            QStringLiteral("The Organisational Viewpoint \"Depot\" is no longer in the database (it may have "
                           "been deleted in another window of the program), so the allocation has not been "
                           "saved."));
        // Without its Viewpoint the step cannot go on: it closes, the current id becomes -1 and
        // the menus return to their state outside a wizard.
        EXPECT_EQ(window("frmOrgAllocToOrganisations"), nullptr);
        EXPECT_EQ(sharedVars::currentOrgOid, -1);
        expectViewpointMenus(true);
        break;
    case Fault::OrganisationGone:
        EXPECT_EQ(calls.first().icon, Icon::Critical);
        EXPECT_EQ(
            calls.first().text,
            QStringLiteral("The organisation \"Yard\" is no longer in the database (it may have been deleted "
                           "in another window of the program), so the allocation has not been saved."));
        EXPECT_EQ(column(grid, 1).at(2), kNotAllocated);
        // Here the step stays open, since another Organisation can still be chosen.
        EXPECT_NE(window("frmOrgAllocToOrganisations"), nullptr);
        break;
    }
}

// The function turns each fault into a readable test name. GoogleTest requires such names to be
// unique, not empty and free of spaces.
INSTANTIATE_TEST_SUITE_P(Faults, OrgAllocationUnderFaults,
                         ::testing::Values(Fault::WriteLock, Fault::ViewpointGone, Fault::OrganisationGone),
                         [](const ::testing::TestParamInfo<Fault>& info) {
                             switch (info.param) {
                             case Fault::WriteLock:
                                 return std::string("WhileAnotherProgramWrites");
                             case Fault::ViewpointGone:
                                 return std::string("AfterTheViewpointWasDeleted");
                             case Fault::OrganisationGone:
                                 return std::string("AfterTheOrganisationWasDeleted");
                             }
                             // Needed because the compiler cannot rule out a value outside the
                             // enumerators; the three listed faults return earlier.
                             return std::string();
                         });

} // namespace
