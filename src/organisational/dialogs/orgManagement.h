#pragma once

#include "viewpointWizard/dialogs/viewpointManagement.h"

#include <QList>
#include <QString>

// What the New, Open and Delete dialogs of Organisational Viewpoints list, check and write, without a
// window: the Organisational messages and list, and the shared management configured for
// OrganisationSystem. Every function works on sharedVars::currentDatabase; a database failure comes
// out as db::Error unless a function says otherwise.
namespace orgManagement {

using viewpointManagement::Outcome;
using viewpointManagement::ViewpointEntry;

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

// viewpointManagement::create of an Organisational Viewpoint: the new row has no status, a row that
// cannot be stored is reported with "Failed to insert ...", and the New dialog then closes.
Outcome create(const QString& typedName, const QString& typedDescription, const QString& architectureSubsetID,
               const QString& functionalName, bool* descriptionRefused = nullptr);

// viewpointManagement::makeCurrent and deleteViewpoint of an Organisational Viewpoint.
void makeCurrent(qint64 organisationSystemID, const QString& name);
bool deleteViewpoint(qint64 organisationSystemID, const QString& name = QString());

} // namespace orgManagement
