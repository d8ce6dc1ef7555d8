// The reduced copy of the open database: what it keeps and what it leaves out, values arriving as
// they are stored, the targets that are refused, and the failures that leave no half-made copy and
// no changed file behind.
#include "reports/export/exportCopy.h"

#include "data/databaseCopy.h"
#include "data/lookups.h"
#include "exportFixture.h"

#include <QFile>

#include <functional>

#include <unistd.h>

using exportTest::ExportTest;
using exportTest::fileHash;
using exportTest::folderEntries;
using exportTest::kFirstPass;
using exportTest::kKept;
using exportTest::kOther;
using exportTest::rowsOf;

namespace {

// Adds to the shared export fixture a target path in the output folder and a check of the copy's
// rows against the source's. The source stays open as `database` while a copy is opened beside it,
// so both can be queried in one test.
class ExportCopyTest : public ExportTest {
protected:
    // The default name already ends in the suffix, so the path typed and the file made are the
    // same. A name without it, such as "reduced", is typed short, but the export then makes
    // reduced.sqlite.
    QString target(const QString& name = QStringLiteral("reduced.sqlite")) const {
        return QDir(output.path()).filePath(name);
    }

    // The rows that the source holds under a condition, and those that the copy holds of that table.
    void expectKept(db::Database& copy, const QString& table, const QString& condition = {},
                    const QVariantList& params = {}) {
        // Many calls run in loops over table names, so a failure has to say which table it was.
        SCOPED_TRACE(table.toStdString());
        // The condition goes to the source alone and the copy's table is read whole. A row too
        // many in the copy therefore fails as surely as a missing one.
        EXPECT_EQ(rowsOf(copy, table), rowsOf(*database, table, condition, params));
    }

