/*
 * Checks the path helpers and the life of the one shared architecture database: opening,
 * replacing, closing and upgrading it. The path tests feed tables of input and expected output to
 * plain functions. The other tests go through connettiDatabase, which leaves its result in
 * sharedVars::currentDatabase and sharedVars::currentMdbFullPathName, and then
 * ensureOrganisationalSchema, which works on the database held there. A database must therefore be
 * open before the upgrade runs, and the tests assert the pointer before they use it. What the user
 * would be told is recorded in the fixture's ports, so silence is tested as an empty list of
 * calls.
 */
#include "data/connection.h"
#include "data/sharedVars.h"
#include "scriptedPorts.h"
#include "tempDatabase.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace connection;

// Outer blanks are trimmed, runs of slashes shrink to one and a "." segment is dropped, but a
// longer path that starts with "//" keeps both slashes. The last check shows the limit of ten
// passes: 2048 slashes are 2 to the power 11, so ten halvings leave 2 and the result is "/a//b".
TEST(PathHelpers, NormalisePath) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"  /home//planner///arch.sqlite ", "/home/planner/arch.sqlite"},
        {"//server/share//x.sqlite", "//server/share/x.sqlite"},
        {"//", "/"}, // two characters are not a network path
        {"/data/./arch.sqlite", "/data/arch.sqlite"},
        {"C:\\data\\x.sqlite", "C:\\data\\x.sqlite"}, // a backslash is an ordinary character here
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(normalisePath(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
    // Each pass halves a run of separators and at most ten passes run.
    EXPECT_EQ(normalisePath(QStringLiteral("/a") + QString(2048, u'/') + QStringLiteral("b")),
              QStringLiteral("/a//b"));
}

// The base name is cut at the last dot, so "arch.old.sqlite" gives "arch.old", and a path ending
// in a slash has an empty base name. The folder is the part before the last slash. A file in the
// root and a file with no folder both give an empty folder, so callers cannot tell the two apart
// by it.
TEST(PathHelpers, BaseNameAndFolder) {
    struct Case {
        const char* path;
        const char* base;
        const char* folder;
    };
    const Case cases[] = {
        {"/home/p/arch.old.sqlite", "arch.old", "/home/p"},
        {"/home/p/archive", "archive", "/home/p"},
        {"/home/p/", "", "/home/p"},
        {"arch.sqlite", "arch", ""},
        {"/arch.sqlite", "arch", ""},
        {"C:x.sqlite", "C:x", ""}, // no drive letters: ":" is an ordinary character
    };
    for (const Case& c : cases) {
        EXPECT_EQ(getFileBaseName(QString::fromUtf8(c.path)), QString::fromUtf8(c.base)) << c.path;
        EXPECT_EQ(getFolderOfPath(QString::fromUtf8(c.path)), QString::fromUtf8(c.folder)) << c.path;
    }
}

TEST(PathHelpers, FileExistsOnlyForReadableFiles) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("tavik_s_debug.txt"));
    EXPECT_FALSE(FileExists(file, QStringLiteral("input")));
    // Opening for writing creates the file with no bytes in it, and the temporary QFile closes it
    // at the end of the statement. The next check thus sees a closed, empty file, and also shows
    // that the mode word is matched without regard to letter case.
    QFile(file).open(QIODevice::WriteOnly);
    EXPECT_TRUE(FileExists(file, QStringLiteral("INPUT")));
    EXPECT_FALSE(FileExists(dir.path() + QStringLiteral("/no/such/folder/x"), QStringLiteral("input")));
}

namespace {

// Shared fixture for tests that change the global connection state. The variables in sharedVars
// outlive a test, so whatever a test leaves there has to be undone here.
class ConnectionTest : public ::testing::Test {
protected:
    // Runs after the locals of the test body are destroyed, so a test's TempDatabase object is
    // already gone, but before the ports member is, so the ports are still in place while the
    // database closes.
    void TearDown() override {
        closeDatabase();
        // Left on, debug mode would make connettiDatabase report paths in later tests, and those
        // that expect an empty list of messages would fail.
        sharedVars::bDebugMode = false;
        sharedVars::currentMdbFullPathName.clear();
    }
    // The framework builds a new fixture object for each test, so the recorded calls belong to one
    // test and their positions can be checked by index.
    testsupport::PortsFixture ports;
};

} // namespace

