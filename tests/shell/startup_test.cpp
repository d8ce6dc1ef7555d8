// Start-up of the real main window: the settings file, the database open, the "Select a database"
// loop, debug mode, the start-up handler and the splash decision.
#include "platform/twips.h"
#include "shellTestSupport.h"

#include "data/Database.h"
#include "data/connection.h"
#include "shell/frmMain.h"
#include "shell/mainWindowLayout.h"
#include "tempDatabase.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>

using namespace shelltest;
using ports::Answer;
using ports::Buttons;
using ports::Icon;

namespace {

// The first-start test compares this with the filter the program hands to the file dialog, so the
// wording and the order of the two extensions must match exactly.
const QString selectFilter = QStringLiteral("Architecture database files (*.sqlite *.db)");

// Each field has its own EXPECT, so one run reports every difference in a box. The last three
// checks add the text to the failure, which tells which box was meant. Callers assert the number
// of boxes first, because indexing the list past its end is not checked here.
void expectMessage(const testsupport::RecordedMessage& message, const QString& text, Buttons buttons,
                   Icon icon, const QString& title) {
    EXPECT_EQ(message.text, text);
    EXPECT_EQ(message.buttons, buttons) << message.text.toStdString();
    EXPECT_EQ(message.icon, icon) << message.text.toStdString();
    EXPECT_EQ(message.title, title) << message.text.toStdString();
}

// The whole of a settings file that holds nothing but the path, with the blank line that closes
// the section. For /a.sqlite it is "[Database]", "fullPathName=/a.sqlite" and an empty line, each
// ended by CR LF. It serves both as input and as the expected content, so a lost blank line fails
// the comparison.
QString settingsText(const QString& path) {
    return QStringLiteral("[Database]\r\nfullPathName=") + path + QStringLiteral("\r\n\r\n");
}

// Start-up runs when a test calls window.initForm(), not when the window is made: the window is a
// member and exists before SetUp has set the folders and ports. A test therefore writes its
// settings file and queues its dialog answers first, then calls initForm().
class StartUp : public ShellTest {
protected:
    void SetUp() override {
        // The base goes first because it points the registry store at the temporary folder; the
        // ShowSplash value written next must land there and not in the user's own store.
        ShellTest::SetUp();
        setShowSplash(QStringLiteral("0")); // the splash has tests of its own
    }

    // The item found is used without a null check, so the name must be one that the window's menu
    // really has.
    bool menuEnabled(const char* name) const { return window.menuItem(QString::fromUtf8(name))->isEnabled(); }
    // The same state is expected with a database open, after a cancelled dialog and after a failed
    // upgrade that the user chose to survive, so passing this says nothing about whether a
    // database is open.
    void expectMenusAfterOpen() const {
        for (const char* name : {"menuFunc", "menuPhys", "menuOrg", "menuDbLocat"})
            EXPECT_TRUE(menuEnabled(name)) << name;
        for (const char* name : {"menuToolsFunctSR", "menuToolsPhysSRep", "menuToolsOrgRep"})
            EXPECT_FALSE(menuEnabled(name)) << name;
    }
    // A file that exists but holds no database.
    QString notADatabase(const QString& name) const {
        // The name may contain a folder, as in "other/also-broken.db", but that folder must exist
        // already: opening a QFile does not create it. The file is flushed and closed when the
        // function returns, before start-up reads it.
        const QString path = home.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("This is a text file, not an architecture database.\n");
        return path;
    }

