/*
 * Checks the database layer over SQLite: opening files, stored queries with named parameters,
 * recordsets, nested transactions, table definitions and enforced relations. Most tests start from
 * a small fixture file with two tables and two stored queries, change it through the layer and
 * then read the result back with plain SQL. Where something must last, the test closes the
 * database and opens the same file again. Failures are expected as db::Error, and where the kind
 * of failure matters its number is compared. The last tests call the SQL text functions directly,
 * with no database.
 */
#include "data/Database.h"
#include "data/sqlText.h"
#include "tempDatabase.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <unistd.h>

using namespace db;

namespace {

// A small architecture-like fixture: two tables, a stored query over one of them, another on top.
class DatabaseTest : public ::testing::Test {
protected:
    // Opens the file that TempDatabase has made, then fills it. The keys are NOCASE and one Chosen
    // row uses 'a1' on purpose, so a filter on 'A1' finds three rows: F1, F2 and F3.
    void SetUp() override {
        database = Database::open(temp.path());
        database->executeScript(QStringLiteral(
            "CREATE TABLE Subset (subsetID VARCHAR(60) COLLATE NOCASE PRIMARY KEY, name VARCHAR(50) COLLATE "
            "NOCASE,"
            " status SHORTINT);"
            "CREATE TABLE Chosen (subsetID VARCHAR(60) COLLATE NOCASE, elementID VARCHAR(60) COLLATE NOCASE);"
            "INSERT INTO Subset VALUES ('A1', 'Urban Corridor', 3), ('A2', 'rural', 9);"
            "INSERT INTO Chosen VALUES ('A1', 'F1'), ('A1', 'F2'), ('A2', 'F1'), ('a1', 'F3');"));
        database->createQueryDef(
            QStringLiteral("qryChosen"),
            QStringLiteral("SELECT elementID FROM Chosen WHERE subsetID = {Architecture Subset ID}"));
        // Names the first stored query in FROM as if it were a table. The opening bracket is part
        // of this parameter's name, so it is a different parameter from the one in qryChosen and
        // needs its own value.
        database->createQueryDef(
            QStringLiteral("qryChosenNamed"),
            QStringLiteral("SELECT c.elementID, s.name FROM qryChosen c, Subset s "
                           "WHERE s.subsetID = {[Architecture Subset ID} ORDER BY c.elementID"));
    }

    // Collects one field from the current row to the end. A new recordset stands on its first row,
    // so no moveFirst is needed, and an empty one gives an empty list.
    QStringList column(Recordset rs, const QString& field) {
        QStringList values;
        for (; !rs.eof(); rs.moveNext())
            values.append(rs.text(field));
        return values;
    }

    // Declared before the connection, so it is destroyed after it: members go in reverse order,
    // and the fixture lets go of the database before the temporary file is cleaned up.
    testsupport::TempDatabase temp{testsupport::TempDatabase::Kind::Empty};
    std::shared_ptr<Database> database;
};

} // namespace

TEST(DatabaseOpen, RefusesFilesThatAreNotUsableDatabasesWithoutCreatingAny) {
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("missing.sqlite"));
    const QString empty = dir.filePath(QStringLiteral("empty.sqlite"));
    const QString junk = dir.filePath(QStringLiteral("junk.sqlite"));
    // Makes a file of zero bytes. SQLite itself accepts such a file as a new, empty database, so
    // refusing it is a rule of Database::open.
    QFile(empty).open(QIODevice::WriteOnly);
    {
        // The inner scope closes the file, which writes out the buffered bytes before the open
        // below reads them.
        QFile f(junk);
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(4096, 'x'));
    }
    struct Case {
        QString path;
        int number;
    };
    for (const Case& c :
         {Case{missing, SQLITE_CANTOPEN}, Case{empty, SQLITE_NOTADB}, Case{junk, SQLITE_NOTADB}}) {
        // A plain try block instead of EXPECT_THROW, because the error's number and text are
        // checked as well. ADD_FAILURE covers the case where nothing is thrown.
        try {
            Database::open(c.path);
            ADD_FAILURE() << "opened " << c.path.toStdString();
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), c.number) << c.path.toStdString();
            EXPECT_FALSE(e.description().isEmpty());
        }
    }
    // A refused open must leave the disk as it was: no file made for the missing path, and nothing
    // written into the empty one.
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_EQ(QFile(empty).size(), 0);
}

