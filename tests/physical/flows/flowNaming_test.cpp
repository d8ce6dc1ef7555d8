// The naming of the flows between locations, for both kinds that share it: the Physical Data Flows
// and the Organisation Data Flows (configured here by hand, as the Organisational code does).
#include "viewpointWizard/flows/flowNaming.h"

#include "data/Database.h"
#include "data/connection.h"
#include "data/sharedVars.h"
#include "scriptedPorts.h"
#include "tempDatabase.h"

#include <gtest/gtest.h>

#include <ostream>

using flowNaming::FlowKind;

namespace {

// Key of the one ArchitectureSubset row that SetUp adds; the Viewpoints of both kinds point to it.
const QString kFass = QStringLiteral("ArchNaming01/02/2003-04:05:06-1");
// SetUp uses this number in PhysicalSystem and in OrganisationSystem alike, so the tests need not
// ask which kind they run for.
constexpr qint64 kViewpoint = 7;
constexpr qint64 kOtherViewpoint = 8;

// The six values go by position and are all strings, so two of them swapped would still compile.
// Their order is prefix, flow table, identifier column, Viewpoint column, relation table, heading.
FlowKind organisationKind() {
    return {QStringLiteral("O"),
            QStringLiteral("OrganisationDataflow"),
            QStringLiteral("organisationDataflowID"),
            QStringLiteral("organisationSystemID"),
            QStringLiteral("RelationDataflowOrganisationDataflow"),
            QStringLiteral("This organisational data flow includes the following functional data flows:")};
}

// Holds a function and not a FlowKind, so the kind is fetched when SetUp calls it and not while
// the suite is being registered during static initialisation.
struct KindCase {
    const char* name;
    FlowKind (*kind)();
};

// Hands out the program's own Physical configuration through the by-value signature that
// KindCase::kind needs.
FlowKind physicalKind() {
    return flowNaming::physicalDataflows();
}

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be printed
// as the raw bytes of the struct.
void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.name;
}

// A copy of the sample opened as the program opens it (the upgrade adds the Organisational tables),
// with one Physical and one Organisational Viewpoint of each number.
class FlowNamingTest : public ::testing::TestWithParam<KindCase> {
protected:
    // The order matters: the connection must be open before the schema upgrade, and the upgrade
    // must have added OrganisationSystem before the loop inserts into it. A failed ASSERT here
    // makes GoogleTest skip the test body, while TearDown still runs.
    void SetUp() override {
        connection::connettiDatabase(temp.path());
        ASSERT_TRUE(sharedVars::currentDatabase);
        ASSERT_TRUE(connection::ensureOrganisationalSchema());
        database = sharedVars::currentDatabase;
        kind = GetParam().kind();
        // Goes in before the Viewpoints, whose architectureSubsetID refers to it.
        database->execute(
            QStringLiteral("INSERT INTO ArchitectureSubset (architectureSubsetID, name, status) "
                           "VALUES (?, 'Naming', 9)"),
            {kFass});
        // Each number gets a row in both tables whatever the kind, so a flow of either kind has a
        // Viewpoint to belong to.
        for (const qint64 id : {kViewpoint, kOtherViewpoint}) {
            database->execute(QStringLiteral("INSERT INTO PhysicalSystem (physicalSystemID, name, status, "
                                             "architectureSubsetID) VALUES (?, ?, 5, ?)"),
                              {id, QStringLiteral("Physical %1").arg(id), kFass});
            database->execute(QStringLiteral("INSERT INTO OrganisationSystem (organisationSystemID, name, "
                                             "architectureSubsetID) VALUES (?, ?, ?)"),
                              {id, QStringLiteral("Organisational %1").arg(id), kFass});
        }
    }

    void TearDown() override { connection::closeDatabase(); }

    // Adds one flow and returns its identifier. An invalid QVariant is stored as NULL, which is
    // how a test leaves out a location name or pdName. The location identifiers are the same 'p'
    // and 't' in each row, so only the names can make the ends count as equal. Table and column
    // names are joined into the text because SQL placeholders stand for values only.
    qint64 addFlow(const QVariant& parentName, const QVariant& targetName,
                   const QVariant& pdName = QVariant(), qint64 viewpoint = kViewpoint) {
        database->execute(QStringLiteral("INSERT INTO ") + kind.table +
                              QStringLiteral(" (parentLocationID, parentLocationName, targetLocationID, "
                                             "targetLocationName, pdName, ") +
                              kind.viewpointColumn + QStringLiteral(") VALUES ('p', ?, 't', ?, ?, ?)"),
                          {parentName, targetName, pdName, viewpoint});
        return database->lastInsertRowId();
    }