    frmMain window;
};

TEST_F(StartUp, aSettingsFileNamingAGoodDatabaseOpensItAndSavesTheNormalisedPath) {
    testsupport::TempDatabase database;
    // Two blanks in front, one behind and a "//./" in the middle: start-up has to trim the blanks
    // and reduce the separators, so that the saved path equals database.path().
    const QString typed =
        QStringLiteral("  ") + database.folder() + QStringLiteral("//./architecture.sqlite ");
    writeSettings(QStringLiteral("; kept remark\r\n[Database]\r\nfullPathName=") + typed +
                  QStringLiteral("\r\nother=1\r\n\r\n[Extra]\r\nkey=value\r\n\r\n"));

    window.initForm();

    // An ASSERT, not an EXPECT, since the next check indexes the list and must not run when it is
    // empty.
    ASSERT_EQ(ports.messages->calls.size(), 1);
    expectMessage(ports.messages->calls[0], QStringLiteral("Current database: \n\n    ") + database.path(),
                  Buttons::Ok, Icon::None, QStringLiteral("DB changed"));
    EXPECT_TRUE(ports.files->calls.isEmpty());
    ASSERT_TRUE(sharedVars::currentDatabase);
    EXPECT_EQ(sharedVars::currentDatabase->path(), database.path());
    EXPECT_EQ(window.statusPanelText(1), QString());
    // The panel shows the file name without folder and extension: architecture.sqlite becomes
    // "architecture".
    EXPECT_EQ(window.statusPanelText(2), QStringLiteral("Current database: architecture"));
    expectMenusAfterOpen();
    // The key is changed in place; the rest of the file stays.
    EXPECT_EQ(readSettings(), QStringLiteral("; kept remark\r\n[Database]\r\nfullPathName=") +
                                  database.path() +
                                  QStringLiteral("\r\nother=1\r\n\r\n[Extra]\r\nkey=value\r\n\r\n"));
    // The folder is taken from the path as the settings file gives it (blanks trimmed by the reader).
    EXPECT_EQ(sharedVars::currentMdbFolder, connection::getFolderOfPath(typed.trimmed()));
    // The folder in which the next dialog starts is the user's profile, even though a database in
    // another folder has just been opened.
    EXPECT_EQ(sharedVars::selectDbInitDir, profile);
    EXPECT_EQ(sharedVars::userProfileFolder, profile);
    EXPECT_EQ(sharedVars::settingsFolder, settingsFolder());
    EXPECT_EQ(sharedVars::iniFullPathName, settingsFile());
    EXPECT_EQ(sharedVars::appPath, QCoreApplication::applicationDirPath());
    EXPECT_EQ(sharedVars::browsingToolHomePage, QStringLiteral("HomePage - new.htm"));
    EXPECT_FALSE(sharedVars::bDebugMode);
    EXPECT_EQ(window.windowTitle(), appTitle);
    EXPECT_FALSE(window.sessionEnded());
    // The schema upgrade ran: the Organisational tables are there.
    EXPECT_TRUE(sharedVars::currentDatabase->hasTable(QStringLiteral("OrganisationSystem")));
}

// The expected rectangle is worked out from the screen the test runs on, so no fixed size is
// assumed. It takes the same route as the window: pixels to twips, layout, twips back to pixels.
// At 1280 by 800 and 96 dpi that is 19200 by 12000 twips and ends as 1088 by 680 pixels at 77, 48.
// The layout tests pin these numbers; here the check is that the window uses them.
TEST_F(StartUp, theRestoredWindowTakes85PercentOfTheScreenAt6PercentFromItsEdges) {
    window.initForm();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen->logicalDotsPerInch();
    const QRect expected = twips::toPixels(
        mainWindowLayout::restoredMainWindow(twips::fromPixels(screen->geometry().width(), dpi),
                                             twips::fromPixels(screen->geometry().height(), dpi)),
        dpi);
    // The layout counts from the corner of the screen, but window geometry counts from the corner
    // of the whole desktop. With several screens the primary one need not begin at 0, 0.
    EXPECT_EQ(window.geometry(), expected.translated(screen->geometry().topLeft()));
}

TEST_F(StartUp, aFirstStartWritesTheDefaultPathAndAsksForADatabase) {
    testsupport::TempDatabase database;
    // The answer must be queued before initForm(), because the dialog is asked for and answered
    // inside that call. A dialog with no answer queued counts as cancelled, which the next test
    // relies on.
    ports.files->answer(database.path());

    window.initForm();

    // The fixture creates the profile folder but not this one, so its presence shows that start-up
    // made it.
    EXPECT_TRUE(QFileInfo(settingsFolder()).isDir());
    ASSERT_EQ(ports.files->calls.size(), 1);
    const ports::FileDialogRequest& request = ports.files->calls[0];
    EXPECT_EQ(request.mode, ports::FileDialogRequest::Mode::Open);
    EXPECT_EQ(request.title, QStringLiteral("Select a database"));
    EXPECT_EQ(request.startFolder, profile);
    // The proposed file has the same name as the default database but lies in the profile folder,
    // whereas the default path written to the settings lies in the settings folder.
    EXPECT_EQ(request.proposedName, profile + QStringLiteral("/tavik_s.sqlite"));
    EXPECT_EQ(request.filter, selectFilter);
    ASSERT_EQ(ports.messages->calls.size(), 1);
    expectMessage(ports.messages->calls[0], QStringLiteral("Current database: \n\n    ") + database.path(),
                  Buttons::Ok, Icon::None, QStringLiteral("DB changed"));
    ASSERT_TRUE(sharedVars::currentDatabase);
    EXPECT_EQ(window.statusPanelText(2), QStringLiteral("Current database: architecture"));
    EXPECT_EQ(sharedVars::currentMdbFolder, database.folder());
    // The database chosen in the dialog replaces the default path written first.
    EXPECT_EQ(readSettings(), settingsText(database.path()));
    expectMenusAfterOpen();
}

TEST_F(StartUp, cancellingTheFirstDialogLeavesTheDefaultPathAndNoDatabase) {
    window.initForm();

    // The default path is written before the dialog appears, so it survives the cancel.
    EXPECT_EQ(readSettings(), settingsText(settingsFolder() + QStringLiteral("/tavik_s.sqlite")));
    EXPECT_EQ(ports.files->calls.size(), 1);
    EXPECT_TRUE(ports.messages->calls.isEmpty());
    EXPECT_FALSE(sharedVars::currentDatabase);
    EXPECT_EQ(window.statusPanelText(2), QString());
    // The path variable is filled although nothing was opened. Code that needs to know whether a
    // database is open must look at currentDatabase, not at this path.
    EXPECT_EQ(sharedVars::currentMdbFullPathName, settingsFolder() + QStringLiteral("/tavik_s.sqlite"));
    // With no database the Viewpoint menus still work; the reports do not.
    expectMenusAfterOpen();
    EXPECT_FALSE(window.sessionEnded());
}

// The bad file from the settings leads straight to the first dialog without a message. The bad
// file chosen there gives the one "Invalid database" box and a second dialog, which is cancelled:
// two dialogs, one message.
TEST_F(StartUp, aSettingsFileNamingABadFileIsReducedToThatPathAndTheLoopRepeatsUntilCancelled) {
    const QString bad = notADatabase(QStringLiteral("broken.sqlite"));
    writeSettings(QStringLiteral("[Database]\r\nfullPathName=") + bad +
                  QStringLiteral("\r\n\r\n[Extra]\r\nkey=value\r\n\r\n"));
    QDir().mkpath(home.filePath(QStringLiteral("other")));
    const QString otherBadPath = notADatabase(QStringLiteral("other/also-broken.db"));
    ports.files->answer(otherBadPath);
    ports.files->answer(QString()); // cancel

    window.initForm();

    // The Extra section is gone, unlike after a successful open, where the rest of the file is
    // kept. The path is still the one the settings gave: a choice that fails to open is not
    // recorded.
    EXPECT_EQ(readSettings(), settingsText(bad));
    ASSERT_EQ(ports.files->calls.size(), 2);
    ASSERT_EQ(ports.messages->calls.size(), 1);
    expectMessage(ports.messages->calls[0], QStringLiteral("Invalid database - please try again"),
                  Buttons::Ok, Icon::Exclamation, appTitle);
    EXPECT_FALSE(sharedVars::currentDatabase);
    EXPECT_EQ(sharedVars::currentMdbFolder, home.filePath(QStringLiteral("other")));
    // The shared variables, in contrast to the settings file, follow the last path tried.
    EXPECT_EQ(sharedVars::currentMdbFullPathName, otherBadPath);
    EXPECT_EQ(window.statusPanelText(2), QString());
}

TEST_F(StartUp, anEmptyOrMissingPathIsReplacedByTheDefault) {
    const QString defaultPath = settingsFolder() + QStringLiteral("/tavik_s.sqlite");
    // An empty value, a missing key, a key in the wrong section and a path of two characters all
    // count as no path. That "/a" does not exist is not what matters: the longer path of a missing
    // file is kept, as debugModeReportsAPathThatFailedToOpen shows.
    for (const QString& text : {QStringLiteral("[Database]\r\nfullPathName=\r\n\r\n"),
                                QStringLiteral("[Database]\r\nsomething=else\r\n\r\n"),
                                QStringLiteral("[Other]\r\nfullPathName=/x/y.sqlite\r\n\r\n"),
                                QStringLiteral("[Database]\r\nfullPathName=/a\r\n\r\n")}) {
        // The start-up of the previous round has left its paths in the shared variables; without
        // the reset a later round could pass on them.
        resetSharedVars();
        writeSettings(text);
        frmMain fresh;
        fresh.initForm();
        EXPECT_EQ(readSettings(), settingsText(defaultPath)) << text.toStdString();
        EXPECT_FALSE(sharedVars::currentDatabase);
    }
}

TEST_F(StartUp, debugModeReportsHowTheSettingsFileWasReadAndWritten) {
    // The mere presence of this file in the profile folder turns debug mode on; it is left empty.
    QFile marker(profile + QStringLiteral("/tavik_s_debug.txt"));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    testsupport::TempDatabase database;
    const QString typed = database.folder() + QStringLiteral("//architecture.sqlite");
    writeSettings(settingsText(typed));

    window.initForm();

    EXPECT_TRUE(sharedVars::bDebugMode);
    const QString debugTitle = QStringLiteral("DEBUG INFORMATION");
    // The order of the boxes is the order of the work: connecting, database changed, path saved,
    // and last the result for the path read from the settings. A step moved in the program changes
    // the indexes below.
    ASSERT_EQ(ports.messages->calls.size(), 4);
    expectMessage(ports.messages->calls[0],
                  QStringLiteral("connettiDatabase - mdbFullPathName = ") + database.path(), Buttons::Ok,
                  Icon::None, appTitle);
    expectMessage(ports.messages->calls[1], QStringLiteral("Current database: \n\n    ") + database.path(),
                  Buttons::Ok, Icon::None, QStringLiteral("DB changed"));
    expectMessage(ports.messages->calls[2],
                  QStringLiteral("Database \"") + database.path() +
                      QStringLiteral("\" name saved to iniFile"),
                  Buttons::Ok, Icon::None, debugTitle);
    // This box quotes the path as the settings file gave it, with its "//", while the three before
    // it show the normalised one.
    expectMessage(ports.messages->calls[3],
                  QStringLiteral("Database \"") + typed + QStringLiteral("\" from iniFile opened OK"),
                  Buttons::Ok, Icon::None, debugTitle);
}

TEST_F(StartUp, debugModeReportsAPathThatFailedToOpen) {
    QFile marker(profile + QStringLiteral("/tavik_s_debug.txt"));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    const QString missing = home.filePath(QStringLiteral("gone.sqlite"));
    writeSettings(settingsText(missing));

    window.initForm();

    // One box fewer than on success: the failure box takes the place of "DB changed", and nothing
    // is reported as saved.
    ASSERT_EQ(ports.messages->calls.size(), 3);
    expectMessage(ports.messages->calls[0], QStringLiteral("connettiDatabase - mdbFullPathName = ") + missing,
                  Buttons::Ok, Icon::None, appTitle);
    expectMessage(ports.messages->calls[1], QStringLiteral("connettiDatabase - OpenDatabase failed"),
                  Buttons::Ok, Icon::None, appTitle);
    expectMessage(ports.messages->calls[2],
                  QStringLiteral("Database \"") + missing + QStringLiteral("\" from iniFile failed to open"),
                  Buttons::Ok, Icon::None, QStringLiteral("DEBUG INFORMATION"));
    // A path that cannot be opened stays in the settings, even after the dialog is cancelled.
    EXPECT_EQ(readSettings(), settingsText(missing));
    EXPECT_EQ(ports.files->calls.size(), 1);
}

// The application-data folder names a plain file, so the settings folder cannot be made.
class StartUpFailure : public StartUp {
protected:
    void SetUp() override {
        StartUp::SetUp();
        // The base SetUp has set appData but not created it, so the name is free for a plain file.
        // No folder can be made below a file, and start-up fails at its first write to disk.
        QFile blocker(appData);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        setShowSplash(QString()); // the splash would show, had start-up gone on
    }
    void expectSystemErrorThenEndSession() const {
        // A failed ASSERT leaves this helper but not the test that called it, so the checks after
        // the call still run.
        ASSERT_EQ(ports.messages->calls.size(), 2);
        expectMessage(ports.messages->calls[0], startup::systemErrorText(), Buttons::Ok, Icon::Critical,
                      QStringLiteral("Unexpected Problem"));
        expectMessage(ports.messages->calls[1], QStringLiteral("End session?"), Buttons::YesNo,
                      Icon::Question, appTitle);
    }
};

TEST_F(StartUpFailure, theUnexpectedProblemTextIsExact) {
    // The wording is spelled out here alone. The failure tests compare the box with
    // systemErrorText() itself and would follow a change of the text without noticing it.
    EXPECT_EQ(
        startup::systemErrorText(),
        QStringLiteral("The program has hit an unexpected problem. It's not your fault,but it will have to "
                       "close down.\nMost, if not all, of your work will have been saved so you may be able "
                       "to start again from where you left off.\nThe software design team are very sorry for "
                       "the inconvenience."));
}

TEST_F(StartUpFailure, yesToEndSessionEndsTheProgramAtOnce) {
    answerEndSession(Answer::Yes);

    window.initForm();

    expectSystemErrorThenEndSession();
    EXPECT_TRUE(window.sessionEnded());
    EXPECT_EQ(sharedVars::exitMode, sharedVars::exitSessionEnd);
    EXPECT_TRUE(ports.files->calls.isEmpty());
    EXPECT_EQ(frmSplash::existing(), nullptr);
}

TEST_F(StartUpFailure, noKeepsTheProgramRunningWithNothingMoreOfStartUpDone) {
    answerEndSession(Answer::No);

    window.initForm();

    expectSystemErrorThenEndSession();
    EXPECT_FALSE(window.sessionEnded());
    EXPECT_TRUE(ports.files->calls.isEmpty());
    // ShowSplash is empty here, which normally shows the splash, so its absence proves that
    // start-up stopped before that step.
    EXPECT_EQ(frmSplash::existing(), nullptr);
    // Locating a database stays possible, so a user who keeps the program running can still choose
    // one.
    EXPECT_TRUE(window.menuItem(QStringLiteral("menuDbLocat"))->isEnabled());
}

// An SQLite database of another program: none of the architecture's tables.
class ForeignDatabase : public StartUp {
protected:
    void SetUp() override {
        StartUp::SetUp();
        // This makes a valid SQLite file that opens without error, unlike the text file of
        // notADatabase(). Refusing it therefore has to rest on the missing ArchitectureSubset
        // table.
        database.open()->execute(QStringLiteral("CREATE TABLE Customer (name TEXT)"));
    }
    QString refusal() const {
        return QStringLiteral("The file \"") + database.path() +
               QStringLiteral("\" is not an architecture database: it has no table ArchitectureSubset, so it "
                              "has not been opened.");
    }
    // The file as it was: the upgrade has added nothing to it.
    void expectUntouched() const {
        // The list must hold exactly this one table, so the refusal has to come before the upgrade
        // creates anything.
        EXPECT_EQ(database.open()->tableNames(), QStringList{QStringLiteral("Customer")});
    }