TEST(DatabaseOpen, FailsAtOnceOnAFileThatAnotherConnectionHoldsExclusively) {
    testsupport::TempDatabase temp(testsupport::TempDatabase::Kind::Empty);
    // A raw SQLite handle plays the other program, so the lock does not pass through the layer
    // under test.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(temp.path()).constData(), &other), SQLITE_OK);
    // BEGIN EXCLUSIVE takes the lock at once and the open transaction holds it, so the open below
    // meets a locked file.
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; CREATE TABLE t(x);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    try {
        Database::open(temp.path());
        ADD_FAILURE() << "opened a locked file";
    } catch (const Error& e) {
        // SQLite may report an extended code whose low byte is the basic one. For example, 261 is
        // 256 + 5, and masking it with 0xff gives 5, which is SQLITE_BUSY.
        EXPECT_EQ(e.number() & 0xff, SQLITE_BUSY);
    }
    // Ends the transaction and closes the handle, so the lock is released before the temporary
    // file is cleaned up.
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
}

TEST(DatabaseOpen, RefusesAReadOnlyFile) {
    if (geteuid() == 0)
        GTEST_SKIP() << "file permissions do not bind the superuser";
    testsupport::TempDatabase temp(testsupport::TempDatabase::Kind::Empty);
    // SQLite could open such a file for reading, but this layer demands write access and fails at
    // the open, not at the first change.
    QFile::setPermissions(temp.path(), QFile::ReadOwner);
    EXPECT_THROW(Database::open(temp.path()), Error);
}

TEST(DatabaseOpen, TakesPathsWithBlanksQuotesAndNonAsciiLetters) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Città d'Arte \"nord\".sqlite"));
    // create must leave a file that open accepts, unlike the zero-byte file refused above, even
    // though no table was made in it.
    Database::create(path)->close();
    auto database = Database::open(path);
    EXPECT_TRUE(database->isOpen());
}

TEST_F(DatabaseTest, StoredQueryParametersMayHoldBlanksAndBrackets) {
    EXPECT_EQ(database->queryDef(QStringLiteral("qryChosen")).parameterNames(),
              QStringList{QStringLiteral("Architecture Subset ID")});
    // The query name, the parameter name and the field name are all written in another letter case
    // than in their definitions, and all three must still be found.
    const QStringList elements =
        column(database->openQuery(QStringLiteral("qrychosen"),
                                   {{QStringLiteral("architecture subset id"), QStringLiteral("A1")}}),
               QStringLiteral("ELEMENTID"));
    // Text compares without regard to case, as the architecture files expect.
    EXPECT_EQ(elements.size(), 3);
    // This row is stored under 'a1', so it shows that the NOCASE column decides the match and not
    // the exact text of the parameter.
    EXPECT_TRUE(elements.contains(QStringLiteral("F3")));
}

// The inner parameter picks the rows of Chosen and the outer one picks the row of Subset. No
// condition joins the two, so both must be set to the same key for the name to belong to the
// elements.
TEST_F(DatabaseTest, AStoredQueryNamedInFromTakesItsParametersPassedDown) {
    QueryDef q = database->queryDef(QStringLiteral("qryChosenNamed"));
    // Parameters of the query used in FROM come first, then those of the outer text.
    EXPECT_EQ(q.parameterNames(), (QStringList{QStringLiteral("Architecture Subset ID"),
                                               QStringLiteral("[Architecture Subset ID")}));
    q.setParameter(QStringLiteral("Architecture Subset ID"), QStringLiteral("A2"));
    q.setParameter(QStringLiteral("[Architecture Subset ID"), QStringLiteral("A2"));
    Recordset rs = q.openRecordset(RecordsetType::Snapshot);
    // One Chosen row has the key A2 and one Subset row has it, so the product of the two is a
    // single row.
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.text(QStringLiteral("elementid")), QStringLiteral("F1"));
    EXPECT_EQ(rs.text(QStringLiteral("Name")), QStringLiteral("rural"));
}

TEST_F(DatabaseTest, AMissingParameterIsAnErrorNotANull) {
    try {
        // SQLite treats an unbound parameter as NULL, and a comparison with NULL matches nothing.
        // Without the layer's own check, a forgotten value would look like an empty result.
        database->openQuery(QStringLiteral("qryChosen"));
        ADD_FAILURE();
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), errParameterMissing);
        EXPECT_TRUE(e.description().contains(QStringLiteral("Architecture Subset ID")));
    }
}

