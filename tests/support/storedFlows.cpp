/*
 * Reads the flows of one viewpoint back from the database as plain values that tests can compare,
 * sort and print. The caller's FlowTables supplies the table and column names, so one query text
 * serves differently named tables.
 */
#include "storedFlows.h"

#include "data/Database.h"

#include <tuple>

namespace testsupport {

// Names decide first, then the IDs compared as text, so "10" sorts before "9". Flows that differ
// only in dataflows or pdName count as equivalent here.
bool Flow::operator<(const Flow& other) const {
    return std::tie(parentName, targetName, parentID, targetID) <
           std::tie(other.parentName, other.targetName, other.parentID, other.targetID);
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Flow.
void PrintTo(const Flow& flow, std::ostream* os) {
    *os << flow.parentName.toStdString() << " (" << flow.parentID.toStdString() << ") -> "
        << flow.targetName.toStdString() << " (" << flow.targetID.toStdString() << ") [";
    for (const qint64 id : flow.dataflows)
        *os << ' ' << id;
    *os << " ] " << (flow.pdName.isEmpty() ? "unnamed" : flow.pdName.toStdString());
}

QList<Flow> storedFlows(db::Database& database, const FlowTables& tables, qint64 viewpointId,
                        FlowOrder order) {
    // Names cannot be bound as parameters, so they are joined into the SQL; the viewpoint ID is
    // bound.
    const QString orderBy =
        order == FlowOrder::ById
            ? tables.idColumn
            : QStringLiteral("parentLocationName, targetLocationName, parentLocationID, targetLocationID");
    QList<Flow> flows;
    db::Recordset rows = database.openRecordset(
        QStringLiteral("SELECT ") + tables.idColumn +
            QStringLiteral(", parentLocationID, parentLocationName, targetLocationID, targetLocationName, "
                           "pdName FROM ") +
            tables.table + QStringLiteral(" WHERE ") + tables.viewpointColumn +
            QStringLiteral(" = ? ORDER BY ") + orderBy,
        db::RecordsetType::Snapshot, {viewpointId});
    for (; !rows.eof(); rows.moveNext()) {
        // The indexes follow the SELECT list: 0 is the flow's own ID, used below to find its
        // links.
        Flow flow{rows.text(1), rows.text(2), rows.text(3), rows.text(4), {}, rows.text(5)};
        db::Recordset links = database.openRecordset(
            QStringLiteral("SELECT dataflowID FROM ") + tables.relationTable + QStringLiteral(" WHERE ") +
                tables.idColumn + QStringLiteral(" = ? ORDER BY dataflowID"),
            db::RecordsetType::Snapshot, {rows.value(0)});
        // A flow without links keeps an empty list.
        for (; !links.eof(); links.moveNext())
            flow.dataflows.append(links.value(0).toLongLong());
        flows.append(flow);
    }
    return flows;
}

} // namespace testsupport
