/*
 * Runs the name, ID, description, delete and copy functions of lookups against a temporary SQLite
 * database and checks both what they return and which rows are left. The functions take no
 * database argument: they reach it through sharedVars::currentDatabase, so the fixture opens a
 * database there before it seeds rows, and the tests read the same one back. Dialogs go to
 * scripted ports, where a test sets the answer first and then inspects the recorded calls. The
 * last part runs the same list of copies twice, each time in a fresh database, once with a
 * row-by-row reference and once with copyRelationRows, and compares results, error texts, rows and
 * row order.
 */
#include "data/connection.h"
#include "data/lookups.h"
#include "data/sharedVars.h"
#include "scriptedPorts.h"
#include "sharedVarsGuard.h"
#include "tempDatabase.h"

#include <gtest/gtest.h>

#include <functional>

using namespace lookups;

namespace {

// The sample architecture with the Organisational tables and a few Viewpoints whose names hold the
// engine's wildcard characters and quotes.
class LookupsTest : public ::testing::Test {
protected:
    // Makes sure of the Organisational tables first, because the scripts below delete from and
    // insert into them. A fatal failure here makes GoogleTest skip the test body, so no test runs
    // on half a schema.
    void SetUp() override {
        ASSERT_TRUE(connection::ensureOrganisationalSchema());
        // Only the Viewpoints written here, whatever the sample holds.
        db().executeScript(QStringLiteral(
            "DELETE FROM ArchitectureSubset; DELETE FROM PhysicalSystem; DELETE FROM SubSystem; DELETE FROM "
            "Module;"
            "DELETE FROM RelationModuleElement; DELETE FROM RelationSubsystemElement; DELETE FROM "
            "PhysicalDataflow;"
            "DELETE FROM RelationDataflowPhysicalDataflow; DELETE FROM OrganisationSystem; DELETE FROM "
            "Organisation;"
            "DELETE FROM RelationOrganisationElement; DELETE FROM OrganisationDataflow;"
            "DELETE FROM RelationDataflowOrganisationDataflow;"
            "DELETE FROM RelationArchitectureFunction; DELETE FROM RelationArchitectureDataflow;"
            "DELETE FROM RelationArchitectureActor;"));
        // The names come in pairs that differ in one character: 'Ring_Road' and 'RingXRoad',
        // 'Phys_Two' and 'PhysXTwo', 'Org_A' and 'OrgXA', 'test_flow' and 'testXflow'. In a LIKE
        // pattern the underscore stands for one character of any kind, so a lookup that used LIKE
        // would find both of a pair. A2 is the one Viewpoint here with status 7, and A5 has no
        // description. Function, Datastore and Dataflow are not emptied in SetUp, so the IDs added
        // to them must not occur in the sample.
        db().executeScript(QStringLiteral(
            "INSERT INTO ArchitectureSubset (architectureSubsetID, name, description, status) VALUES"
            " ('A1', 'Urban Corridor', 'Along the ring road', 9),"
            " ('A2', 'City''s view', 'Seen from the centre', 7),"
            " ('A3', 'Ring_Road', 'The inner ring', 9),"
            " ('A4', 'RingXRoad', 'Not the inner ring', 9),"
            " ('A5', '50% Plan', NULL, 9);"
            "INSERT INTO PhysicalSystem (physicalSystemID, name, description, status, architectureSubsetID) "
            "VALUES"
            " (1, 'Depot systems', 'Buses and depots', 4, 'A1'),"
            " (2, 'Phys_Two', 'Second', 1, 'A2'),"
            " (3, 'PhysXTwo', 'Not the second', 1, 'A1');"
            "INSERT INTO OrganisationSystem (organisationSystemID, name, description, architectureSubsetID) "
            "VALUES"
            " (1, 'Operators', 'Who runs what', 'A1'),"
            " (2, 'Org_A', 'Ring owners', 'A3'),"
            " (3, 'OrgXA', 'Not the ring owners', 'A4');"
            "INSERT INTO Function (functionID, name, description) VALUES"
            " ('99.9.1', 'Count vehicles', 'Counts what passes'), ('99.9.2', 'Blank', NULL),"
            " ('99''9', 'Quoted', 'With a quote');"
            "INSERT INTO Datastore (datastoreID, name, description) VALUES ('D99.9', 'Counts store', 'Kept "
            "counts');"
            "INSERT INTO Dataflow (name, parentID, parentType, targetID, targetType) VALUES"
            " ('test_flow', '99.9.1', 'F', 'D99.9', 'D'), ('testXflow', '99.9.1', 'F', 'D99.9', 'D');"));
        // The insert leaves dataflowID to the database, so the number is read back here instead of
        // being written into the expectations.
        testFlowID = db().scalar(QStringLiteral("SELECT dataflowID FROM Dataflow WHERE name = 'test_flow'"))
                         .toString();
    }

    // Gives the connection that the lookups use themselves, so rows written by a test are seen by
    // the function under test, and the other way round.
    db::Database& db() { return *sharedVars::currentDatabase; }
    // Reads the first column of the first row, so the SQL is expected to be a single COUNT(*).
    int count(const QString& sql) { return db().scalar(sql).toInt(); }

    // Holds the scripted dialogs. A test sets an answer on ports.messages before the call that
    // asks, and afterwards finds text, buttons, icon and title in calls.
    testsupport::PortsFixture ports;
    // Must stand before sharedState, whose initialiser calls temp.open(). Members are destroyed in
    // reverse order, so the guard also goes before the database it was given.
    testsupport::TempDatabase temp;
    testsupport::SharedVarsGuard sharedState{temp.open()};
    QString testFlowID;
};

} // namespace