    testsupport::TempDatabase database{testsupport::TempDatabase::Kind::Empty};
};

TEST_F(ForeignDatabase, namedByTheSettingsIsRefusedInWordsAndTheDialogAsksForAnother) {
    writeSettings(settingsText(database.path()));
    ports.files->answer(QString()); // cancel

    window.initForm();

    // The refusal replaces the "Invalid database" box, and cancelling the dialog adds none.
    ASSERT_EQ(ports.messages->calls.size(), 1);
    expectMessage(ports.messages->calls[0], refusal(), Buttons::Ok, Icon::Exclamation, appTitle);
    EXPECT_EQ(ports.files->calls.size(), 1);
    EXPECT_FALSE(sharedVars::currentDatabase);
    EXPECT_EQ(window.statusPanelText(2), QString());
    EXPECT_FALSE(window.sessionEnded());
    expectUntouched();
}

TEST_F(ForeignDatabase, chosenInTheDialogIsNeitherUsedNorRecordedAndTheDialogComesBack) {
    testsupport::TempDatabase good;
    ports.files->answer(database.path());
    ports.files->answer(good.path());

    window.initForm();

    ASSERT_EQ(ports.files->calls.size(), 2);
    ASSERT_EQ(ports.messages->calls.size(), 2);
    expectMessage(ports.messages->calls[0], refusal(), Buttons::Ok, Icon::Exclamation, appTitle);
    EXPECT_EQ(ports.messages->calls[1].title, QStringLiteral("DB changed"));
    EXPECT_EQ(readSettings(), settingsText(good.path()));
    ASSERT_TRUE(sharedVars::currentDatabase);
    EXPECT_EQ(sharedVars::currentDatabase->path(), good.path());
    expectUntouched();
}

TEST_F(ForeignDatabase, chosenWhileAnotherIsOpenLeavesTheSettingsNamingThatOne) {
    testsupport::TempDatabase good;
    writeSettings(settingsText(good.path()));
    window.initForm();
    ASSERT_TRUE(sharedVars::currentDatabase);
    // The first start has left its "DB changed" box in the list; clearing it makes the count below
    // cover the menu command alone.
    ports.messages->calls.clear();
    ports.files->answer(database.path());
    ports.files->answer(QString()); // cancel

    window.menuItem(QStringLiteral("menuDbLocat"))->trigger();

    ASSERT_EQ(ports.messages->calls.size(), 1);
    expectMessage(ports.messages->calls[0], refusal(), Buttons::Ok, Icon::Exclamation, appTitle);
    EXPECT_EQ(readSettings(), settingsText(good.path()));
    // The good database is no longer open after the refused choice and the cancel, but the
    // settings still name it, so the next start can open it again.
    EXPECT_FALSE(sharedVars::currentDatabase);
    EXPECT_EQ(window.statusPanelText(2), QString());
    expectUntouched();
}

// An architecture database whose upgrade fails: a table "organisation" in other letter case takes
// the name of the Organisational table.
class SchemaUpgradeFailure : public StartUp {
protected:
    void SetUp() override {
        StartUp::SetUp();
        // SQLite ignores letter case in table names, so this table blocks the creation of the
        // Organisational one. The rest of the database is in order and passes the test for an
        // architecture database.
        database.open()->execute(QStringLiteral("CREATE TABLE organisation (x)"));
        writeSettings(settingsText(database.path()));
    }
    // The index of the "Unexpected Problem" box, after the upgrade's own critical boxes.
    qsizetype systemErrorIndex() const {
        for (qsizetype i = 0; i < ports.messages->calls.size(); ++i)
            if (ports.messages->calls[i].title == QStringLiteral("Unexpected Problem"))
                return i;
        // Callers assert an index of at least 2, so -1 stops the test before it is used as a
        // position.
        return -1;
    }

