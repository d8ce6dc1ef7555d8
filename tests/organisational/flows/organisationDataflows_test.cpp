// The derivation of the Organisation Data Flows and the naming of a visit, on a small hand-written
// Viewpoint whose expected flows are written out below.
#include "flowsFixture.h"

#include "data/dbError.h"

#include <algorithm>

using namespace flowsTest;
using organisationDataflows::rebuildOrganisationDataflows;
using organisationDataflows::refreshOrganisationDataflows;

namespace {

const QString kFass = QStringLiteral("Arch05/06/2007-08:09:10-11");
constexpr qint64 kOrg = 31;
constexpr qint64 kOther = 32; // on the same Functional Viewpoint
constexpr qint64 kEmpty = 33; // no Organisations

// 61 characters: one more than a location name holds.
const QString kLongName = QStringLiteral("Lorry drivers of the regional haulage companies, on all roads");

// Holds one Viewpoint with Organisations X, Y and W, a second one with Q on the same dataflows,
// and a third with none. addLocations() and addDataflows() have to agree with expectedFlows(): a
// row changed in one usually changes the flows listed in the other.
class OrganisationDataflowsTest : public FlowsTest {
protected:
    void SetUp() override {
        FlowsTest::SetUp();
        // The expected cut of this name is worked out from the same constant. Were the column made
        // wider, the case would no longer test a cut, and this stops the test before it can pass
        // for the wrong reason.
        ASSERT_EQ(kLongName.size(), organisationDataflows::kLocationNameSize + 1);
        sql(QStringLiteral("INSERT INTO ArchitectureSubset (architectureSubsetID, name, status) "
                           "VALUES (?, 'Org flows', 9)"),
            {kFass});
        for (const qint64 id : {kOrg, kOther, kEmpty})
            sql(QStringLiteral(
                    "INSERT INTO OrganisationSystem (organisationSystemID, name, architectureSubsetID) "
                    "VALUES (?, ?, ?)"),
                {id, QStringLiteral("Viewpoint %1").arg(id), kFass});
        addLocations();
        addDataflows();
    }

    void addLocations() {
        // The third Actor bears the long name, which the table of Actors takes whole. The cut is
        // expected only in the derived flow.
        for (const auto& [id, name] :
             {std::pair{"A90.1", QStringLiteral("Driver")}, std::pair{"A90.2", QStringLiteral("Operator")},
              std::pair{"A90.3", kLongName}})
            sql(QStringLiteral("INSERT INTO Actor (actorID, name) VALUES (?, ?)"),
                {QString::fromLatin1(id), name});
        sql(QStringLiteral("INSERT INTO Terminator (terminatorID, name) VALUES ('T90.1', 'Weather service'), "
                           "('T90.2', 'Road works office')"));
        // W bears Y's name; Q is an Organisation of the other Viewpoint.
        sql(QStringLiteral("INSERT INTO Organisation (organisationID, name, organisationSystemID) VALUES "
                           "('OrgX', 'Highways agency', ?), ('OrgY', 'City council', ?), "
                           "('OrgW', 'City council', ?), ('OrgQ', 'Police', ?)"),
            {kOrg, kOrg, kOrg, kOther});
        // 90.1.3 stands at X and at Y, so one dataflow from it can give two flows. 90.1.2 is at Y
        // here and at Q in the other Viewpoint, and 90.1.4 at Q alone, which makes it no location
        // at all for the first Viewpoint.
        const QList<std::pair<const char*, const char*>> allocations{
            {"90.1.1", "OrgX"}, {"D90.1", "OrgX"},  {"90.1.2", "OrgY"}, {"90.1.3", "OrgX"},
            {"90.1.3", "OrgY"}, {"90.1.5", "OrgW"}, {"90.1.2", "OrgQ"}, {"90.1.4", "OrgQ"}};
        for (const auto& [element, organisation] : allocations)
            sql(QStringLiteral(
                    "INSERT INTO RelationOrganisationElement (elementID, organisationID) VALUES (?, ?)"),
                {QString::fromLatin1(element), QString::fromLatin1(organisation)});
    }