// The four lookups share the same rules: blanks around the name are dropped, case is ignored, and
// % and _ are ordinary characters. "Ring_Roa_" shows the last rule: as a pattern it would match
// both A3 and A4, as plain text it matches no row.
TEST_F(LookupsTest, IdentifiersByNameMatchTheTrimmedNameExactly) {
    using LookUp = std::function<QString(const QString&)>;
    // std::function lets lookups for different tables stand in one list. The name is kept as const
    // char* so that it can be streamed straight into the failure message.
    struct Case {
        LookUp lookUp;
        const char* name;
        QString expected;
    };
    // An expected QString() means that nothing was found. Qt treats a null and an empty QString as
    // equal, so these rows do not tell the two apart.
    const Case cases[] = {
        {getArchitectureSubsetIDByName, "Urban Corridor", QStringLiteral("A1")},
        {getArchitectureSubsetIDByName, "  Urban Corridor ", QStringLiteral("A1")},
        {getArchitectureSubsetIDByName, "urban corridor", QStringLiteral("A1")}, // text without case
        {getArchitectureSubsetIDByName, "City's view", QStringLiteral("A2")},
        {getArchitectureSubsetIDByName, "Ring_Road", QStringLiteral("A3")},
        {getArchitectureSubsetIDByName, "Ring%", QString()},
        {getArchitectureSubsetIDByName, "RingXRoad", QStringLiteral("A4")},
        {getArchitectureSubsetIDByName, "Ring_Roa_", QString()},
        {getArchitectureSubsetIDByName, "50% Plan", QStringLiteral("A5")},
        {getArchitectureSubsetIDByName, "No such", QString()},
        {getPhysicalSystemIDByName, " Depot systems", QStringLiteral("1")},
        {getPhysicalSystemIDByName, "Phys_Two", QStringLiteral("2")},
        {getPhysicalSystemIDByName, "Phys%", QString()},
        {getOrganisationSystemIDByName, "Org_A", QStringLiteral("2")},
        {getOrganisationSystemIDByName, "Operators ", QStringLiteral("1")},
        {getOrganisationSystemIDByName, "Org%", QString()},
        {getDataflowIDByName, "test_flow", testFlowID},
        {getDataflowIDByName, "test%", QString()},
    };
    // The names are turned into QString here and not in the table. The failure message adds the
    // name, because the line number alone would be the same for all cases.
    for (const Case& c : cases)
        EXPECT_EQ(c.lookUp(QString::fromUtf8(c.name)), c.expected) << c.name;
}

// Nothing in the insert below prevents two Physical Viewpoints with the same name. With the IDs 1
// and 7 both called 'Depot systems', the lookup must settle on 1 and neither fail nor return 7.
TEST_F(LookupsTest, ANameSharedByTwoRowsGivesTheFirstRow) {
    db().execute(
        QStringLiteral("INSERT INTO PhysicalSystem (physicalSystemID, name) VALUES (7, 'Depot systems')"));
    EXPECT_EQ(getPhysicalSystemIDByName(QStringLiteral("Depot systems")), QStringLiteral("1"));
}

TEST_F(LookupsTest, NamesByIdentifier) {
    EXPECT_EQ(getPhysicalSystemNameByID(QStringLiteral("2")), QStringLiteral("Phys_Two"));
    // Four inputs that lead to no row: empty, not a number, a number without a row (the IDs are 1
    // to 3), and text that begins with a valid number. The last must not be read as 1, which would
    // give 'Depot systems'.
    for (const char* id : {"", "abc", "9", "1 OR 1=1"})
        EXPECT_EQ(getPhysicalSystemNameByID(QString::fromLatin1(id)), QString()) << id;
    EXPECT_EQ(getArchitectureSubsetNameByID(QStringLiteral("A2")), QStringLiteral("City's view"));
    // The quotes belong to the ID looked for. If the text were pasted into the SQL, the condition
    // would hold for all rows and some name would come back instead of the empty text.
    EXPECT_EQ(getArchitectureSubsetNameByID(QStringLiteral("A2' OR '1'='1")), QString());
}

// Follows the link from a Physical or Organisational row to its ArchitectureSubset. Physical 3
// points to A1, hence 'Urban Corridor'; Organisational 3 points to A4, hence 'RingXRoad'.
TEST_F(LookupsTest, BaseViewpointOfAPhysicalOrOrganisationalViewpoint) {
    EXPECT_EQ(getArchitectureSubsetIDOfPhysicalSystem(2), QStringLiteral("A2"));
    EXPECT_EQ(getArchitectureSubsetNameOfPhysicalSystem(3), QStringLiteral("Urban Corridor"));
    EXPECT_EQ(getArchitectureSubsetIDOfOrganisationSystem(2), QStringLiteral("A3"));
    EXPECT_EQ(getArchitectureSubsetNameOfOrganisationSystem(3), QStringLiteral("RingXRoad"));

    // Below 0: the current Viewpoint of that kind; none current (-1) gives the empty text.
    sharedVars::currentPassOid = 2;
    // The two current numbers differ on purpose: Physical 2 leads to A2 and Organisational 1 leads
    // to A1, so a function that read the wrong one of the two would give the other Viewpoint.
    sharedVars::currentOrgOid = 1;
    EXPECT_EQ(getArchitectureSubsetIDOfPhysicalSystem(-1), QStringLiteral("A2"));
    EXPECT_EQ(getArchitectureSubsetNameOfPhysicalSystem(-1), QStringLiteral("City's view"));
    EXPECT_EQ(getArchitectureSubsetIDOfOrganisationSystem(-1), QStringLiteral("A1"));
    EXPECT_EQ(getArchitectureSubsetNameOfOrganisationSystem(-1), QStringLiteral("Urban Corridor"));
    // Puts both back to -1, so that the same calls with -1 now have no current Viewpoint to fall
    // back on.
    sharedVars::currentPassOid = -1;
    sharedVars::currentOrgOid = -1;
    EXPECT_EQ(getArchitectureSubsetIDOfPhysicalSystem(-1), QString());
    EXPECT_EQ(getArchitectureSubsetNameOfPhysicalSystem(-1), QString());
    EXPECT_EQ(getArchitectureSubsetIDOfOrganisationSystem(-1), QString());
    EXPECT_EQ(getArchitectureSubsetNameOfOrganisationSystem(-1), QString());
}

TEST_F(LookupsTest, NamesAndDescriptionsOfReferenceElements) {
    EXPECT_EQ(getFunctionName(QStringLiteral("99.9.1")), QStringLiteral("Count vehicles"));
    EXPECT_EQ(getFunctionDescription(QStringLiteral("99.9.1")), QStringLiteral("Counts what passes"));
    // The row exists but its description is NULL. It reads as the empty text, just as an unknown
    // ID does.
    EXPECT_EQ(getFunctionDescription(QStringLiteral("99.9.2")), QString());
    EXPECT_EQ(getFunctionName(QStringLiteral("99'9")), QStringLiteral("Quoted"));
    EXPECT_EQ(getFunctionName(QStringLiteral("no such")), QString());
    // IDs are compared without case as well: 'd99.9' finds the row stored as 'D99.9'.
    EXPECT_EQ(getDatastoreName(QStringLiteral("d99.9")), QStringLiteral("Counts store"));
    EXPECT_EQ(getDatastoreDescription(QStringLiteral("D99.9")), QStringLiteral("Kept counts"));
    // One digit more than the stored ID 'D99.9'. A match on the beginning of the ID would be wrong
    // here.
    EXPECT_EQ(getDatastoreDescription(QStringLiteral("D99.99")), QString());
}

