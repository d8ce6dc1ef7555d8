#include "organisational/flows/organisationDataflows.h"

#include "data/Database.h"
#include "data/sharedVars.h"
#include "viewpointWizard/wizard/viewpointWrite.h"

namespace organisationDataflows {

namespace {

using sharedVars::database;

const QString kViewpoint = QStringLiteral("Organisation System ID");
const QString kNameSize = QStringLiteral("Location Name Size");

// Where the rebuild keeps what it works out once for both of its writes: the locations and the
// traffic between them. Both are the connection's own temporary tables, made and dropped inside the
// rebuild's change, so nothing of them stays in the database nor outlives a failed rebuild.
const QString kPlaceTable = QStringLiteral("temp.tavik_orgFlowPlace");
const QString kPairingTable = QStringLiteral("temp.tavik_orgFlowPairing");

// place: every location (the Viewpoint's Organisations, every Actor and Terminator) under a whole
// number (its table and row), with its identifier and its name cut to the column's size (an empty
// one as Null: the Organisational tables take no empty text), and the ranks among all locations of
// its identifier, of its name, and of its cut name, the last both exactly and case-free. Locations
// of equal rank are those that the texts would group together, so the statements below group, order
// and join on these numbers instead of comparing the texts for every Data Flow.
QString placeStatement() {
    return QStringLiteral(
               "WITH location (place, locationID, locationName, storedName) AS ("
               "SELECT Organisation.rowid * 3, Organisation.organisationID, Organisation.name, "
               "NULLIF(substr(Organisation.name, 1, {Location Name Size}), '') FROM Organisation "
               "WHERE Organisation.organisationSystemID = {Organisation System ID} "
               "UNION ALL SELECT Actor.rowid * 3 + 1, Actor.actorID, Actor.name, "
               "NULLIF(substr(Actor.name, 1, {Location Name Size}), '') FROM Actor "
               "UNION ALL SELECT Terminator.rowid * 3 + 2, Terminator.terminatorID, Terminator.name, "
               "NULLIF(substr(Terminator.name, 1, {Location Name Size}), '') FROM Terminator) "
               "INSERT INTO ") +
           kPlaceTable +
           QStringLiteral(" (place, locationID, storedName, idRank, nameRank, storedRank, orderRank) "
                          "SELECT place, locationID, storedName, "
                          "dense_rank() OVER (ORDER BY locationID COLLATE NOCASE), "
                          "dense_rank() OVER (ORDER BY locationName COLLATE NOCASE), "
                          "dense_rank() OVER (ORDER BY storedName COLLATE BINARY), "
                          "dense_rank() OVER (ORDER BY storedName COLLATE NOCASE) FROM location");
}

// pairing: one row per (source location, destination location, Data Flow) among the Data Flows
// selected in the Viewpoint's base Functional Viewpoint (chosenFlow): A to O, O to A, O to another
// O, O to T and T to O, that is at least one Organisation and never one Organisation with itself.
// endAt is where a Data Flow's end stands, each location once per end: every Organisation of the
// Viewpoint to which the element is allocated (inside), the Actor or the Terminator of that
// identifier (outside). An identifier that names an Organisation and an Actor or Terminator at once
// keeps both pairings (inside and outside are kept apart for it). A Data Flow's end is matched on its
// identifier alone; an end with no location gives nothing. The locations are told apart before the
// flows are joined to them, so no joined row comes twice, and the flows drive the join (CROSS JOIN
// keeps that order), so the pairing is written in the order of the Data Flows' numbers.
QString pairingStatement() {
    return QStringLiteral(
               "WITH chosenFlow AS (SELECT Dataflow.dataflowID, Dataflow.parentID, Dataflow.targetID "
               "FROM OrganisationSystem "
               "INNER JOIN ArchitectureSubset "
               "ON ArchitectureSubset.architectureSubsetID = OrganisationSystem.architectureSubsetID "
               "INNER JOIN RelationArchitectureDataflow "
               "ON RelationArchitectureDataflow.architectureSubsetID = "
               "ArchitectureSubset.architectureSubsetID "
               "INNER JOIN Dataflow ON Dataflow.dataflowID = RelationArchitectureDataflow.dataflowID "
               "WHERE OrganisationSystem.organisationSystemID = {Organisation System ID}), "
               "endAt AS (SELECT standing.elementID AS elementID, MIN(place.place) AS place, "
               "place.idRank AS idRank, MAX(standing.inside) AS inside, MAX(1 - standing.inside) AS outside "
               "FROM (SELECT RelationOrganisationElement.elementID AS elementID, "
               "Organisation.rowid * 3 AS place, 1 AS inside FROM Organisation "
               "INNER JOIN RelationOrganisationElement "
               "ON RelationOrganisationElement.organisationID = Organisation.organisationID "
               "WHERE Organisation.organisationSystemID = {Organisation System ID} "
               "UNION ALL SELECT Actor.actorID, Actor.rowid * 3 + 1, 0 FROM Actor "
               "UNION ALL SELECT Terminator.terminatorID, Terminator.rowid * 3 + 2, 0 FROM Terminator) "
               "AS standing CROSS JOIN ") +
           kPlaceTable +
           QStringLiteral(" AS place ON place.place = standing.place "
                          "GROUP BY standing.elementID, place.idRank, place.nameRank) "
                          "INSERT INTO ") +
           kPairingTable +
           QStringLiteral(" (sourcePlace, sourceIdRank, targetPlace, targetIdRank, dataflowID) "
                          "SELECT source.place, source.idRank, target.place, target.idRank, "
                          "chosenFlow.dataflowID FROM chosenFlow "
                          "CROSS JOIN endAt AS source ON source.elementID = chosenFlow.parentID "
                          "INNER JOIN endAt AS target ON target.elementID = chosenFlow.targetID "
                          "WHERE (source.inside = 1 OR target.inside = 1) "
                          "AND (source.idRank <> target.idRank OR (source.inside = 1 AND target.outside = 1) "
                          "OR (source.outside = 1 AND target.inside = 1))");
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
    const db::NamedParams params = parameters(organisationSystemID);
    db::Transaction transaction(db);
    // The links of the old flows go with them (relationDataflowOrganisationDataflowRelationship).
    db.execute(QStringLiteral("DELETE FROM OrganisationDataflow WHERE organisationSystemID = ?"),
               {organisationSystemID});
    // The locations are found by their number; the identifier is compared case-free, as the
    // location tables compare it.
    db.execute(QStringLiteral("CREATE TABLE ") + kPlaceTable +
               QStringLiteral(" (place INTEGER PRIMARY KEY, locationID TEXT COLLATE NOCASE, storedName TEXT, "
                              "idRank INTEGER, nameRank INTEGER, storedRank INTEGER, orderRank INTEGER)"));
    db.execute(QStringLiteral("CREATE TABLE ") + kPairingTable +
               QStringLiteral(" (sourcePlace INTEGER, sourceIdRank INTEGER, targetPlace INTEGER, "
                              "targetIdRank INTEGER, dataflowID INTEGER)"));
    db.execute(placeStatement(), params);
    // The pairing is worked out once, for the flows and for their links.
    db.execute(pairingStatement(), params);
    // One flow per distinct ordered pair of locations (identifier and stored name at each end). The
    // names are cut to the column's size; the flows are numbered in the order of their location names,
    // case-free, then identifiers, which the naming then follows. The traffic's pairs of places are
    // told apart first, which the engine does without sorting; their ranks are then grouped and
    // ordered in one sort, and the texts looked up once per flow.
    db.execute(
        QStringLiteral("WITH pair AS (SELECT DISTINCT sourcePlace, targetPlace FROM ") + kPairingTable +
            QStringLiteral("), flow AS (SELECT pair.sourcePlace, pair.targetPlace FROM pair CROSS JOIN ") +
            kPlaceTable + QStringLiteral(" AS source ON source.place = pair.sourcePlace CROSS JOIN ") +
            kPlaceTable +
            QStringLiteral(
                " AS target ON target.place = pair.targetPlace "
                "GROUP BY source.orderRank, target.orderRank, source.idRank, target.idRank, "
                "source.storedRank, target.storedRank ORDER BY source.orderRank, target.orderRank, "
                "source.idRank, target.idRank, source.storedRank, target.storedRank) "
                "INSERT INTO OrganisationDataflow (parentLocationID, parentLocationName, "
                "targetLocationID, targetLocationName, organisationSystemID) "
                "SELECT source.locationID, source.storedName, target.locationID, target.storedName, "
                "{Organisation System ID} FROM flow CROSS JOIN ") +
            kPlaceTable + QStringLiteral(" AS source ON source.place = flow.sourcePlace CROSS JOIN ") +
            kPlaceTable + QStringLiteral(" AS target ON target.place = flow.targetPlace"),
        params);
    // Each Data Flow is linked to every flow between one of its source and one of its destination
    // locations, told by identifier; the old flows are gone, so these are exactly the new ones, found
    // by the ranks of their locations' identifiers. Written in the order of the flows and Data Flows,
    // which keeps the link table's index growing at its end.
    db.execute(
        QStringLiteral("WITH locationRank AS MATERIALIZED (SELECT locationID, idRank FROM ") + kPlaceTable +
            QStringLiteral(
                "), newFlow AS MATERIALIZED (SELECT OrganisationDataflow.organisationDataflowID AS flowID, "
                "parentRank.idRank AS parentIdRank, targetRank.idRank AS targetIdRank "
                "FROM OrganisationDataflow "
                "INNER JOIN locationRank AS parentRank "
                "ON parentRank.locationID = OrganisationDataflow.parentLocationID "
                "INNER JOIN locationRank AS targetRank "
                "ON targetRank.locationID = OrganisationDataflow.targetLocationID "
                "WHERE OrganisationDataflow.organisationSystemID = {Organisation System ID}) "
                "INSERT INTO RelationDataflowOrganisationDataflow (organisationDataflowID, dataflowID) "
                "SELECT newFlow.flowID, pairing.dataflowID FROM ") +
            kPairingTable +
            QStringLiteral(" AS pairing CROSS JOIN newFlow ON newFlow.parentIdRank = pairing.sourceIdRank "
                           "AND newFlow.targetIdRank = pairing.targetIdRank "
                           "GROUP BY newFlow.flowID, pairing.dataflowID "
                           "ORDER BY newFlow.flowID, pairing.dataflowID"),
        params);
    db.execute(QStringLiteral("DROP TABLE ") + kPairingTable);
    db.execute(QStringLiteral("DROP TABLE ") + kPlaceTable);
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
