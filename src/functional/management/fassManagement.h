#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What the Open, Clone and Delete dialogs of Functional Viewpoints show and do, without a window.
// Every function works on sharedVars::currentDatabase; a database failure comes out as db::Error.
namespace fassManagement {

// One listed Functional Viewpoint. The dialogs keep the identifier beside each name, so that two
// Viewpoints whose names differ only in letter case (or hold wildcard characters) each stay
// reachable.
struct ViewpointEntry {
    QString id;
    QString name;
};

// A Physical Viewpoint based on a Functional Viewpoint.
struct PhysicalViewpoint {
    qint64 id = 0;
    QString name;
};

// Every Functional Viewpoint, in name order, an empty name read as the empty text. A failure while
// reading ends the list with what was read so far, and is raised when nothing was read.
QList<ViewpointEntry> viewpointsToOpen();
// The same for the Delete dialog, which leaves out the Viewpoints that have no name at all.
QList<ViewpointEntry> viewpointsToDelete();

// "Created on " and the ten characters of the identifier from the fifth on (fewer for a short one).
QString creationDateText(const QString& architectureSubsetID);
// The description of the Viewpoint with this identifier; the empty text when there is none.
QString viewpointDescription(const QString& architectureSubsetID);
// Names of the Physical and Organisational Viewpoints based on the Viewpoint, in the database's
// order. The Organisational list is empty in a database that has no Organisational tables yet.
QStringList physicalViewpointNames(const QString& architectureSubsetID);
QStringList organisationalViewpointNames(const QString& architectureSubsetID);
// True when opening the Viewpoint offers to clone it instead: it is complete and a Physical
// Viewpoint is based on it.
bool offersClone(const QString& architectureSubsetID);
// Why a listed Viewpoint cannot be opened: an identifier that no row may be saved under ("", "-1",
// blanks: written by another tool), or a row that has gone since the list was filled (deleted by
// another instance of the program).
enum class OpenRefusal { None, InvalidIdentifier, Gone };
OpenRefusal openRefusal(const QString& architectureSubsetID);
// The message for a refusal (the empty text for None).
QString textOpenRefused(OpenRefusal refusal, const QString& name);

// The question that Open asks when it offers the clone.
inline const QString textCloneQuestion = QStringLiteral(
    "This Functional Viewpoint is already associated with a Physical System.\nDo you want to clone it?");

// What OK of the Open dialog leads to for the chosen Viewpoint.
enum class OpenOutcome {
    Nothing,  // no name chosen: nothing happens
    Refused,  // its identifier cannot be opened (said); the dialog stays
    Gone,     // deleted since the list was filled (said); the list is to be read again
    Declined, // the clone was offered and not taken; the current Viewpoint is as before, the dialog stays
    Resume,   // it is the current Viewpoint: its wizard resumes at the User Needs step
    Clone,    // it is the current Viewpoint and the user takes the clone
};
// OK of the Open dialog for the chosen entry's identifier and name: a refusal is said through the
// message port; otherwise the Viewpoint becomes current and, when offersClone, the clone question is
// asked (No puts the current Viewpoint back). A db::Error comes out with the current Viewpoint as it
// was before.
OpenOutcome openViewpoint(const QString& architectureSubsetID, const QString& name);

// Why a name and description typed for a copy cannot be stored (the New window's message to show),
// or the empty text when they can. A name that is blank once cleaned, a description longer than 255
// characters and a name that another Viewpoint bears (without regard to case, as the database
// compares names) are refused, so that every Viewpoint can be found again by its name.
QString namingRefusal(const QString& typedName, const QString& typedDescription);

// Stores a copy of the Viewpoint sourceID under a new identifier with the name and description
// typed, cleaned as the New window cleans them: its row, the rows of its six selection tables and its status.
// One transaction: on a failure nothing of the copy stays, and the db::Error comes out. Returns the new
// identifier. sharedVars::currentFassOid/currentFassName name the copy afterwards (the caller's values are
// put back on a failure).
QString cloneViewpoint(const QString& sourceID, const QString& typedName, const QString& typedDescription);

// The identifier, when a Viewpoint with it still exists; the empty text otherwise.
QString existingViewpointID(const QString& architectureSubsetID);
// The Physical Viewpoints based on the Viewpoint, in ascending identifier order.
QList<PhysicalViewpoint> physicalViewpointsOf(const QString& architectureSubsetID);
// The question that Delete asks, naming the Physical Viewpoints that go with the Viewpoint (nine of
// them, then a line of dots).
QString deleteQuestion(const QString& name, const QList<PhysicalViewpoint>& physicals);
// Deletes the listed Physical Viewpoints (by their identifiers), any other Physical Viewpoint still
// based on the Viewpoint, its selection rows and its row, whose deletion takes the Organisational
// Viewpoints based on it by cascade. One transaction: a failure leaves the database as it was and
// the db::Error comes out. An empty identifier deletes nothing. Once a Viewpoint has been deleted, the
// current Functional Viewpoint's identifier is "-1" (its name stays) and the status bar shows it.
void deleteViewpoint(const QString& architectureSubsetID, const QList<PhysicalViewpoint>& physicals);

// The message shown when a clone or a delete failed and was undone.
QString textCloneFailed(const QString& detail);
QString textDeleteFailed(const QString& name, const QString& detail);

} // namespace fassManagement