    // Many flows of differently named ends at once.
    void addFlows(int count) {
        // The recursive query counts from 1 to the bound limit, so a count of 3 adds flows from
        // "From 1", "From 2" and "From 3" to "To", with pdName left NULL. The first placeholder is
        // the limit and the second the Viewpoint, in the order of the text. The row for 1 comes
        // before the limit is tested, so a count of 0 would still add one flow.
        database->execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                         "WHERE i < ?) INSERT INTO ") +
                              kind.table +
                              QStringLiteral(" (parentLocationID, parentLocationName, targetLocationID, "
                                             "targetLocationName, ") +
                              kind.viewpointColumn +
                              QStringLiteral(") SELECT 'p', 'From ' || i, 't', 'To', ? FROM n"),
                          {count, kViewpoint});
    }

    // Returns the QVariant itself, so that a test can tell a NULL name from an empty one.
    QVariant nameOf(qint64 id) {
        return database->scalar(QStringLiteral("SELECT pdName FROM ") + kind.table +
                                    QStringLiteral(" WHERE ") + kind.idColumn + QStringLiteral(" = ?"),
                                {id});
    }

    // The name of the flow at a place (1 upwards) in identifier order.
    QString nameAt(int place) {
        // Place 37 becomes OFFSET 36. Flows are not filtered by Viewpoint, so this suits tests
        // whose flows all belong to one.
        return database
            ->scalar(QStringLiteral("SELECT pdName FROM ") + kind.table + QStringLiteral(" ORDER BY ") +
                         kind.idColumn + QStringLiteral(" LIMIT 1 OFFSET ?"),
                     {place - 1})
            .toString();
    }

    testsupport::PortsFixture ports;
    testsupport::TempDatabase temp;
    // Declared after temp and so destroyed before it: this handle on the database goes before the
    // temporary file does.
    std::shared_ptr<db::Database> database;
    FlowKind kind;
};