    // A failed ASSERT leaves this helper only, not the test that called it. The file is closed on
    // return, so its bytes are on disk before the next step hashes or replaces it.
    void writeFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

} // namespace

TEST(ExportTarget, TheTypedNameIsNormalisedAndEndsInTheDatabaseSuffix) {
    struct Case {
        QString typed;
        QString target;
    };
    // The suffix is recognised in either case and kept as typed. Another suffix is part of the
    // name: reduced.db becomes reduced.db.sqlite. Blanks at both ends go and repeated slashes
    // become one. An empty name gives the bare suffix, so refusing blank names is left to
    // exportDatabase.
    const QList<Case> cases{
        {QStringLiteral("/data/reduced"), QStringLiteral("/data/reduced.sqlite")},
        {QStringLiteral("/data/reduced.sqlite"), QStringLiteral("/data/reduced.sqlite")},
        {QStringLiteral("/data/reduced.SQLite"), QStringLiteral("/data/reduced.SQLite")},
        {QStringLiteral("/data/reduced.db"), QStringLiteral("/data/reduced.db.sqlite")},
        {QStringLiteral("/data/reduced.mdb"), QStringLiteral("/data/reduced.mdb.sqlite")},
        {QStringLiteral("  /data//sub///reduced  "), QStringLiteral("/data/sub/reduced.sqlite")},
        {QString(), QStringLiteral(".sqlite")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(exportCopy::targetPathFor(c.typed), c.target) << c.typed.toStdString();
}

TEST_F(ExportCopyTest, TheCopyHoldsTheCurrentViewpointItsPhysicalViewpointsAndTheFirstOnesContents) {
    // The rows expected below all rest on this one being first, so the test stops here if the
    // fixture's order changes.
    ASSERT_EQ(lookups::getFirstPhysicalSystemID(kKept), kFirstPass);
    // Typed without the suffix, so that result.target below shows the completed path and not the
    // typed one.
    const exportCopy::Result result = exportCopy::exportDatabase(target(QStringLiteral("reduced")));
    ASSERT_TRUE(result.exported) << result.message.toStdString();
    EXPECT_TRUE(result.message.isEmpty());
    EXPECT_EQ(result.target, target());
    // The export reports through its Result alone and shows no message itself; that is left to its
    // caller.
    EXPECT_TRUE(ports.messages->calls.isEmpty());

    auto copy = db::Database::open(target());
    const QString ofKept = QStringLiteral("WHERE architectureSubsetID = ?");
    // The tables come from the program's own list, so a relation table added to that list is
    // checked here without a change to the test.
    for (const QString& table : sharedVars::getRelationArchitectureTables())
        expectKept(*copy, table, ofKept, {kKept});
    expectKept(*copy, QStringLiteral("ArchitectureSubset"), ofKept, {kKept});
    // Both Physical Viewpoints of the kept one, but the contents of the first only.
    expectKept(*copy, QStringLiteral("PhysicalSystem"), ofKept, {kKept});
    // Sub-systems and dataflows carry the Physical Viewpoint's ID themselves. Modules and the link
    // tables below are reached through their parent, so their conditions name the parents that
    // belong to the first Physical Viewpoint.
    const QString ofFirst = QStringLiteral("WHERE physicalSystemID = ?");
    expectKept(*copy, QStringLiteral("SubSystem"), ofFirst, {kFirstPass});
    expectKept(*copy, QStringLiteral("PhysicalDataflow"), ofFirst, {kFirstPass});
    expectKept(*copy, QStringLiteral("Module"), QStringLiteral("WHERE subsystemID = 'SubA'"));
    expectKept(*copy, QStringLiteral("RelationSubsystemElement"),
               QStringLiteral("WHERE subsystemID IN ('SubA', 'SubB')"));
    expectKept(*copy, QStringLiteral("RelationModuleElement"), QStringLiteral("WHERE moduleID = 'ModA'"));
    expectKept(*copy, QStringLiteral("RelationDataflowPhysicalDataflow"),
               QStringLiteral("WHERE physicalDataflowID = 501"));
    // Two empty results would also be equal, so the count proves that the comparison above had
    // rows to compare.
    EXPECT_EQ(rowsOf(*copy, QStringLiteral("RelationDataflowPhysicalDataflow")).size(), 2);

    // Emptying the Functional Viewpoints removed every Organisational Viewpoint, the kept one's too.
    for (const char* table : {"OrganisationSystem", "Organisation", "RelationOrganisationElement"})
        EXPECT_TRUE(rowsOf(*copy, QString::fromLatin1(table)).isEmpty()) << table;
    // The reference architecture and the stored queries stay as they are.
    for (const char* table : {"Function", "Datastore", "Dataflow", "UserNeed", "Terminator", "Actor"})
        expectKept(*copy, QString::fromLatin1(table));
    // Stored queries are not rows of a data table, so they need a check of their own.
    EXPECT_EQ(copy->queryDefNames(), database->queryDefNames());
    // SQLite answers with the single text "ok" when it finds no damage, and otherwise with a
    // description of what it found.
    EXPECT_EQ(copy->scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
}

TEST_F(ExportCopyTest, QuotesNullsAndEveryRowArriveAsTheyAreStored) {
    ASSERT_TRUE(exportCopy::exportDatabase(target()).exported);
    auto copy = db::Database::open(target());

    // No condition is needed: the kept Functional Viewpoint is the one row left in this table.
    EXPECT_EQ(copy->scalar(QStringLiteral("SELECT description FROM ArchitectureSubset")).toString(),
              QStringLiteral("He said \"go\", and it's done"));
    // The ID holds both kinds of quote. It is bound as a parameter, so the query compares the
    // exact stored text and no escaping in the test can hide a change.
    EXPECT_EQ(copy->scalar(QStringLiteral("SELECT count(*) FROM RelationArchitectureFunction WHERE "
                                          "functionID = ?"),
                           {QStringLiteral("O'Neil \"F\"")})
                  .toInt(),
              1);
    // A Null in a number column keeps its row.
    db::Recordset first =
        copy->openRecordset(QStringLiteral("SELECT * FROM PhysicalSystem WHERE physicalSystemID = ?"),
                            db::RecordsetType::Snapshot, QVariantList{int(kFirstPass)});
    // The fields below can be read only from a present row, hence ASSERT and not EXPECT.
    ASSERT_FALSE(first.eof());
    EXPECT_TRUE(first.isNull(QStringLiteral("status")));
    EXPECT_EQ(first.text(QStringLiteral("name")), QStringLiteral("First 'one'"));
    EXPECT_EQ(first.text(QStringLiteral("description")), QStringLiteral("say \"hi\""));
    // A Null text stays Null, an empty one stays empty.
    EXPECT_TRUE(
        copy->scalar(QStringLiteral("SELECT location IS NULL FROM SubSystem WHERE subsystemID = 'SubA'"))
            .toBool());
    // An empty text gives "text:". A Null would make the whole concatenation Null, which arrives
    // as an empty string, so this one comparison tells the two apart.
    EXPECT_EQ(copy->scalar(QStringLiteral("SELECT typeof(location) || ':' || location FROM SubSystem WHERE "
                                          "subsystemID = 'SubB'"))
                  .toString(),
              QStringLiteral("text:"));
    EXPECT_TRUE(
        copy->scalar(QStringLiteral("SELECT name IS NULL FROM Module WHERE moduleID = 'ModA'")).toBool());
    EXPECT_TRUE(copy->scalar(QStringLiteral("SELECT pdName IS NULL FROM PhysicalDataflow")).toBool());
    EXPECT_EQ(
        copy->scalar(QStringLiteral("SELECT name FROM SubSystem WHERE subsystemID = 'SubA'")).toString(),
        QStringLiteral("Centre 'A' \"B\""));
    // Numbers stay numbers.
    EXPECT_EQ(
        copy->scalar(QStringLiteral("SELECT typeof(physicalSystemID) FROM SubSystem LIMIT 1")).toString(),
        QStringLiteral("integer"));
}

// A missing or unknown current Viewpoint is no failure: the export still succeeds, and the copy
// simply holds no Viewpoint rows.
TEST_F(ExportCopyTest, WhatTheCopyKeepsFollowsTheCurrentFunctionalViewpoint) {
    // The three numbers are the rows expected in the copy's ArchitectureSubset, PhysicalSystem and
    // SubSystem tables.
    struct Case {
        const char* what;
        QString currentName;
        int viewpoints;
        int physicalViewpoints;
        int subsystems;
    };
    const QList<Case> cases{
        {"no current Viewpoint", QString(), 0, 0, 0},
        {"a name that no Viewpoint has", QStringLiteral("Export kep"), 0, 0, 0},
        {"another Viewpoint with one Physical Viewpoint", QStringLiteral("Other"), 1, 1, 1},
        {"a Viewpoint without a Physical Viewpoint", QStringLiteral("Lonely"), 1, 0, 0},
    };
    const QString lonely = QStringLiteral("Arch01/02/2003-04:05:06-1");
    // This Viewpoint gets a Function but no Physical Viewpoint, so its copy must keep the Function
    // link while the physical tables end up empty.
    insert(QStringLiteral("ArchitectureSubset"), {{lonely, QStringLiteral("Lonely"), QVariant(), 9}});
    insert(QStringLiteral("RelationArchitectureFunction"), {{lonely, QStringLiteral("1.1.3")}});
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The export takes no Viewpoint as an argument; this shared name is what selects the one
        // to keep.
        sharedVars::currentFassName = c.currentName;
        // The cases are numbered from 1, so each export makes a file of its own: case1.sqlite to
        // case4.sqlite. The third is opened again after the loop.
        const QString path = target(QStringLiteral("case%1").arg(++n));
        ASSERT_TRUE(exportCopy::exportDatabase(path).exported);
        // The path was typed without the suffix, so it is added here to open the file that the
        // export made.
        auto copy = db::Database::open(path + QStringLiteral(".sqlite"));
        EXPECT_EQ(rowsOf(*copy, QStringLiteral("ArchitectureSubset")).size(), c.viewpoints);
        EXPECT_EQ(rowsOf(*copy, QStringLiteral("PhysicalSystem")).size(), c.physicalViewpoints);
        EXPECT_EQ(rowsOf(*copy, QStringLiteral("SubSystem")).size(), c.subsystems);
        // The expected number is worked out from the source with the same lookup by name, so the
        // two cases without a Viewpoint need no special treatment.
        for (const QString& table : sharedVars::getRelationArchitectureTables())
            EXPECT_EQ(rowsOf(*copy, table).size(),
                      rowsOf(*database, table, QStringLiteral("WHERE architectureSubsetID = ?"),
                             {lookups::lookUpArchitectureSubsetID(c.currentName)})
                          .size())
                << table.toStdString();
    }
    // The other Viewpoint's one Physical Viewpoint, with its Sub-system, Module and links.
    auto copy = db::Database::open(target(QStringLiteral("case3.sqlite")));
    EXPECT_EQ(rowsOf(*copy, QStringLiteral("Module")).size(), 1);
    EXPECT_EQ(rowsOf(*copy, QStringLiteral("RelationModuleElement")).size(), 1);
    EXPECT_EQ(rowsOf(*copy, QStringLiteral("RelationDataflowPhysicalDataflow")).size(), 1);
    EXPECT_EQ(copy->scalar(QStringLiteral("SELECT architectureSubsetID FROM ArchitectureSubset")).toString(),
              kOther);
}

TEST_F(ExportCopyTest, TheOpenDatabaseIsOnlyReadAndStaysOpen) {
    // Closed before hashing, so that the bytes are those of a file at rest. Reopening gives a new
    // handle, and the shared variable must follow it, or the export would work on the closed one.
    database->close();
    const QByteArray before = fileHash(temp.path());
    database = temp.open();
    sharedVars::currentDatabase = database;

    ASSERT_TRUE(exportCopy::exportDatabase(target()).exported);
    // Compares the handles themselves: the export must not close the database and put a newly
    // opened one in its place.
    EXPECT_EQ(sharedVars::currentDatabase, database);
    EXPECT_TRUE(database->isOpen());
    // A transaction left open would keep its locks and swallow the user's next changes.
    EXPECT_EQ(database->transactionDepth(), 0);
    // The copy loses its Organisational Viewpoints. Both rows still being here shows that the
    // deletions ran on the copy.
    EXPECT_EQ(rowsOf(*database, QStringLiteral("OrganisationSystem")).size(), 2);
    // Closed once more before the second hash, so that anything written on closing would show up
    // too.
    database->close();
    EXPECT_EQ(fileHash(temp.path()), before);
}

TEST_F(ExportCopyTest, AFileOfTheTargetsNameIsReplacedByTheCompleteCopy) {
    // These bytes are no database, so an export that opened the old file instead of replacing it
    // would fail.
    writeFile(target(), "an older file of that name");
    ASSERT_TRUE(exportCopy::exportDatabase(target()).exported);
    auto copy = db::Database::open(target());
    EXPECT_EQ(rowsOf(*copy, QStringLiteral("ArchitectureSubset")).size(), 1);
    // Nothing is left beside it.
    EXPECT_EQ(folderEntries(output.path()), QStringList{QStringLiteral("reduced.sqlite")});
}

TEST_F(ExportCopyTest, TheOpenDatabaseFileIsRefusedByEveryNameBeforeAnythingIsDone) {
    const QString folder = temp.folder();
    // The folder has to exist for the spelling with "sub/.." below to name a real path.
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("sub")));
    ASSERT_TRUE(QFile::link(temp.path(), QDir(output.path()).filePath(QStringLiteral("link.sqlite"))));
    ASSERT_TRUE(QFile::link(folder, QDir(output.path()).filePath(QStringLiteral("folderLink"))));
    // A hard link is the same file under a second name. No comparison of paths, even resolved
    // ones, can tell that; the files themselves have to be compared.
    ASSERT_EQ(
        ::link(QFile::encodeName(temp.path()).constData(),
               QFile::encodeName(QDir(output.path()).filePath(QStringLiteral("hard.sqlite"))).constData()),
        0);
    // Some names lack the suffix and match only once it is added: "architecture" becomes
    // architecture.sqlite. Others differ by dots, slashes, blanks or links, and the last is
    // relative to the current folder.
    const QStringList spellings{
        temp.path(),
        folder + QStringLiteral("/architecture"),
        folder + QStringLiteral("/./architecture.sqlite"),
        folder + QStringLiteral("//architecture.sqlite"),
        folder + QStringLiteral("/sub/../architecture.sqlite"),
        QStringLiteral("  ") + temp.path() + QStringLiteral("  "),
        QDir(output.path()).filePath(QStringLiteral("link.sqlite")),
        QDir(output.path()).filePath(QStringLiteral("folderLink/architecture")),
        QDir(output.path()).filePath(QStringLiteral("hard.sqlite")),
        QDir::current().relativeFilePath(temp.path()),
    };
    // Taken after the links are made, so the links count as part of the state that must not
    // change.
    const QStringList databaseFolder = folderEntries(folder);
    const QByteArray databaseBytes = fileHash(temp.path());
    const QStringList outputFolder = folderEntries(output.path());
    for (const QString& typed : spellings) {
        SCOPED_TRACE(typed.toStdString());
        const exportCopy::Result result = exportCopy::exportDatabase(typed);
        EXPECT_FALSE(result.exported);
        EXPECT_EQ(result.message, exportCopy::textRefusedOpenDatabase);
        // A refusal carries Exclamation; an export that was begun and then failed carries
        // Critical.
        EXPECT_EQ(result.icon, ports::Icon::Exclamation);
        EXPECT_EQ(folderEntries(folder), databaseFolder);
        EXPECT_EQ(folderEntries(output.path()), outputFolder);
        EXPECT_EQ(fileHash(temp.path()), databaseBytes);
    }
    // The file's hash alone would not show a change still pending in the open connection, so the
    // rows are counted through it as well.
    EXPECT_EQ(rowsOf(*database, QStringLiteral("ArchitectureSubset")).size(), 4);
    EXPECT_EQ(rowsOf(*database, QStringLiteral("OrganisationSystem")).size(), 2);
    EXPECT_TRUE(database->isOpen());
}

TEST_F(ExportCopyTest, TheFilesThatTheOpenDatabaseKeepsBesideItAreRefusedThroughEveryLink) {
    const QString databaseFile = temp.path();
    // A symbolic link may name a file that does not exist yet. Writing through this one would
    // create a journal under the open database's name, so the link's destination counts even
    // without a file there.
    ASSERT_TRUE(
        QFile::link(databaseFile + QStringLiteral("-journal"), target(QStringLiteral("journal.sqlite"))));
    // A relative link is resolved from the folder it lies in. "../" leads from the output folder
    // to its parent, so this works because the two temporary folders lie side by side.
    ASSERT_TRUE(QFile::link(QStringLiteral("../") + QFileInfo(temp.folder()).fileName() + u'/' +
                                QFileInfo(databaseFile).fileName() + QStringLiteral("-wal"),
                            target(QStringLiteral("relative.sqlite"))));
    // Unlike a symbolic link, a hard link needs an existing file, so an empty one is made first.
    writeFile(databaseFile + QStringLiteral("-shm"), QByteArray());
    ASSERT_EQ(::link(QFile::encodeName(databaseFile + QStringLiteral("-shm")).constData(),
                     QFile::encodeName(target(QStringLiteral("hard.sqlite"))).constData()),
              0);
    const QStringList outputFolder = folderEntries(output.path());
    const QStringList databaseFolder = folderEntries(temp.folder());
    for (const QString& typed :
         {QStringLiteral("journal"), QStringLiteral("relative.sqlite"), QStringLiteral("hard")}) {
        SCOPED_TRACE(typed.toStdString());
        const exportCopy::Result result = exportCopy::exportDatabase(target(typed));
        EXPECT_FALSE(result.exported);
        EXPECT_EQ(result.message, exportCopy::textRefusedOpenDatabaseFile);
        EXPECT_EQ(result.icon, ports::Icon::Exclamation);
        EXPECT_EQ(folderEntries(output.path()), outputFolder);
        EXPECT_EQ(folderEntries(temp.folder()), databaseFolder);
    }
    EXPECT_TRUE(database->isOpen());
}

TEST_F(ExportCopyTest, TheLayerRefusesToCopyADatabaseOntoItsOwnOrAnotherFile) {
    try {
        // The spelling with "/./" differs from the stored path as text but names the same file, so
        // a plain comparison of strings would let it through.
        db::copyTo(*database, temp.folder() + QStringLiteral("/./architecture.sqlite"));
        // Reached only if copyTo returns without throwing; otherwise the test would pass without
        // having checked anything.
        ADD_FAILURE() << "copied onto its own file";
    } catch (const db::Error& error) {
        EXPECT_EQ(error.number(), db::errInvalidOperation);
    }
    // exportDatabase replaces a file of the target's name, but the copy function beneath it
    // refuses one that has content and leaves its bytes alone.
    writeFile(target(), "content");
    try {
        db::copyTo(*database, target());
        ADD_FAILURE() << "copied over a file with content";
    } catch (const db::Error& error) {
        EXPECT_EQ(error.number(), db::errNameInUse);
    }
    EXPECT_EQ(fileHash(target()), QCryptographicHash::hash("content", QCryptographicHash::Sha256));
}

TEST_F(ExportCopyTest, NothingIsExportedWithoutAnOpenDatabaseOrToAFolder) {
    // The folder bears the completed name: "taken" is typed, and the suffix turns it into the
    // folder taken.sqlite.
    ASSERT_TRUE(QDir(output.path()).mkdir(QStringLiteral("taken.sqlite")));
    const exportCopy::Result folder = exportCopy::exportDatabase(target(QStringLiteral("taken")));
    EXPECT_FALSE(folder.exported);
    EXPECT_EQ(folder.message, exportCopy::textRefusedFolder.arg(target(QStringLiteral("taken.sqlite"))));

    // Only the shared variable lets go of the database; the fixture's own handle still holds it.
    sharedVars::currentDatabase.reset();
    const exportCopy::Result none = exportCopy::exportDatabase(target());
    EXPECT_FALSE(none.exported);
    EXPECT_EQ(none.message, exportCopy::textNoDatabase);
    // The listing still holds just the folder made above, so neither refused call left a file.
    EXPECT_EQ(folderEntries(output.path()), QStringList{QStringLiteral("taken.sqlite")});
}

TEST_F(ExportCopyTest, AnEmptyOrBlankNameIsRefusedAndNothingIsWrittenInTheCurrentFolder) {
    const QString before = QDir::currentPath();
    // A bare ".sqlite" would be written relative to the current folder. Moving that folder here
    // makes such a file visible to the last check.
    ASSERT_TRUE(QDir::setCurrent(output.path()));
    // The last two names have a folder but nothing, or only blanks, after the final slash. They
    // count as having no file name.
    for (const QString& typed :
         {QString(), QStringLiteral("   "), output.path() + u'/', output.path() + QStringLiteral("/  ")}) {
        SCOPED_TRACE(typed.toStdString());
        const exportCopy::Result result = exportCopy::exportDatabase(typed);
        EXPECT_FALSE(result.exported);
        EXPECT_EQ(result.message, exportCopy::textRefusedNoName);
        EXPECT_EQ(result.icon, ports::Icon::Exclamation);
    }
    // The current folder belongs to the whole process, so it is put back for the tests that
    // follow. The loop uses EXPECT, so a failed check cannot skip this line.
    QDir::setCurrent(before);
    EXPECT_TRUE(folderEntries(output.path()).isEmpty())
        << folderEntries(output.path()).join(u'|').toStdString();
}

TEST_F(ExportCopyTest, AFailedCopyStopsTheExportAndLeavesAFileOfThatNameUntouched) {
    // `before` brings the open database into the state that stops the copy, and `after` undoes it.
    struct Case {
        const char* what;
        std::function<void()> before;
        std::function<void()> after;
        QString message;
    };
    const QList<Case> cases{
        {"the open database is in the middle of a change", [&] { database->beginTrans(); },
         [&] { database->rollback(); }, exportCopy::textCopyFailed.arg(target())},
    };
    writeFile(target(), "an older file of that name");
    const QByteArray before = fileHash(target());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.before();
        const exportCopy::Result result = exportCopy::exportDatabase(target());
        // Undone before the checks, so the open database is back in order whatever they find.
        c.after();
        EXPECT_FALSE(result.exported);
        // The message is the fixed text, a line break and then the cause. Only the beginning is
        // compared, because the cause's wording comes from below the export.
        EXPECT_TRUE(result.message.startsWith(c.message + u'\n')) << result.message.toStdString();
        EXPECT_EQ(result.icon, ports::Icon::Critical);
        EXPECT_EQ(fileHash(target()), before);
        EXPECT_EQ(folderEntries(output.path()), QStringList{QStringLiteral("reduced.sqlite")});
        EXPECT_TRUE(database->isOpen());
    }
    // A folder that does not exist takes no copy, and none of its own is made.
    const QString missing = target(QStringLiteral("missing/reduced.sqlite"));
    // Here the copy cannot even be created, yet the message is the same as for a copy that was
    // stopped.
    const exportCopy::Result result = exportCopy::exportDatabase(missing);
    EXPECT_TRUE(result.message.startsWith(exportCopy::textCopyFailed.arg(missing) + u'\n'))
        << result.message.toStdString();
    EXPECT_FALSE(QFileInfo::exists(target(QStringLiteral("missing"))));
}

