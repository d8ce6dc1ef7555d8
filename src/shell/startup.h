#pragma once

#include <QString>

class iniFile;

// Start-up and the opening of a database: the settings folder and file, the debug switch, the
// database named by the settings file, and the "Select a database" loop. The main window carries these
// out and supplies what only it can do through ShellWindow.
namespace startup {

// What the database procedures need of the main window.
class ShellWindow {
public:
    virtual ~ShellWindow() = default;
    // Status-bar panel 2.
    virtual void showDatabasePanel(const QString& text) = 0;
    // A database became current: the Viewpoint menus on, the report menus off.
    virtual void databaseOpened() = 0;
    // Shows "Unexpected Problem" and asks "End session?"; true when the user ended the session.
    virtual bool systemError() = 0;
    // True once the session has ended ("End session?" answered Yes).
    virtual bool sessionEnded() const = 0;
};

extern const QString settingsFolderName;  // "TavikSelectionTool"
extern const QString settingsFileName;    // "tavik_s.ini"
extern const QString defaultDatabaseName; // "tavik_s.sqlite"
extern const QString debugMarkerName;     // "tavik_s_debug.txt"
extern const QString databaseSection;     // "Database"
extern const QString pathKey;             // "fullPathName"
extern const QString optionsKey;          // "Software\TavikS\Options"
extern const QString showSplashValue;     // "ShowSplash"

// The user's application-data folder (the XDG config folder) and profile folder (the home folder).
// Tests point them elsewhere with setFolderOverrides; an empty text restores the real one.
QString applicationDataFolder();
QString userProfileFolder();
void setFolderOverrides(const QString& applicationData, const QString& userProfile);
// The program's folder: the executable's.
QString programFolder();

// Step 3: settingsFolder := the application-data folder + "/TavikSelectionTool", created when missing.
// Raises std::runtime_error when the folder cannot be made.
void prepareSettingsFolder();
// Steps 4 and 5: userProfileFolder and the debug switch (the marker file in the profile folder).
void readUserProfile();
// Step 7: the current Viewpoint names emptied.
void clearCurrentNames();
// Steps 8 and 9: the database folders, the program's folder and the Browsing Tool's home page.
void setStartFolders();

// Whether the settings file can be read: a regular file of a settings file's size (at most 1 MiB)
// that opens for reading. Anything else (a named pipe, a huge file) counts as unreadable.
bool settingsFileReadable(const QString& fileName);
// The database path that the settings file names; the empty text when the section or key is missing.
QString databasePathSetting(const iniFile& settings);
// Reduces the settings to the one section and key naming path and saves them; raises IniError when
// the file cannot be written.
void rewriteSettingsFile(iniFile& settings, const QString& path, const QString& fileName);
// Loads the settings file (starting empty when it cannot be read), sets the database path, keeping the
// file's other content, and saves it. False when the file could not be saved; never raises, so that a
// database open that succeeded is not undone by a settings file that cannot be written.
bool recordDatabasePath(const QString& fileName, const QString& path);

// The start-up and database procedures of the main window.
bool useDatabase(const QString& path, ShellWindow& window);
bool openDatabaseFromSettings(ShellWindow& window);
void selectDatabase(ShellWindow& window);

// Whether the splash window shows at start-up: ShowSplash empty or "1".
bool splashWanted();

// The texts of the start-up's messages.
QString dbChangedText(const QString& path);
// A file that opened as a database but lacks the table of an architecture database.
QString notAnArchitectureDatabaseText(const QString& path, const QString& missingTable);
QString systemErrorText();

} // namespace startup
