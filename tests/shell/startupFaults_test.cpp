// Start-up with a settings file as other programs and hostile hands leave it: a byte-order mark in
// front, a named pipe in its place, a file far larger than a settings file.
#include "shellTestSupport.h"

#include "data/Database.h"
#include "data/connection.h"
#include "namedPipe.h"
#include "shell/frmMain.h"
#include "tempDatabase.h"

#include <QFileInfo>

#include <sqlite3.h>

using namespace shelltest;

namespace {

class StartUpFaults : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        setShowSplash(QStringLiteral("0"));
        QDir().mkpath(settingsFolder());
    }
    void writeSettingsBytes(const QByteArray& bytes) const {
        QFile file(settingsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    QString defaultSettings() const {
        return QStringLiteral("[Database]\r\nfullPathName=") + settingsFolder() +
               QStringLiteral("/tavik_s.sqlite\r\n\r\n");
    }
    bool dbChangedShown() const {
        for (const auto& call : ports.messages->calls) {
            if (call.title == QStringLiteral("DB changed"))
                return true;
        }
        return false;
    }

    testsupport::TempDatabase database;
    frmMain window;
};

} // namespace

TEST_F(StartUpFaults, ASettingsFileWithAByteOrderMarkOpensItsDatabase) {
    writeSettingsBytes("\xEF\xBB\xBF[Database]\r\nfullPathName=" + database.path().toUtf8() + "\r\n");
    window.initForm();
    ASSERT_TRUE(sharedVars::currentDatabase);
    EXPECT_EQ(sharedVars::currentDatabase->path(), database.path());
    EXPECT_TRUE(dbChangedShown());
    EXPECT_TRUE(ports.files->calls.isEmpty());
    // The path is kept (and the mark is gone), not replaced by the default.
    EXPECT_EQ(readSettings(),
              QStringLiteral("[Database]\r\nfullPathName=") + database.path() + QStringLiteral("\r\n\r\n"));
}

TEST_F(StartUpFaults, ANamedPipeInThePlaceOfTheSettingsFileIsNeverOpenedAndIsReplaced) {
    testsupport::NamedPipe pipe(settingsFile());
    ASSERT_TRUE(pipe.made());
    window.initForm();
    EXPECT_EQ(pipe.readersSeen(), 0);
    EXPECT_FALSE(sharedVars::currentDatabase);
    // As for a settings file that cannot be read: rewritten with the default path, then the dialog.
    EXPECT_TRUE(QFileInfo(settingsFile()).isFile());
    EXPECT_EQ(readSettings(), defaultSettings());
    EXPECT_EQ(ports.files->calls.size(), 1);
    EXPECT_FALSE(window.sessionEnded());
}

TEST_F(StartUpFaults, AFileFarLargerThanASettingsFileCountsAsUnreadable) {
    // A good database path, then megabytes of remarks.
    QByteArray bytes = "[Database]\r\nfullPathName=" + database.path().toUtf8() + "\r\n";
    const QByteArray remark = ";" + QByteArray(1022, 'r') + "\r\n";
    while (bytes.size() <= 2 * 1024 * 1024)
        bytes += remark;
    writeSettingsBytes(bytes);
    EXPECT_FALSE(startup::settingsFileReadable(settingsFile()));

    window.initForm();
    EXPECT_FALSE(sharedVars::currentDatabase);
    EXPECT_FALSE(dbChangedShown());
    EXPECT_EQ(readSettings(), defaultSettings());
    EXPECT_EQ(ports.files->calls.size(), 1);
}

TEST_F(StartUpFaults, ASettingsFileOfOrdinarySizeIsReadable) {
    writeSettingsBytes("[Database]\r\nfullPathName=/data/arch.sqlite\r\n");
    EXPECT_TRUE(startup::settingsFileReadable(settingsFile()));
    EXPECT_FALSE(startup::settingsFileReadable(settingsFolder()));
    EXPECT_FALSE(startup::settingsFileReadable(settingsFolder() + QStringLiteral("/missing.ini")));
}

TEST_F(StartUpFaults, ADatabaseThatAnotherProgramIsWritingOpensWithoutAnUnexpectedProblem) {
    // The database has had its Organisational tables since an earlier start.
    connection::connettiDatabase(database.path());
    ASSERT_TRUE(connection::ensureOrganisationalSchema());
    connection::closeDatabase();
    ports.messages->calls.clear();
    writeSettingsBytes("[Database]\r\nfullPathName=" + database.path().toUtf8() + "\r\n");

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(database.path()).constData(), &other), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(other, "BEGIN IMMEDIATE; UPDATE Terminator SET name = name", nullptr, nullptr, nullptr),
        SQLITE_OK);
    window.initForm();
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    ASSERT_EQ(ports.messages->calls.size(), 1) << ports.messages->texts().join(u'|').toStdString();
    EXPECT_EQ(ports.messages->calls.at(0).title, QStringLiteral("DB changed"));
    ASSERT_TRUE(sharedVars::currentDatabase);
    EXPECT_EQ(window.statusPanelText(2), QStringLiteral("Current database: architecture"));
    EXPECT_FALSE(window.sessionEnded());
}