    void addDataflows() {
        // A dataflow counts when at least one end is at an Organisation of the Viewpoint and the
        // two locations differ. For 990015 the source is at X and Y and the target at Y: X to Y is
        // kept, Y to Y is dropped.
        const QList<std::tuple<int, const char*, const char*>> dataflows{
            {990001, "A90.1", "90.1.1"},  // Actor to X
            {990002, "A90.1", "90.1.1"},  // the same pair again: the same flow
            {990003, "90.1.1", "A90.1"},  // the other direction: a flow of its own
            {990004, "90.1.1", "90.1.2"}, // X to Y
            {990005, "90.1.1", "D90.1"},  // within X: nothing
            {990006, "90.1.3", "T90.1"},  // from X and from Y to the Terminator
            {990007, "T90.2", "90.1.2"},  // Terminator to Y
            {990008, "A90.1", "T90.1"},   // Actor to Terminator: nothing
            {990009, "A90.1", "A90.2"},   // Actor to Actor: nothing
            {990010, "T90.1", "T90.2"},   // Terminator to Terminator: nothing
            {990011, "T90.1", "A90.2"},   // Terminator to Actor: nothing
            {990012, "90.1.4", "90.1.1"}, // allocated in the other Viewpoint only: nothing
            {990013, "90.1.2", "90.1.5"}, // Y to W, two Organisations of one name
            {990014, "A90.2", "90.1.2"},  // not selected: nothing
            {990015, "90.1.3", "90.1.2"}, // X to Y again; Y to Y is within Y
            {990016, "A90.3", "90.1.1"},  // an Actor whose name is too long for the column
            {990017, "90.9.9", "90.1.1"}, // an end that is nothing: nothing
        };
        for (const auto& [id, parent, target] : dataflows) {
            sql(QStringLiteral(
                    "INSERT INTO Dataflow (dataflowID, name, parentID, targetID) VALUES (?, ?, ?, ?)"),
                {id, QStringLiteral("flow_%1").arg(id), QString::fromLatin1(parent),
                 QString::fromLatin1(target)});
            // 990014 exists as a dataflow but is not linked to the Functional Viewpoint. Its ends,
            // Operator and Y, would otherwise give a ninth flow.
            if (id != 990014)
                sql(QStringLiteral(
                        "INSERT INTO RelationArchitectureDataflow (architectureSubsetID, dataflowID) "
                        "VALUES (?, ?)"),
                    {kFass, id});
        }
    }

    // A flow of an earlier visit, named, with a link.
    void addNamedFlow(qint64 viewpoint, const QString& pdName, int dataflow) {
        // Police to Weather service is a pair that the first Viewpoint cannot derive, having no Q.
        // If the row outlived a rebuild there, it would stand out among the expected flows.
        sql(QStringLiteral("INSERT INTO OrganisationDataflow (parentLocationID, parentLocationName, "
                           "targetLocationID, targetLocationName, organisationSystemID, pdName) "
                           "VALUES ('OrgQ', 'Police', 'T90.1', 'Weather service', ?, ?)"),
            {viewpoint, pdName});
        // The identifier is read while the arguments are being built, before this insert runs, so
        // it is still that of the flow above.
        sql(QStringLiteral(
                "INSERT INTO RelationDataflowOrganisationDataflow (organisationDataflowID, dataflowID) "
                "VALUES (?, ?)"),
            {database->lastInsertRowId(), dataflow});
    }

    // Works on its own copy and gives names by position, so the list needs at least as many
    // entries as there are flows. A null string stands for a flow without a name.
    static QList<Flow> named(QList<Flow> flows, const QStringList& names) {
        for (qsizetype i = 0; i < flows.size(); ++i)
            flows[i].pdName = names.at(i);
        return flows;
    }