TEST_F(ConnectionTest, OpensAndReplacesAndEmptiesOnFailure) {
    testsupport::TempDatabase sample;
    // The blanks turn the absolute path into a relative one that names no file. normalisePath
    // would trim them, but the open itself uses the text as it was given.
    connettiDatabase(QStringLiteral("  ") + sample.path());
    ASSERT_FALSE(sharedVars::currentDatabase) << "the path is opened as given, blanks included";
    connettiDatabase(sample.path());
    ASSERT_TRUE(sharedVars::currentDatabase);
    EXPECT_EQ(sharedVars::currentMdbFullPathName, sample.path());

    // Under five characters nothing changes at all.
    connettiDatabase(QStringLiteral("/a/b"));
    // "/a/b" has four characters, so the call stops before it touches the open database or the
    // recorded path.
    EXPECT_TRUE(sharedVars::currentDatabase);
    EXPECT_EQ(sharedVars::currentMdbFullPathName, sample.path());

    // The doubled slash shows which form of the path is recorded: the one after normalisation,
    // with a single slash.
    const QString missing = sample.folder() + QStringLiteral("//missing.sqlite");
    connettiDatabase(missing);
    // A failed open does not fall back to the previous database. The pointer becomes empty while
    // the recorded path already names the file that failed, so code must test the pointer, not the
    // path, to know whether a database is open.
    EXPECT_FALSE(sharedVars::currentDatabase);
    EXPECT_EQ(sharedVars::currentMdbFullPathName, sample.folder() + QStringLiteral("/missing.sqlite"));
    EXPECT_FALSE(QFile::exists(missing));
    // Outside debug mode the failure is silent; the empty pointer is the sign that callers get.
    EXPECT_TRUE(ports.messages->calls.isEmpty());
}

TEST_F(ConnectionTest, DebugModeReportsThePathAndTheFailure) {
    sharedVars::bDebugMode = true;
    connettiDatabase(QStringLiteral("/a/b"));
    connettiDatabase(QStringLiteral("/no/such/file.sqlite"));
    // The short path gives one message, its own text, because the report comes before the length
    // check. The second call gives two, the path and then the failure, which makes three, with the
    // failure at index 2.
    ASSERT_EQ(ports.messages->calls.size(), 3);
    EXPECT_EQ(ports.messages->calls[0].text, QStringLiteral("connettiDatabase - mdbFullPathName = /a/b"));
    EXPECT_EQ(ports.messages->calls[2].text, QStringLiteral("connettiDatabase - OpenDatabase failed"));
    EXPECT_EQ(ports.messages->calls[2].icon, ports::Icon::None);
    EXPECT_EQ(ports.messages->calls[2].title, QStringLiteral("TAVIK Selection Tool"));
}

