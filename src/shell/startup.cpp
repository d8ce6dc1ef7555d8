/*
 * Takes start-up from the settings folder to an open database, in steps that hand their results on
 * through sharedVars. prepareSettingsFolder has to run before openDatabaseFromSettings, which
 * builds both of its paths from settingsFolder, and readUserProfile before setStartFolders, which
 * copies userProfileFolder into the folders it sets. openDatabaseFromSettings also sets
 * iniFullPathName, the file in which later openings are recorded, so it comes before
 * selectDatabase. Both go through the private openDatabase, which connects, checks, records the
 * path and reports to the window through ShellWindow.
 */
#include "shell/startup.h"

#include "data/connection.h"
#include "data/sharedVars.h"
#include "platform/ports.h"
#include "settings/IniError.h"
#include "settings/Key.h"
#include "settings/Keys.h"
#include "settings/Section.h"
#include "settings/Sections.h"
#include "settings/iniFile.h"
#include "settings/registryAccess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <stdexcept>

namespace startup {

// The header's extern declarations give these constants external linkage; without that include, a
// const at namespace scope would be private to this file. They are built at run time, so static
// initialisers in other files cannot count on them.
const QString settingsFolderName = QStringLiteral("TavikSelectionTool");
const QString settingsFileName = QStringLiteral("tavik_s.ini");
const QString defaultDatabaseName = QStringLiteral("tavik_s.sqlite");
const QString debugMarkerName = QStringLiteral("tavik_s_debug.txt");
const QString databaseSection = QStringLiteral("Database");
const QString pathKey = QStringLiteral("fullPathName");
const QString optionsKey = QStringLiteral("Software\\TavikS\\Options");
const QString showSplashValue = QStringLiteral("ShowSplash");

namespace {

const QString debugTitle = QStringLiteral("DEBUG INFORMATION");

QString& applicationDataOverride() {
    static QString folder;
    return folder;
}

QString& userProfileOverride() {
    static QString folder;
    return folder;
}

void debugMessage(const QString& text) {
    ports::message(text, ports::Buttons::Ok, ports::Icon::None, debugTitle);
}

QString quoted(const QString& text) {
    return u'"' + text + u'"';
}

// The program's settings file names one database: a file larger than this is no settings file of
// its, and reading it whole would only cost time and memory.
constexpr qint64 kMaximumSettingsFileSize = 1024 * 1024;

// Runs one step whose failure start-up passes over.
template <typename Step> void ignoringFailure(Step step) {
    // Whatever the step assigned before it threw stays assigned, so callers give their variables a
    // usable value first: opened starts as false and value as the empty text.
    try {
        step();
    } catch (...) {
    }
}

} // namespace

QString applicationDataFolder() {
    if (!applicationDataOverride().isEmpty())
        return applicationDataOverride();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString userProfileFolder() {
    if (!userProfileOverride().isEmpty())
        return userProfileOverride();
    return QDir::homePath();
}

void setFolderOverrides(const QString& applicationData, const QString& userProfile) {
    applicationDataOverride() = applicationData;
    userProfileOverride() = userProfile;
}

QString programFolder() {
    return QCoreApplication::applicationDirPath();
}

void prepareSettingsFolder() {
    // With /home/u/.config as the data folder this gives /home/u/.config/TavikSelectionTool;
    // mkpath below also makes any missing parent folders.
    sharedVars::settingsFolder = applicationDataFolder() + u'/' + settingsFolderName;
    const QDir folder(sharedVars::settingsFolder);
    if (!folder.exists() && !QDir().mkpath(sharedVars::settingsFolder))
        throw std::runtime_error("The settings folder " + sharedVars::settingsFolder.toStdString() +
                                 " cannot be created.");
}

void readUserProfile() {
    sharedVars::userProfileFolder = userProfileFolder();
    sharedVars::bDebugMode = connection::FileExists(sharedVars::userProfileFolder + u'/' + debugMarkerName,
                                                    QStringLiteral("input"));
}

void clearCurrentNames() {
    sharedVars::currentFassName.clear();
    sharedVars::currentPassName.clear();
    sharedVars::currentOrgName.clear();
}

void setStartFolders() {
    // Needs readUserProfile to have run. selectDatabase moves currentMdbFolder to the folder of
    // the file picked but leaves selectDbInitDir as it is set here.
    sharedVars::currentMdbFolder = sharedVars::userProfileFolder;
    sharedVars::selectDbInitDir = sharedVars::userProfileFolder;
    sharedVars::appPath = programFolder();
    sharedVars::browsingToolHomePage = QStringLiteral("HomePage - new.htm");
}

bool settingsFileReadable(const QString& fileName) {
    const QFileInfo info(fileName);
    // The order matters: isFile turns away a named pipe before FileExists tries it, since opening
    // a pipe for reading can block until something writes to it. A file of exactly 1048576 bytes
    // still passes.
    return info.isFile() && info.size() <= kMaximumSettingsFileSize &&
           connection::FileExists(fileName, QStringLiteral("input"));
}

QString databasePathSetting(const iniFile& settings) {
    const std::shared_ptr<Section> section = settings.Sections()->item(databaseSection);
    if (!section)
        return QString();
    // A missing section comes back as null but a missing key as an IniError, so the two need
    // different tests.
    try {
        return section->Keys()->item(pathKey)->Value().toString();
    } catch (const IniError&) {
        return QString(); // no such key
    }
}

void rewriteSettingsFile(iniFile& settings, const QString& path, const QString& fileName) {
    settings.Sections()->Clear();
    settings.Sections()->Add(databaseSection)->Keys()->Add(pathKey, path);
    settings.Save(fileName);
}

bool recordDatabasePath(const QString& fileName, const QString& path) {
    try {
        iniFile settings;
        // An unreadable or broken file does not stop the recording: the path is added to whatever
        // settings then holds, which is nothing when Load was not tried.
        if (settingsFileReadable(fileName))
            ignoringFailure([&] { settings.Load(fileName); });
        std::shared_ptr<Section> section = settings.Sections()->item(databaseSection);
        if (!section)
            section = settings.Sections()->Add(databaseSection);
        std::shared_ptr<Key> key;
        try {
            key = section->Keys()->item(pathKey);
        } catch (const IniError&) {
            key = section->Keys()->Add(pathKey);
        }
        key->setValue(path);
        settings.Save(fileName);
        return true;
    } catch (...) {
        return false;
    }
}

namespace {

// useDatabase folds the last two outcomes into false; selectDatabase keeps them apart to decide
// whether to show its own message.
enum class Opening { Opened, Failed, NotAnArchitecture };

Opening openDatabase(const QString& path, ShellWindow& window) {
    // Success is read from sharedVars::currentDatabase afterwards, not from a result. That may
    // still be the previous database when the path is short, so the length test has to come first:
    // "a.db" has 4 characters and returns Failed with the panel unchanged.
    connection::connettiDatabase(path);
    // A path too short to be tried opened nothing; whatever database was open stays open.
    if (path.size() < 5)
        return Opening::Failed;
    if (!sharedVars::currentDatabase) {
        // A failed open also closes the database that was open before: the panel must not name it.
        window.showDatabasePanel(QString());
        return Opening::Failed;
    }
    // Another program's database is no database of ours: it is not used, not upgraded and not
    // remembered in the settings file, and the user is told why.
    QString missing;
    // The name stays empty both when no table is missing and when the check itself throws; either
    // way the opening goes on.
    ignoringFailure([&] { missing = connection::missingArchitectureTable(); });
    if (!missing.isEmpty()) {
        // Closing and returning here come before recordDatabasePath, so the settings file keeps
        // the path it had.
        connection::closeDatabase();
        window.showDatabasePanel(QString());
        ports::message(notAnArchitectureDatabaseText(path, missing), ports::Buttons::Ok,
                       ports::Icon::Exclamation);
        return Opening::NotAnArchitecture;
    }
    ports::message(dbChangedText(path), ports::Buttons::Ok, ports::Icon::None, QStringLiteral("DB changed"));
    const bool saved = recordDatabasePath(sharedVars::iniFullPathName, path);
    if (sharedVars::bDebugMode && saved)
        debugMessage(QStringLiteral("Database ") + quoted(path) + QStringLiteral(" name saved to iniFile"));
    // A failed schema step ends the opening only if the user then ends the session; otherwise the
    // database is shown and used as opened. Its path has been through recordDatabasePath by this
    // point.
    if (!connection::ensureOrganisationalSchema()) {
        if (window.systemError())
            return Opening::Failed;
    }
    window.showDatabasePanel(QStringLiteral("Current database: ") + connection::getFileBaseName(path));
    window.databaseOpened();
    return Opening::Opened;
}

} // namespace

bool useDatabase(const QString& path, ShellWindow& window) {
    return openDatabase(path, window) == Opening::Opened;
}

bool openDatabaseFromSettings(ShellWindow& window) {
    sharedVars::iniFullPathName =
        connection::normalisePath(sharedVars::settingsFolder + u'/' + settingsFileName);
    sharedVars::currentMdbFullPathName =
        connection::normalisePath(sharedVars::settingsFolder + u'/' + defaultDatabaseName);

    iniFile settings;
    if (!settingsFileReadable(sharedVars::iniFullPathName)) {
        // Nothing to read: the file is written afresh, and a failure to write it stops start-up.
        rewriteSettingsFile(settings, sharedVars::currentMdbFullPathName, sharedVars::iniFullPathName);
        return false;
    }

    // From here on every failure is passed over and the next step runs.
    bool opened = false;
    ignoringFailure([&] { settings.Load(sharedVars::iniFullPathName); });
    QString value;
    ignoringFailure([&] { value = databasePathSetting(settings); });
    if (!value.isEmpty()) {
        ignoringFailure([&] { opened = useDatabase(connection::normalisePath(value), window); });
        // Leaving here skips the rewrite at the end, so the settings file is not reset to the
        // default path when the session ends during the opening.
        if (window.sessionEnded())
            return false;
        sharedVars::currentMdbFolder = connection::getFolderOfPath(value);
        if (sharedVars::bDebugMode)
            ignoringFailure([&] {
                debugMessage(QStringLiteral("Database ") + quoted(value) +
                             (opened ? QStringLiteral(" from iniFile opened OK")
                                     : QStringLiteral(" from iniFile failed to open")));
            });
    }
    if (opened)
        return true;
    // Reached when the file names no database or the one named did not open. The file is cut down
    // to the default path, so the next start tries tavik_s.sqlite in the settings folder.
    ignoringFailure([&] {
        rewriteSettingsFile(settings, sharedVars::currentMdbFullPathName, sharedVars::iniFullPathName);
    });
    return false;
}

void selectDatabase(ShellWindow& window) {
    // Any failure in the loop, cancelling above all, ends it silently.
    try {
        for (;;) {
            ports::FileDialogRequest request;
            request.mode = ports::FileDialogRequest::Mode::Open;
            request.title = QStringLiteral("Select a database");
            request.startFolder = sharedVars::selectDbInitDir;
            request.proposedName = sharedVars::selectDbInitDir + u'/' + defaultDatabaseName;
            request.filter = QStringLiteral("Architecture database files (*.sqlite *.db)");
            const QString chosen = ports::fileDialogs().ask(request);
            if (chosen.isEmpty())
                return;
            sharedVars::currentMdbFolder = connection::getFolderOfPath(chosen);
            const Opening opening = openDatabase(chosen, window);
            // The session is tested as well as the outcome, so that ending it during a failed
            // opening does not bring the dialog up again. A plain Failed goes on to the message
            // below and another round.
            if (window.sessionEnded() || opening == Opening::Opened)
                return;
            // That file has been named for what it is already.
            if (opening == Opening::NotAnArchitecture)
                continue;
            ports::message(QStringLiteral("Invalid database - please try again"), ports::Buttons::Ok,
                           ports::Icon::Exclamation);
        }
    } catch (...) {
    }
}

bool splashWanted() {
    const QString value =
        registryAccess::readRegistryText(registryAccess::HKEY_CURRENT_USER, optionsKey, showSplashValue);
    // Only these two texts show the window: "0", "true" and "01" all suppress it.
    return value.isEmpty() || value == QStringLiteral("1");
}

QString dbChangedText(const QString& path) {
    return QStringLiteral("Current database: \n\n    ") + path;
}

QString notAnArchitectureDatabaseText(const QString& path, const QString& missingTable) {
    return QStringLiteral("The file ") + quoted(path) +
           QStringLiteral(" is not an architecture database: it has no table ") + missingTable +
           QStringLiteral(", so it has not been opened.");
}

QString systemErrorText() {
    return QStringLiteral("The program has hit an unexpected problem. It's not your fault,"
                          "but it will have to close down.\n"
                          "Most, if not all, of your work will have been saved so you may be able to start "
                          "again from where you left off.\n"
                          "The software design team are very sorry for the inconvenience.");
}

} // namespace startup
