// The derivation of the Physical Data Flows through the database's stored queries and a visit of the
// step (rebuild, naming, status), on the small hand-written Viewpoint of physicalFlowsFixture.h.
#include "physical/flows/physicalDataflows.h"

#include "data/dbError.h"
#include "viewpointWizard/flows/flowNaming.h"
#include "physicalFlowsFixture.h"

#include <algorithm>

using physicalDataflows::rebuildPhysicalDataflows;
using physicalDataflows::refreshPhysicalDataflows;
using physicalFlowsTest::Flow;

namespace {

// TEST_F builds identifiers from the fixture's name, which a template with its arguments cannot
// be, hence this plain class.
class PhysicalDataflowsTest : public physicalFlowsTest::PhysicalFlowsFixture<physicalTest::PhysicalTest> {};

TEST_F(PhysicalDataflowsTest, derivesOneFlowPerOrderedPairOfLocationsWithTheDataFlowsItCarries) {
    // The rebuild alone, without the naming and the status that a visit adds.
    rebuildPhysicalDataflows(viewpoint);
    EXPECT_EQ(flowsOf(viewpoint), expectedFlows());
}

TEST_F(PhysicalDataflowsTest, replacesTheViewpointsFlowsAndLinksAndLeavesOtherViewpointsAlone) {
    // A flow left from earlier that the rebuild must remove; its identifier is kept to look for
    // its link afterwards.
    const qint64 old = addNamedFlow(viewpoint, QStringLiteral("P03001"), 991001);
    addNamedFlow(other, QStringLiteral("P05001"), 991006);
    const QList<Flow> others = flowsOf(other);

    rebuildPhysicalDataflows(viewpoint);

    EXPECT_EQ(flowsOf(viewpoint), expectedFlows());
    EXPECT_EQ(flowsOf(other), others);
    // The old flow's link went with it.
    EXPECT_EQ(count(QStringLiteral("RelationDataflowPhysicalDataflow WHERE physicalDataflowID = ?"), {old}),
              0);
}

TEST_F(PhysicalDataflowsTest, aViewpointWithoutAllocationsOrSelectedFlowsEndsWithNoFlows) {
    // Without this flow the list would be empty before the rebuild too, and the check would show
    // nothing.
    addNamedFlow(empty, QStringLiteral("P01001"), 991001);
    rebuildPhysicalDataflows(empty);
    EXPECT_TRUE(flowsOf(empty).isEmpty());

    // Allocations but no selected Data Flow.
    database->execute(QStringLiteral("DELETE FROM RelationArchitectureDataflow"));
    // A visit that finds no flows still counts as generation 1 and still raises the status.
    EXPECT_EQ(refreshPhysicalDataflows(viewpoint), 1);
    EXPECT_TRUE(flowsOf(viewpoint).isEmpty());
    EXPECT_EQ(statusOf(viewpoint), 6);
}

TEST_F(PhysicalDataflowsTest, eachVisitNamesTheFlowsWithTheNextGeneration) {
    // The number returned is the generation in the names: the second visit returns 2 and its first
    // flow is P02001, generation 02 and flow 001.
    EXPECT_EQ(refreshPhysicalDataflows(viewpoint), 1);
    EXPECT_EQ(flowsOf(viewpoint), expectedFlowsNamed(1));
    EXPECT_EQ(refreshPhysicalDataflows(viewpoint), 2);
    EXPECT_EQ(flowsOf(viewpoint), expectedFlowsNamed(2));

    // The grid's rows: by name, without the flow whose two names are equal.
    const flowNaming::FlowKind& kind = flowNaming::physicalDataflows();
    const QList<flowNaming::NamedFlow> shown = flowNaming::namedFlows(kind, viewpoint);
    ASSERT_EQ(shown.size(), 9);
    EXPECT_EQ(shown.at(0).pdName, QStringLiteral("P02001"));
    EXPECT_EQ(shown.at(0).parent, QStringLiteral("Controller"));
    EXPECT_EQ(shown.at(0).target, QStringLiteral("Archive"));
    // The sixth flow shown carries two Data Flows, and each is listed on a line of its own.
    EXPECT_EQ(flowNaming::carriedDataflowsText(kind, flowNaming::carriedDataflowNames(kind, shown.at(5).id)),
              QStringLiteral("This physical data flow includes the following functional data flows:\n"
                             "flow_991001\nflow_991002\n"));
}

TEST_F(PhysicalDataflowsTest, aRenamedLocationShowsAtTheNextVisit) {
    refreshPhysicalDataflows(viewpoint);
    database->execute(
        QStringLiteral("UPDATE Module SET name = 'Signal controller' WHERE moduleID = 'ModA1'"));
    // Flows hold their own copy of the location names, so the rename alone changes none of them;
    // the three still carry the old name until the next visit.
    EXPECT_EQ(count(QStringLiteral("PhysicalDataflow WHERE parentLocationName = 'Controller'")), 3);
    refreshPhysicalDataflows(viewpoint);
    EXPECT_EQ(count(QStringLiteral("PhysicalDataflow WHERE parentLocationName = 'Signal controller'")), 3);
    EXPECT_EQ(count(QStringLiteral("PhysicalDataflow WHERE targetLocationName = 'Signal controller'")), 1);
}

TEST_F(PhysicalDataflowsTest, aModuleNameWithQuotesAndThreeHundredCharactersIsCarriedWhole) {
    // The part in quotes has 25 characters, which with 275 times x makes 300. The name is bound as
    // a parameter, so its apostrophe cannot end a string in the statement.
    const QString name = QStringLiteral("Sensor unit's \"roadside\" ") + QString(275, u'x');
    ASSERT_EQ(name.size(), 300);
    database->execute(QStringLiteral("UPDATE Module SET name = ? WHERE moduleID = 'ModB1'"), {name});
    refreshPhysicalDataflows(viewpoint);
    EXPECT_EQ(
        count(QStringLiteral("PhysicalDataflow WHERE parentLocationName = ? AND pdName IS NOT NULL"), {name}),
        2);
    EXPECT_EQ(count(QStringLiteral("PhysicalDataflow WHERE targetLocationName = ?"), {name}), 2);
}

TEST_F(PhysicalDataflowsTest, theStatusBecomesSixFromFiveOrLessAndIsNeverLowered) {
    const struct {
        int before;
        int after;
    } cases[] = {{1, 6}, {4, 6}, {5, 6}, {6, 6}, {7, 7}};
    for (const auto& c : cases) {
        // Each turn sets the status anew, as the visit before has already raised it. The other
        // Viewpoint must stay at 4 throughout.
        database->execute(QStringLiteral("UPDATE PhysicalSystem SET status = ? WHERE physicalSystemID = ?"),
                          {c.before, viewpoint});
        refreshPhysicalDataflows(viewpoint);
        EXPECT_EQ(statusOf(viewpoint), c.after) << c.before;
        EXPECT_EQ(statusOf(other), 4);
    }
}

// A failure in the middle of a visit: a query that the database lacks, a link or a name that the
// engine refuses.
struct InjectedFailure {
    // Also the last part of the test's name, so only letters, digits and underscores will do.
    const char* name;
    // Either a script for the engine or "DROP QUERY " and a name, a notation of this test that
    // never reaches the engine.
    const char* sql; // run before the second visit
};

// Without this GoogleTest would describe the parameter by its bytes.
void PrintTo(const InjectedFailure& failure, std::ostream* os) {
    *os << failure.name;
}

// WithParamInterface adds only the parameter; TestWithParam would bring in ::testing::Test a
// second time beside the fixture's own.
class FailedVisit : public PhysicalDataflowsTest, public ::testing::WithParamInterface<InjectedFailure> {};

TEST_P(FailedVisit, keepsThePreviousFlowsTheirNamesLinksAndStatus) {
    refreshPhysicalDataflows(viewpoint);
    // The first visit has raised the status to 6. Back at 4, a change made by the failed visit
    // would be visible.
    database->execute(QStringLiteral("UPDATE PhysicalSystem SET status = 4 WHERE physicalSystemID = ?"),
                      {viewpoint});
    const QList<Flow> before = flowsOf(viewpoint);
    ASSERT_EQ(before, expectedFlowsNamed(1));
    const QString injected = QString::fromLatin1(GetParam().sql);
    // The prefix has 11 characters, so mid(11) leaves the bare query name, such as
    // qryAppendPDFRelation.
    if (injected.startsWith(QStringLiteral("DROP QUERY ")))
        database->deleteQueryDef(injected.mid(11));
    else
        database->executeScript(injected);

    EXPECT_THROW(refreshPhysicalDataflows(viewpoint), db::Error);

    // When a link is refused, the old flows have already been deleted and new ones inserted, so
    // equality here means that these steps were undone.
    EXPECT_EQ(flowsOf(viewpoint), before);
    EXPECT_EQ(statusOf(viewpoint), 4);
    // The exception must not leave a transaction open.
    EXPECT_EQ(database->transactionDepth(), 0);
}

// Two triggers fail part of the way through a step: only the link of Data Flow 991006 is refused,
// and only names ending in 004, so P02001 to P02003 pass and P02004 does not. RAISE(ABORT) undoes
// just the statement it stops, which leaves the earlier statements to the visit's own rollback.
INSTANTIATE_TEST_SUITE_P(
    Failures, FailedVisit,
    ::testing::Values(InjectedFailure{"AMissingQuery", "DROP QUERY qryAppendPDFRelation"},
                      InjectedFailure{"InTheLinks", "CREATE TRIGGER injectedFailure BEFORE INSERT ON "
                                                    "RelationDataflowPhysicalDataflow WHEN NEW.dataflowID = "
                                                    "991006 BEGIN SELECT RAISE(ABORT, 'injected'); END"},
                      InjectedFailure{"InTheNaming",
                                      "CREATE TRIGGER injectedFailure BEFORE UPDATE OF pdName ON "
                                      "PhysicalDataflow WHEN NEW.pdName LIKE '%004' "
                                      "BEGIN SELECT RAISE(ABORT, 'injected'); END"},
                      InjectedFailure{"InTheStatus",
                                      "CREATE TRIGGER injectedFailure BEFORE UPDATE OF status ON "
                                      "PhysicalSystem BEGIN SELECT RAISE(ABORT, 'injected'); END"}),
    [](const ::testing::TestParamInfo<InjectedFailure>& info) { return info.param.name; });

TEST_F(PhysicalDataflowsTest, theRebuildRunsItsFourStoredQueriesByName) {
    // The comparison includes the order, which matters: the links can be written only once their
    // flows have identifiers.
    EXPECT_EQ(physicalDataflows::rebuildQueryNames(),
              (QStringList{QStringLiteral("qryDeletePDFRelation"), QStringLiteral("qryDeletePDF"),
                           QStringLiteral("qryAppendPDF"), QStringLiteral("qryAppendPDFRelation")}));
    for (const QString& name : physicalDataflows::rebuildQueryNames())
        EXPECT_EQ(database->queryDef(name).parameterNames(),
                  QStringList{physicalDataflows::kViewpointParameter})
            << name.toStdString();
    // Another derivation in the database is the one that runs.
    database->deleteQueryDef(QStringLiteral("qryAppendPDF"));
    // This text inserts one fixed row whatever the allocations are, so a single flow proves that
    // the stored query was run.
    database->createQueryDef(
        QStringLiteral("qryAppendPDF"),
        QStringLiteral(
            "INSERT INTO PhysicalDataflow (parentLocationID, parentLocationName, targetLocationID, "
            "targetLocationName, physicalSystemID) VALUES ('x', 'Here', 'y', 'There', "
            "{Physical System ID})"));
    refreshPhysicalDataflows(viewpoint);
    const QList<Flow> flows = flowsOf(viewpoint);
    ASSERT_EQ(flows.size(), 1);
    // Naming works on whatever the query inserted. No Data Flow joins locations x and y, so the
    // flow has no links.
    EXPECT_EQ(flows.at(0).pdName, QStringLiteral("P01001"));
    EXPECT_TRUE(flows.at(0).dataflows.isEmpty());
}

} // namespace