TEST_F(DatabaseTest, QueryDefinitionsAreMadeAndDeletedAtRunTimeAndKeptInTheFile) {
    database->createQueryDef(QStringLiteral("qryTemp"),
                             QStringLiteral("SELECT name FROM Subset ORDER BY name"));
    EXPECT_THROW(database->createQueryDef(QStringLiteral("QRYTEMP"), QStringLiteral("SELECT 1")), Error);
    // A stored query may not take a table's name in any letter case, since both can be named in
    // FROM and the name must stand for one thing.
    EXPECT_THROW(database->createQueryDef(QStringLiteral("subset"), QStringLiteral("SELECT 1")), Error);
    database->close();
    // Opening the file afresh shows that the definition was read from disk and not from memory.
    database = Database::open(temp.path());
    EXPECT_TRUE(database->hasQueryDef(QStringLiteral("QryTemp")));
    // "rural" comes first because the column sorts without regard to case; in byte order the
    // capital U would come before the small r.
    EXPECT_EQ(column(database->openRecordset(QStringLiteral("qryTemp")), QStringLiteral("name")),
              (QStringList{QStringLiteral("rural"), QStringLiteral("Urban Corridor")}));
    database->deleteQueryDef(QStringLiteral("QRYTEMP"));
    EXPECT_FALSE(database->hasQueryDef(QStringLiteral("qryTemp")));
    EXPECT_THROW(database->openQuery(QStringLiteral("qryTemp")), Error);
}

TEST_F(DatabaseTest, ATemporaryQueryRunsWithoutBeingStored) {
    QueryDef q = database->createQueryDef(
        QString(), QStringLiteral("UPDATE Subset SET status = 5 WHERE subsetID = {id}"));
    q.setParameter(QStringLiteral("id"), QStringLiteral("a2"));
    // execute returns the number of rows changed. One row matches, since 'a2' equals 'A2' in a
    // NOCASE column.
    EXPECT_EQ(q.execute(), 1);
    EXPECT_EQ(database->scalar(QStringLiteral("SELECT status FROM Subset WHERE subsetID = 'A2'")).toInt(), 5);
    // Still the two queries made in SetUp, so the unnamed one was not stored.
    EXPECT_EQ(database->queryDefNames().size(), 2);
}

TEST_F(DatabaseTest, DynasetEditsAddsAndDeletesReachTheTable) {
    // Statuses 3 and 9 are both below 10, so the set holds A1 and A2, with A1 as the current row
    // for the edit that follows.
    Recordset rs =
        database->openRecordset(QStringLiteral("SELECT * FROM Subset WHERE status < {max} ORDER BY subsetID"),
                                RecordsetType::Dynaset, NamedParams{{QStringLiteral("max"), 10}});
    ASSERT_TRUE(rs.updatable());
    ASSERT_EQ(rs.recordCount(), 2);
    // Changes need three steps: edit or addNew starts the row, setValue fills it, and update
    // writes it to the table.
    rs.edit();
    rs.setValue(QStringLiteral("STATUS"), 4);
    rs.update();
    // The recordset shows the new value at once, with no need to open it again.
    EXPECT_EQ(rs.value(QStringLiteral("status")).toInt(), 4);
    // No status is given, so it stays NULL and the new row does not meet the condition status <
    // 10. It still counts in the open recordset, which keeps added rows without testing them
    // again.
    rs.addNew();
    rs.setValue(QStringLiteral("subsetID"), QStringLiteral("A3"));
    rs.setValue(QStringLiteral("name"), QStringLiteral("Port's access"));
    rs.update();
    EXPECT_EQ(rs.recordCount(), 3);
    EXPECT_EQ(database->scalar(QStringLiteral("SELECT status FROM Subset WHERE subsetID = 'A1'")).toInt(), 4);
    EXPECT_EQ(database->scalar(QStringLiteral("SELECT name FROM Subset WHERE subsetID = 'A3'")).toString(),
              QStringLiteral("Port's access"));

    // The delete loop of the system: delete, then move on.
    Recordset all = database->openRecordset(QStringLiteral("Chosen"));
    int deleted = 0;
    // deleteCurrent leaves the position on the deleted row, so moveNext is needed to reach the
    // following one. If the delete moved on by itself, moveNext would skip a row each time and 2
    // of the 4 would stay.
    while (!all.eof()) {
        all.deleteCurrent();
        ++deleted;
        all.moveNext();
    }
    EXPECT_EQ(deleted, 4);
    EXPECT_EQ(database->scalar(QStringLiteral("SELECT count(*) FROM Chosen")).toInt(), 0);
}

