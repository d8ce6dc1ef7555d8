// The settings-file steps of start-up, without a window.
#include "shellTestSupport.h"

#include "settings/iniFile.h"

using namespace shelltest;

namespace {

// Calls the start-up functions for the settings file and its folders directly and compares what
// they leave on disk or in the shared variables. Two ways of writing are told apart: recording a
// path keeps the other contents of the file, while the rewrite reduces the file to a single key.
// The base fixture supplies the temporary folders.
class SettingsFile : public ShellTest {};

TEST_F(SettingsFile, recordingTheDatabaseKeepsTheRestAndAddsWhatIsMissing) {
    writeSettings(QStringLiteral("[Other]\r\nkey=value\r\n\r\n"));
    EXPECT_TRUE(startup::recordDatabasePath(settingsFile(), QStringLiteral("/data/arch.sqlite")));
    EXPECT_EQ(readSettings(),
              QStringLiteral("[Other]\r\nkey=value\r\n\r\n[Database]\r\nfullPathName=/data/arch.sqlite"
                             "\r\n\r\n"));
    // The second call finds the section and key made by the first, so the value changes in place
    // and no second section is added.
    EXPECT_TRUE(startup::recordDatabasePath(settingsFile(), QStringLiteral("/data/new.sqlite")));
    EXPECT_EQ(readSettings(),
              QStringLiteral("[Other]\r\nkey=value\r\n\r\n[Database]\r\nfullPathName=/data/new.sqlite"
                             "\r\n\r\n"));
}

TEST_F(SettingsFile, aFileThatCannotBeWrittenIsReportedAsNotSavedWithoutAFailure) {
    // A file cannot be opened for writing where a folder has the same name, so the write fails.
    ASSERT_TRUE(QDir().mkpath(settingsFile())); // a folder in the file's place
    EXPECT_FALSE(startup::recordDatabasePath(settingsFile(), QStringLiteral("/data/arch.sqlite")));
    // A missing file is written afresh.
    const QString fresh = home.filePath(QStringLiteral("fresh.ini"));
    EXPECT_TRUE(startup::recordDatabasePath(fresh, QStringLiteral("/data/arch.sqlite")));
}

TEST_F(SettingsFile, thePathSettingIsEmptyWithoutItsSectionOrKey) {
    iniFile settings;
    settings.setText(QStringLiteral("[database]\r\nFULLPATHNAME=/x/y.sqlite\r\n"));
    EXPECT_EQ(startup::databasePathSetting(settings), QStringLiteral("/x/y.sqlite")); // names ignore case
    settings.setText(QStringLiteral("[Database]\r\nother=1\r\n"));
    EXPECT_EQ(startup::databasePathSetting(settings), QString());
    // An empty text counts as settings without sections, so the lookup gives an empty path.
    settings.setText(QString());
    EXPECT_EQ(startup::databasePathSetting(settings), QString());
}

TEST_F(SettingsFile, theRewriteLeavesTheOneSectionAndKey) {
    iniFile settings;
    settings.setText(QStringLiteral("[A]\r\nx=1\r\n[Database]\r\nfullPathName=/old\r\nmore=2\r\n"));
    // Section A and the key "more" are dropped, although "more" stands in the Database section
    // itself.
    startup::rewriteSettingsFile(settings, QStringLiteral("/new/path.sqlite"),
                                 home.filePath(QStringLiteral("s.ini")));
    QFile file(home.filePath(QStringLiteral("s.ini")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("[Database]\r\nfullPathName=/new/path.sqlite\r\n\r\n"));
}

TEST_F(SettingsFile, theFoldersComeFromTheOverridesAndTheSettingsFolderIsCreated) {
    startup::prepareSettingsFolder();
    EXPECT_EQ(sharedVars::settingsFolder, settingsFolder());
    EXPECT_TRUE(QFileInfo(settingsFolder()).isDir());
    startup::prepareSettingsFolder(); // already there
    startup::readUserProfile();
    EXPECT_EQ(sharedVars::userProfileFolder, profile);
    // Debug mode stays off because the profile folder holds no tavik_s_debug.txt.
    EXPECT_FALSE(sharedVars::bDebugMode);
}

} // namespace
