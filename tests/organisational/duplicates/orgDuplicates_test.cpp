// The Organisational Duplicates step: the Physical step's design opened by its own name on the
// current Organisational Viewpoint, and a copy made there that the Organisational and Physical
// allocation steps of the same base list, and that the Organisation Data Flows carry once allocated.
#include "../viewpointWizard/duplicates/duplicatesWindowFixture.h"

#include "data/help.h"
#include "organisational/allocation/organisationAllocation.h"
#include "organisational/duplicates/frmOrgAllocateDuplicates.h"
#include "organisational/flows/organisationDataflows.h"
#include "platform/look.h"
#include "viewpointWizard/allocation/allocationStep.h"

#include <algorithm>

using duplicatesTest::DuplicatesWindowTest;
using ports::Answer;
using ports::Buttons;
using ports::Icon;

namespace {

const QString kQuitQuestion = QStringLiteral(
    "Are you sure you want to quit?\nIf yes, then your current work will be saved\n and you will be able to "
    "resume it later.");
const QString kAllocation = QStringLiteral("frmOrgAllocToOrganisations");

// The row of an element in an allocation step's grid, or nullptr.
const allocation::ElementRow* rowIn(const QList<allocation::ElementRow>& rows, const QString& elementId) {
    const auto at = std::find_if(rows.cbegin(), rows.cend(), [&elementId](const allocation::ElementRow& row) {
        return row.elementId == elementId;
    });
    // The result points into the caller's list, so it holds only while that list exists unchanged.
    // An element with several rows yields its first.
    return at == rows.cend() ? nullptr : &*at;
}

class OrgDuplicatesTest : public DuplicatesWindowTest {
protected:
    void SetUp() override {
        DuplicatesWindowTest::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so without this check the
        // set-up would carry on with a half-built fixture.
        if (HasFatalFailure())
            return;
        standIn(kAllocation);
    }

    // Opens the step by its registered name, as the wizard does, and not through the class.
    // Failures are recorded without stopping, so each test checks the returned pointer itself.
    QMdiSubWindow* open() {
        EXPECT_TRUE(wizard::openWindow(frmOrgAllocateDuplicates::windowName()));
        QMdiSubWindow* step = window(frmOrgAllocateDuplicates::windowName());
        EXPECT_NE(step, nullptr);
        return step;
    }
};

TEST_F(OrgDuplicatesTest, TheDesignIsConfiguredForTheOrganisationalViewpoint) {
    // A copy made in the Physical step of a Viewpoint on the same base.
    ASSERT_EQ(duplicateCopy::copyElement(duplicateCopy::ElementKind::Function, base, QStringLiteral("4.1.2"),
                                         QStringLiteral("p"))
                  .outcome,
              duplicateCopy::ElementCopy::Outcome::Copied);
    QMdiSubWindow* step = open();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->windowTitle(), QStringLiteral("Sub-set Organisational Viewpoint"));
    EXPECT_EQ(control<QLabel>(step, "lblSubTitle")->text(),
              QStringLiteral(" Duplication of Functions and Datastores"));
    // Its "?" and its suffix box take the fonts of their kind, as in the Physical step.
    EXPECT_EQ(control<QPushButton>(step, "cmdHelp")->font(), control<QPushButton>(step, "btnSubmit")->font());
    EXPECT_EQ(control<QLineEdit>(step, "NewSuffix")->font(), look::arial(8.25));
    QListWidget* functions = list(step, "FunctionList");
    // The total includes the copy 4.1.2/p made above, which must stand directly below its
    // original.
    EXPECT_EQ(functions->count(), 29);
    EXPECT_EQ(rowOf(functions, QStringLiteral("4.1.2/p")), rowOf(functions, QStringLiteral("4.1.2")) + 1);
    EXPECT_EQ(list(step, "DatastoreList")->count(), 9);
    // Listed as a copy, and like any copy not offered for copying again.
    clickEntry(functions, QStringLiteral("4.1.2/p"));
    EXPECT_FALSE(control<QPushButton>(step, "NewSuffixButton")->isEnabled());
    // The selected entry is itself a copy, so no flows are listed for copying.
    EXPECT_EQ(list(step, "DataflowList")->count(), 0);

    click(step, "cmdHelp");
    EXPECT_EQ(ports.launcher->opened, QStringList{help::helpPagePath(QStringLiteral("o_dup"))});
    click(step, "btnSubmit");
    expectNoMessage();
    EXPECT_EQ(opened, QStringList{kAllocation});
    EXPECT_EQ(window(frmOrgAllocateDuplicates::windowName()), nullptr);
    // Going on to the next step keeps the Viewpoint current, unlike Quit, which clears it.
    EXPECT_EQ(sharedVars::currentOrgOid, qint16(orgId));
}