TEST_F(DatabaseTest, RecordsetsMoveCountAndReadNullsAsEmptyText) {
    // 'A0' sorts before 'A1', so the row with the NULL fields is the first one read.
    database->execute(QStringLiteral("INSERT INTO Subset (subsetID) VALUES (?)"), {QStringLiteral("A0")});
    Recordset rs = database->openRecordset(QStringLiteral("SELECT * FROM Subset ORDER BY subsetID"),
                                           RecordsetType::Snapshot);
    EXPECT_FALSE(rs.bof());
    EXPECT_EQ(rs.text(QStringLiteral("name")), QString());
    // text gives an empty string for a NULL, so code that must tell NULL from empty text has to
    // ask isNull.
    EXPECT_TRUE(rs.isNull(QStringLiteral("status")));
    rs.moveLast();
    EXPECT_EQ(rs.text(QStringLiteral("subsetid")), QStringLiteral("A2"));
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    // Running off the end is not final: a snapshot can go back to its first row, and positions
    // count from 0.
    rs.moveFirst();
    EXPECT_EQ(rs.absolutePosition(), 0);
    // A snapshot is for reading, so starting an edit is refused even though the query reads a
    // single table.
    EXPECT_THROW(rs.edit(), Error);
    EXPECT_THROW(rs.value(QStringLiteral("nosuchfield")), Error);

    // A forward-only recordset can advance, but both ways back are errors, so its rows must be
    // used as they pass.
    Recordset forward = database->openRecordset(QStringLiteral("Subset"), RecordsetType::ForwardOnly);
    forward.moveNext();
    EXPECT_THROW(forward.movePrevious(), Error);
    EXPECT_THROW(forward.moveFirst(), Error);

    // With no rows, both ends are true at once, and a loop that tests eof before reading does
    // nothing.
    Recordset none = database->openRecordset(QStringLiteral("SELECT * FROM Subset WHERE 0"));
    EXPECT_TRUE(none.eof());
    EXPECT_TRUE(none.bof());
    EXPECT_EQ(none.recordCount(), 0);
}

TEST_F(DatabaseTest, ValuesAreBoundNeverSpliced) {
    // Placed into the text between quotes, this would read name = 'x' OR '1'='1', which is true
    // for each row and would delete the whole table. Bound as a value it is just an unusual name,
    // so 0 rows go.
    const QString hostile = QStringLiteral("x' OR '1'='1");
    EXPECT_EQ(database->execute(QStringLiteral("DELETE FROM Subset WHERE name = ?"), {hostile}), 0);
    EXPECT_EQ(database->scalar(QStringLiteral("SELECT count(*) FROM Subset")).toInt(), 2);
    // The same text must also come back unchanged, with its quotes neither doubled nor lost.
    database->execute(QStringLiteral("INSERT INTO Subset (subsetID, name) VALUES (?, ?)"),
                      {QStringLiteral("A9"), hostile});
    EXPECT_EQ(
        database->scalar(QStringLiteral("SELECT name FROM Subset WHERE subsetID = ?"), {QStringLiteral("A9")})
            .toString(),
        hostile);
}

