#include "functional/steps/dataflowsStep.h"

#include "data/Database.h"
#include "data/sharedVars.h"

namespace functional {

namespace {

const QString subsetParameter = QStringLiteral("Architecture Subset ID");

} // namespace

DataflowsStep::DataflowsStep() : DataflowListStep(StepId::DataFlows) {}

void DataflowsStep::fill() {
    db::Database& db = database();
    const db::NamedParams params{{subsetParameter, sharedVars::currentFassOid}};
    db::Recordset offeredRows =
        db.openQuery(QStringLiteral("qryIdentifiedDataflows"), params, db::RecordsetType::ForwardOnly);
    QList<StepNode> offered = readEntries(offeredRows, false);
    db::Recordset chosenRows =
        db.openQuery(QStringLiteral("qrySelectedDataflows"), params, db::RecordsetType::ForwardOnly);
    // A chosen Data Flow without a name stays in the list (with an empty text), so that the save,
    // which replaces the whole selection, keeps it.
    QList<StepNode> chosen = readEntries(chosenRows, false);
    showSides(std::move(offered), std::move(chosen));
}

void DataflowsStep::writeSelection(db::Database& database, const QString& architectureSubsetID) {
    database.executeQuery(QStringLiteral("qryDeleteDataflow"), {{subsetParameter, architectureSubsetID}});
    // By the number that each entry kept: a renamed Data Flow, or one whose name another shares, is
    // saved as the one that was chosen. A Data Flow that has left the reference architecture since
    // the step opened gets no row.
    for (const StepNode& entry : std::as_const(m_chosen))
        insertUnlessRefused(
            database,
            QStringLiteral("INSERT INTO RelationArchitectureDataflow (architectureSubsetID, dataflowID) "
                           "SELECT ?, Dataflow.dataflowID FROM Dataflow WHERE Dataflow.dataflowID = ?"),
            {architectureSubsetID, dataflowNumber(entry)});
}

} // namespace functional
