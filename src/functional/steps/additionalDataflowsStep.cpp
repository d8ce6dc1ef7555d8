#include "functional/steps/additionalDataflowsStep.h"

#include "data/Database.h"
#include "data/sharedVars.h"

namespace functional {

AdditionalDataflowsStep::AdditionalDataflowsStep() : DataflowListStep(StepId::AdditionalDataFlows) {}

QString AdditionalDataflowsStep::fillSql() {
    // One pass over the Data Flows; a flow whose two ends are chosen Data Stores is one row. The
    // type letters of the ends are not consulted. The Viewpoint's flows are listed once for the
    // whole statement (a look-up of its selection row by row costs more than that list).
    return QStringLiteral(
        "SELECT Dataflow.dataflowID AS dataflowid, Dataflow.name AS Name, "
        "Dataflow.dataflowID IN (SELECT RelationArchitectureDataflow.dataflowID "
        "FROM RelationArchitectureDataflow "
        "WHERE RelationArchitectureDataflow.architectureSubsetID = {Architecture Subset ID}) AS held "
        "FROM Dataflow "
        "WHERE Dataflow.parentID IN (SELECT RelationArchitectureDatastore.datastoreID "
        "FROM RelationArchitectureDatastore "
        "WHERE RelationArchitectureDatastore.architectureSubsetID = {Architecture Subset ID}) "
        "OR Dataflow.targetID IN (SELECT RelationArchitectureDatastore.datastoreID "
        "FROM RelationArchitectureDatastore "
        "WHERE RelationArchitectureDatastore.architectureSubsetID = {Architecture Subset ID})");
}

void AdditionalDataflowsStep::fill() {
    db::Database& db = database();
    const db::NamedParams params{{QStringLiteral("Architecture Subset ID"), sharedVars::currentFassOid}};
    // One read for both sides. A row whose name cannot be read is left out; the save touches only
    // listed Data Flows, so leaving one out changes nothing in the Viewpoint.
    db::Recordset rows = db.openRecordset(fillSql(), db::RecordsetType::ForwardOnly, params);
    SplitEntries sides = readSplitEntries(rows, true);
    showSides(std::move(sides.notHeld), std::move(sides.held));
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