    // What the fixture's allocations give, in the order of the location names.
    static QList<Flow> expectedFlows() {
        // Sorted by parent name, then by target name, the order in which the rebuild is expected
        // to number its rows. The fifth member holds the dataflows carried and the last the name,
        // empty until a visit gives one. 990006 appears twice, once from X and once from Y.
        QList<Flow> flows{
            {QStringLiteral("OrgY"),
             QStringLiteral("City council"),
             QStringLiteral("OrgW"),
             QStringLiteral("City council"),
             {990013},
             {}},
            {QStringLiteral("OrgY"),
             QStringLiteral("City council"),
             QStringLiteral("T90.1"),
             QStringLiteral("Weather service"),
             {990006},
             {}},
            {QStringLiteral("A90.1"),
             QStringLiteral("Driver"),
             QStringLiteral("OrgX"),
             QStringLiteral("Highways agency"),
             {990001, 990002},
             {}},
            {QStringLiteral("OrgX"),
             QStringLiteral("Highways agency"),
             QStringLiteral("OrgY"),
             QStringLiteral("City council"),
             {990004, 990015},
             {}},
            {QStringLiteral("OrgX"),
             QStringLiteral("Highways agency"),
             QStringLiteral("A90.1"),
             QStringLiteral("Driver"),
             {990003},
             {}},
            {QStringLiteral("OrgX"),
             QStringLiteral("Highways agency"),
             QStringLiteral("T90.1"),
             QStringLiteral("Weather service"),
             {990006},
             {}},
            // The name is cut to the column's size rather than the flow lost.
            {QStringLiteral("A90.3"),
             kLongName.left(organisationDataflows::kLocationNameSize),
             QStringLiteral("OrgX"),
             QStringLiteral("Highways agency"),
             {990016},
             {}},
            {QStringLiteral("T90.2"),
             QStringLiteral("Road works office"),
             QStringLiteral("OrgY"),
             QStringLiteral("City council"),
             {990007},
             {}},
        };
        return flows;
    }
};

TEST_F(OrganisationDataflowsTest, derivesOneFlowPerOrderedPairOfLocationsWithTheDataFlowsItCarries) {
    rebuildOrganisationDataflows(kOrg);
    // The comparison covers the order, the cut name, the dataflows of each flow and the fact that
    // a rebuild alone gives no names.
    EXPECT_EQ(flowsOf(kOrg), expectedFlows());
}

TEST_F(OrganisationDataflowsTest, replacesTheViewpointsFlowsAndLeavesOtherViewpointsAlone) {
    // Both Viewpoints start with an old flow. The first must lose its own, while the second must
    // keep its flow, name and link although its allocations would derive other flows if it were
    // rebuilt.
    addNamedFlow(kOrg, QStringLiteral("O03001"), 990001);
    addNamedFlow(kOther, QStringLiteral("O05001"), 990006);
    const QList<Flow> other = flowsOf(kOther);

    rebuildOrganisationDataflows(kOrg);

    EXPECT_EQ(flowsOf(kOrg), expectedFlows());
    EXPECT_EQ(flowsOf(kOther), other);
    // The old flow's link went with it.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM RelationDataflowOrganisationDataflow WHERE "
                                   "organisationDataflowID NOT IN (SELECT organisationDataflowID FROM "
                                   "OrganisationDataflow)")),
              0);
}

TEST_F(OrganisationDataflowsTest, aViewpointWithoutOrganisationsEndsWithNoFlows) {
    // Gives the rebuild something to remove. Without this row the Viewpoint would have no flows
    // from the start and the check would prove nothing.
    addNamedFlow(kEmpty, QStringLiteral("O01001"), 990001);
    rebuildOrganisationDataflows(kEmpty);
    EXPECT_TRUE(flowsOf(kEmpty).isEmpty());
}

TEST_F(OrganisationDataflowsTest, aRenamedOrganisationShowsAtTheNextRebuild) {
    rebuildOrganisationDataflows(kOrg);
    sql(QStringLiteral("UPDATE Organisation SET name = 'Roads authority' WHERE organisationID = 'OrgX'"));
    // Flows hold a copy of the location names, so a new name does not reach them before a rebuild.
    // The three are those with X as parent: to Y, to the Driver and to the Weather service.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM OrganisationDataflow WHERE parentLocationName = "
                                   "'Highways agency'")),
              3);
    rebuildOrganisationDataflows(kOrg);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM OrganisationDataflow WHERE parentLocationName = "
                                   "'Roads authority'")),
              3);
}

TEST_F(OrganisationDataflowsTest, eachVisitNamesTheNewFlowsWithTheNextGeneration) {
    // Unnamed flows of the previous visit: the flows of two Organisations of one name.
    const QStringList firstNames{QString(),
                                 QStringLiteral("O01001"),
                                 QStringLiteral("O01002"),
                                 QStringLiteral("O01003"),
                                 QStringLiteral("O01004"),
                                 QStringLiteral("O01005"),
                                 QStringLiteral("O01006"),
                                 QStringLiteral("O01007")};
    // The result is the generation, which is also the 01 in the names. Eight flows are derived and
    // seven are named; the unnamed one takes no number, so the second flow is O01001.
    EXPECT_EQ(refreshOrganisationDataflows(kOrg), 1);
    EXPECT_EQ(flowsOf(kOrg), named(expectedFlows(), firstNames));

    QStringList secondNames = firstNames;
    // Turns O01001 into O02001 and so on. The empty entry contains nothing to replace and stays
    // empty, so the same flow is unnamed again.
    std::transform(secondNames.begin(), secondNames.end(), secondNames.begin(),
                   [](QString name) { return name.replace(QStringLiteral("O01"), QStringLiteral("O02")); });
    EXPECT_EQ(refreshOrganisationDataflows(kOrg), 2);
    EXPECT_EQ(flowsOf(kOrg), named(expectedFlows(), secondNames));

    // The grid's rows: by name, without the flow whose two names are equal.
    const QList<flowNaming::NamedFlow> shown =
        flowNaming::namedFlows(organisationDataflows::organisationDataflowKind(), kOrg);
    // Eight flows less the one from City council to City council. The row at 2 is therefore
    // O02003, Highways agency to City council, whose two dataflows are listed below.
    ASSERT_EQ(shown.size(), 7);
    EXPECT_EQ(shown.at(0).pdName, QStringLiteral("O02001"));
    EXPECT_EQ(shown.at(0).parent, QStringLiteral("City council"));
    EXPECT_EQ(shown.at(0).target, QStringLiteral("Weather service"));
    EXPECT_EQ(shown.at(6).pdName, QStringLiteral("O02007"));
    EXPECT_EQ(flowNaming::carriedDataflowsText(
                  organisationDataflows::organisationDataflowKind(),
                  flowNaming::carriedDataflowNames(organisationDataflows::organisationDataflowKind(),
                                                   shown.at(2).id)),
              QStringLiteral("This organisational data flow includes the following functional data flows:\n"
                             "flow_990004\nflow_990015\n"));
}