// "P07012" gives "07" and so 7, with either prefix letter. Just two characters are read, so
// "O100001" gives 10 and not 100. A name too short for both, or with a non-digit in either place,
// gives -1.
TEST(FlowNaming, theGenerationOfANameIsItsSecondAndThirdCharacters) {
    const struct {
        const char* name;
        int generation;
    } cases[] = {{"P07012", 7}, {"O01001", 1}, {"P99001", 99}, {"O100001", 10}, {"P12037", 12},
                 {"", -1},      {"P", -1},     {"P0", -1},     {"PX1001", -1},  {"P1a001", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(flowNaming::generationOfName(QString::fromLatin1(c.name)), c.generation) << c.name;
}

TEST_P(FlowNamingTest, namesEveryUnnamedFlowOfDifferentEndsInIdentifierOrderAndNoOther) {
    const qint64 first = addFlow(QStringLiteral("Centre"), QStringLiteral("Roadside"));
    const qint64 sameNames = addFlow(QStringLiteral("Centre"), QStringLiteral("centre"));
    const qint64 nullName = addFlow(QVariant(), QStringLiteral("Roadside"));
    // A pdName of nothing but spaces counts as unnamed and is replaced.
    const qint64 blankName =
        addFlow(QStringLiteral("Roadside"), QStringLiteral("Centre"), QStringLiteral("  "));
    // Already named, though not with the prefix of either kind: it must keep its name and use up
    // no number.
    const qint64 named =
        addFlow(QStringLiteral("Roadside"), QStringLiteral("Depot"), QStringLiteral("X05003"));
    const qint64 other =
        addFlow(QStringLiteral("Centre"), QStringLiteral("Depot"), QVariant(), kOtherViewpoint);
    const qint64 last = addFlow(QStringLiteral("Depot"), QStringLiteral("Centre"));

    // Three are named: first, blankName and last. The sequence counts named flows, not rows passed
    // over, so last gets 003 although four other flows lie between it and first.
    EXPECT_EQ(flowNaming::nameDataflows(kind, kViewpoint, 4), 3);

    const QString p = kind.prefix;
    EXPECT_EQ(nameOf(first).toString(), p + QStringLiteral("04001"));
    EXPECT_EQ(nameOf(blankName).toString(), p + QStringLiteral("04002"));
    EXPECT_EQ(nameOf(last).toString(), p + QStringLiteral("04003"));
    // Equal names (as the engine compares them) and a missing name are never named.
    EXPECT_TRUE(nameOf(sameNames).isNull());
    EXPECT_TRUE(nameOf(nullName).isNull());
    EXPECT_EQ(nameOf(named).toString(), QStringLiteral("X05003"));
    EXPECT_TRUE(nameOf(other).isNull());
}

// The widths are minimums: generation 1 with sequence 1000 gives "01" and "1000", and generation
// 100 with sequence 1 gives "100" and "001".
TEST_P(FlowNamingTest, writesTheGenerationInTwoDigitsAndTheSequenceInThreeWithoutCutting) {
    addFlows(1000);
    flowNaming::nameDataflows(kind, kViewpoint, 1);
    const QString p = kind.prefix;
    EXPECT_EQ(nameAt(1), p + QStringLiteral("01001"));
    EXPECT_EQ(nameAt(37), p + QStringLiteral("01037"));
    EXPECT_EQ(nameAt(999), p + QStringLiteral("01999"));
    EXPECT_EQ(nameAt(1000), p + QStringLiteral("011000"));

    // Only unnamed flows are named, so the names must be cleared before each further generation or
    // the call would change nothing.
    database->execute(QStringLiteral("UPDATE ") + kind.table + QStringLiteral(" SET pdName = NULL"));
    flowNaming::nameDataflows(kind, kViewpoint, 12);
    EXPECT_EQ(nameAt(37), p + QStringLiteral("12037"));
    database->execute(QStringLiteral("UPDATE ") + kind.table + QStringLiteral(" SET pdName = NULL"));
    flowNaming::nameDataflows(kind, kViewpoint, 100);
    EXPECT_EQ(nameAt(1), p + QStringLiteral("100001"));
    database->execute(QStringLiteral("UPDATE ") + kind.table + QStringLiteral(" SET pdName = NULL"));
    flowNaming::nameDataflows(kind, kViewpoint, 3);
    EXPECT_EQ(nameAt(1000), p + QStringLiteral("031000"));
}

TEST_P(FlowNamingTest, theGenerationIsReadFromTheHighestNameOfTheViewpoint) {
    // No flow at all, and only unnamed flows: generation 1 comes next.
    EXPECT_EQ(flowNaming::getPreviousGeneration(kind, kViewpoint), 0);
    addFlow(QStringLiteral("Centre"), QStringLiteral("Centre"));
    EXPECT_EQ(flowNaming::nextGeneration(kind, kViewpoint), 1);
    // The first row the engine gives is the unnamed one; the names behind it still count.
    addFlow(QStringLiteral("Centre"), QStringLiteral("Depot"), kind.prefix + QStringLiteral("07001"));
    addFlow(QStringLiteral("Depot"), QStringLiteral("Centre"), kind.prefix + QStringLiteral("07002"));
    // Has letters where the generation is read, so generationOfName gives -1 for it; it must not
    // hide the 7 of the real names.
    addFlow(QStringLiteral("Depot"), QStringLiteral("Yard"), QStringLiteral("odd name"));
    addFlow(QStringLiteral("Yard"), QStringLiteral("Depot"), kind.prefix + QStringLiteral("42001"),
            kOtherViewpoint);
    // The 42 belongs to the other Viewpoint and must not count here, just as this one's 7 must not
    // count there, where 43 comes next.
    EXPECT_EQ(flowNaming::getPreviousGeneration(kind, kViewpoint), 7);
    EXPECT_EQ(flowNaming::nextGeneration(kind, kViewpoint), 8);
    EXPECT_EQ(flowNaming::nextGeneration(kind, kOtherViewpoint), 43);
}

// The names of generation 100 begin with the prefix and "100", of which generationOfName reads
// "10". The previous generation is therefore 10, and the next is 11.
TEST_P(FlowNamingTest, afterGeneration100ComesGeneration11) {
    addFlows(2);
    flowNaming::nameDataflows(kind, kViewpoint, flowNaming::nextGeneration(kind, kViewpoint));
    EXPECT_EQ(nameAt(2), kind.prefix + QStringLiteral("01002"));
    database->execute(QStringLiteral("UPDATE ") + kind.table + QStringLiteral(" SET pdName = NULL"));
    flowNaming::nameDataflows(kind, kViewpoint, 100);
    EXPECT_EQ(flowNaming::getPreviousGeneration(kind, kViewpoint), 10);
    EXPECT_EQ(flowNaming::nextGeneration(kind, kViewpoint), 11);
}

TEST_P(FlowNamingTest, theShownFlowsAreThoseOfDifferentEndsByNameAsText) {
    addFlows(1001);
    // Stored but never named, so 1002 flows in the table give 1001 shown ones.
    const qint64 sameNames = addFlow(QStringLiteral("Centre"), QStringLiteral("Centre"));
    flowNaming::nameDataflows(kind, kViewpoint, 1);
    const QList<flowNaming::NamedFlow> flows = flowNaming::namedFlows(kind, kViewpoint);
    ASSERT_EQ(flows.size(), 1001);
    for (const flowNaming::NamedFlow& flow : flows)
        EXPECT_NE(flow.id, sameNames);
    const QString p = kind.prefix;
    EXPECT_EQ(flows.at(0).pdName, p + QStringLiteral("01001"));
    EXPECT_EQ(flows.at(0).parent, QStringLiteral("From 1"));
    EXPECT_EQ(flows.at(0).target, QStringLiteral("To"));
    // As text, the 1000th flow's name comes right after the 100th's.
    EXPECT_EQ(flows.at(99).pdName, p + QStringLiteral("01100"));
    // "01100" is the beginning of "011000" and so sorts before it; "011001" sorts before "01101"
    // because their fifth digits are 0 and 1.
    EXPECT_EQ(flows.at(100).pdName, p + QStringLiteral("011000"));
    EXPECT_EQ(flows.at(101).pdName, p + QStringLiteral("011001"));
    EXPECT_EQ(flows.at(102).pdName, p + QStringLiteral("01101"));
}

TEST_P(FlowNamingTest, theDescriptionListsTheDataFlowsThatAFlowCarries) {
    const qint64 carrying = addFlow(QStringLiteral("Centre"), QStringLiteral("Roadside"));
    const qint64 empty = addFlow(QStringLiteral("Roadside"), QStringLiteral("Centre"));
    database->execute(QStringLiteral("INSERT INTO Dataflow (dataflowID, name) VALUES (99901, 'signal_plan'), "
                                     "(99902, NULL), (99903, 'queue_length')"));
    // Linked out of order on purpose: the names below are expected by dataflow identifier, 99901
    // to 99903, and not in the order of these inserts.
    for (const int dataflow : {99903, 99901, 99902})
        database->execute(QStringLiteral("INSERT INTO ") + kind.relationTable +
                              QStringLiteral(" (dataflowID, ") + kind.idColumn +
                              QStringLiteral(") VALUES (?, ?)"),
                          {dataflow, carrying});

    const QStringList names = flowNaming::carriedDataflowNames(kind, carrying);
    EXPECT_EQ(names, (QStringList{QStringLiteral("signal_plan"), QString(), QStringLiteral("queue_length")}));
    // Each name is followed by a line break, and the dataflow with a NULL name keeps its place as
    // a blank line. A flow that carries nothing gives the heading and its line break alone.
    EXPECT_EQ(flowNaming::carriedDataflowsText(kind, names),
              kind.descriptionHeading + QStringLiteral("\nsignal_plan\n\nqueue_length\n"));
    EXPECT_EQ(flowNaming::carriedDataflowsText(kind, flowNaming::carriedDataflowNames(kind, empty)),
              kind.descriptionHeading + u'\n');
}

// Runs each TEST_P above once for each kind. The names become part of the test names, so they must
// be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Kinds, FlowNamingTest,
                         ::testing::Values(KindCase{"Physical", &physicalKind},
                                           KindCase{"Organisational", &organisationKind}),
                         [](const ::testing::TestParamInfo<KindCase>& info) { return info.param.name; });

// The tests above take their expected prefix and heading from the kind itself, so a wrong value
// there would pass them; here the values are written out.
TEST(FlowNaming, thePhysicalKindNamesWithPInItsOwnTables) {
    const FlowKind& kind = flowNaming::physicalDataflows();
    EXPECT_EQ(kind.prefix, QStringLiteral("P"));
    EXPECT_EQ(kind.table, QStringLiteral("PhysicalDataflow"));
    EXPECT_EQ(kind.idColumn, QStringLiteral("physicalDataflowID"));
    EXPECT_EQ(kind.viewpointColumn, QStringLiteral("physicalSystemID"));
    EXPECT_EQ(kind.relationTable, QStringLiteral("RelationDataflowPhysicalDataflow"));
    EXPECT_EQ(kind.descriptionHeading,
              QStringLiteral("This physical data flow includes the following functional data flows:"));
}

} // namespace
