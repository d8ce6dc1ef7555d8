#include "functional/additionalDataflowsStep.h"

#include "data/Database.h"
#include "data/sharedVars.h"

namespace functional {

AdditionalDataflowsStep::AdditionalDataflowsStep() : DataflowListStep(StepId::AdditionalDataFlows) {}

QString AdditionalDataflowsStep::sideSql(bool held) {
    // One pass over the Data Flows; a flow whose two ends are chosen Data Stores is one row. The
    // type letters of the ends are not consulted.
    return QStringLiteral(
               "SELECT Dataflow.dataflowID AS dataflowid, Dataflow.name AS Name FROM Dataflow "
               "WHERE (Dataflow.parentID IN (SELECT RelationArchitectureDatastore.datastoreID "
               "FROM RelationArchitectureDatastore "
               "WHERE RelationArchitectureDatastore.architectureSubsetID = {Architecture Subset ID}) "
               "OR Dataflow.targetID IN (SELECT RelationArchitectureDatastore.datastoreID "
               "FROM RelationArchitectureDatastore "
               "WHERE RelationArchitectureDatastore.architectureSubsetID = {Architecture Subset ID})) "
               "AND Dataflow.dataflowID ") +
           (held ? QStringLiteral("IN") : QStringLiteral("NOT IN")) +
           QStringLiteral(
               " (SELECT RelationArchitectureDataflow.dataflowID FROM RelationArchitectureDataflow "
               "WHERE RelationArchitectureDataflow.architectureSubsetID = {Architecture Subset ID})");
}

void AdditionalDataflowsStep::fill() {
    db::Database& db = database();
    const db::NamedParams params{{QStringLiteral("Architecture Subset ID"), sharedVars::currentFassOid}};
    // A row whose name cannot be read is left out; the save touches only listed Data Flows, so
    // leaving one out changes nothing in the Viewpoint.
    db::Recordset offeredRows = db.openRecordset(sideSql(false), db::RecordsetType::ForwardOnly, params);
    QList<StepNode> offered = readEntries(offeredRows, true);
    db::Recordset chosenRows = db.openRecordset(sideSql(true), db::RecordsetType::ForwardOnly, params);
    QList<StepNode> chosen = readEntries(chosenRows, true);
    showSides(std::move(offered), std::move(chosen));
}

ButtonStates AdditionalDataflowsStep::buttonStates() const {
    return buttonStatesWithSelectButtonsOn();
}

void AdditionalDataflowsStep::writeSelection(db::Database& database, const QString& architectureSubsetID) {
    // By the number that each entry kept, never by its shown name.
    for (const StepNode& entry : std::as_const(m_chosen))
        insertUnlessRefused(
            database,
            QStringLiteral("INSERT INTO RelationArchitectureDataflow (architectureSubsetID, dataflowID) "
                           "SELECT ?, Dataflow.dataflowID FROM Dataflow WHERE Dataflow.dataflowID = ? "
                           "AND NOT EXISTS (SELECT 1 FROM RelationArchitectureDataflow "
                           "WHERE architectureSubsetID = ? AND dataflowID = ?)"),
            {architectureSubsetID, dataflowNumber(entry), architectureSubsetID, dataflowNumber(entry)});
    for (const StepNode& entry : std::as_const(m_offered))
        database.execute(QStringLiteral("DELETE FROM RelationArchitectureDataflow "
                                        "WHERE architectureSubsetID = ? AND dataflowID = ?"),
                         {architectureSubsetID, dataflowNumber(entry)});
}

} // namespace functional
