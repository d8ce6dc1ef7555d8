#include "organisational/flows/organisationDataflows.h"

#include "data/Database.h"
#include "data/sharedVars.h"
#include "viewpointWizard/wizard/viewpointWrite.h"

namespace organisationDataflows {

namespace {

using sharedVars::database;

const QString kViewpoint = QStringLiteral("Organisation System ID");
const QString kNameSize = QStringLiteral("Location Name Size");

// The derivation as common table expressions, so that each statement carries it whole and nothing
// is stored in the database for it:
// - chosenFlow: the Data Flows selected in the Viewpoint's base Functional Viewpoint;
// - endAt: where a Data Flow's end stands, each location once per end: every Organisation of the
//   Viewpoint to which the element is allocated (inside), the Actor or the Terminator of that
//   identifier (outside);
// - pairing: one row per (source location, destination location, Data Flow): A to O, O to A, O to
//   another O, O to T and T to O, that is at least one Organisation and never one Organisation
//   with itself. An identifier that names an Organisation and an Actor or Terminator at once keeps
//   both pairings (inside and outside are kept apart for it).
// A Data Flow's end is matched on its identifier alone; an end with no location gives nothing. The
// locations are told apart before the flows are joined to them, so no joined row comes twice, and
// the flows drive the join (CROSS JOIN keeps that order): far less work than sorting out the
// joined rows. The pairing is worked out once per statement (MATERIALIZED).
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
    const QString endAt =
        QStringLiteral("endAt (elementID, locationID, locationName, inside, outside) AS ("
                       "SELECT elementID, locationID, locationName, MAX(inside), MAX(1 - inside) FROM ("
                       "SELECT RelationOrganisationElement.elementID AS elementID, "
                       "Organisation.organisationID AS locationID, "
                       "Organisation.name AS locationName, 1 AS inside FROM Organisation "
                       "INNER JOIN RelationOrganisationElement "
                       "ON RelationOrganisationElement.organisationID = Organisation.organisationID "
                       "WHERE Organisation.organisationSystemID = {Organisation System ID} "
                       "UNION ALL SELECT Actor.actorID, Actor.actorID, Actor.name, 0 FROM Actor "
                       "UNION ALL SELECT Terminator.terminatorID, Terminator.terminatorID, Terminator.name, "
                       "0 FROM Terminator) "
                       "GROUP BY elementID, locationID, locationName)");
    const QString pairing = QStringLiteral(
        "pairing (sourceID, sourceName, targetID, targetName, dataflowID) AS MATERIALIZED ("
        "SELECT source.locationID, source.locationName, target.locationID, target.locationName, "
        "chosenFlow.dataflowID FROM chosenFlow "
        "CROSS JOIN endAt AS source ON source.elementID = chosenFlow.parentID "
        "INNER JOIN endAt AS target ON target.elementID = chosenFlow.targetID "
        "WHERE (source.inside = 1 OR target.inside = 1) "
        "AND (source.locationID <> target.locationID OR (source.inside = 1 AND target.outside = 1) "
        "OR (source.outside = 1 AND target.inside = 1)))");
    return QStringLiteral("WITH ") + chosenFlow + QStringLiteral(", ") + endAt + QStringLiteral(", ") +
           pairing + u' ';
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
            QStringLiteral(
                "INSERT INTO OrganisationDataflow (parentLocationID, parentLocationName, "
                "targetLocationID, targetLocationName, organisationSystemID) "
                "SELECT sourceID, NULLIF(substr(sourceName, 1, {Location Name Size}), ''), targetID, "
                "NULLIF(substr(targetName, 1, {Location Name Size}), ''), {Organisation System ID} "
                "FROM pairing GROUP BY sourceID, NULLIF(substr(sourceName, 1, {Location Name Size}), ''), "
                "targetID, NULLIF(substr(targetName, 1, {Location Name Size}), '') "
                "ORDER BY NULLIF(substr(sourceName, 1, {Location Name Size}), '') COLLATE NOCASE, "
                "NULLIF(substr(targetName, 1, {Location Name Size}), '') COLLATE NOCASE, sourceID, targetID"),
        parameters(organisationSystemID));
    // Each Data Flow is linked to every flow between one of its source and one of its destination
    // locations; the old flows are gone, so these are exactly the new ones.
    db.execute(
        derivation() +
            QStringLiteral("INSERT INTO RelationDataflowOrganisationDataflow (organisationDataflowID, "
                           "dataflowID) SELECT OrganisationDataflow.organisationDataflowID, "
                           "pairing.dataflowID FROM OrganisationDataflow CROSS JOIN pairing "
                           "ON pairing.sourceID = OrganisationDataflow.parentLocationID "
                           "AND pairing.targetID = OrganisationDataflow.targetLocationID "
                           "WHERE OrganisationDataflow.organisationSystemID = {Organisation System ID} "
                           "GROUP BY OrganisationDataflow.organisationDataflowID, pairing.dataflowID "
                           "ORDER BY OrganisationDataflow.organisationDataflowID, pairing.dataflowID"),
        parameters(organisationSystemID));
    transaction.commit();
}

int refreshOrganisationDataflows(qint64 organisationSystemID) {
    removeLeftOverQueryDefs();
    const flowNaming::FlowKind& kind = organisationDataflowKind();
    db::Transaction transaction(database());
    // Inside the change: once it has begun, no other program can delete the Viewpoint before it ends.
    viewpointWrite::require(viewpointWrite::organisational(organisationSystemID), viewpointGoneMessage);
    // Read before anything is rebuilt: the rebuild throws the old names away.
    const int generation = flowNaming::nextGeneration(kind, organisationSystemID);
    rebuildOrganisationDataflows(organisationSystemID);
    flowNaming::nameDataflows(kind, organisationSystemID, generation);
    transaction.commit();
    return generation;
}

} // namespace organisationDataflows
