#pragma once

#include "viewpointWizard/dialogs/viewpointManagement.h"

#include <QList>
#include <QString>

// What the New, Open and Delete dialogs of Physical Viewpoints list, check and write, without a
// window: the Physical messages and lists, and the shared management configured for PhysicalSystem.
// Every function works on sharedVars::currentDatabase; a database failure comes out as db::Error
// unless a function says otherwise.
namespace passManagement {

using viewpointManagement::Outcome;
using viewpointManagement::ViewpointEntry;

inline const QString noCompleteFunctionalMessage =
    QStringLiteral("No completed Functional Viewpoints are available");
inline const QString nothingToOpenMessage = QStringLiteral("No Physical Viewpoints to open");
inline const QString nothingToDeleteMessage = QStringLiteral("No Physical Viewpoints to delete");
// Followed by a line break and the engine's number and description.
inline const QString notStoredMessage = QStringLiteral("The new Physical Viewpoint could not be stored.");
QString nameExistsMessage(const QString& cleanedName);
QString insertedMessage(const QString& cleanedName);

// Whether an open mode lists only the Physical Viewpoints that can still be opened (status 5 or
// less): a mode beginning with "c" or "C" ("complete").
bool listsOnlyOpenable(const QString& openMode);
// The Physical Viewpoints by name, every one or only the openable ones.
QList<ViewpointEntry> physicalViewpoints(bool onlyOpenable);
QString physicalViewpointDescription(qint64 physicalSystemID);
// "Based on " and the name of the Functional Viewpoint that the Physical Viewpoint rests on.
QString basedOnText(qint64 physicalSystemID);

// viewpointManagement::create of a Physical Viewpoint: the new row takes status 1, a row that cannot
// be stored is reported as a critical notStoredMessage.
Outcome create(const QString& typedName, const QString& typedDescription, const QString& architectureSubsetID,
               const QString& functionalName, bool* descriptionRefused = nullptr);

// viewpointManagement::makeCurrent and deleteViewpoint of a Physical Viewpoint.
void makeCurrent(qint64 physicalSystemID, const QString& name);
bool deleteViewpoint(qint64 physicalSystemID, const QString& name = QString());

} // namespace passManagement