namespace {

// A change made to the open database before the export, which the copy then has too and which makes
// a statement on it fail.
struct LateFailure {
    // Becomes the last part of the test's name, where GoogleTest accepts letters, digits and
    // underscores.
    const char* name;
    // SQL run on the open database itself; the copy gets it along with everything else.
    QString change;
    bool existingFile; // whether a file of the target's name is there already
};

// GoogleTest finds this function by the argument's type and uses it to print the parameter in its
// reports; without it the object would appear as raw bytes.
void PrintTo(const LateFailure& failure, std::ostream* os) {
    *os << failure.name;
}

class ExportLateFailureTest : public ExportCopyTest, public ::testing::WithParamInterface<LateFailure> {};

} // namespace

TEST_P(ExportLateFailureTest, IsReportedAndTheUnfinishedCopyRemoved) {
    database->execute(GetParam().change);
    if (GetParam().existingFile)
        writeFile(target(), "an older file of that name");
    // Also taken when there is no file. The hash then just has to stay the same, and the folder
    // listing below shows whether a file appeared.
    const QByteArray before = fileHash(target());

    const exportCopy::Result result = exportCopy::exportDatabase(target());
    EXPECT_FALSE(result.exported);
    // This text differs from that of a failed copy: the database was copied, and a later statement
    // on the copy went wrong.
    EXPECT_TRUE(result.message.startsWith(exportCopy::textNotCompleted.arg(target()) + u'\n'))
        << result.message.toStdString();
    EXPECT_EQ(result.icon, ports::Icon::Critical);
    EXPECT_EQ(fileHash(target()), before);
    // The listing includes hidden files, so a leftover work file would be seen as well.
    EXPECT_EQ(folderEntries(output.path()),
              GetParam().existingFile ? QStringList{QStringLiteral("reduced.sqlite")} : QStringList{});
    EXPECT_TRUE(database->isOpen());
    // The rows are still all there, so the failed reduction took nothing from the open database.
    EXPECT_EQ(rowsOf(*database, QStringLiteral("ArchitectureSubset")).size(), 4);
    EXPECT_EQ(rowsOf(*database, QStringLiteral("Module")).size(), 3);
}

// The trigger travels with the copied schema and aborts when a row is inserted into Module. The
// dropped table is missing from the copy too, so the statement that names it fails. Together the
// cases cover a target that exists already and one that does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExportLateFailureTest,
    ::testing::Values(
        LateFailure{"aRowThatTheCopyRefuses",
                    QStringLiteral("CREATE TRIGGER refuseModule BEFORE INSERT ON Module BEGIN SELECT "
                                   "RAISE(ABORT, 'Module refused'); END"),
                    true},
        LateFailure{"aPhysicalTableThatTheDatabaseLacks", QStringLiteral("DROP TABLE RelationModuleElement"),
                    false}),
    [](const ::testing::TestParamInfo<LateFailure>& info) { return std::string(info.param.name); });