// lookUpArchitectureSubsetID differs from getArchitectureSubsetIDByName in one point: it does not
// trim, so a leading blank already means not found.
TEST_F(LookupsTest, LookUpsOfTheExportWindow) {
    EXPECT_EQ(lookUpArchitectureSubsetID(QStringLiteral("City's view")), QStringLiteral("A2"));
    EXPECT_EQ(lookUpArchitectureSubsetID(QStringLiteral(" City's view")), QString()); // taken as given
    // A1 has the Physical Viewpoints 1 and 3, and the first is 1. A Viewpoint without any gives 0,
    // which callers can tell apart because the IDs in this data start at 1.
    EXPECT_EQ(getFirstPhysicalSystemID(QStringLiteral("A1")), 1);
    EXPECT_EQ(getFirstPhysicalSystemID(QStringLiteral("A3")), 0);
}

TEST_F(LookupsTest, DescriptionsForATextBox) {
    EXPECT_EQ(descriptionBySQL(QString()), QString());
    // The query has to name its result column descr, since that is the column read. The parameter
    // list fills the ? in order.
    EXPECT_EQ(descriptionBySQL(QStringLiteral("SELECT name || ' - ' || description AS descr FROM Function"
                                              " WHERE functionID = ?"),
                               {QStringLiteral("99.9.1")}),
              QStringLiteral("Count vehicles - Counts what passes"));
    EXPECT_EQ(
        descriptionBySQL(QStringLiteral("SELECT description AS descr FROM Function WHERE functionID = ?"),
                         {QStringLiteral("none")}),
        QString());
    // A failure after the opening (no column descr) leaves the box empty; a failing opening reaches the
    // caller.
    EXPECT_EQ(descriptionBySQL(QStringLiteral("SELECT name FROM Function")), QString());
    // Here the statement cannot even be prepared, because the table does not exist. Compare the
    // line above, where the query opens and only the column is absent: that failure is swallowed,
    // this one is not.
    EXPECT_THROW(descriptionBySQL(QStringLiteral("SELECT descr FROM NoSuchTable")), db::Error);

    using Describe = std::function<QString(const QString&)>;
    // Expected texts are plain strings, with "" for both a name without a row and a row whose
    // description is NULL. '50% Plan' is the second kind: it exists but has no description.
    struct Case {
        Describe describe;
        const char* name;
        const char* expected;
    };
    const Case cases[] = {
        {architectureSubsetDescription, " Urban Corridor ", "Along the ring road"},
        {architectureSubsetDescription, "City's view", "Seen from the centre"},
        {architectureSubsetDescription, "Ring_Road", "The inner ring"},
        {architectureSubsetDescription, "Ring%", ""},
        {architectureSubsetDescription, "50% Plan", ""},
        {physicalSystemDescription, "Phys_Two", "Second"},
        {physicalSystemDescription, "Phys%", ""},
        {organisationSystemDescription, "Org_A", "Ring owners"},
        {organisationSystemDescription, "Org_", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.describe(QString::fromUtf8(c.name)), QString::fromUtf8(c.expected)) << c.name;
}

// The three existence tests compare as the ID lookups do, without case and without wildcards. A
// name with an apostrophe is passed as the user would type it: "City''s view", with the apostrophe
// doubled as in SQL, is a different name and does not exist.
TEST_F(LookupsTest, NameTests) {
    using Test = std::function<bool(const QString&)>;
    struct Case {
        Test test;
        const char* name;
        bool expected;
    };
    const Case cases[] = {
        {ArchitectureSubsetAlreadyExists, "City's view", true},
        {ArchitectureSubsetAlreadyExists, "CITY'S VIEW", true},
        {ArchitectureSubsetAlreadyExists, "City''s view", false},
        {ArchitectureSubsetAlreadyExists, "Ring%", false},
        {ArchitectureSubsetAlreadyExists, "Ring_Roa_", false},
        {PhysicalSystemAlreadyExists, "Phys_Two", true},
        {PhysicalSystemAlreadyExists, "Phys_Tw_", false},
        {OrganisationSystemAlreadyExists, "Operators", true},
        {OrganisationSystemAlreadyExists, "Org%", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.test(QString::fromUtf8(c.name)), c.expected) << c.name;
}

// Both conditions are needed: status 9 and at least one PhysicalSystem row. A1 has both, A2 has a
// Physical Viewpoint but status 7, and A3 and A5 have status 9 but no Physical Viewpoint.
TEST_F(LookupsTest, OnlyACompleteViewpointWithAPhysicalViewpointCounts) {
    EXPECT_TRUE(ArchitectureSubsetHasPhysicalSystem(QStringLiteral("A1")));
    EXPECT_FALSE(ArchitectureSubsetHasPhysicalSystem(QStringLiteral("A2"))); // status 7
    EXPECT_FALSE(ArchitectureSubsetHasPhysicalSystem(QStringLiteral("A3"))); // only an Organisational one
    EXPECT_FALSE(ArchitectureSubsetHasPhysicalSystem(QStringLiteral("A5")));
}

// The limit is passed by reference and counts down, so a caller can spread one allowance over
// several calls.
TEST_F(LookupsTest, DeleteRowsBySQLWithItsLimit) {
    db().executeScript(QStringLiteral("INSERT INTO RelationArchitectureFunction VALUES ('A4', 'f1'), ('A4', "
                                      "'f2'), ('A4', 'f3'), ('A1', 'f1');"));
    const QString sql =
        QStringLiteral("SELECT * FROM RelationArchitectureFunction WHERE architectureSubsetID = ?");
    // A selection without rows returns 0 and uses up nothing of the limit.
    int maxRows = 9999;
    EXPECT_EQ(deleteRowsBySQL(sql, maxRows, {QStringLiteral("A3")}), 0);
    EXPECT_EQ(maxRows, 9999);
    // A4 has three rows but the limit is 2, so two go and the limit ends at 0. Of the four rows
    // inserted, one of A4 and the one of A1 remain, which gives the 2 counted below.
    maxRows = 2;
    EXPECT_EQ(deleteRowsBySQL(sql, maxRows, {QStringLiteral("A4")}), 2);
    EXPECT_EQ(maxRows, 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM RelationArchitectureFunction")), 2);
}

// A row that the database refuses to delete does not stop the loop and does not reach the caller
// as an error. The trigger's ABORT takes back only the one DELETE it fires in, so the rows before
// and after 'f2' still go.
TEST_F(LookupsTest, DeleteRowsBySQLSkipsARowThatWillNotGo) {
    db().executeScript(QStringLiteral(
        "INSERT INTO RelationArchitectureFunction VALUES ('A4', 'f1'), ('A4', 'f2'), ('A4', 'f3');"
        "CREATE TRIGGER keepF2 BEFORE DELETE ON RelationArchitectureFunction WHEN OLD.functionID = 'f2'"
        " BEGIN SELECT RAISE(ABORT, 'kept'); END;"));
    int maxRows = 9999;
    EXPECT_EQ(deleteRowsBySQL(QStringLiteral("SELECT * FROM RelationArchitectureFunction"), maxRows), 2);
    // The limit counts rows tried, the return value counts rows gone: three rows were visited, so
    // 9999 - 3 = 9996, but just two were deleted.
    EXPECT_EQ(maxRows, 9996);
    // A single row is left, so scalar can name it without a WHERE.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT functionID FROM RelationArchitectureFunction")).toString(),
              QStringLiteral("f2"));
}

// The new ID holds an apostrophe (New'1, doubled in the SQL texts), so the copy works only if the
// IDs are handled as values and not pasted between quotes.
TEST_F(LookupsTest, CopyRelationRowsCopiesTheWholeSelection) {
    db().executeScript(QStringLiteral(
        "INSERT INTO ArchitectureSubset (architectureSubsetID, name) VALUES ('New''1', 'Copy');"
        "INSERT INTO RelationArchitectureFunction VALUES ('A1', '1.1'), ('A1', '1.2');"
        "INSERT INTO RelationArchitectureDataflow VALUES ('A1', 5), ('A1', 17);"));
    // The arguments are the table, the source ID, the new ID, the column of the Viewpoint and the
    // column of the element. The result is the number of elements copied.
    EXPECT_EQ(copyRelationRows(QStringLiteral("RelationArchitectureFunction"), QStringLiteral("A1"),
                               QStringLiteral("New'1"), QStringLiteral("architectureSubsetID"),
                               QStringLiteral("functionID")),
              2);
    EXPECT_EQ(copyRelationRows(QStringLiteral("RelationArchitectureDataflow"), QStringLiteral("A1"),
                               QStringLiteral("New'1"), QStringLiteral("architectureSubsetID"),
                               QStringLiteral("dataflowID")),
              2);
    // The source has no rows in this table. That is no error: the result is 0 and, as the last
    // count shows, nothing is written.
    EXPECT_EQ(copyRelationRows(QStringLiteral("RelationArchitectureActor"), QStringLiteral("A1"),
                               QStringLiteral("New'1"), QStringLiteral("architectureSubsetID"),
                               QStringLiteral("actorID")),
              0);
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM RelationArchitectureFunction WHERE architectureSubsetID ="
                             " 'New''1' AND functionID IN ('1.1', '1.2')")),
        2);
    // Data Flow numbers stay numbers, so that the joins on dataflowID still find them.
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM RelationArchitectureDataflow WHERE architectureSubsetID ="
                             " 'New''1' AND typeof(dataflowID) = 'integer' AND dataflowID IN (5, 17)")),
        2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM RelationArchitectureActor")), 0);
}