TEST_F(ConnectionTest, UpgradeAddsTheOrganisationalTablesOnceAndTheyCascade) {
    testsupport::TempDatabase sample;
    connettiDatabase(sample.path());
    ASSERT_TRUE(sharedVars::currentDatabase);
    auto& database = *sharedVars::currentDatabase;
    ASSERT_TRUE(ensureOrganisationalSchema());
    const QStringList tables = database.tableNames();
    for (const char* t : {"OrganisationSystem", "Organisation", "RelationOrganisationElement", "OrganisationDataflow",
                          "RelationDataflowOrganisationDataflow"})
        EXPECT_TRUE(tables.contains(QString::fromLatin1(t))) << t;
    // One relation for each of the five new tables. The first ties OrganisationSystem to
    // ArchitectureSubset, a table that must exist beforehand.
    ASSERT_EQ(database.relations().size(), 5);
    EXPECT_EQ(database.relations().at(0).name, QStringLiteral("organisationSystemRelationship"));
    // 4352 is dbRelationUpdateCascade combined with dbRelationDeleteCascade, so both kinds of
    // cascade are on for each relation.
    for (const db::Relation& r : database.relations())
        EXPECT_EQ(r.attributes, 4352) << r.name.toStdString();
    // The fields are checked by position, so moving a column in the schema breaks these two lines
    // even if the column itself is unchanged.
    const db::TableDef org = database.tableDef(QStringLiteral("OrganisationSystem"));
    EXPECT_TRUE(org.fields.at(0).autoIncrement());
    EXPECT_EQ(org.fields.at(1).size, 60);

    // A second run changes nothing and says nothing.
    const QStringList before = database.tableNames();
    ASSERT_TRUE(ensureOrganisationalSchema());
    EXPECT_EQ(database.tableNames(), before);
    EXPECT_EQ(database.relations().size(), 5);
    EXPECT_TRUE(ports.messages->calls.isEmpty());

    // Deleting a Functional Viewpoint removes the Organisational Viewpoints based on it and all below.
    database.execute(QStringLiteral("INSERT INTO ArchitectureSubset (architectureSubsetID, name, status) VALUES (?, ?, 9)"),
                     {QStringLiteral("ArchX"), QStringLiteral("Viewpoint X")});
    // The second viewpoint is the control: its rows must survive the deletion further down, which
    // shows that the cascade follows the key and does not empty whole tables.
    database.execute(QStringLiteral("INSERT INTO ArchitectureSubset (architectureSubsetID, name, status) VALUES (?, ?, 9)"),
                     {QStringLiteral("ArchY"), QStringLiteral("Viewpoint Y")});
    database.execute(QStringLiteral("INSERT INTO OrganisationSystem (name, architectureSubsetID) VALUES ('Org X', 'ArchX'), ('Org Y', 'ArchY')"));
    // The key is looked up by name because the insert above made two rows; lastInsertRowId would
    // give the key of 'Org Y', the later one.
    const qlonglong orgX = database.scalar(QStringLiteral("SELECT organisationSystemID FROM OrganisationSystem WHERE name = 'Org X'")).toLongLong();
    database.execute(QStringLiteral("INSERT INTO Organisation (organisationID, name, organisationSystemID) VALUES ('Org1', 'Roads', ?)"), {orgX});
    database.execute(QStringLiteral("INSERT INTO RelationOrganisationElement VALUES ('1.1', 'Org1')"));
    database.execute(QStringLiteral("INSERT INTO OrganisationDataflow (organisationSystemID, pdName) VALUES (?, 'flow')"), {orgX});
    // Read before the next insert, which would replace the value with the key of its own row.
    const qlonglong flow = database.lastInsertRowId();
    database.execute(QStringLiteral("INSERT INTO RelationDataflowOrganisationDataflow VALUES (?, 7)"), {flow});
    EXPECT_THROW(database.execute(QStringLiteral("INSERT INTO OrganisationSystem (name, architectureSubsetID) VALUES ('stray', 'NoSuch')")),
                 db::Error);

    // One statement has to clear two branches below OrganisationSystem: Organisation with
    // RelationOrganisationElement, and OrganisationDataflow with
    // RelationDataflowOrganisationDataflow. A missing link at any level would leave a count of 1.
    database.execute(QStringLiteral("DELETE FROM ArchitectureSubset WHERE architectureSubsetID = 'ArchX'"));
    for (const char* t : {"Organisation", "RelationOrganisationElement", "OrganisationDataflow",
                          "RelationDataflowOrganisationDataflow"})
        EXPECT_EQ(database.scalar(QStringLiteral("SELECT count(*) FROM ") + QString::fromLatin1(t)).toInt(), 0) << t;
    EXPECT_EQ(database.scalar(QStringLiteral("SELECT name FROM OrganisationSystem")).toString(), QStringLiteral("Org Y"));
}

TEST_F(ConnectionTest, AFailedUpgradeLeavesNothingHalfMadeAndSaysWhy) {
    // A database without ArchitectureSubset cannot take the first relation.
    testsupport::TempDatabase empty(testsupport::TempDatabase::Kind::Empty);
    connettiDatabase(empty.path());
    ASSERT_TRUE(sharedVars::currentDatabase);
    EXPECT_FALSE(ensureOrganisationalSchema());
    // One message for the whole failed run, not one for each table or relation that could not be
    // made.
    ASSERT_EQ(ports.messages->calls.size(), 1);
    EXPECT_EQ(ports.messages->calls[0].icon, ports::Icon::Critical);
    EXPECT_TRUE(ports.messages->calls[0].text.contains(QStringLiteral(" - ")));
    // Tables made before the relation failed must be gone too, or the next run would start from a
    // half-built schema.
    EXPECT_TRUE(sharedVars::currentDatabase->tableNames().isEmpty());
    EXPECT_TRUE(sharedVars::currentDatabase->relations().isEmpty());
}

TEST_F(ConnectionTest, ATableInOtherLetterCaseIsReported) {
    testsupport::TempDatabase sample;
    connettiDatabase(sample.path());
    // SQLite compares table names without regard to letter case, so this table blocks the creation
    // of "Organisation" although the spelling differs.
    sharedVars::currentDatabase->execute(QStringLiteral("CREATE TABLE organisation (x)"));
    EXPECT_FALSE(ensureOrganisationalSchema());
    ASSERT_FALSE(ports.messages->calls.isEmpty());
    EXPECT_EQ(ports.messages->calls[0].icon, ports::Icon::Critical);
    // The conflict over one table must not leave another table of the schema behind.
    EXPECT_FALSE(sharedVars::currentDatabase->tableNames().contains(QStringLiteral("OrganisationSystem")));
}

// A table of the Organisational schema dropped by hand: its indexes' rows stay in the catalogue, its
// relations' rows too, while the triggers on it went with it.
class DroppedOrganisationalTable : public ConnectionTest,
                                   public ::testing::WithParamInterface<const char*> {};

