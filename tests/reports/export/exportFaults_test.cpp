// The export under faults: another program holding a lock on the open database, a disk that takes
// no more, and target names with every character a user may type.
#include "exportFixture.h"
#include "otherProgram.h"
#include "reports/export/exportCopy.h"

#include <chrono>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace exportTest;
using testsupport::OtherProgram;

namespace {

class ExportFaultsTest : public ExportTest {
protected:
    QString target(const QString& name = QStringLiteral("reduced.sqlite")) const {
        return QDir(output.path()).filePath(name);
    }
    // Opening for writing empties an existing file first, and the file is closed on return.
    static void writeFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // What the copy holds of the kept Functional Viewpoint.
    static qsizetype keptRows(const QString& path) {
        // For the kept Viewpoint the sum is 1 + 2 + 2 = 5: itself, its Functions and its
        // Sub-systems. An empty or unreduced copy gives another number.
        auto copy = db::Database::open(path);
        return rowsOf(*copy, QStringLiteral("ArchitectureSubset")).size() +
               rowsOf(*copy, QStringLiteral("RelationArchitectureFunction")).size() +
               rowsOf(*copy, QStringLiteral("SubSystem")).size();
    }
};

TEST_F(ExportFaultsTest, aWriteOrReadLockOfAnotherProgramLetsTheExportReadAndCopy) {
    // Should the export be blocked after all, it then gives up soon instead of holding up the test
    // run.
    testsupport::shortenBusyTimeout(*database);
    for (const bool write : {true, false}) {
        SCOPED_TRACE(write ? "write lock" : "read lock");
        // Made anew in each round, so the second lock does not meet what is left of the first.
        OtherProgram other(temp.path());
        ASSERT_TRUE(write ? other.holdWriteLock() : other.holdReadLock());
        const QString path = target(write ? QStringLiteral("w.sqlite") : QStringLiteral("r.sqlite"));
        const exportCopy::Result result = exportCopy::exportDatabase(path);
        EXPECT_TRUE(result.exported) << result.message.toStdString();
        // The Viewpoint, its two selected Functions and the first Physical Viewpoint's two Sub-systems.
        EXPECT_EQ(keptRows(path), 5);
        // The other program's transaction must have outlived the export and still be able to end
        // normally.
        EXPECT_TRUE(other.run(QStringLiteral("COMMIT")));
    }
}

TEST_F(ExportFaultsTest, anExclusiveLockStopsTheExportAfterTheWaitAndLeavesNothing) {
    testsupport::shortenBusyTimeout(*database);
    OtherProgram other(temp.path());
    // Unlike the locks in the test above, this one keeps other connections from reading as well,
    // so the export cannot even begin its copy.
    ASSERT_TRUE(other.run(QStringLiteral("BEGIN EXCLUSIVE")));
    const exportCopy::Result result = exportCopy::exportDatabase(target());
    // Let go before the checks, so that the lock does not outlast the export it was meant to stop.
    other.release();
    EXPECT_FALSE(result.exported);
    EXPECT_EQ(result.icon, ports::Icon::Critical);
    EXPECT_TRUE(result.message.contains(QStringLiteral("locked"))) << result.message.toStdString();
    EXPECT_TRUE(folderEntries(output.path()).isEmpty());
    EXPECT_TRUE(database->isOpen());
}

TEST_F(ExportFaultsTest, anExclusiveLockLetGoWithinTheBusyTimeoutIsWaitedFor) {
    // The busy timeout is not shortened here: it has to be longer than the 100 milliseconds for
    // which the lock is held.
    OtherProgram other(temp.path());
    ASSERT_TRUE(other.run(QStringLiteral("BEGIN EXCLUSIVE")));
    std::thread letGo([&other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        other.release();
    });
    const exportCopy::Result result = exportCopy::exportDatabase(target());
    // Joined before the checks, since destroying a thread that is still joinable ends the whole
    // program.
    letGo.join();
    EXPECT_TRUE(result.exported) << result.message.toStdString();
    EXPECT_EQ(keptRows(target()), 5);
}

TEST_F(ExportFaultsTest, aFullDiskStopsTheExportAndLeavesAFileOfThatNameAsItWas) {
    const QByteArray older("an older file of that name");
    {
        QFile file(target());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(older);
    }
    const QByteArray databaseBytes = fileHash(temp.path());
    // Declared outside the block, because the checks run only after the limit is lifted.
    exportCopy::Result result;
    {
        // Every file of this process may grow to a few pages only.
        auto* handler = std::signal(SIGXFSZ, SIG_IGN);
        // With the signal ignored, a write beyond the limit fails with an error, as on a full
        // disk, instead of ending the process. The old limit is kept so that it can be restored.
        rlimit before{};
        ::getrlimit(RLIMIT_FSIZE, &before);
        rlimit limit = before;
        // Only the soft limit is lowered, to 16384 bytes. The hard one stays, so the process may
        // raise the soft one again afterwards.
        limit.rlim_cur = 16 * 1024;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        result = exportCopy::exportDatabase(target());
        ::setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }
    EXPECT_FALSE(result.exported);
    EXPECT_TRUE(result.message.startsWith(exportCopy::textCopyFailed.arg(target()) + u'\n'))
        << result.message.toStdString();
    EXPECT_EQ(result.icon, ports::Icon::Critical);
    EXPECT_EQ(fileHash(target()), QCryptographicHash::hash(older, QCryptographicHash::Sha256));
    EXPECT_EQ(folderEntries(output.path()), QStringList{QStringLiteral("reduced.sqlite")});
    database->close();
    EXPECT_EQ(fileHash(temp.path()), databaseBytes);
}

TEST_F(ExportFaultsTest, aTargetNameOfAnyCharactersIsTheFileMadeAndNothingElse) {
    // Quotes, percent signs and semicolons would upset a path pasted into SQL, and "?" and "#" one
    // read as a URI. The 200 letters grow to 223 with the hidden work file's dot, suffixes and
    // "-journal", still below the usual limit of 255 bytes for a name.
    const QStringList names{
        QStringLiteral("it's \"quoted\""),
        QStringLiteral("100% _under_ a,b;c"),
        QStringLiteral("Gr\u00f6\u00dfe \u05e2\u05d1\u05e8\u05d9\u05ea\u200f"),
        QStringLiteral("file:looks like a URI?mode=ro#x"),
        QStringLiteral("  spaced  name "),
        QString(200, u'n'),
    };
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString typed = target(name);
        const exportCopy::Result result = exportCopy::exportDatabase(typed);
        ASSERT_TRUE(result.exported) << result.message.toStdString();
        // Compared with the normalised path, not the typed one: the name that ends in a blank
        // loses it before the suffix is added.
        EXPECT_EQ(result.target, exportCopy::targetPathFor(typed));
        EXPECT_TRUE(QFileInfo(result.target).isFile());
        EXPECT_EQ(keptRows(result.target), 5);
        // Removed so that the next name starts with an empty folder, and so that a second file
        // made beside the target shows up.
        ASSERT_TRUE(QFile::remove(result.target));
        EXPECT_TRUE(folderEntries(output.path()).isEmpty())
            << folderEntries(output.path()).join(u'|').toStdString();
    }
}

