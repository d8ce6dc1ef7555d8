#include "organisational/dialogs/orgManagement.h"

#include "data/Database.h"
#include "data/lookups.h"
#include "data/sharedVars.h"
#include "viewpointWizard/grid/storedText.h"
#include "viewpointWizard/wizard/viewpointWrite.h"

namespace orgManagement {

namespace {

using sharedVars::database;

QString firstText(const QString& sql, const QVariantList& params) {
    db::Recordset rs = database().openRecordset(sql, db::RecordsetType::ForwardOnly, params);
    return lookups::getFieldValueAndClose(rs, QStringLiteral("value"));
}

void setCurrent(qint64 id, const QString& name, const QString& architectureSubsetID,
                const QString& functionalName) {
    sharedVars::setCurrentOrg(id, name, architectureSubsetID, functionalName);
    sharedVars::showCurrentOrg();
}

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

QString nameTooLongMessage(int size) {
    return storedText::tooLongMessage(
        {QStringLiteral("OrganisationSystem"), QStringLiteral("name"), QStringLiteral("name")}, size);
}

QList<ViewpointEntry> organisationalViewpoints() {
    QList<ViewpointEntry> list;
    db::Recordset rs = database().openRecordset(
        QStringLiteral("SELECT organisationSystemID AS oid, name FROM OrganisationSystem ORDER BY name"),
        db::RecordsetType::Snapshot);
    for (; !rs.eof(); rs.moveNext())
        list.append({rs.value(QStringLiteral("oid")).toLongLong(), rs.text(QStringLiteral("name"))});
    rs.close();
    return list;
}

QString organisationalViewpointDescription(qint64 organisationSystemID) {
    return firstText(
        QStringLiteral("SELECT description AS value FROM OrganisationSystem WHERE organisationSystemID = ?"),
        {organisationSystemID});
}

QString basedOnText(qint64 organisationSystemID) {
    return QStringLiteral("Based on ") +
           firstText(
               QStringLiteral("SELECT ArchitectureSubset.name AS value FROM ArchitectureSubset"
                              " INNER JOIN OrganisationSystem ON ArchitectureSubset.architectureSubsetID ="
                              " OrganisationSystem.architectureSubsetID"
                              " WHERE OrganisationSystem.organisationSystemID = ?"),
               {organisationSystemID});
}

Outcome create(const QString& typedName, const QString& typedDescription, const QString& architectureSubsetID,
               const QString& functionalName, bool* descriptionRefused) {
    return viewpointManagement::create(organisationalKind, typedName, typedDescription, architectureSubsetID,
                                       functionalName, descriptionRefused);
}

void makeCurrent(qint64 organisationSystemID, const QString& name) {
    viewpointManagement::makeCurrent(organisationalKind, organisationSystemID, name);
}

bool deleteViewpoint(qint64 organisationSystemID, const QString& name) {
    return viewpointManagement::deleteViewpoint(organisationalKind, organisationSystemID, name);
}

} // namespace orgManagement