TEST_F(OrgDuplicatesTest, QuitAnsweredYesEndsTheOrganisationalWizardOnly) {
    QMdiSubWindow* step = open();
    ASSERT_NE(step, nullptr);
    // The question appears while the click is being handled, so its answer has to be waiting.
    ports.messages->answer(Answer::Yes);
    click(step, "btnQuit");
    expectMessages({{kQuitQuestion, Buttons::YesNo, Icon::Question, QString()}});
    EXPECT_EQ(window(frmOrgAllocateDuplicates::windowName()), nullptr);
    // A value below 1 means that no Organisational Viewpoint is current. The Physical one must
    // keep its key, as Quit ends just the wizard it was pressed in.
    EXPECT_LT(sharedVars::currentOrgOid, 1);
    EXPECT_TRUE(sharedVars::currentOrgName.isEmpty());
    EXPECT_EQ(sharedVars::currentPassOid, qint16(passId));
    EXPECT_TRUE(main->statusPanelText(1).isEmpty());
    EXPECT_TRUE(opened.isEmpty());
}

// Runs in three stages: the window makes the copies, both allocation steps list the new Function,
// and the flow rebuild uses its allocation. Each stage reads what the one before it stored.
TEST_F(OrgDuplicatesTest, ACopyMadeHereIsAnElementOfBothAllocationStepsAndItsFlowsAreDerived) {
    QMdiSubWindow* step = open();
    ASSERT_NE(step, nullptr);
    clickEntry(list(step, "FunctionList"), QStringLiteral("4.1.2"));
    typeSuffix(step, QStringLiteral("x"));
    click(step, "NewSuffixButton");
    clickEntry(list(step, "DataflowList"), QStringLiteral("trip_plan"));
    // The same button now copies the selected flow. The suffix is not typed again: x still
    // applies, so trip_plan becomes trip_plan/x.
    click(step, "NewSuffixButton");
    expectNoMessage();
    EXPECT_EQ(texts(list(step, "DataflowList")).last(), QStringLiteral("trip_plan/x"));
    click(step, "btnSubmit");

    sql(QStringLiteral("INSERT INTO Organisation (organisationID, name, organisationSystemID) VALUES "
                       "('OrgA', 'Transit operator', ?), ('OrgB', 'City council', ?)"),
        {orgId, orgId});
    // Only the original is allocated. The copy must still come out unallocated in the loop below,
    // since it does not take over the Organisation of 4.1.2.
    sql(QStringLiteral(
        "INSERT INTO RelationOrganisationElement (elementID, organisationID) VALUES ('4.1.2', 'OrgA')"));
    allocation::AllocationStep organisational(organisationAllocation::organisations(), orgId, base);
    const allocation::AllocationStep physical(allocation::subSystems(), passId, base);
    for (const allocation::AllocationStep* allocationStep :
         std::initializer_list<const allocation::AllocationStep*>{&organisational, &physical}) {
        // This local hides the fixture's rows() helper inside the loop only; the query further
        // down calls the helper again. It also keeps alive the list that copy points into.
        const QList<allocation::ElementRow> rows = allocationStep->rows(allocation::ElementKind::Function);
        const allocation::ElementRow* copy = rowIn(rows, QStringLiteral("4.1.2/x"));
        ASSERT_NE(copy, nullptr);
        EXPECT_FALSE(copy->cell.allocated());
        EXPECT_EQ(copy->shownId, QStringLiteral("4.1.2/x"));
    }

    // Allocated to a second Organisation, the copy carries its flow from there.
    organisational.store(QStringLiteral("4.1.2/x"), QStringLiteral("OrgB"), QString());
    // The Organisation Data Flows are derived from the allocations, so they are rebuilt after the
    // store; before that they could not reflect OrgB.
    organisationDataflows::rebuildOrganisationDataflows(orgId);
    // The pattern finds both the original flow and its copy, and sorting by name puts trip_plan
    // first. Each result row joins its columns with "|".
    const QStringList carried = rows(
        QStringLiteral("SELECT o.parentLocationName, d.name FROM OrganisationDataflow o INNER JOIN "
                       "RelationDataflowOrganisationDataflow r ON r.organisationDataflowID = "
                       "o.organisationDataflowID INNER JOIN Dataflow d ON d.dataflowID = r.dataflowID WHERE "
                       "o.organisationSystemID = ? AND d.name LIKE 'trip_plan%' ORDER BY d.name"),
        {orgId});
    // The two flows differ in their parent location: trip_plan starts at OrgA, which has 4.1.2,
    // and trip_plan/x at OrgB, which has 4.1.2/x.
    EXPECT_EQ(carried, (QStringList{QStringLiteral("Transit operator|trip_plan"),
                                    QStringLiteral("City council|trip_plan/x")}));
}

} // namespace
