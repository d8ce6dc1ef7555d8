#include "organisational/dialogs/orgManagement.h"

#include "data/Database.h"
#include "data/lookups.h"
#include "data/sharedVars.h"
#include "viewpointWizard/wizard/viewpointWrite.h"
#include "viewpointWizard/grid/storedText.h"
#include "platform/ports.h"

namespace orgManagement {

namespace {

using sharedVars::database;

QString firstText(const QString& sql, const QVariantList& params) {
    db::Recordset rs = database().openRecordset(sql, db::RecordsetType::ForwardOnly, params);
    return lookups::getFieldValueAndClose(rs, QStringLiteral("value"));
}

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
    auto refuse = [descriptionRefused](const QString& text, bool inDescription = false) {
        if (descriptionRefused)
            *descriptionRefused = inDescription;
        ports::message(text, ports::Buttons::Ok, ports::Icon::Exclamation);
        return Outcome::Refused;
    };
    // A name of blanks alone would be stored as an empty name, which the table does not take.
    const QString name = passManagement::cleanName(typedName);
    const QString description = passManagement::cleanDescription(typedDescription);
    if (const passManagement::TextRefusal why =
            passManagement::newTextsRefusal(QStringLiteral("OrganisationSystem"), name, description);
        !why.text.isEmpty())
        return refuse(why.text, why.inDescription);
    if (lookups::OrganisationSystemAlreadyExists(name))
        return refuse(nameExistsMessage(name));

    qint64 id = 0;
    try {
        db::Database& db = database();
        db::Transaction transaction(db);
        // The list may be older than the base: another window may have deleted it or reopened it.
        if (!passManagement::baseIsComplete(architectureSubsetID))
            throw rowGone(rowGone::What::Viewpoint,
                          passManagement::baseGoneMessage(functionalName, QStringLiteral("Organisational")));
        // No description is no value, not a text that would read as one.
        db.execute(QStringLiteral("INSERT INTO OrganisationSystem (name, description, architectureSubsetID)"
                                  " VALUES (?, ?, ?)"),
                   {name, description.isEmpty() ? QVariant() : QVariant(description), architectureSubsetID});
        id = db.lastInsertRowId();
        viewpointWrite::requireNewRow(viewpointWrite::organisational(id, name));
        transaction.commit();
    } catch (const rowGone& gone) {
        // Told once the transaction has let go of the database.
        ports::message(gone.description(), ports::Buttons::Ok, ports::Icon::Exclamation);
        return Outcome::BaseGone;
    } catch (const db::Error& error) {
        ports::message(failedToInsertMessage(name) + u'\n' + error.numberAndDescription(), ports::Buttons::Ok,
                       ports::Icon::Exclamation);
        return Outcome::NotStored;
    }

    ports::message(insertedMessage(name), ports::Buttons::Ok, ports::Icon::None);
    sharedVars::setCurrentOrg(id, name, architectureSubsetID, functionalName);
    sharedVars::showCurrentOrg();
    return Outcome::Created;
}

void makeCurrent(qint64 organisationSystemID, const QString& name) {
    viewpointWrite::requireHeldNumber(viewpointWrite::organisational(organisationSystemID));
    viewpointWrite::require(viewpointWrite::organisational(organisationSystemID),
                            passManagement::viewpointGoneMessage(name, QStringLiteral("Organisational")));
    const QString architectureSubsetID =
        lookups::getArchitectureSubsetIDOfOrganisationSystem(organisationSystemID);
    const QString functionalName = lookups::getArchitectureSubsetNameByID(architectureSubsetID);
    sharedVars::setCurrentOrg(organisationSystemID, name, architectureSubsetID, functionalName);
    sharedVars::showCurrentOrg();
}

bool deleteViewpoint(qint64 organisationSystemID, const QString& name) {
    // No question about a Viewpoint that is no longer there to delete.
    viewpointWrite::require(viewpointWrite::organisational(organisationSystemID),
                            passManagement::viewpointGoneMessage(name, QStringLiteral("Organisational")));
    return lookups::deleteOrganisationSystemByID(organisationSystemID, true);
}

} // namespace orgManagement
