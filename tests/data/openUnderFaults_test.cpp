// Opening a database file as a hostile environment leaves it: names the engine would take for a URI,
// a folder that cannot be written to, a catalogue with a damaged page, another program holding a
// write transaction during the schema upgrade, odd characters around a path.
#include "data/Database.h"
#include "data/connection.h"
#include "data/sharedVars.h"
#include "namedPipe.h"
#include "otherProgram.h"
#include "scriptedPorts.h"
#include "tempDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace db;

namespace {

using testsupport::OtherProgram;

class ConnectionFaults : public ::testing::Test {
protected:
    void TearDown() override {
        connection::closeDatabase();
        sharedVars::currentMdbFullPathName.clear();
    }
    testsupport::PortsFixture ports;
};

} // namespace

TEST(OpenUnderFaults, APathBeginningWithFileIsAPlainFileNameNeverAUri) {
    testsupport::TempDatabase sample;
    // Taken as URIs these would open the sample itself (with its locking as the URI says) and an
    // empty database in memory; as plain names they name files that do not exist.
    for (const QString& path : {QStringLiteral("file:") + sample.path(),
                                QStringLiteral("file:") + sample.path() + QStringLiteral("?nolock=1"),
                                QStringLiteral("file::memory:")}) {
        try {
            Database::open(path);
            ADD_FAILURE() << "opened " << path.toStdString();
        } catch (const Error& e) {
            EXPECT_EQ(e.number() & 0xff, SQLITE_CANTOPEN) << path.toStdString();
        }
    }

    // A file that is really named so opens by that name, relative to the working folder.
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(sample.folder()));
    ASSERT_TRUE(QFile::copy(sample.path(), QStringLiteral("file:arch.sqlite")));
    try {
        auto database = Database::open(QStringLiteral("file:arch.sqlite"));
        EXPECT_TRUE(database->hasTable(QStringLiteral("ArchitectureSubset")));
    } catch (const Error& e) {
        ADD_FAILURE() << e.description().toStdString();
    }
    QDir::setCurrent(previous);
}

namespace {

// The open of the copy in a folder that the user cannot write to, in a child process that runs as
// an ordinary user when the tests run as the superuser (who may write anywhere). The child's exit
// code says what happened: 0 refused for the folder, 1 opened, 2 refused for another reason,
// 3 the user could not be changed.
[[noreturn]] void openAsOrdinaryUser(const QString& path) {
    if (::geteuid() == 0) {
        constexpr gid_t nobodyGroup = 65534;
        constexpr uid_t nobodyUser = 65534;
        if (::setgroups(0, nullptr) != 0 || ::setgid(nobodyGroup) != 0 || ::setuid(nobodyUser) != 0)
            std::_Exit(3);
    }
    try {
        Database::open(path);
        std::_Exit(1);
    } catch (const Error& e) {
        std::fprintf(stderr, "%s\n", e.description().toUtf8().constData());
        std::_Exit(e.description().contains(QStringLiteral("cannot be written to")) ? 0 : 2);
    }
}

} // namespace