// A2 already holds '1.2', the second of the three elements to copy from A1. The refusal must undo
// the whole copy: if '1.1' stayed, A2 would have two rows instead of its own one.
TEST_F(LookupsTest, CopyRelationRowsCopiesNothingWhenARowIsRefused) {
    db().executeScript(QStringLiteral("INSERT INTO RelationArchitectureFunction VALUES ('A1', '1.1'), ('A1', "
                                      "'1.2'), ('A1', '1.3'), ('A2', '1.2');"));
    EXPECT_THROW(copyRelationRows(QStringLiteral("RelationArchitectureFunction"), QStringLiteral("A1"),
                                  QStringLiteral("A2"), QStringLiteral("architectureSubsetID"),
                                  QStringLiteral("functionID")),
                 db::Error);
    EXPECT_EQ(count(QStringLiteral(
                  "SELECT COUNT(*) FROM RelationArchitectureFunction WHERE architectureSubsetID = 'A2'")),
              1);
    // A depth of 0 shows that the failed copy closed its transaction. One left open would swallow
    // later writes on the same connection until someone ended it.
    EXPECT_EQ(db().transactionDepth(), 0);
}

namespace {

// Two Physical Viewpoints with Sub-systems, Modules, allocations and physical data flows each.
void addPhysicalRows(db::Database& database) {
    // Viewpoint 1 gets two rows in each table but three flow relations, because flow 11 carries
    // the Data Flows 1 and 2; physicalCounts gives {1, 2, 2, 2, 2, 2, 3}. Viewpoint 2 gets one row
    // of each. The ends of a flow may be a Module or a Sub-system, as flow 12 from M2 to S1 shows.
    // Element '1.1' occurs under both Viewpoints, so a delete that went by element alone would hit
    // the wrong one.
    database.executeScript(QStringLiteral(
        "INSERT INTO SubSystem (subsystemID, name, physicalSystemID) VALUES"
        " ('S1', 'Depot', 1), ('S2', 'Bus', 1), ('S3', 'Centre', 2);"
        "INSERT INTO Module (moduleID, name, subsystemID) VALUES ('M1', 'Yard', 'S1'), ('M2', 'Cab', 'S2'),"
        " ('M3', 'Desk', 'S3');"
        "INSERT INTO RelationModuleElement (elementID, moduleID) VALUES ('1.1', 'M1'), ('1.2', 'M2'), "
        "('1.1', 'M3');"
        "INSERT INTO RelationSubsystemElement (elementID, subsystemID) VALUES ('1.1', 'S1'), ('D1', 'S2'),"
        " ('1.1', 'S3');"
        "INSERT INTO PhysicalDataflow (physicalDataflowID, parentLocationID, targetLocationID, "
        "physicalSystemID)"
        " VALUES (11, 'M1', 'M2', 1), (12, 'M2', 'S1', 1), (21, 'S3', 'M3', 2);"
        "INSERT INTO RelationDataflowPhysicalDataflow (dataflowID, physicalDataflowID) VALUES"
        " (1, 11), (2, 11), (3, 12), (1, 21);"));
}

// The tests fill this struct by position, as in {1, 2, 2, 2, 2, 2, 3}, so the order of the fields
// must stay the same as in physicalCounts and in the expectations. The defaulted comparison lets
// EXPECT_EQ check all the numbers at once.
struct PhysicalCounts {
    int systems, subsystems, modules, moduleElements, subsystemElements, flows, flowRelations;
    bool operator==(const PhysicalCounts&) const = default;
};

// Counts what hangs below one Physical Viewpoint. Modules and allocations have no physicalSystemID
// of their own and are reached through joins, so such a row counts only while its parents are
// still there.
PhysicalCounts physicalCounts(db::Database& database, int physicalSystemID) {
    // Binds the Viewpoint's number to the single ? that each of the queries below must contain.
    auto n = [&](const char* sql) {
        return database.scalar(QString::fromUtf8(sql), {physicalSystemID}).toInt();
    };
    // The queries stand in the order of the struct's fields. Swapping two of them would compile
    // and would put the numbers in the wrong places.
    return {
        n("SELECT COUNT(*) FROM PhysicalSystem WHERE physicalSystemID = ?"),
        n("SELECT COUNT(*) FROM SubSystem WHERE physicalSystemID = ?"),
        n("SELECT COUNT(*) FROM Module m JOIN SubSystem s ON m.subsystemID = s.subsystemID WHERE "
          "s.physicalSystemID = ?"),
        n("SELECT COUNT(*) FROM RelationModuleElement r JOIN Module m ON r.moduleID = m.moduleID"
          " JOIN SubSystem s ON m.subsystemID = s.subsystemID WHERE s.physicalSystemID = ?"),
        n("SELECT COUNT(*) FROM RelationSubsystemElement r JOIN SubSystem s ON r.subsystemID = s.subsystemID"
          " WHERE s.physicalSystemID = ?"),
        n("SELECT COUNT(*) FROM PhysicalDataflow WHERE physicalSystemID = ?"),
        n("SELECT COUNT(*) FROM RelationDataflowPhysicalDataflow r JOIN PhysicalDataflow p"
          " ON r.physicalDataflowID = p.physicalDataflowID WHERE p.physicalSystemID = ?"),
    };
}

} // namespace

