// A visit of the Organisation Data Flows step when the database will not take it (another program
// holding it, a full disk), when another instance has deleted the Viewpoint meanwhile, and with
// location names and identifiers that are awkward in SQL text.
#include "flowsFixture.h"

#include "data/dbError.h"
#include "otherProgram.h"
#include "viewpointWizard/wizard/rowGone.h"

#include <functional>

using namespace flowsTest;
using organisationDataflows::refreshOrganisationDataflows;

namespace {

const QString kFass = QStringLiteral("Arch09/10/2011-12:13:14-15");
constexpr qint64 kOrg = 61;

// The three dataflows form a ring, A93.1 to 93.1.1 to 93.1.2 and back to A93.1. With 93.1.1 at
// OrgX and 93.1.2 at OrgY, a visit derives three flows: Driver to Highways agency, Highways agency
// to City council, City council to Driver. The tests below count on that number.
class OrgFlowsUnderFaultsTest : public FlowsTest {
protected:
    void SetUp() override {
        FlowsTest::SetUp();
        sql(QStringLiteral("INSERT INTO ArchitectureSubset (architectureSubsetID, name, status) "
                           "VALUES (?, 'Faults', 9)"),
            {kFass});
        sql(QStringLiteral(
                "INSERT INTO OrganisationSystem (organisationSystemID, name, architectureSubsetID) "
                "VALUES (?, 'Faults organisations', ?)"),
            {kOrg, kFass});
        sql(QStringLiteral("INSERT INTO Organisation (organisationID, name, organisationSystemID) VALUES "
                           "('OrgX', 'Highways agency', ?), ('OrgY', 'City council', ?)"),
            {kOrg, kOrg});
        sql(QStringLiteral("INSERT INTO RelationOrganisationElement (elementID, organisationID) VALUES "
                           "('93.1.1', 'OrgX'), ('93.1.2', 'OrgY')"));
        sql(QStringLiteral("INSERT INTO Actor (actorID, name) VALUES ('A93.1', 'Driver')"));
        const QList<std::tuple<int, const char*, const char*>> dataflows{
            {993001, "A93.1", "93.1.1"}, {993002, "93.1.1", "93.1.2"}, {993003, "93.1.2", "A93.1"}};
        for (const auto& [id, parent, target] : dataflows) {
            sql(QStringLiteral(
                    "INSERT INTO Dataflow (dataflowID, name, parentID, targetID) VALUES (?, ?, ?, ?)"),
                {id, QStringLiteral("flow_%1").arg(id), QString::fromLatin1(parent),
                 QString::fromLatin1(target)});
            // The derivation reads dataflows through this relation, so one without a row here
            // would give no flow.
            sql(QStringLiteral("INSERT INTO RelationArchitectureDataflow (architectureSubsetID, dataflowID) "
                               "VALUES (?, ?)"),
                {kFass, id});
        }
    }
};

// One way of making the database refuse a visit. The name becomes part of the test's name, where
// GoogleTest takes only letters, digits and underscores.
struct Fault {
    const char* name;
    std::function<void(testsupport::OtherProgram&, db::Database&)> inject;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Fault.
// Without it a failing case would be printed as the bytes of the struct.
void PrintTo(const Fault& fault, std::ostream* os) {
    *os << fault.name;
}

class RefusedOrgVisit : public OrgFlowsUnderFaultsTest, public ::testing::WithParamInterface<Fault> {};

TEST_P(RefusedOrgVisit, changesNothingAndLeavesNoQueryDefinition) {
    ASSERT_EQ(refreshOrganisationDataflows(kOrg), 1);
    const QList<Flow> before = flowsOf(kOrg);
    ASSERT_EQ(before.size(), 3);
    testsupport::OtherProgram other(temp.path());
    // Comes before the fault, so that a visit that meets a lock gives up soon instead of waiting
    // out the usual time.
    testsupport::shortenBusyTimeout(*database);
    GetParam().inject(other, *database);

    EXPECT_THROW(refreshOrganisationDataflows(kOrg), db::Error);

    // A transaction left open here would swallow the statements that follow, and the checks below
    // would read its unfinished state.
    EXPECT_EQ(database->transactionDepth(), 0);
    other.release();
    database->execute(QStringLiteral("PRAGMA max_page_count = 1073741823"));
    // The stored flows are compared, not the dataflows they derive from, so the 3000 rows that the
    // FullDisk case adds make no difference here.
    EXPECT_EQ(flowsOf(kOrg), before);
    EXPECT_EQ(temporaryQueriesLeft(), QStringList());
    // The result is 2 and not 3: the refused visit used up no generation, and the database takes a
    // new visit at once.
    EXPECT_EQ(refreshOrganisationDataflows(kOrg), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, RefusedOrgVisit,
    ::testing::Values(
        Fault{"AnotherProgramWriting",
              [](testsupport::OtherProgram& other, db::Database&) { ASSERT_TRUE(other.holdWriteLock()); }},
        Fault{"AnotherProgramReading",
              [](testsupport::OtherProgram& other, db::Database&) { ASSERT_TRUE(other.holdReadLock()); }},
        Fault{"FullDisk",
              [](testsupport::OtherProgram&, db::Database& database) {
                  // Enough new links that the rebuild needs pages that the file cannot give.
                  database.execute(QStringLiteral(
                      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                      "INSERT INTO Dataflow (dataflowID, name, parentID, targetID) "
                      "SELECT 994000 + i, 'more_' || i, 'A93.1', '93.1.2' FROM n"));
                  // Takes in the rows just made, 994001 to 997000. The fixture's 993001 to 993003
                  // lie below the bound and are linked already, so they are not linked twice.
                  database.execute(
                      QStringLiteral(
                          "INSERT INTO RelationArchitectureDataflow (architectureSubsetID, dataflowID) "
                          "SELECT ?, dataflowID FROM Dataflow WHERE dataflowID > 994000"),
                      {kFass});
                  // Repacks the file so that no free pages are left inside it. Otherwise the
                  // rebuild could reuse those and succeed although the file cannot grow. It has to
                  // run after the inserts and before the disk is filled, since it needs room
                  // itself, and SQLite refuses it inside a transaction.
                  database.executeScript(QStringLiteral("VACUUM"));
                  testsupport::fillTheDisk(database);
              }}),
    [](const ::testing::TestParamInfo<Fault>& info) { return info.param.name; });

TEST_F(OrgFlowsUnderFaultsTest, aViewpointDeletedByAnotherInstanceGetsNothingWritten) {
    refreshOrganisationDataflows(kOrg);
    testsupport::OtherProgram other(temp.path());
    // The relations of the Organisational tables take the Organisations and flows with it.
    ASSERT_TRUE(other.run(
        QStringLiteral("DELETE FROM OrganisationSystem WHERE organisationSystemID = %1").arg(kOrg)));
    // Makes sure that the delete really emptied the table, so that a row found after the visit can
    // only come from the visit.
    ASSERT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM OrganisationDataflow")), 0);

    // Caught by hand rather than with EXPECT_THROW, because the message and the kind of the
    // exception are checked too.
    try {
        refreshOrganisationDataflows(kOrg);
        ADD_FAILURE() << "the visit went on";
    } catch (const rowGone& gone) {
        EXPECT_EQ(gone.description(), organisationDataflows::viewpointGoneMessage);
        EXPECT_EQ(gone.kind(), rowGone::What::Viewpoint);
    }
    // Counts the whole table without asking for a Viewpoint, so a row written under the deleted
    // identifier would show as well.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM OrganisationDataflow")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM RelationDataflowOrganisationDataflow")), 0);
    EXPECT_EQ(database->transactionDepth(), 0);
}

// Names and identifiers as the reference and the earlier steps hold them: carried as they are, an
// Actor's or Terminator's name cut to the 60 characters that a location name holds.
TEST_F(OrgFlowsUnderFaultsTest, awkwardNamesAndIdentifiersAreCarriedAsTheyAre) {
    // The cases run one after the other on the same Actor. The last name is 7 characters and 9993
    // times ß, 10000 in all, of which the first 60 are expected to be stored: "Driver " and 53
    // times ß.
    const struct {
        const char* what;
        QString name;
        QString actorID;
    } cases[] = {
        {"quotes", QStringLiteral("Driver's \"own\" car"), QStringLiteral("A93'1\"")},
        {"wildcards", QStringLiteral("100% _drivers_"), QStringLiteral("A%93_1")},
        {"accents", QStringLiteral("Fahrer, conducteur, Ōsaka"), QStringLiteral("AÉ93.1")},
        {"right to left", QStringLiteral("נהג \u202Bالسائق\u202C"), QStringLiteral("Aנ93")},
        {"ten thousand characters", QStringLiteral("Driver ") + QString(10000 - 7, u'ß'),
         QStringLiteral("A93.1; DROP TABLE Actor; --")},
    };
    QString actorID = QStringLiteral("A93.1");
    for (const auto& c : cases) {
        // The Actor and both ends of its dataflows change together. An end that kept the old
        // identifier would match no location, and its flow would be missing from the count of
        // three.
        sql(QStringLiteral("UPDATE Actor SET actorID = ?, name = ? WHERE actorID = ?"),
            {c.actorID, c.name, actorID});
        sql(QStringLiteral("UPDATE Dataflow SET parentID = ? WHERE parentID = ?"), {c.actorID, actorID});
        sql(QStringLiteral("UPDATE Dataflow SET targetID = ? WHERE targetID = ?"), {c.actorID, actorID});
        actorID = c.actorID;

        refreshOrganisationDataflows(kOrg);

        // QString counts UTF-16 units and SQLite counts characters. The two cuts agree here
        // because each character in these names takes a single unit.
        const QString stored = c.name.left(organisationDataflows::kLocationNameSize);
        // The ring has the Actor once as parent and once as target, hence one row for each of the
        // two queries. Both bind the identifier and the name as values, so the quotes and
        // wildcards are compared literally.
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM OrganisationDataflow WHERE parentLocationID = ? "
                                       "AND parentLocationName = ? AND pdName IS NOT NULL"),
                        {c.actorID, stored}),
                  1)
            << c.what;
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM OrganisationDataflow WHERE targetLocationID = ? "
                                       "AND targetLocationName = ?"),
                        {c.actorID, stored}),
                  1)
            << c.what;
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM OrganisationDataflow")), 3) << c.what;
    }
}

} // namespace
