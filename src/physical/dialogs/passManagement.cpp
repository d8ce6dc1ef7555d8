/*
 * Binds the shared viewpointManagement routines to Physical Viewpoints. physicalKind holds what is
 * particular to them, and create, makeCurrent, deleteViewpoint and the two text lookups pass it on
 * with their arguments. Listing is done here with two queries on PhysicalSystem.
 */
#include "physical/dialogs/passManagement.h"

#include "data/Database.h"
#include "data/lookups.h"
#include "data/sharedVars.h"
#include "viewpointWizard/wizard/viewpointWrite.h"

namespace passManagement {

namespace {

// Sets the shared state first, because showCurrentPass takes no arguments and shows what is
// current by then.
void setCurrent(qint64 id, const QString& name, const QString& architectureSubsetID,
                const QString& functionalName) {
    sharedVars::setCurrentPass(id, name, architectureSubsetID, functionalName);
    sharedVars::showCurrentPass();
}

// The message functions receive the cleaned name; the one for a failed insert ignores it, as its
// text is fixed.
const viewpointManagement::Kind physicalKind{
    .row = viewpointWrite::physical,
    .newStatus = int(sharedVars::passCreated),
    .nameInUse = lookups::PhysicalSystemAlreadyExists,
    .nameExistsMessage = nameExistsMessage,
    .insertedMessage = insertedMessage,
    .notStoredMessage = [](const QString&) { return notStoredMessage; },
    .notStoredIcon = ports::Icon::Critical,
    .setCurrent = setCurrent,
    .deleteRow = lookups::deletePhysicalSystemByID,
};

} // namespace

QString nameExistsMessage(const QString& cleanedName) {
    return QStringLiteral("Invalid name selected. A Physical System named ") + cleanedName +
           QStringLiteral(" already exists");
}

QString insertedMessage(const QString& cleanedName) {
    return QStringLiteral("Inserted new Physical Viewpoint ") + cleanedName;
}

// Only the first letter counts, in either case: "Complete" gives "c" and so true. An empty mode
// gives false, which lists every Viewpoint.
bool listsOnlyOpenable(const QString& openMode) {
    return openMode.left(1).toLower() == QStringLiteral("c");
}

// Both queries return the same two columns, oid and name, so listed can read either. The narrower
// one keeps rows whose status is passNoModules or lower.
QList<ViewpointEntry> physicalViewpoints(bool onlyOpenable) {
    if (onlyOpenable)
        return viewpointManagement::listed(
            QStringLiteral("SELECT physicalSystemID AS oid, name FROM PhysicalSystem"
                           " WHERE status <= ? ORDER BY name"),
            {int(sharedVars::passNoModules)});
    return viewpointManagement::listed(
        QStringLiteral("SELECT physicalSystemID AS oid, name FROM PhysicalSystem ORDER BY name"));
}

QString physicalViewpointDescription(qint64 physicalSystemID) {
    return viewpointManagement::description(physicalKind, physicalSystemID);
}

QString basedOnText(qint64 physicalSystemID) {
    return viewpointManagement::basedOnText(physicalKind, physicalSystemID);
}

Outcome create(const QString& typedName, const QString& typedDescription, const QString& architectureSubsetID,
               const QString& functionalName, bool* descriptionRefused) {
    return viewpointManagement::create(physicalKind, typedName, typedDescription, architectureSubsetID,
                                       functionalName, descriptionRefused);
}

// The base Functional Viewpoint is not passed in: the shared routine finds it from the identifier
// and then has setCurrent above record both.
void makeCurrent(qint64 physicalSystemID, const QString& name) {
    viewpointManagement::makeCurrent(physicalKind, physicalSystemID, name);
}

bool deleteViewpoint(qint64 physicalSystemID, const QString& name) {
    return viewpointManagement::deleteViewpoint(physicalKind, physicalSystemID, name);
}

} // namespace passManagement