TEST_F(LookupsTest, DeletePhysicalViewpointWithEverythingBelowIt) {
    addPhysicalRows(db());
    // The answer has to be in place before the delete, because the question is asked and answered
    // inside that call.
    ports.messages->answer(ports::Answer::Yes);
    EXPECT_TRUE(deletePhysicalSystemByName(QStringLiteral(" Depot systems "), true));
    // ASSERT and not EXPECT, since the lines below read calls.at(0), which must not be reached
    // with an empty list. The text then shows the name without the blanks that were passed in.
    ASSERT_EQ(ports.messages->calls.size(), 1);
    EXPECT_EQ(ports.messages->calls.at(0).text,
              QStringLiteral("Are you sure you want to delete the Physical Viewpoint "
                             "Depot systems?"));
    EXPECT_EQ(ports.messages->calls.at(0).buttons, ports::Buttons::YesNo);
    EXPECT_EQ(ports.messages->calls.at(0).icon, ports::Icon::Question);
    EXPECT_EQ(ports.messages->calls.at(0).title, QStringLiteral("TAVIK Selection Tool"));
    // The extra parentheses around PhysicalCounts{...} are needed: the preprocessor does not treat
    // braces as grouping and would split the macro's arguments at the commas.
    EXPECT_EQ(physicalCounts(db(), 1), (PhysicalCounts{0, 0, 0, 0, 0, 0, 0}));
    // The other Viewpoint keeps all of its rows.
    EXPECT_EQ(physicalCounts(db(), 2), (PhysicalCounts{1, 1, 1, 1, 1, 1, 1}));
}

// A refusal and a missing Viewpoint both give false, but only the first one asks. The number of
// recorded calls tells them apart: it is 1 after the No and still 1 after the unknown name and the
// empty ID.
TEST_F(LookupsTest, AnsweringNoOrFindingNoViewpointDeletesNothing) {
    addPhysicalRows(db());
    ports.messages->answer(ports::Answer::No);
    EXPECT_FALSE(deletePhysicalSystemByID(QStringLiteral("1"), true));
    EXPECT_EQ(ports.messages->calls.size(), 1);
    EXPECT_FALSE(deletePhysicalSystemByName(QStringLiteral("No such Viewpoint"), true));
    EXPECT_FALSE(deletePhysicalSystemByID(QString(), true));
    EXPECT_EQ(ports.messages->calls.size(), 1); // nothing asked without a Viewpoint
    EXPECT_EQ(physicalCounts(db(), 1), (PhysicalCounts{1, 2, 2, 2, 2, 2, 3}));
}