TEST(OpenUnderFaults, ADatabaseInAFolderThatCannotBeWrittenIsRefusedAtOpenSayingWhy) {
    // The file itself may be written; its folder may not, so no change could ever be saved.
    QTemporaryDir top;
    const QString folder = top.filePath(QStringLiteral("shared"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/architecture.sqlite");
    ASSERT_TRUE(QFile::copy(testsupport::sampleDatabasePath(), path));
    ::chmod(QFile::encodeName(top.path()).constData(), 0755);
    ::chmod(QFile::encodeName(path).constData(), 0666);
    ::chmod(QFile::encodeName(folder).constData(), 0555);

    EXPECT_EXIT(openAsOrdinaryUser(path), ::testing::ExitedWithCode(0),
                "The folder .*shared of the database cannot be written to");

    // The same folder, writable again, opens.
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    EXPECT_NO_THROW(Database::open(path));
}

namespace {

// A database whose stored-query catalogue spans several pages, the last of which is overwritten:
// the catalogue's first rows can be read, the rest not.
QString databaseWithDamagedCatalogue(const QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("damaged.sqlite"));
    int rootPage = 0;
    int pageSize = 0;
    {
        auto database = Database::create(path);
        for (int i = 0; i < 40; ++i)
            database->createQueryDef(
                QStringLiteral("qryNumber%1").arg(i),
                QStringLiteral("SELECT %1 AS n /* %2 */").arg(i).arg(QString(600, u'x')));
        rootPage =
            database
                ->scalar(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = '_tavik_queries'"))
                .toInt();
        pageSize = database->scalar(QStringLiteral("PRAGMA page_size")).toInt();
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return QString();
    // The root of a table of many rows is an interior page (type 5); its right-most child, the last
    // leaf, is named at offset 8 of its header.
    file.seek(qint64(rootPage - 1) * pageSize);
    const QByteArray header = file.read(12);
    if (header.size() < 12 || header.at(0) != 5)
        return QString();
    const auto byte = [&](int at) { return quint32(quint8(header.at(at))); };
    const quint32 lastLeaf = (byte(8) << 24) | (byte(9) << 16) | (byte(10) << 8) | byte(11);
    file.seek(qint64(lastLeaf - 1) * pageSize);
    file.write(QByteArray(pageSize, '\xA5'));
    return path;
}

} // namespace

TEST(OpenUnderFaults, ACatalogueThatCannotBeReadWholeIsADatabaseThatCannotBeOpened) {
    QTemporaryDir dir;
    const QString path = databaseWithDamagedCatalogue(dir);
    ASSERT_FALSE(path.isEmpty());
    try {
        auto database = Database::open(path);
        ADD_FAILURE() << "opened with " << database->queryDefNames().size() << " of 40 stored queries";
    } catch (const Error& e) {
        EXPECT_EQ(e.number() & 0xff, SQLITE_CORRUPT);
        EXPECT_TRUE(e.description().contains(QStringLiteral("malformed"))) << e.description().toStdString();
    }
}

TEST_F(ConnectionFaults, TheUpgradeOfADatabaseThatHasItAllTakesNoLockAndShowsNothing) {
    testsupport::TempDatabase sample;
    connection::connettiDatabase(sample.path());
    ASSERT_TRUE(sharedVars::currentDatabase);
    ASSERT_TRUE(connection::ensureOrganisationalSchema()); // the Organisational tables are made once
    connection::closeDatabase();
    ports.messages->calls.clear();

    // Another program is in the middle of a change to the file.
    OtherProgram other(sample.path());
    ASSERT_TRUE(other.run(
        QStringLiteral("BEGIN IMMEDIATE; UPDATE Terminator SET name = name WHERE terminatorID = 'T1'")));

    connection::connettiDatabase(sample.path());
    ASSERT_TRUE(sharedVars::currentDatabase);
    EXPECT_TRUE(connection::ensureOrganisationalSchema());
    EXPECT_TRUE(ports.messages->calls.isEmpty()) << ports.messages->texts().join(u'|').toStdString();
    EXPECT_EQ(sharedVars::currentDatabase->transactionDepth(), 0);
    EXPECT_TRUE(other.run(QStringLiteral("COMMIT")));
}

TEST_F(ConnectionFaults, TheUpgradeStillReportsALockWhenItHasSomethingToCreate) {
    testsupport::TempDatabase sample;
    OtherProgram other(sample.path());
    ASSERT_TRUE(other.run(
        QStringLiteral("BEGIN IMMEDIATE; UPDATE Terminator SET name = name WHERE terminatorID = 'T1'")));
    connection::connettiDatabase(sample.path());
    ASSERT_TRUE(sharedVars::currentDatabase);
    EXPECT_FALSE(connection::ensureOrganisationalSchema());
    ASSERT_EQ(ports.messages->calls.size(), 1);
    EXPECT_EQ(ports.messages->calls.at(0).icon, ports::Icon::Critical);
    EXPECT_TRUE(ports.messages->calls.at(0).text.contains(QStringLiteral("locked")));
    EXPECT_FALSE(sharedVars::currentDatabase->hasTable(QStringLiteral("OrganisationSystem")));
    EXPECT_TRUE(other.run(QStringLiteral("COMMIT")));
}

TEST(PathsUnderFaults, NormalisePathTrimsBlanksOnly) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"  /data//arch.sqlite  ", "/data/arch.sqlite"},
        {"\t/data//arch.sqlite", "\t/data/arch.sqlite"},
        {"/data/arch.sqlite\n", "/data/arch.sqlite\n"},
        {" \u00a0/data/arch.sqlite", "\u00a0/data/arch.sqlite"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(connection::normalisePath(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(PathsUnderFaults, FileExistsIsFalseForANamedPipeWithoutOpeningIt) {
    QTemporaryDir dir;
    const QString pipePath = dir.filePath(QStringLiteral("tavik_s_debug.txt"));
    testsupport::NamedPipe pipe(pipePath);
    ASSERT_TRUE(pipe.made());
    EXPECT_FALSE(connection::FileExists(pipePath, QStringLiteral("input")));
    EXPECT_EQ(pipe.readersSeen(), 0);
    EXPECT_FALSE(connection::FileExists(dir.path(), QStringLiteral("input")));
}
