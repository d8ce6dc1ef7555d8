#pragma once

#include "data/Database.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// The state that every window shares while the program runs, and the small procedures around it.
namespace sharedVars {

// Why the wizard window now closing is closing.
enum ExitMode { exitClosed = 0, exitQuit = 1, exitNavigate = 2, exitSessionEnd = 3 };

// The status ladder of a Functional Viewpoint (ArchitectureSubset.status); 9 or more is complete.
enum FassStatus {
    fassCreated = 1,
    fassUserNeedsDone = 2,
    fassFunctionsDone = 3,
    fassDataflowsDone = 4,
    fassDatastoresDone = 5,
    fassDatastoreDataflowsDone = 6,
    fassTerminatorsActorsDone = 7,
    fassBackToSelection = 8,
    fassComplete = 9,
};

// The status ladder of a Physical Viewpoint (PhysicalSystem.status).
enum PassStatus { passCreated = 1, passModulesDone = 4, passNoModules = 5, passDataflowsDone = 6 };

extern QString settingsFolder;
extern QString userProfileFolder;
extern bool bDebugMode;
extern QString iniFullPathName;
extern QString currentMdbFullPathName;
extern std::shared_ptr<db::Database> currentDatabase;
// The current database; db::Error (errDatabaseClosed) when none is open.
db::Database& database();
extern QString currentFassOid;
extern QString currentFassName;
extern QString currentMdbFolder;
extern QString selectDbInitDir;
extern QString appPath;
extern QString browsingToolHomePage;
// Scratch storage of the dotted-identifier ordering (see tools::sortByDottedID); one use at a time.
extern QStringList collUnsorted;
extern QStringList collSorted;
extern QStringList idParts;
// The current Physical and Organisational Viewpoints by their number, as the database keeps it; -1 or
// 0 when there is none.
extern qint64 currentPassOid;
extern QString currentPassName;
extern qint64 currentOrgOid;
extern QString currentOrgName;
extern int exitMode;

// The main window's status-bar panel 1; the main window installs the writer when it is built.
void setStatusPanelWriter(std::function<void(const QString&)> writer);

QStringList getRelationArchitectureTables();
// New dated identifiers ("Arch", "Sub", "Mod", "Org") that their table (ArchitectureSubset, SubSystem,
// Module, Organisation) does not hold yet: a taken one is drawn again. Throws db::Error when no free
// one turns up.
QString getNewArchitectureSubsetID();
QString getNewSubSystemID();
QString getNewModuleID();
QString getNewOrganisationID();
// A new identifier: prefix, date dd/MM/yyyy, "-", time HH:mm:ss, "-", a random number 0..1000
// (ports::clock() and ports::random(), the latter seeded once).
QString datedId(const QString& prefix);

int getStatusBySQL(const QString& sql, const QVariantList& params = {});
int getArchitectureSubsetStatus(const QString& architectureSubsetID);
int getCurrentFassStatus();
// -1 when the identifier given as text is not a whole number or has no row.
int getPhysicalSystemStatus(const QString& physicalSystemID);
int getPhysicalSystemStatus(qint64 physicalSystemID);
// Writes the status of the current Functional Viewpoint; false when it has no row (nothing written).
bool setCurrentFassStatus(qint16 status);
void setCurrentPassStatus(qint16 status);
// Writes the status of that Physical Viewpoint (the current one's above is this on currentPassOid).
void setPhysicalSystemStatus(qint64 physicalSystemID, qint16 status);

// The current Viewpoint of each kind is set here (and cleared below), so that a Physical or
// Organisational Viewpoint always comes with the Functional Viewpoint it rests on. None of them shows
// anything: the status bar follows the show procedures.
void setCurrentFass(const QString& architectureSubsetID, const QString& name);
void setCurrentPass(qint64 physicalSystemID, const QString& name, const QString& architectureSubsetID,
                    const QString& functionalName);
void setCurrentOrg(qint64 organisationSystemID, const QString& name, const QString& architectureSubsetID,
                   const QString& functionalName);
void clearCurrentFass();
void clearCurrentPass();
void clearCurrentOrg();
void showCurrentFass();
void showCurrentPass();
void showCurrentOrg();

// The quit question of the wizard windows; true when the user answers Yes.
bool confirmQuit(bool unmoved);

} // namespace sharedVars