// The functions take an ID as a qint64 or as text, and both forms must agree. The explicit qint64
// picks the numeric overload.
TEST_F(LookupsTest, NamesAndDeletesByNumberMatchTheirTextForms) {
    EXPECT_EQ(getPhysicalSystemNameByID(qint64(2)), getPhysicalSystemNameByID(QStringLiteral("2")));
    EXPECT_EQ(getPhysicalSystemNameByID(qint64(9)), QString());
    EXPECT_EQ(getOrganisationSystemNameByID(qint64(2)), getOrganisationSystemNameByID(QStringLiteral("2")));
    // Two empty texts would also be equal, so this makes sure that the comparison above was made
    // on a real name.
    EXPECT_FALSE(getOrganisationSystemNameByID(qint64(2)).isEmpty());
    EXPECT_TRUE(deletePhysicalSystemByID(qint64(3), false));
    EXPECT_TRUE(ports.messages->calls.isEmpty());
    EXPECT_EQ(physicalCounts(db(), 3), (PhysicalCounts{0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(deleteOrganisationSystemByID(qint64(2), false));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM OrganisationSystem WHERE organisationSystemID = 2")),
              0);
}

// Flow 31 belongs to Viewpoint 3 directly, with no Sub-system or Module in between. The delete
// must therefore find flows by physicalSystemID and go through all its steps even when the
// Viewpoint has no Sub-systems.
TEST_F(LookupsTest, DeletingWithoutAskingAndWithoutSubSystems) {
    db().executeScript(QStringLiteral(
        "INSERT INTO PhysicalDataflow (physicalDataflowID, physicalSystemID) VALUES (31, 3);"
        "INSERT INTO RelationDataflowPhysicalDataflow (dataflowID, physicalDataflowID) VALUES (4, 31);"));
    EXPECT_TRUE(deletePhysicalSystemByID(QStringLiteral("3"), false));
    EXPECT_TRUE(ports.messages->calls.isEmpty());
    EXPECT_EQ(physicalCounts(db(), 3), (PhysicalCounts{0, 0, 0, 0, 0, 0, 0}));
}

// Unlike deleteRowsBySQL, which skips a row that will not go, deleting a Viewpoint is all or
// nothing. Once S2 is refused, whatever was removed before it must be back, so the counts equal
// those of addPhysicalRows.
TEST_F(LookupsTest, AFailedDeleteOfAPhysicalViewpointLeavesEveryRow) {
    addPhysicalRows(db());
    db().executeScript(
        QStringLiteral("CREATE TRIGGER keepS2 BEFORE DELETE ON SubSystem WHEN OLD.subsystemID = 'S2'"
                       " BEGIN SELECT RAISE(ABORT, 'kept'); END;"));
    // A try block instead of EXPECT_THROW, because the description is checked too: it must carry
    // the trigger's own text, which proves that the error came from S2 and not from something
    // else.
    try {
        deletePhysicalSystemByID(QStringLiteral("1"), false);
        // Reached only if the delete did not throw; without it the test would pass over a missing
        // error in silence.
        ADD_FAILURE() << "the delete reported success";
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.description().contains(QStringLiteral("kept")));
    }
    EXPECT_EQ(physicalCounts(db(), 1), (PhysicalCounts{1, 2, 2, 2, 2, 2, 3}));
    EXPECT_EQ(db().transactionDepth(), 0);
}

// Module M1 ends up with 10006 allocations: the 10005 made here and the '1.1' of addPhysicalRows.
// That is more than the 9999 used as a row limit in the deleteRowsBySQL tests, so a delete that
// stopped after one such round would leave rows behind.
TEST_F(LookupsTest, DeleteOfAPhysicalViewpointRemovesMoreRowsThanOneRoundTakes) {
    addPhysicalRows(db());
    // One transaction around the loop spares a commit for each of the 10005 inserts, which would
    // make the test slow.
    db().beginTrans();
    for (int i = 0; i < 10005; ++i)
        db().execute(
            QStringLiteral("INSERT INTO RelationModuleElement (elementID, moduleID) VALUES (?, 'M1')"),
            {QStringLiteral("E%1").arg(i)});
    db().commitTrans();
    EXPECT_TRUE(deletePhysicalSystemByID(QStringLiteral("1"), false));
    EXPECT_EQ(physicalCounts(db(), 1), (PhysicalCounts{0, 0, 0, 0, 0, 0, 0}));
    // Counts the table without the joins of physicalCounts, so allocations whose Module is already
    // gone would show here as well.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM RelationModuleElement")), 1); // M3's
}

TEST_F(LookupsTest, DeleteOrganisationalViewpointWithTheRowsBelowIt) {
    db().executeScript(QStringLiteral("INSERT INTO Organisation (organisationID, name, organisationSystemID) "
                                      "VALUES ('O1', 'Ring owners', 2),"
                                      " ('O3', 'Others', 3);"
                                      "INSERT INTO RelationOrganisationElement (elementID, organisationID) "
                                      "VALUES ('1.1', 'O1'), ('1.1', 'O3');"
                                      "INSERT INTO OrganisationDataflow (organisationDataflowID, "
                                      "organisationSystemID) VALUES (1, 2), (2, 3);"
                                      "INSERT INTO RelationDataflowOrganisationDataflow "
                                      "(organisationDataflowID, dataflowID) VALUES (1, 5), (2, 5);"));
    // Counts whole tables without joins, so rows left behind without their parent are noticed. The
    // order is system, organisation, allocation, flow, flow relation.
    auto rows = [this]() {
        return QList<int>{count(QStringLiteral("SELECT COUNT(*) FROM OrganisationSystem")),
                          count(QStringLiteral("SELECT COUNT(*) FROM Organisation")),
                          count(QStringLiteral("SELECT COUNT(*) FROM RelationOrganisationElement")),
                          count(QStringLiteral("SELECT COUNT(*) FROM OrganisationDataflow")),
                          count(QStringLiteral("SELECT COUNT(*) FROM RelationDataflowOrganisationDataflow"))};
    };
    // By name and with false, nothing is asked and nothing is deleted, and the result is false.
    // The form by number, tested further up, does delete with the same argument, so the two are
    // not interchangeable.
    EXPECT_FALSE(deleteOrganisationSystemByName(QStringLiteral("Org_A"), false));
    EXPECT_TRUE(ports.messages->calls.isEmpty());
    ports.messages->answer(ports::Answer::No);
    EXPECT_FALSE(deleteOrganisationSystemByName(QStringLiteral("Org_A"), true));
    // Checked after both calls that must not delete: three Viewpoints, and two rows in each of the
    // tables below them.
    EXPECT_EQ(rows(), (QList<int>{3, 2, 2, 2, 2}));

    ports.messages->answer(ports::Answer::Yes);
    EXPECT_TRUE(deleteOrganisationSystemByName(QStringLiteral("Org_A"), true));
    // Two questions, one for the No and one for the Yes; the call with false added none. Both must
    // have been worded alike, which the loop checks.
    ASSERT_EQ(ports.messages->calls.size(), 2);
    for (const auto& m : ports.messages->calls) {
        EXPECT_EQ(m.text,
                  QStringLiteral("Are you sure you want to delete the Organisational Viewpoint Org_A?"));
        EXPECT_EQ(m.buttons, ports::Buttons::YesNo);
        EXPECT_EQ(m.icon, ports::Icon::Question);
        EXPECT_EQ(m.title, QStringLiteral("TAVIK Selection Tool"));
    }
    // OrgXA, which "Org_A" would match as a pattern, stays with its rows.
    EXPECT_EQ(rows(), (QList<int>{2, 1, 1, 1, 1}));
    // Looks for the neighbour by name as well, so that the remaining rows are known to be the
    // right ones and not just right in number.
    EXPECT_EQ(getOrganisationSystemIDByName(QStringLiteral("OrgXA")), QStringLiteral("3"));
}

// Uses TEST and not the fixture, which would open a database.
TEST(LookupsWithoutDatabase, AQueryThatCannotBeOpenedReachesTheCaller) {
    // The guard is made without a database and needs a name: an unnamed temporary would be gone at
    // the end of this line, before the calls below.
    const testsupport::SharedVarsGuard noDatabase;
    EXPECT_THROW(getArchitectureSubsetIDByName(QStringLiteral("x")), db::Error);
    // deleteRowsBySQL passes over single rows that will not go, but a query that cannot be opened
    // is an error for the caller.
    int maxRows = 9999;
    EXPECT_THROW(deleteRowsBySQL(QStringLiteral("SELECT * FROM Module"), maxRows), db::Error);
}

// ---- copyRelationRows against the copy made one row at a time ---------------------------------

namespace {

// The copy as it was made before it became one statement per table: the source's elements read
// first (an empty value as the empty text), then inserted one row at a time in that order, in one
// transaction. The reference that copyRelationRows must match, row for row.
int copyRowByRow(db::Database& database, const QString& table, const QString& sourceID, const QString& newID,
                 const QString& keyField, const QString& elementField) {
    // All elements are read and the recordset is closed before the first insert. Source and target
    // are the same table, so inserting while reading could change what is still to be read.
    QVariantList elements;
    db::Recordset rs =
        database.openRecordset(QStringLiteral("SELECT ") + elementField + QStringLiteral(" FROM ") + table +
                                   QStringLiteral(" WHERE ") + keyField + QStringLiteral(" = ?"),
                               db::RecordsetType::Dynaset, {sourceID});
    for (; !rs.eof(); rs.moveNext()) {
        const QVariant value = rs.value(elementField);
        // Turns NULL into the empty text, a visible difference: in the last case a CHECK lets the
        // source hold NULL but refuses '', so that copy fails although it adds nothing the source
        // does not have.
        elements.append(value.isNull() ? QVariant(QString()) : value);
    }
    rs.close();
    // commit is reached only when all inserts went through; an error thrown by one of them leaves
    // the function before it.
    db::Transaction transaction(database);
    // Names of tables and columns cannot be bound as parameters in SQL, so they are joined into
    // the text. The two values are bound.
    const QString insert = QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + keyField +
                           QStringLiteral(", ") + elementField + QStringLiteral(") VALUES (?, ?)");
    for (const QVariant& element : std::as_const(elements))
        database.execute(insert, QVariantList{newID, element});
    transaction.commit();
    // The number of elements read, not of rows written. When a trigger silently drops 'a.3' from
    // the seven elements of 'S', the result is still 7 while six rows arrive, and copyRelationRows
    // must report the same.
    return int(elements.size());
}

// Pairs a selection table with the column that holds its element; the column of the Viewpoint has
// the same name in all of them.
struct SelectionTable {
    QString table;
    QString field;
};

// The order here also sets the order of the calls in sampleCopies and of the rows in CopyOutcome,
// the same for both sides of the comparison.
const QList<SelectionTable> kSelectionTables = {
    {QStringLiteral("RelationArchitectureUserNeed"), QStringLiteral("userNeedID")},
    {QStringLiteral("RelationArchitectureFunction"), QStringLiteral("functionID")},
    {QStringLiteral("RelationArchitectureDataflow"), QStringLiteral("dataflowID")},
    {QStringLiteral("RelationArchitectureDatastore"), QStringLiteral("datastoreID")},
    {QStringLiteral("RelationArchitectureTerminator"), QStringLiteral("terminatorID")},
    {QStringLiteral("RelationArchitectureActor"), QStringLiteral("actorID")},
};

// A table that is not in the list gives the empty text, which would produce broken SQL later on. A
// new CopyCall therefore needs its table in kSelectionTables.
QString fieldOf(const QString& table) {
    for (const SelectionTable& t : kSelectionTables) {
        if (t.table == table)
            return t.field;
    }
    return {};
}

// One copy to make. It leaves out the element column, which the copiers get from fieldOf.
struct CopyCall {
    QString table;
    QString sourceID;
    QString newID;
};

// What a series of copies left: per call its result or its refusal, and afterwards every row of the
// six selection tables with its rowid, in rowid order.
struct CopyOutcome {
    // "copied " with the number, or "refused " with the error's number and description, one entry
    // per call and in the order of the calls.
    QStringList calls;
    QStringList rows;
    int transactionDepth = 0;
};

using Copier = std::function<int(db::Database&, const CopyCall&)>;

// Makes the copies in a database of its own, so that the reference and the function under test
// start from the same state and cannot see each other's rows.
CopyOutcome runCopies(const QString& setUp, const QList<CopyCall>& calls, const Copier& copy) {
    testsupport::TempDatabase temp;
    // Set for copyRelationRows, which is not handed the database. The reference gets the same one
    // as an argument.
    sharedVars::currentDatabase = temp.open();
    db::Database& database = *sharedVars::currentDatabase;
    if (!setUp.isEmpty())
        database.executeScript(setUp);
    CopyOutcome outcome;
    for (const CopyCall& call : calls) {
        // Caught for each call on its own, so the calls after a refusal still run. This shows
        // whether a failed copy left the connection usable.
        try {
            outcome.calls.append(QStringLiteral("copied ") + QString::number(copy(database, call)));
        } catch (const db::Error& e) {
            outcome.calls.append(QStringLiteral("refused ") + e.numberAndDescription());
        }
    }
    outcome.transactionDepth = database.transactionDepth();
    for (const SelectionTable& t : kSelectionTables) {
        // typeof and quote keep apart what would look alike as text: the number 3 and the text
        // '3', NULL and '', or bytes. With the rowid in front, a copy that inserts the right
        // elements in another order also shows up as a difference.
        db::Recordset rs =
            database.openRecordset(QStringLiteral("SELECT rowid, architectureSubsetID, typeof(") + t.field +
                                       QStringLiteral("), quote(") + t.field + QStringLiteral(") FROM ") +
                                       t.table + QStringLiteral(" ORDER BY rowid"),
                                   db::RecordsetType::ForwardOnly);
        for (; !rs.eof(); rs.moveNext())
            outcome.rows.append(
                QStringList{t.table, rs.text(0), rs.text(1), rs.text(2), rs.text(3)}.join(u'|'));
    }
    // Lets go of the shared database before temp is destroyed at the end of the function. The
    // local reference must not be used after this line.
    sharedVars::currentDatabase.reset();
    return outcome;
}

// Every selection table of both sample Viewpoints, to copies.
QList<CopyCall> sampleCopies() {
    // Two calls for each of the six tables, twelve in all. The second target, Arch'Second, holds
    // an apostrophe to try quoting here as well.
    QList<CopyCall> calls;
    for (const SelectionTable& t : kSelectionTables) {
        calls.append({t.table, QStringLiteral("Arch14/03/2024-10:26:41-317"), QStringLiteral("ArchCopy")});
        calls.append({t.table, QStringLiteral("Arch02/04/2024-15:48:03-72"), QStringLiteral("Arch'Second")});
    }
    return calls;
}

// A source 'S' whose elements are written in another order than the key reads them.
const QString kScrambledSource = QStringLiteral(
    "INSERT INTO RelationArchitectureFunction VALUES ('S', 'b.2'), ('S', 'A.1'), ('S', '10.1'), ('S', 'a.3'),"
    " ('S', '9.1'), ('S', '1.10'), ('S', '1.2');"
    "INSERT INTO RelationArchitectureDataflow VALUES ('S', 17), ('S', 5), ('S', 'x7'), ('S', 2.5),"
    " ('S', x'0102'), ('S', '3');"
    "INSERT INTO RelationArchitectureUserNeed VALUES ('S', 'u.3'), ('S', 'u.1'), ('S', 'U.2');");

// 'S' has rows in the first three tables and none in RelationArchitectureActor, so the last call
// copies nothing. Coming after the others, it also shows that work goes on once an earlier table
// was refused.
QList<CopyCall> scrambledCopies() {
    return {{QStringLiteral("RelationArchitectureUserNeed"), QStringLiteral("S"), QStringLiteral("Copy")},
            {QStringLiteral("RelationArchitectureFunction"), QStringLiteral("S"), QStringLiteral("Copy")},
            {QStringLiteral("RelationArchitectureDataflow"), QStringLiteral("S"), QStringLiteral("Copy")},
            {QStringLiteral("RelationArchitectureActor"), QStringLiteral("S"), QStringLiteral("Copy")}};
}

// One database state, the copies to make in it and what is expected of each; refused must have as
// many entries as calls.
struct CopyCase {
    const char* what;
    QString setUp;
    QList<CopyCall> calls;
    // Which calls the database refuses (true) in the copy made one row at a time.
    QList<bool> refused;
};

QList<CopyCase> copyCases() {
    // Twelve, to match the calls of sampleCopies: six tables for two Viewpoints. Another table in
    // kSelectionTables needs this number raised.
    const QList<bool> none(12, false);
    // The triggers cover SQLite's ways to refuse a row. IGNORE drops the row without an error.
    // ABORT takes back the whole statement. FAIL stops but keeps the rows that the same statement
    // has already written, so a copy made as one INSERT would leave those behind unless a
    // transaction around it is rolled back. The conflict cases do the same for a key: the normal
    // one raises an error, the one with ON CONFLICT IGNORE drops the element quietly and the copy
    // still counts it.
    return {
        {"both sample Viewpoints, every table", {}, sampleCopies(), none},
        {"elements read in another order than written; numbers, texts, reals and bytes",
         kScrambledSource,
         scrambledCopies(),
         {false, false, false, false}},
        {"a trigger drops one row silently, the rest go",
         kScrambledSource +
             QStringLiteral("CREATE TRIGGER dropOne BEFORE INSERT ON RelationArchitectureFunction"
                            " WHEN NEW.architectureSubsetID = 'Copy' AND NEW.functionID = 'a.3'"
                            " BEGIN SELECT RAISE(IGNORE); END;"),
         scrambledCopies(),
         {false, false, false, false}},
        {"a trigger refuses one row (ABORT); the copy of that table stops, the next tables go",
         kScrambledSource +
             QStringLiteral("CREATE TRIGGER refuseOne BEFORE INSERT ON RelationArchitectureFunction"
                            " WHEN NEW.architectureSubsetID = 'Copy' AND NEW.functionID = '9.1'"
                            " BEGIN SELECT RAISE(ABORT, 'refused by test'); END;"),
         scrambledCopies(),
         {false, true, false, false}},
        {"a FAIL rule refuses a later row; the rows before it are taken back",
         kScrambledSource +
             QStringLiteral("CREATE TRIGGER failLate BEFORE INSERT ON RelationArchitectureDataflow"
                            " WHEN NEW.architectureSubsetID = 'Copy' AND NEW.dataflowID = 17"
                            " BEGIN SELECT RAISE(FAIL, 'failed by test'); END;"),
         scrambledCopies(),
         {false, false, true, false}},
        {"the key refuses an element that the copy holds already",
         kScrambledSource +
             QStringLiteral("INSERT INTO RelationArchitectureFunction VALUES ('Copy', 'A.1');"),
         scrambledCopies(),
         {false, true, false, false}},
        {"a key that ignores conflicts drops the element that the copy holds already",
         kScrambledSource +
             QStringLiteral(
                 "DROP TABLE RelationArchitectureUserNeed;"
                 "CREATE TABLE RelationArchitectureUserNeed (architectureSubsetID VARCHAR(60) COLLATE"
                 " NOCASE NOT NULL, userNeedID VARCHAR(60) COLLATE NOCASE NOT NULL,"
                 " PRIMARY KEY (architectureSubsetID, userNeedID) ON CONFLICT IGNORE);"
                 "INSERT INTO RelationArchitectureUserNeed VALUES ('S', 'u.3'), ('S', 'u.1'),"
                 " ('Copy', 'u.1'), ('S', 'U.2');"),
         scrambledCopies(),
         {false, false, false, false}},
        {"an empty value is copied as the empty text, which a CHECK may refuse",
         QStringLiteral(
             "DROP TABLE RelationArchitectureDatastore; DROP TABLE RelationArchitectureTerminator;"
             "CREATE TABLE RelationArchitectureDatastore (architectureSubsetID VARCHAR(60),"
             " datastoreID VARCHAR(60));"
             "CREATE TABLE RelationArchitectureTerminator (architectureSubsetID VARCHAR(60),"
             " terminatorID VARCHAR(60) CHECK (terminatorID IS NULL OR terminatorID <> ''));"
             "INSERT INTO RelationArchitectureDatastore VALUES ('S', 'D2'), ('S', NULL), ('S', 'D1');"
             "INSERT INTO RelationArchitectureTerminator VALUES ('S', 'T2'), ('S', NULL);"),
         {{QStringLiteral("RelationArchitectureDatastore"), QStringLiteral("S"), QStringLiteral("Copy")},
          {QStringLiteral("RelationArchitectureTerminator"), QStringLiteral("S"), QStringLiteral("Copy")}},
         {false, true}},
    };
}

} // namespace

TEST(CopyRelationRowsAgainstRowByRow, GivesTheSameRowsInTheSameOrderAndTheSameRefusals) {
    testsupport::PortsFixture ports;
    // The reference: the plain loop, given the database that runCopies opened.
    const Copier rowByRow = [](db::Database& database, const CopyCall& call) {
        return copyRowByRow(database, call.table, call.sourceID, call.newID,
                            QStringLiteral("architectureSubsetID"), fieldOf(call.table));
    };
    // Ignores the database it is handed, because copyRelationRows finds the same one through
    // sharedVars::currentDatabase, which runCopies has set.
    const Copier setBased = [](db::Database&, const CopyCall& call) {
        return copyRelationRows(call.table, call.sourceID, call.newID, QStringLiteral("architectureSubsetID"),
                                fieldOf(call.table));
    };
    for (const CopyCase& c : copyCases()) {
        // Adds the case's description to any failure below, since all cases share the same lines.
        SCOPED_TRACE(c.what);
        const CopyOutcome reference = runCopies(c.setUp, c.calls, rowByRow);
        const CopyOutcome outcome = runCopies(c.setUp, c.calls, setBased);
        // The fixture does what it says: the refusals fall where the case expects them.
        ASSERT_EQ(reference.calls.size(), c.refused.size());
        // Only the reference is held against the flags. copyRelationRows is then compared with the
        // reference text by text, so it must refuse the same calls with the same error.
        for (qsizetype i = 0; i < c.refused.size(); ++i)
            EXPECT_EQ(reference.calls.at(i).startsWith(QStringLiteral("refused")), c.refused.at(i))
                << i << ": " << reference.calls.at(i).toStdString();
        // Joined into one text per side, so that a failure shows the lines that differ.
        EXPECT_EQ(outcome.calls.join(u'\n').toStdString(), reference.calls.join(u'\n').toStdString());
        // The lines hold the rowid, the Viewpoint, the type and the value, and they cover rows
        // that were there before the copies too, so a change to the source would also be noticed.
        EXPECT_EQ(outcome.rows.join(u'\n').toStdString(), reference.rows.join(u'\n').toStdString());
        EXPECT_EQ(outcome.transactionDepth, 0);
    }
}