    testsupport::TempDatabase database;
};

TEST_F(SchemaUpgradeFailure, noLetsTheOpenFinish) {
    answerEndSession(Answer::No);

    window.initForm();

    const qsizetype index = systemErrorIndex();
    // Index 0 is "DB changed" and at least one critical box of the upgrade must follow. With a
    // single upgrade error the problem box is number 2, "End session?" number 3, and the total is
    // 4, that is index + 2.
    ASSERT_GE(index, 2);
    EXPECT_EQ(ports.messages->calls[0].title, QStringLiteral("DB changed"));
    for (qsizetype i = 1; i < index; ++i) {
        EXPECT_EQ(ports.messages->calls[i].icon, Icon::Critical);
        EXPECT_TRUE(ports.messages->calls[i].text.contains(QStringLiteral(" - ")));
    }
    ASSERT_EQ(ports.messages->calls.size(), index + 2);
    EXPECT_EQ(ports.messages->calls[index + 1].text, QStringLiteral("End session?"));
    EXPECT_FALSE(window.sessionEnded());
    ASSERT_TRUE(sharedVars::currentDatabase);
    EXPECT_EQ(window.statusPanelText(2), QStringLiteral("Current database: architecture"));
    expectMenusAfterOpen();
    // A failed upgrade does not count as a failed open, so no other database is asked for.
    EXPECT_TRUE(ports.files->calls.isEmpty());
}

TEST_F(SchemaUpgradeFailure, yesEndsTheProgramWithNothingMoreDone) {
    answerEndSession(Answer::Yes);
    window.initForm();

    EXPECT_TRUE(window.sessionEnded());
    // The database had been opened before the upgrade failed; ending the session has to let go of
    // it again.
    EXPECT_FALSE(sharedVars::currentDatabase);
    EXPECT_EQ(sharedVars::exitMode, sharedVars::exitSessionEnd);
    EXPECT_EQ(window.statusPanelText(2), QString());
    EXPECT_TRUE(ports.files->calls.isEmpty());
    EXPECT_EQ(ports.messages->calls.last().text, QStringLiteral("End session?"));
}

// Derived from ShellTest and not from StartUp, whose SetUp would store "0" and so spoil the case
// in which the value is missing.
class SplashAtStartUp : public ShellTest,
                        public ::testing::WithParamInterface<std::pair<const char*, bool>> {};

TEST_P(SplashAtStartUp, showsWhileShowSplashIsEmptyOrOne) {
    const auto [value, shows] = GetParam();
    // The names in angle brackets are not stored as text: two select a number of type dword, and
    // "<missing>" writes nothing at all. Any other value, the empty one included, is stored as a
    // string.
    if (QString::fromUtf8(value) == QStringLiteral("<dword 0>"))
        registryAccess::saveRegistryDword(registryAccess::HKEY_CURRENT_USER, startup::optionsKey,
                                          startup::showSplashValue, 0);
    else if (QString::fromUtf8(value) == QStringLiteral("<dword 1>"))
        registryAccess::saveRegistryDword(registryAccess::HKEY_CURRENT_USER, startup::optionsKey,
                                          startup::showSplashValue, 1);
    else if (QString::fromUtf8(value) != QStringLiteral("<missing>"))
        setShowSplash(QString::fromUtf8(value));
    frmMain window;
    window.initForm();
    frmSplash* splash = frmSplash::existing();
    EXPECT_EQ(splash != nullptr, shows) << value;
    if (splash) {
        EXPECT_TRUE(splash->isVisible());
        EXPECT_TRUE(splash->Splash);
    }
}

// Missing, empty and 1 show the splash, and whatever else is stored hides it, even "2" and "yes".
// Number and text forms of 0 and 1 must give the same result. Each pair runs as a test of its own,
// with a new registry store.
INSTANTIATE_TEST_SUITE_P(ShowSplashValues, SplashAtStartUp,
                         ::testing::Values(std::pair{"<missing>", true}, std::pair{"", true},
                                           std::pair{"1", true}, std::pair{"<dword 1>", true},
                                           std::pair{"<dword 0>", false}, std::pair{"0", false},
                                           std::pair{"2", false}, std::pair{"yes", false}));

} // namespace
