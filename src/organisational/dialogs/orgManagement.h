#pragma once

#include "physical/dialogs/passManagement.h"

#include <QList>
#include <QString>

// What the New, Open and Delete dialogs of Organisational Viewpoints list, check and write, without a
// window; the Physical twin's listing of complete Functional Viewpoints and its text rules serve here
// too. Every function works on sharedVars::currentDatabase; a database failure comes out as db::Error
// unless a function says otherwise.
namespace orgManagement {

using passManagement::ViewpointEntry;

inline const QString noCompleteFunctionalMessage =
    QStringLiteral("No completed Functional Viewpoints available");
inline const QString nothingToOpenMessage = QStringLiteral("No Organisational Viewpoint to open");
inline const QString nothingToDeleteMessage = QStringLiteral("No Organisational Viewpoints to delete");
QString nameExistsMessage(const QString& cleanedName);
QString insertedMessage(const QString& cleanedName);
// Shown when the new row could not be stored; the engine's number and description follow on a new
// line when the engine refused it.
QString failedToInsertMessage(const QString& cleanedName);
// The name is longer than OrganisationSystem.name holds.
QString nameTooLongMessage(int size);

// The Organisational Viewpoints by name, each with its organisationSystemID.
QList<ViewpointEntry> organisationalViewpoints();
QString organisationalViewpointDescription(qint64 organisationSystemID);
// "Based on " and the name of the Functional Viewpoint that the Organisational Viewpoint rests on.
QString basedOnText(qint64 organisationSystemID);

// What OK of New leads to: a refusal (the dialog stays as typed),
// no row (the dialog closes with the menus on), or the new Viewpoint.
// BaseGone: the chosen Functional Viewpoint is no longer there to rest on (the list is out of date).
enum class Outcome { Refused, NotStored, Created, BaseGone };

// The checks of New in their order (passManagement::newTextsRefusal, then a name in use), then the new row on
// the chosen Functional Viewpoint, in one transaction that first makes sure the base is still
// complete, read back by its counter. A row that cannot
// be confirmed as a Viewpoint that the program can hold (an identifier from 1 to 32767) is taken back,
// so that "Failed to insert ..." always means that nothing was stored. An empty description is stored
// as no value. Every refusal, the failure and the confirmation go through the message port. Only a
// confirmed row becomes the current Organisational Viewpoint, with its base as the current Functional
// Viewpoint, shown in the status bar.
// After a refusal, descriptionRefused (where given) tells whether the description is the text to mend.
Outcome create(const QString& typedName, const QString& typedDescription, const QString& architectureSubsetID,
               const QString& functionalName, bool* descriptionRefused = nullptr);

// Makes the Organisational Viewpoint with this identifier and name current, with the Functional
// Viewpoint that it rests on, and shows it in the status bar. Throws db::Error for an identifier that
// the program cannot hold (above 32767), and rowGone for a Viewpoint that is no longer in the
// database, changing nothing.
void makeCurrent(qint64 organisationSystemID, const QString& name);

// Asks whether to delete the Organisational Viewpoint and deletes it with everything below it on Yes
// (one transaction). True when it was deleted. Throws rowGone, without asking, when it is no longer in
// the database.
bool deleteViewpoint(qint64 organisationSystemID, const QString& name = QString());

} // namespace orgManagement
