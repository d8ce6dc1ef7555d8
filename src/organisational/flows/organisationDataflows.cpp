#include "organisational/flows/organisationDataflows.h"

#include "data/Database.h"
#include "data/sharedVars.h"

namespace organisationDataflows {

namespace {

using sharedVars::database;

const QString kViewpoint = QStringLiteral("Organisation System ID");
const QString kNameSize = QStringLiteral("Location Name Size");

// The derivation as common table expressions, so that each statement carries it whole and nothing
// is stored in the database for it:
// - chosenFlow: the Data Flows selected in the Viewpoint's base Functional Viewpoint;
// - allocatedAt: the Organisations of the Viewpoint at which each element stands;
// - pairing: one row per (source location, destination location, Data Flow), duplicates removed.
// A Data Flow's end is matched on its identifier alone; an end with no location gives nothing.
QString derivation() {
    const QString chosenFlow = QStringLiteral(
        "chosenFlow AS (SELECT Dataflow.dataflowID, Dataflow.parentID, Dataflow.targetID "
        "FROM OrganisationSystem "
        "INNER JOIN ArchitectureSubset "
        "ON ArchitectureSubset.architectureSubsetID = OrganisationSystem.architectureSubsetID "
        "INNER JOIN RelationArchitectureDataflow "
        "ON RelationArchitectureDataflow.architectureSubsetID = ArchitectureSubset.architectureSubsetID "
        "INNER JOIN Dataflow ON Dataflow.dataflowID = RelationArchitectureDataflow.dataflowID "
        "WHERE OrganisationSystem.organisationSystemID = {Organisation System ID})");
    const QString allocatedAt = QStringLiteral(
        "allocatedAt AS (SELECT RelationOrganisationElement.elementID, Organisation.organisationID, "
        "Organisation.name FROM RelationOrganisationElement "
        "INNER JOIN Organisation ON Organisation.organisationID = RelationOrganisationElement.organisationID "
        "WHERE Organisation.organisationSystemID = {Organisation System ID})");
    // The five pairings, in the order of the union: A to O, O to A, O to another O, O to T, T to O.
    const QString actorToOrganisation = QStringLiteral(
        "SELECT Actor.actorID, Actor.name, toOrg.organisationID, toOrg.name, chosenFlow.dataflowID "
        "FROM chosenFlow INNER JOIN Actor ON Actor.actorID = chosenFlow.parentID "
        "INNER JOIN allocatedAt AS toOrg ON toOrg.elementID = chosenFlow.targetID");
    const QString organisationToActor = QStringLiteral(
        "SELECT fromOrg.organisationID, fromOrg.name, Actor.actorID, Actor.name, chosenFlow.dataflowID "
        "FROM chosenFlow INNER JOIN allocatedAt AS fromOrg ON fromOrg.elementID = chosenFlow.parentID "
        "INNER JOIN Actor ON Actor.actorID = chosenFlow.targetID");
    const QString organisationToOrganisation = QStringLiteral(
        "SELECT fromOrg.organisationID, fromOrg.name, toOrg.organisationID, toOrg.name, "
        "chosenFlow.dataflowID "
        "FROM chosenFlow INNER JOIN allocatedAt AS fromOrg ON fromOrg.elementID = chosenFlow.parentID "
        "INNER JOIN allocatedAt AS toOrg ON toOrg.elementID = chosenFlow.targetID "
        "WHERE toOrg.organisationID <> fromOrg.organisationID");
    const QString organisationToTerminator = QStringLiteral(
        "SELECT fromOrg.organisationID, fromOrg.name, Terminator.terminatorID, Terminator.name, "
        "chosenFlow.dataflowID "
        "FROM chosenFlow INNER JOIN allocatedAt AS fromOrg ON fromOrg.elementID = chosenFlow.parentID "
        "INNER JOIN Terminator ON Terminator.terminatorID = chosenFlow.targetID");
    const QString terminatorToOrganisation = QStringLiteral(
        "SELECT Terminator.terminatorID, Terminator.name, toOrg.organisationID, toOrg.name, "
        "chosenFlow.dataflowID "
        "FROM chosenFlow INNER JOIN Terminator ON Terminator.terminatorID = chosenFlow.parentID "
        "INNER JOIN allocatedAt AS toOrg ON toOrg.elementID = chosenFlow.targetID");
    const QString unionText = QStringLiteral(" UNION ");
    return QStringLiteral("WITH ") + chosenFlow + QStringLiteral(", ") + allocatedAt +
           QStringLiteral(", pairing (sourceID, sourceName, targetID, targetName, dataflowID) AS (") +
           actorToOrganisation + unionText + organisationToActor + unionText + organisationToOrganisation +
           unionText + organisationToTerminator + unionText + terminatorToOrganisation + QStringLiteral(") ");
}

db::NamedParams parameters(qint64 organisationSystemID) {
    return {{kViewpoint, organisationSystemID}, {kNameSize, kLocationNameSize}};
}

} // namespace

const flowNaming::FlowKind& organisationDataflowKind() {
    static const flowNaming::FlowKind kind{
        QStringLiteral("O"),
        QStringLiteral("OrganisationDataflow"),
        QStringLiteral("organisationDataflowID"),
        QStringLiteral("organisationSystemID"),
        QStringLiteral("RelationDataflowOrganisationDataflow"),
        QStringLiteral("This organisational data flow includes the following functional data flows:"),
    };
    return kind;
}

const QStringList& temporaryQueryNames() {
    static const QStringList names{
        QStringLiteral("qryODFparentA"), QStringLiteral("qryODFparentO"), QStringLiteral("qryODFparentT"),
        QStringLiteral("qryODFtargetA"), QStringLiteral("qryODFtargetO"), QStringLiteral("qryODFtargetT"),
        QStringLiteral("qryODFunion"),
    };
    return names;
}

void removeLeftOverQueryDefs() {
    db::Database& db = database();
    for (const QString& name : temporaryQueryNames()) {
        if (db.hasQueryDef(name))
            db.deleteQueryDef(name);
    }
}

void rebuildOrganisationDataflows(qint64 organisationSystemID) {
    // Left-overs go as a change of their own, so that they are gone even when the rebuild fails.
    removeLeftOverQueryDefs();
    db::Database& db = database();
    db::Transaction transaction(db);
    // The links of the old flows go with them (relationDataflowOrganisationDataflowRelationship).
    db.execute(QStringLiteral("DELETE FROM OrganisationDataflow WHERE organisationSystemID = ?"),
               {organisationSystemID});
    // One flow per distinct ordered pair of locations. The names are cut to the column's size; the
    // flows are numbered in the order of their location names, which the naming then follows. An
    // empty reference name is stored as Null: the Organisational tables take no empty text.
    db.execute(
        derivation() +
            QStringLiteral("INSERT INTO OrganisationDataflow (parentLocationID, parentLocationName, "
                           "targetLocationID, targetLocationName, organisationSystemID) "
                           "SELECT sourceID, locationSourceName, targetID, locationTargetName, "
                           "{Organisation System ID} FROM (SELECT DISTINCT sourceID, "
                           "NULLIF(substr(sourceName, 1, {Location Name Size}), '') AS locationSourceName, "
                           "targetID, NULLIF(substr(targetName, 1, {Location Name Size}), '') AS "
                           "locationTargetName "
                           "FROM pairing) ORDER BY locationSourceName COLLATE NOCASE, "
                           "locationTargetName COLLATE NOCASE, sourceID, targetID"),
        parameters(organisationSystemID));
    // Each Data Flow is linked to every flow between one of its source and one of its destination
    // locations; the old flows are gone, so these are exactly the new ones.
    db.execute(
        derivation() +
            QStringLiteral("INSERT INTO RelationDataflowOrganisationDataflow (organisationDataflowID, "
                           "dataflowID) SELECT DISTINCT OrganisationDataflow.organisationDataflowID, "
                           "pairing.dataflowID FROM pairing INNER JOIN OrganisationDataflow "
                           "ON OrganisationDataflow.parentLocationID = pairing.sourceID "
                           "AND OrganisationDataflow.targetLocationID = pairing.targetID "
                           "WHERE OrganisationDataflow.organisationSystemID = {Organisation System ID}"),
        parameters(organisationSystemID));
    transaction.commit();
}

int refreshOrganisationDataflows(qint64 organisationSystemID) {
    removeLeftOverQueryDefs();
    const flowNaming::FlowKind& kind = organisationDataflowKind();
    // Read before anything is rebuilt: the rebuild throws the old names away.
    const int generation = flowNaming::nextGeneration(kind, organisationSystemID);
    db::Transaction transaction(database());
    rebuildOrganisationDataflows(organisationSystemID);
    flowNaming::nameDataflows(kind, organisationSystemID, generation);
    transaction.commit();
    return generation;
}

} // namespace organisationDataflows