TEST_F(OrganisationDataflowsTest, theGenerationsOfTheTwoKindsAreIndependent) {
    // The Physical system has the same number as the Organisational Viewpoint, and its flow is
    // already at generation 09. If the two kinds shared a count, or were told apart by the number
    // alone, the visit would not start at 1.
    sql(QStringLiteral("INSERT INTO PhysicalSystem (physicalSystemID, name, status, architectureSubsetID) "
                       "VALUES (?, 'Physical', 6, ?)"),
        {kOrg, kFass});
    sql(QStringLiteral(
            "INSERT INTO PhysicalDataflow (parentLocationName, targetLocationName, physicalSystemID, "
            "pdName) VALUES ('a', 'b', ?, 'P09001')"),
        {kOrg});
    EXPECT_EQ(refreshOrganisationDataflows(kOrg), 1);
}

// A failure in the middle of a visit: a link, or a name, that the engine refuses.
struct InjectedFailure {
    const char* name;
    // Must create a trigger named injectedFailure, because the test drops it under that name.
    const char* trigger;
};

void PrintTo(const InjectedFailure& failure, std::ostream* os) {
    *os << failure.name;
}

class FailedVisit : public OrganisationDataflowsTest,
                    public ::testing::WithParamInterface<InjectedFailure> {};

TEST_P(FailedVisit, keepsThePreviousFlowsTheirNamesAndLinksAndLeavesNoQueryDefinition) {
    refreshOrganisationDataflows(kOrg);
    const QList<Flow> before = flowsOf(kOrg);
    // Counts the links of the whole table, so links left without a flow would be noticed even if
    // reading the Viewpoint's flows passed over them.
    const qint64 rowsBefore =
        count(QStringLiteral("SELECT COUNT(*) FROM RelationDataflowOrganisationDataflow"));
    // What a run of the earlier way of deriving could have left behind.
    database->createQueryDef(QStringLiteral("qryODFunion"), QStringLiteral("SELECT 1 AS one"));
    // Created after the first visit, which has to succeed so that there are names and links to
    // keep.
    sql(QString::fromLatin1(GetParam().trigger));

    try {
        refreshOrganisationDataflows(kOrg);
        ADD_FAILURE() << "the injected failure did not reach the caller";
    } catch (const db::Error& error) {
        // Shows that the error is the trigger's and not that of some other statement that happened
        // to fail earlier.
        EXPECT_TRUE(error.description().contains(QStringLiteral("injected")))
            << error.description().toStdString();
    }

    EXPECT_EQ(flowsOf(kOrg), before);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM RelationDataflowOrganisationDataflow")), rowsBefore);
    // The definition created above must be gone too, although the visit that cleared it away
    // failed.
    EXPECT_EQ(temporaryQueriesLeft(), QStringList());
    EXPECT_EQ(database->transactionDepth(), 0);

    // Once the cause is gone, the next visit goes on from the names that stayed.
    sql(QStringLiteral("DROP TRIGGER injectedFailure"));
    // Generation 2 and not 3, so the failed visit left no gap in the numbering.
    EXPECT_EQ(refreshOrganisationDataflows(kOrg), 2);
}

