/*
 * Numbers the flows of a Viewpoint and reads them back, with SQL assembled from the table and
 * column names in a FlowKind. The generation is kept nowhere but in the stored names:
 * getPreviousGeneration takes the highest one, nextGeneration adds one, and nameDataflows writes
 * the number it is given into flows that have no name yet. Naming and listing share one condition,
 * so they cover the same pairs of locations. The remaining functions fetch the Data Flows behind
 * one flow and format them as text.
 */
#include "viewpointWizard/flows/flowNaming.h"

#include "data/Database.h"
#include "data/sharedVars.h"

namespace flowNaming {

namespace {

using sharedVars::database;

// The flows of the Viewpoint (given by the parameter's mark) that the step names and shows: two
// differently named ends. A Null name on either side compares as unknown, so such a flow is neither
// named nor shown.
QString shownFlowsCondition(const FlowKind& kind, const QString& viewpointMark) {
    // Table and column names have to be joined into the text because SQL cannot bind them; the
    // Viewpoint's identifier is bound through the mark, "?" or "{Viewpoint}" to suit the caller's
    // way of passing parameters.
    return kind.viewpointColumn + QStringLiteral(" = ") + viewpointMark +
           QStringLiteral(" AND parentLocationName <> targetLocationName");
}

// QChar::isDigit would also accept digits of other scripts, which the GLOB pattern in
// getPreviousGeneration does not match.
bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

} // namespace

const FlowKind& physicalDataflows() {
    static const FlowKind kind{
        QStringLiteral("P"),
        QStringLiteral("PhysicalDataflow"),
        QStringLiteral("physicalDataflowID"),
        QStringLiteral("physicalSystemID"),
        QStringLiteral("RelationDataflowPhysicalDataflow"),
        QStringLiteral("This physical data flow includes the following functional data flows:"),
    };
    return kind;
}

int generationOfName(const QString& pdName) {
    // The length is tested first because at() needs an existing position. The first character is
    // not examined, so the prefix plays no part in the result.
    if (pdName.size() < 3 || !isAsciiDigit(pdName.at(1)) || !isAsciiDigit(pdName.at(2)))
        return -1;
    return pdName.mid(1, 2).toInt();
}

// Has to run while the old names are still stored: once they are deleted or emptied there is
// nothing left to count from and the result is 0.
int getPreviousGeneration(const FlowKind& kind, qint64 viewpointId) {
    // The same reading as generationOfName, over all names at once: a first row in no particular
    // order could be a flow that was never named.
    const QVariant highest =
        database().scalar(QStringLiteral("SELECT MAX(CAST(substr(pdName, 2, 2) AS INTEGER)) FROM ") +
                              kind.table + QStringLiteral(" WHERE ") + kind.viewpointColumn +
                              QStringLiteral(" = ? AND substr(pdName, 2, 2) GLOB '[0-9][0-9]'"),
                          {viewpointId});
    // MAX over no matching rows still gives one row, holding Null, which becomes 0 here.
    return highest.isValid() && !highest.isNull() ? highest.toInt() : 0;
}

// After P99001 this gives 100. A name such as P100001 reads back as 10, so a Viewpoint holding
// only names of generation 100 goes on with 11.
int nextGeneration(const FlowKind& kind, qint64 viewpointId) {
    return getPreviousGeneration(kind, viewpointId) + 1;
}

// Flows that already have a name keep it and take no number: with flows 12, 15 and 40, where 15 is
// named, generation 7 gives P07001 to 12 and P07002 to 40. The bound values follow the order of
// the "?" marks in the text: prefix, generation, Viewpoint.
int nameDataflows(const FlowKind& kind, qint64 viewpointId, int generation) {
    // printf fills to the width and never cuts: generation 100 writes P100001, sequence 1000 P011000.
    return database().execute(
        QStringLiteral("UPDATE ") + kind.table +
            QStringLiteral(" SET pdName = printf('%s%02d%03d', ?, ?, numbered.sequence) FROM (SELECT ") +
            kind.idColumn + QStringLiteral(" AS flowID, row_number() OVER (ORDER BY ") + kind.idColumn +
            QStringLiteral(") AS sequence FROM ") + kind.table + QStringLiteral(" WHERE ") +
            shownFlowsCondition(kind, QStringLiteral("?")) +
            QStringLiteral(" AND (pdName IS NULL OR trim(pdName, ' ') = '')) AS numbered WHERE ") +
            kind.table + u'.' + kind.idColumn + QStringLiteral(" = numbered.flowID"),
        QVariantList{kind.prefix, generation, viewpointId});
}

QList<NamedFlow> namedFlows(const FlowKind& kind, qint64 viewpointId) {
    QList<NamedFlow> flows;
    database().forEachRow(
        QStringLiteral("SELECT ") + kind.idColumn +
            QStringLiteral(", pdName, parentLocationName, targetLocationName FROM ") + kind.table +
            QStringLiteral(" WHERE ") + shownFlowsCondition(kind, QStringLiteral("{Viewpoint}")) +
            QStringLiteral(" ORDER BY pdName, ") + kind.idColumn,
        db::NamedParams{{QStringLiteral("Viewpoint"), viewpointId}}, [&flows](const db::RowReader& row) {
            // The fields are read by position, so the order of the SELECT list and that of
            // NamedFlow's members must change together.
            flows.append({row.integer(0), row.text(1), row.text(2), row.text(3)});
        });
    return flows;
}

// Ordered by the Data Flow's identifier and not by its name. The inner join drops a relation row
// whose Data Flow does not exist.
QStringList carriedDataflowNames(const FlowKind& kind, qint64 flowId) {
    QStringList names;
    database().forEachRow(QStringLiteral("SELECT Dataflow.name FROM ") + kind.relationTable +
                              QStringLiteral(" INNER JOIN Dataflow ON Dataflow.dataflowID = ") +
                              kind.relationTable + QStringLiteral(".dataflowID WHERE ") + kind.relationTable +
                              u'.' + kind.idColumn + QStringLiteral(" = {Flow} ORDER BY ") +
                              kind.relationTable + QStringLiteral(".dataflowID"),
                          db::NamedParams{{QStringLiteral("Flow"), flowId}},
                          [&names](const db::RowReader& row) { names.append(row.text(0)); });
    return names;
}

// With no names the text is the heading and its line break alone.
QString carriedDataflowsText(const FlowKind& kind, const QStringList& names) {
    QString text = kind.descriptionHeading + u'\n';
    for (const QString& name : names)
        text += name + u'\n';
    return text;
}

} // namespace flowNaming