TEST_F(DatabaseTest, ATransactionRolledBackMidwayLeavesNothing) {
    database->beginTrans();
    // Removes three of the four rows, 'a1' included, so the count of 4 checked after the rollbacks
    // cannot be right by chance.
    database->execute(QStringLiteral("DELETE FROM Chosen WHERE subsetID = 'A1'"));
    database->beginTrans(); // a nested step that fails
    database->execute(QStringLiteral("INSERT INTO Chosen VALUES ('A1', 'F9')"));
    // The key A1 is already taken. The failed statement alone does not end either transaction, so
    // the caller must still undo both.
    EXPECT_THROW(database->execute(QStringLiteral("INSERT INTO Subset VALUES ('A1', 'dup', 1)")), Error);
    // One rollback for each beginTrans: the first ends the nested step, the second the outer
    // transaction, and the depth returns to 0.
    database->rollback();
    database->rollback();
    EXPECT_EQ(database->transactionDepth(), 0);
    EXPECT_EQ(database->scalar(QStringLiteral("SELECT count(*) FROM Chosen")).toInt(), 4);

    {
        // The destructor undoes the work unless commit was called, so an early return or an
        // exception cannot leave a transaction open.
        Transaction t(*database);
        database->execute(QStringLiteral("DELETE FROM Chosen"));
        // leaving the scope without commit rolls back
    }
    EXPECT_EQ(database->scalar(QStringLiteral("SELECT count(*) FROM Chosen")).toInt(), 4);
    {
        Transaction t(*database);
        database->execute(QStringLiteral("DELETE FROM Chosen"));
        t.commit();
    }
    EXPECT_EQ(database->scalar(QStringLiteral("SELECT count(*) FROM Chosen")).toInt(), 0);
}

// On a full disk, among other failures, the engine may take the whole transaction back by itself;
// what the caller runs after that must not commit on its own, piece by piece.
TEST_F(DatabaseTest, NothingRunsOnItsOwnAfterTheEngineTookTheTransactionBack) {
    // RAISE(ROLLBACK) makes SQLite end the whole transaction from inside a statement, nested steps
    // included, which stands in for a failure such as a full disk.
    database->executeScript(
        QStringLiteral("CREATE TRIGGER takeBack BEFORE DELETE ON Chosen WHEN OLD.elementID = 'F2' "
                       "BEGIN SELECT RAISE(ROLLBACK, 'taken back'); END;"));
    database->beginTrans();
    database->beginTrans();
    // Removes two rows. They must be back at the end, since the engine takes back this earlier,
    // successful step as well.
    database->execute(QStringLiteral("DELETE FROM Chosen WHERE elementID = 'F1'"));
    // After this SQLite is in autocommit mode while the layer still counts two open transactions.
    // Passed on to the engine, the next statement would commit by itself.
    EXPECT_THROW(database->execute(QStringLiteral("DELETE FROM Chosen WHERE elementID = 'F2'")), Error);
    // A caller that goes on regardless (a delete of row after row, say) is refused, and so is its commit.
    for (const char* sql : {"DELETE FROM Chosen WHERE elementID = 'F3'", "SELECT count(*) FROM Chosen"}) {
        try {
            database->execute(QString::fromLatin1(sql));
            ADD_FAILURE() << sql;
        } catch (const Error& e) {
            // The number tells a refusal caused by the lost transaction from an error in the
            // statement itself. Reads are refused like writes.
            EXPECT_EQ(e.number(), SQLITE_ABORT_ROLLBACK) << sql;
        }
    }
    // A refused beginTrans must not add a level, or the two rollbacks below would not be enough to
    // unwind.
    EXPECT_THROW(database->beginTrans(), Error);
    EXPECT_THROW(database->commitTrans(), Error);
    // The caller still pairs each beginTrans with a rollback, though the engine has nothing left
    // to undo. Once the depth is back to 0, statements are accepted again.
    database->rollback();
    database->rollback();
    EXPECT_EQ(database->transactionDepth(), 0);
    // All four rows are there: the F1 rows came back, and the refused delete of F3 did not run.
    EXPECT_EQ(database->scalar(QStringLiteral("SELECT count(*) FROM Chosen")).toInt(), 4);
    // The connection is usable again.
    database->execute(QStringLiteral("DELETE FROM Chosen WHERE elementID = 'F3'"));
    EXPECT_EQ(database->scalar(QStringLiteral("SELECT count(*) FROM Chosen")).toInt(), 3);
}