// ABORT undoes the current statement but leaves the transaction open with the changes made before
// it. The old flows are deleted by then, so the visit has to roll back itself to bring them back.
// The first case strikes at the links of 990006, the second at the fourth name, O02004.
INSTANTIATE_TEST_SUITE_P(
    Failures, FailedVisit,
    ::testing::Values(InjectedFailure{"InTheLinks",
                                      "CREATE TRIGGER injectedFailure BEFORE INSERT ON "
                                      "RelationDataflowOrganisationDataflow WHEN NEW.dataflowID = "
                                      "990006 BEGIN SELECT RAISE(ABORT, 'injected'); END"},
                      InjectedFailure{"InTheNaming",
                                      "CREATE TRIGGER injectedFailure BEFORE UPDATE OF pdName ON "
                                      "OrganisationDataflow WHEN NEW.pdName LIKE '%004' "
                                      "BEGIN SELECT RAISE(ABORT, 'injected'); END"}),
    [](const ::testing::TestParamInfo<InjectedFailure>& info) { return info.param.name; });

TEST_F(OrganisationDataflowsTest, leftOverQueryDefinitionsNeitherStopNorOutliveARebuild) {
    // The names are stored in capitals, so the rebuild has to find leftovers without regard to
    // case.
    for (const QString& name : organisationDataflows::temporaryQueryNames())
        database->createQueryDef(name.toUpper(), QStringLiteral("SELECT 1 AS one"));
    rebuildOrganisationDataflows(kOrg);
    EXPECT_EQ(temporaryQueriesLeft(), QStringList());
    EXPECT_EQ(flowsOf(kOrg), expectedFlows());
}

// The rebuild's own working tables live only inside its change: none is there after a rebuild that
// was written, nor after one that the engine refused, and the next rebuild makes them afresh.
TEST_F(OrganisationDataflowsTest, aRebuildLeavesNoWorkingTableWhetherWrittenOrRefused) {
    // SQLite lists temporary tables here for the connection that asks, so the count has to run on
    // the connection that did the rebuild.
    const QString tablesLeft = QStringLiteral("SELECT COUNT(*) FROM temp.sqlite_master WHERE type = 'table'");
    rebuildOrganisationDataflows(kOrg);
    EXPECT_EQ(count(tablesLeft), 0);

    sql(QStringLiteral("CREATE TRIGGER injectedFailure BEFORE INSERT ON RelationDataflowOrganisationDataflow "
                       "WHEN NEW.dataflowID = 990006 BEGIN SELECT RAISE(ABORT, 'injected'); END"));
    // The trigger strikes while the links are written, when the rebuild is well under way and its
    // working tables may still be in use.
    EXPECT_THROW(rebuildOrganisationDataflows(kOrg), db::Error);
    EXPECT_EQ(count(tablesLeft), 0);
    // These are the flows of the first rebuild. The allocations have not changed since, so the
    // expected list is still the same.
    EXPECT_EQ(flowsOf(kOrg), expectedFlows());

    sql(QStringLiteral("DROP TRIGGER injectedFailure"));
    // A working table that had stayed behind would get in the way of the new one, so this rebuild
    // also tests the clearing up after the refused one.
    rebuildOrganisationDataflows(kOrg);
    EXPECT_EQ(count(tablesLeft), 0);
    EXPECT_EQ(flowsOf(kOrg), expectedFlows());
}

TEST_F(OrganisationDataflowsTest, aCopiedElementStandsAtTheOrganisationOfTheCopy) {
    // 90.1.1 itself stands at X. Placing the copy at Y shows which of the two was used: if the
    // suffix were dropped in the search, the flow would lead to X.
    sql(QStringLiteral("INSERT INTO RelationOrganisationElement (elementID, organisationID) VALUES "
                       "('90.1.1/b', 'OrgY')"));
    sql(QStringLiteral("INSERT INTO Dataflow (dataflowID, name, parentID, targetID) "
                       "VALUES (990018, 'flow_990018/b', 'A90.2', '90.1.1/b')"));
    sql(QStringLiteral("INSERT INTO RelationArchitectureDataflow (architectureSubsetID, dataflowID) "
                       "VALUES (?, 990018)"),
        {kFass});
    rebuildOrganisationDataflows(kOrg);
    const QList<Flow> flows = flowsOf(kOrg);
    // 990014 joins the same two locations but is not selected, so this flow carries 990018 alone.
    const Flow copy{QStringLiteral("A90.2"),
                    QStringLiteral("Operator"),
                    QStringLiteral("OrgY"),
                    QStringLiteral("City council"),
                    {990018},
                    {}};
    EXPECT_TRUE(flows.contains(copy));
    // Nine flows in all: the copy adds its own and takes nothing from the eight others.
    EXPECT_EQ(flows.size(), expectedFlows().size() + 1);
}

} // namespace
