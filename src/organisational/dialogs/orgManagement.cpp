/*
 * Adapts the shared viewpointManagement functions to the OrganisationSystem table. A single
 * constant, organisationalKind, bundles the row, the name check, the messages and the callbacks,
 * and the functions that describe, create, open and delete pass it on with their own arguments.
 * Only the listing goes without it and brings its own SQL.
 */
#include "organisational/dialogs/orgManagement.h"

#include "data/Database.h"
#include "data/lookups.h"
#include "data/sharedVars.h"
#include "viewpointWizard/grid/storedText.h"
#include "viewpointWizard/wizard/viewpointWrite.h"

namespace orgManagement {

namespace {

// The shared values are set before they are shown: showCurrentOrg takes no arguments, so in the
// reverse order it would show the previous Viewpoint.
void setCurrent(qint64 id, const QString& name, const QString& architectureSubsetID,
                const QString& functionalName) {
    sharedVars::setCurrentOrg(id, name, architectureSubsetID, functionalName);
    sharedVars::showCurrentOrg();
}

// Designated initialisers must follow the order in which Kind declares its fields, so an added
// field goes in at its declared place.
const viewpointManagement::Kind organisationalKind{
    .row = viewpointWrite::organisational,
    .newStatus = std::nullopt,
    .nameInUse = lookups::OrganisationSystemAlreadyExists,
    .nameExistsMessage = nameExistsMessage,
    .insertedMessage = insertedMessage,
    .notStoredMessage = failedToInsertMessage,
    .notStoredIcon = ports::Icon::Exclamation,
    .setCurrent = setCurrent,
    .deleteRow = lookups::deleteOrganisationSystemByID,
};

} // namespace

// The name is inserted as given, without quotes: "Sales" gives "Invalid name selected.. An
// Organisational System named Sales already exists".
QString nameExistsMessage(const QString& cleanedName) {
    return QStringLiteral("Invalid name selected.. An Organisational System named ") + cleanedName +
           QStringLiteral(" already exists");
}

QString insertedMessage(const QString& cleanedName) {
    return QStringLiteral("Inserted new Organisational Viewpoint ") + cleanedName;
}

QString failedToInsertMessage(const QString& cleanedName) {
    return QStringLiteral("Failed to insert new Organisational Viewpoint ") + cleanedName;
}

// The size comes from the caller and is not looked up here.
QString nameTooLongMessage(int size) {
    return storedText::tooLongMessage(
        {QStringLiteral("OrganisationSystem"), QStringLiteral("name"), QStringLiteral("name")}, size);
}

// The key is returned under the alias oid, which hides this table's own column name from the
// shared listing. Entries with equal names come in no fixed order.
QList<ViewpointEntry> organisationalViewpoints() {
    return viewpointManagement::listed(
        QStringLiteral("SELECT organisationSystemID AS oid, name FROM OrganisationSystem ORDER BY name"));
}

QString organisationalViewpointDescription(qint64 organisationSystemID) {
    return viewpointManagement::description(organisationalKind, organisationSystemID);
}

QString basedOnText(qint64 organisationSystemID) {
    return viewpointManagement::basedOnText(organisationalKind, organisationSystemID);
}

Outcome create(const QString& typedName, const QString& typedDescription, const QString& architectureSubsetID,
               const QString& functionalName, bool* descriptionRefused) {
    return viewpointManagement::create(organisationalKind, typedName, typedDescription, architectureSubsetID,
                                       functionalName, descriptionRefused);
}

// setCurrent also needs the base Functional Viewpoint's identifier and name; the shared function
// has to find these from the id, as callers pass only the id and name.
void makeCurrent(qint64 organisationSystemID, const QString& name) {
    viewpointManagement::makeCurrent(organisationalKind, organisationSystemID, name);
}

bool deleteViewpoint(qint64 organisationSystemID, const QString& name) {
    return viewpointManagement::deleteViewpoint(organisationalKind, organisationSystemID, name);
}

} // namespace orgManagement