TEST_F(DatabaseTest, TableDefinitionsKeepTypesSizesAttributesAndIndexes) {
    TableDef table(QStringLiteral("Organisation"));
    // Each field gives its name, type, size, attributes and whether a value is required. The size
    // of 60 is a limit the table enforces: further down, a text of 61 characters is refused.
    table.fields = {Field{QStringLiteral("organisationSystemID"), dbLong, 0, dbAutoIncrField, false},
                    Field{QStringLiteral("name"), dbText, 60, 0, true},
                    Field{QStringLiteral("additionalComments"), dbMemo, 0, 0, false},
                    Field{QStringLiteral("level"), dbInteger, 0, 0, false}};
    database->appendTableDef(table);
    database->appendIndex(
        QStringLiteral("Organisation"),
        Index{QStringLiteral("organisationIndex"), {QStringLiteral("organisationSystemID")}, true, true});
    EXPECT_TRUE(database->tableNames().contains(QStringLiteral("Organisation")));
    // The fixture has stored two queries by now, yet the layer's own table is left out of the
    // names that callers see.
    EXPECT_FALSE(database->tableNames().contains(QStringLiteral("_tavik_queries")));
    const TableDef read = database->tableDef(QStringLiteral("ORGANISATION"));
    ASSERT_EQ(read.fields.size(), 4);
    // The definition is read back from the database, so each type, size and flag must survive
    // being written as an SQL table.
    EXPECT_TRUE(read.fields[0].autoIncrement());
    EXPECT_EQ(read.fields[1].type, dbText);
    EXPECT_EQ(read.fields[1].size, 60);
    EXPECT_TRUE(read.fields[1].required);
    EXPECT_EQ(read.fields[2].type, dbMemo);
    EXPECT_EQ(read.fields[3].type, dbInteger);
    // The wanted index is searched for by name, so the test does not depend on the order in which
    // the indexes are listed.
    bool primaryFound = false;
    for (const Index& index : read.indexes)
        primaryFound |= index.name == QStringLiteral("organisationIndex") && index.primary;
    EXPECT_TRUE(primaryFound);
    // A text longer than its field is refused, as the field's size says.
    EXPECT_THROW(
        database->execute(QStringLiteral("INSERT INTO Organisation (name) VALUES (?)"), {QString(61, u'x')}),
        Error);
    // The level is a valid number; the row is refused because the required name has no value.
    EXPECT_THROW(database->execute(QStringLiteral("INSERT INTO Organisation (level) VALUES (1)")), Error);
    // A table of the same name in other letter case is refused by the engine.
    EXPECT_THROW(database->appendTableDef(TableDef(QStringLiteral("organisation"))), Error);
}

TEST_F(DatabaseTest, OneColumnIsReadAsTheTableDefinitionReadsIt) {
    TableDef table(QStringLiteral("Organisation"));
    table.fields = {Field{QStringLiteral("name"), dbText, 60, 0, true},
                    Field{QStringLiteral("additionalComments"), dbMemo, 0, 0, false}};
    database->appendTableDef(table);
    // Both names are matched without regard to letter case, and the field must come out just as
    // tableDef gives it.
    const std::optional<Field> name = database->fieldDef(QStringLiteral("ORGANISATION"), QStringLiteral("Name"));
    ASSERT_TRUE(name.has_value());
    EXPECT_EQ(name->type, dbText);
    EXPECT_EQ(name->size, 60);
    EXPECT_TRUE(name->required);
    EXPECT_EQ(database->fieldDef(QStringLiteral("Organisation"), QStringLiteral("additionalComments"))->type, dbMemo);
    // An unknown column, or an unknown table as in the next line, gives an empty optional and not
    // an Error, so callers must test the result before they use it.
    EXPECT_FALSE(database->fieldDef(QStringLiteral("Organisation"), QStringLiteral("level")).has_value());
    EXPECT_FALSE(database->fieldDef(QStringLiteral("Module"), QStringLiteral("name")).has_value());
}