// A killed export leaves its hidden work file, as large as the database, and the engine's journal
// beside the target. Were they never taken over, they would pile up until no name was free.
TEST_F(ExportFaultsTest, workFilesLeftByKilledExportsAreTakenOverAndNoneStaysBeside) {
    // The work file's name is a dot, the target's file name and ".export". When that is taken, a
    // number is added.
    const QString work = target(QStringLiteral(".reduced.sqlite.export"));
    ASSERT_TRUE(QFile::copy(temp.path(), work));
    writeFile(work + QStringLiteral("-journal"), QByteArray(4096, 'j'));
    // With the plain name this makes 100 work names, each with a journal, so 200 leftover files in
    // all.
    for (int n = 1; n < 100; ++n) {
        writeFile(work + QString::number(n), "left over");
        writeFile(work + QString::number(n) + QStringLiteral("-journal"), "left over");
    }
    const exportCopy::Result result = exportCopy::exportDatabase(target());
    ASSERT_TRUE(result.exported) << result.message.toStdString();
    EXPECT_EQ(keptRows(target()), 5);
    EXPECT_EQ(folderEntries(output.path()), QStringList{QStringLiteral("reduced.sqlite")});
}

TEST_F(ExportFaultsTest, aWorkFileThatARunningExportHoldsIsLeftToIt) {
    const QString held = target(QStringLiteral(".reduced.sqlite.export"));
    writeFile(held, "being written");
    // Another export at work on the same target, in another program: it holds its file's lock.
    const int fd = ::open(QFile::encodeName(held).constData(), O_RDWR);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    const exportCopy::Result result = exportCopy::exportDatabase(target());
    EXPECT_TRUE(result.exported) << result.message.toStdString();
    EXPECT_EQ(keptRows(target()), 5);
    EXPECT_EQ(folderEntries(output.path()),
              QStringList({QStringLiteral(".reduced.sqlite.export"), QStringLiteral("reduced.sqlite")}));
    // The locked file must be neither emptied nor written to; the export has to move on to another
    // work name.
    EXPECT_EQ(fileHash(held), QCryptographicHash::hash("being written", QCryptographicHash::Sha256));
    // Once that export has ended (here: was killed), its file is the next export's to take over.
    ::close(fd);
    // Closing the descriptor gave up the lock, so this export may take the file over, and it also
    // replaces the first export's target.
    ASSERT_TRUE(exportCopy::exportDatabase(target()).exported);
    EXPECT_EQ(folderEntries(output.path()), QStringList{QStringLiteral("reduced.sqlite")});
}

} // namespace
