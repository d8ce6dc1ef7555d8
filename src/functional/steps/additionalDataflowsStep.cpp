#include "functional/steps/additionalDataflowsStep.h"

#include "data/Database.h"
#include "data/sharedVars.h"

#include <algorithm>
#include <utility>
#include <vector>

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
    // Each chosen Data Flow that the Viewpoint does not hold is inserted, and the Viewpoint's rows of
    // each offered one are deleted; the Data Flows that already stand as chosen are left alone, so
    // that only what changed is written. By the number that each entry kept, never by its shown name.
    // (Data Flow number, rowid) of the Viewpoint's rows, sorted by number.
    std::vector<std::pair<qint64, qint64>> held;
    database.forEachRow(
        QStringLiteral("SELECT dataflowID, rowid FROM RelationArchitectureDataflow "
                       "WHERE architectureSubsetID = {Viewpoint} AND typeof(dataflowID) = 'integer'"),
        {{QStringLiteral("Viewpoint"), architectureSubsetID}},
        [&held](const db::RowReader& row) { held.emplace_back(row.integer(0), row.integer(1)); });
    std::sort(held.begin(), held.end());
    const auto rowsOf = [&held](qint64 number) {
        return std::equal_range(held.begin(), held.end(), std::pair<qint64, qint64>(number, 0),
                                [](const auto& a, const auto& b) { return a.first < b.first; });
    };
    for (const StepNode& entry : std::as_const(m_chosen)) {
        const auto rows = rowsOf(dataflowNumber(entry));
        if (rows.first == rows.second)
            insertUnlessRefused(
                database,
                QStringLiteral("INSERT INTO RelationArchitectureDataflow (architectureSubsetID, "
                               "dataflowID) SELECT ?, Dataflow.dataflowID FROM Dataflow "
                               "WHERE Dataflow.dataflowID = ?"),
                {architectureSubsetID, dataflowNumber(entry)});
    }
    for (const StepNode& entry : std::as_const(m_offered)) {
        const auto rows = rowsOf(dataflowNumber(entry));
        for (auto row = rows.first; row != rows.second; ++row)
            database.execute(QStringLiteral("DELETE FROM RelationArchitectureDataflow WHERE rowid = ?"),
                             {row->second});
    }
}

} // namespace functional