// Drops one table, closes, opens again and repairs. The repair must rebuild from the stale
// catalogue rows without doubling them, and must put back the triggers that vanished with the
// table.
TEST_P(DroppedOrganisationalTable, isMadeAgainWithItsIndexAndRelationsAtTheNextOpen) {
    testsupport::TempDatabase sample;
    const QString table = QString::fromLatin1(GetParam());
    {
        connettiDatabase(sample.path());
        ASSERT_TRUE(ensureOrganisationalSchema());
        // A table name cannot be bound as a parameter, so it is joined to the text; the names come
        // from the list at the end of the file.
        sharedVars::currentDatabase->execute(QStringLiteral("DROP TABLE ") + table);
        closeDatabase();
    }
    connettiDatabase(sample.path());
    ASSERT_TRUE(sharedVars::currentDatabase);
    auto& database = *sharedVars::currentDatabase;

    EXPECT_TRUE(ensureOrganisationalSchema());
    EXPECT_TRUE(ports.messages->calls.isEmpty());
    ASSERT_TRUE(database.hasTable(table));
    const db::TableDef made = database.tableDef(table);
    // Exactly one index: a catalogue row left from the dropped table must neither hide the missing
    // index nor cause a second one.
    ASSERT_EQ(made.indexes.size(), 1);
    EXPECT_TRUE(made.indexes.at(0).primary);
    EXPECT_EQ(database.relations().size(), 5);

    // The relations hold the table again: an orphan is refused, a deletion cascades through it.
    for (const char* orphan :
         {"INSERT INTO OrganisationSystem (name, architectureSubsetID) VALUES ('Stray', 'NoSuch')",
          "INSERT INTO Organisation (organisationID, organisationSystemID) VALUES ('Stray', 999999)",
          "INSERT INTO RelationOrganisationElement VALUES ('1.1', 'NoSuch')",
          "INSERT INTO OrganisationDataflow (organisationSystemID, pdName) VALUES (999999, 'stray')",
          "INSERT INTO RelationDataflowOrganisationDataflow VALUES (999999, 7)"})
        EXPECT_THROW(database.execute(QString::fromLatin1(orphan)), db::Error) << orphan;
    const auto count = [&](const char* t) {
        return database.scalar(QStringLiteral("SELECT count(*) FROM ") + QString::fromLatin1(t)).toInt();
    };
    const char* const tables[] = {"OrganisationSystem", "Organisation", "RelationOrganisationElement",
                                  "OrganisationDataflow", "RelationDataflowOrganisationDataflow"};
    // Counts are compared with those taken before the inserts, so the check does not depend on
    // what rows the sample already holds.
    QList<int> before;
    for (const char* t : tables)
        before.append(count(t));
    database.execute(QStringLiteral("INSERT INTO ArchitectureSubset (architectureSubsetID, name, status) "
                                    "VALUES ('ArchDropTest', 'Viewpoint X', 9)"));
    database.execute(QStringLiteral(
        "INSERT INTO OrganisationSystem (name, architectureSubsetID) VALUES ('Org X', 'ArchDropTest')"));
    const qlonglong org = database.lastInsertRowId();
    database.execute(QStringLiteral("INSERT INTO Organisation (organisationID, name, organisationSystemID) "
                                    "VALUES ('OrgDropTest', 'Roads', ?)"),
                     {org});
    database.execute(QStringLiteral("INSERT INTO RelationOrganisationElement VALUES ('1.1', 'OrgDropTest')"));
    database.execute(
        QStringLiteral("INSERT INTO OrganisationDataflow (organisationSystemID, pdName) VALUES (?, 'flow')"),
        {org});
    // The argument is evaluated before the statement runs, so it is still the key of the
    // OrganisationDataflow row inserted just above.
    database.execute(QStringLiteral("INSERT INTO RelationDataflowOrganisationDataflow VALUES (?, 7)"),
                     {database.lastInsertRowId()});
    database.execute(
        QStringLiteral("DELETE FROM ArchitectureSubset WHERE architectureSubsetID = 'ArchDropTest'"));
    // Each count rose by one with the inserts and must be back at its old value. A link not
    // restored would leave its table, and those below it, one row too high.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(count(tables[i]), before[i]) << tables[i];
}

// The list covers each place in the chain: OrganisationSystem has relations on both sides, the two
// middle tables have one above and one below, and the two Relation tables are at the ends.
INSTANTIATE_TEST_SUITE_P(EachTable, DroppedOrganisationalTable,
                         ::testing::Values("Organisation", "OrganisationSystem",
                                           "RelationOrganisationElement", "OrganisationDataflow",
                                           "RelationDataflowOrganisationDataflow"));