TEST_F(DatabaseTest, RelationsAreEnforcedOnTheForeignSideAndCascade) {
    // The Child rows get the keys 1, 2 and 3 for A1, A2 and NULL, and GrandChild has one row each
    // for 1 and 2. The later checks count on these numbers.
    database->executeScript(QStringLiteral(
        "CREATE TABLE Child (childID INTEGER PRIMARY KEY AUTOINCREMENT, subsetID VARCHAR(60) COLLATE NOCASE);"
        "CREATE TABLE GrandChild (childID LONGINT, label VARCHAR(20));"
        "INSERT INTO Child (subsetID) VALUES ('A1'), ('A2'), (NULL);"
        "INSERT INTO GrandChild VALUES (1, 'one'), (2, 'two');"));
    // The primary table comes before the foreign one, and the pairs of fields follow the same
    // order. The Child row with a NULL key does not stand in the way of the relation.
    database->appendRelation(Relation{QStringLiteral("childRel"),
                                      QStringLiteral("Subset"),
                                      QStringLiteral("Child"),
                                      dbRelationUpdateCascade | dbRelationDeleteCascade,
                                      {{QStringLiteral("subsetID"), QStringLiteral("subsetID")}}});
    // Child is the foreign side of the first relation and the primary side of this one, so a
    // deletion in Subset has to pass through it to reach GrandChild.
    database->appendRelation(Relation{QStringLiteral("grandRel"),
                                      QStringLiteral("Child"),
                                      QStringLiteral("GrandChild"),
                                      dbRelationUpdateCascade | dbRelationDeleteCascade,
                                      {{QStringLiteral("childID"), QStringLiteral("childID")}}});
    ASSERT_EQ(database->relations().size(), 2);
    EXPECT_EQ(database->relations().at(0).attributes, 4352);

    // A row must have its primary row; a Null key needs none.
    EXPECT_THROW(database->execute(QStringLiteral("INSERT INTO Child (subsetID) VALUES ('nowhere')")), Error);
    // The foreign side is checked on updates as well as on inserts, or a valid row could be turned
    // into an orphan later.
    EXPECT_THROW(database->execute(QStringLiteral("UPDATE Child SET subsetID = 'nowhere' WHERE childID = 1")),
                 Error);
    database->execute(QStringLiteral("INSERT INTO Child (subsetID) VALUES (NULL)"));

    // Updates cascade, deletes cascade through two levels.
    database->execute(QStringLiteral("UPDATE Subset SET subsetID = 'A1-new' WHERE subsetID = 'A1'"));
    // The changed key has moved down to the child, which keeps its own childID, so GrandChild
    // needs no change.
    EXPECT_EQ(database->scalar(QStringLiteral("SELECT subsetID FROM Child WHERE childID = 1")).toString(),
              QStringLiteral("A1-new"));
    // Removes child 1 and with it the GrandChild row 'one'. The row 'two' belongs to child 2 under
    // A2, so one row stays.
    database->execute(QStringLiteral("DELETE FROM Subset WHERE subsetID = 'A1-new'"));
    EXPECT_EQ(database->scalar(QStringLiteral("SELECT count(*) FROM Child WHERE childID = 1")).toInt(), 0);
    EXPECT_EQ(database->scalar(QStringLiteral("SELECT count(*) FROM GrandChild")).toInt(), 1);

    // Kept in the file.
    database->close();
    database = Database::open(temp.path());
    // The relations come back after the reopen in the order in which they were added.
    EXPECT_EQ(database->relations().at(1).name, QStringLiteral("grandRel"));
    // Relation names are unique without regard to letter case, so "GRANDREL" clashes with
    // "grandRel".
    EXPECT_THROW(database->appendRelation(Relation{QStringLiteral("GRANDREL"),
                                                   QStringLiteral("Child"),
                                                   QStringLiteral("GrandChild"),
                                                   0,
                                                   {{QStringLiteral("childID"), QStringLiteral("childID")}}}),
                 Error);
}

TEST_F(DatabaseTest, ARelationNeedsAKeyOnThePrimarySideAndCleanData) {
    try {
        // Chosen.subsetID is not unique, as A1 occurs more than once, so it cannot serve as the
        // primary side: a foreign row would not point to one definite row.
        database->appendRelation(Relation{QStringLiteral("bad"),
                                          QStringLiteral("Chosen"),
                                          QStringLiteral("Subset"),
                                          4352,
                                          {{QStringLiteral("subsetID"), QStringLiteral("subsetID")}}});
        ADD_FAILURE();
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), errNoUniqueIndex);
    }
    // Adds a row with no match in Subset. The next relation has a proper key on its primary side,
    // so the existing data is the one reason left to refuse it.
    database->execute(QStringLiteral("INSERT INTO Chosen VALUES ('orphan', 'F1')"));
    try {
        database->appendRelation(Relation{QStringLiteral("orphans"),
                                          QStringLiteral("Subset"),
                                          QStringLiteral("Chosen"),
                                          4352,
                                          {{QStringLiteral("subsetID"), QStringLiteral("subsetID")}}});
        ADD_FAILURE();
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), errRelationViolated);
    }
    // A refused relation leaves no trigger behind.
    database->execute(QStringLiteral("INSERT INTO Chosen VALUES ('nowhere', 'F1')"));
    // A refused relation is not listed either, so neither enforcement nor a catalogue entry stays
    // behind.
    EXPECT_TRUE(database->relations().isEmpty());
}

