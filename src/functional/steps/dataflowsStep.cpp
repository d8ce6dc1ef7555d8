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
    // What qryDeleteDataflow followed by one insert per chosen entry would leave, written as the
    // difference from what is stored: an unchanged selection writes nothing. By the number that each
    // entry kept: a renamed Data Flow, or one whose name another shares, is saved as the one that was
    // chosen. A Data Flow that has left the reference architecture since the step opened gets no
    // row, and loses the one it had.
    QVariantList chosen;
    chosen.reserve(m_chosen.size());
    for (const StepNode& entry : std::as_const(m_chosen))
        chosen.append(dataflowNumber(entry));
    writeDifference(database,
                    {QStringLiteral("RelationArchitectureDataflow"), QStringLiteral("dataflowID"),
                     QStringLiteral("INSERT INTO RelationArchitectureDataflow (architectureSubsetID, "
                                    "dataflowID) SELECT ?, Dataflow.dataflowID FROM Dataflow "
                                    "WHERE Dataflow.dataflowID = ?"),
                     QStringLiteral("LEFT JOIN Dataflow ON Dataflow.dataflowID = r.dataflowID"),
                     QStringLiteral("Dataflow.dataflowID IS NOT NULL")},
                    architectureSubsetID, chosen);
}

} // namespace functional