TEST_F(DatabaseTest, RestrictingRelationsRefuseDeletesOfRowsWithChildren) {
    // Makes sure no orphan stands in the way of the relation. With the fixture's rows it deletes
    // nothing, since 'a1' matches 'A1' here.
    database->execute(
        QStringLiteral("DELETE FROM Chosen WHERE subsetID NOT IN (SELECT subsetID FROM Subset)"));
    // With attributes of 0 the relation is still enforced but does not cascade: a primary row that
    // has children can be neither deleted nor given another key.
    database->appendRelation(Relation{QStringLiteral("plain"),
                                      QStringLiteral("Subset"),
                                      QStringLiteral("Chosen"),
                                      0,
                                      {{QStringLiteral("subsetID"), QStringLiteral("subsetID")}}});
    EXPECT_THROW(database->execute(QStringLiteral("DELETE FROM Subset WHERE subsetID = 'A2'")), Error);
    EXPECT_THROW(database->execute(QStringLiteral("UPDATE Subset SET subsetID = 'X' WHERE subsetID = 'A2'")),
                 Error);
    // A change that leaves the key alone must pass even for a row with children; an exception here
    // would fail the test.
    database->execute(QStringLiteral("UPDATE Subset SET name = 'renamed' WHERE subsetID = 'A2'"));
}

TEST(SqlText, ExpandsOnlyOutsideStringsAndQuotedText) {
    // Stands in for the stored queries. The key arrives in lower case although the SQL says
    // qryInner, and a null string means that there is no query of that name.
    auto lookup = [](const QString& key) {
        return key == QStringLiteral("qryinner") ? QStringLiteral("SELECT x FROM t WHERE y = {p};")
                                                 : QString();
    };
    const sqlText::Expanded e = sqlText::expand(
        QStringLiteral("SELECT * FROM qryInner WHERE z = '{not a parameter} qryInner' AND w = {p}"), lookup);
    // The stored text becomes a WITH clause under the name used in FROM. Its closing semicolon is
    // dropped, because inside the brackets it would break the statement, and {p} becomes the bound
    // name :p1.
    EXPECT_TRUE(e.sql.startsWith(QStringLiteral("WITH \"qryInner\" AS (SELECT x FROM t WHERE y = :p1)")));
    EXPECT_TRUE(e.sql.contains(QStringLiteral("'{not a parameter} qryInner'")));
    // p occurs in the inner and in the outer text but is listed once, so one value serves both
    // places. The braces inside the quoted string add no parameter.
    EXPECT_EQ(e.parameters, QStringList{QStringLiteral("p")});

    // A query that selects from itself would expand without end, so the cycle has to be reported
    // as an Error.
    auto cyclic = [](const QString& key) {
        return key == QStringLiteral("a") ? QStringLiteral("SELECT * FROM a") : QString();
    };
    EXPECT_THROW(sqlText::expand(QStringLiteral("SELECT * FROM a"), cyclic), Error);
}

// Gives the table's name when each row of the result stands for one row of one table, and an empty
// string otherwise.
TEST(SqlText, RecognisesSingleTableSelections) {
    struct Case {
        const char* sql;
        const char* table;
    };
    // Brackets around a name are removed, an alias is traced back to its table, and a FROM inside
    // a subquery does not count. DISTINCT and GROUP BY merge rows, a comma or JOIN brings in a
    // second table, and DELETE is no selection, so these give an empty name.
    const Case cases[] = {
        {"SELECT * FROM ArchitectureSubset WHERE architectureSubsetID = ?", "ArchitectureSubset"},
        {"select name, status from [Function] order by name", "Function"},
        {"SELECT a.x FROM t AS a WHERE a.y IN (SELECT y FROM u)", "t"},
        {"SELECT DISTINCT name FROM t", ""},
        {"SELECT * FROM t, u", ""},
        {"SELECT * FROM t JOIN u ON t.a = u.a", ""},
        {"SELECT count(*) FROM t GROUP BY a", ""},
        {"DELETE FROM t", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sqlText::singleTableOf(QString::fromLatin1(c.sql)), QString::fromLatin1(c.table)) << c.sql;
}
