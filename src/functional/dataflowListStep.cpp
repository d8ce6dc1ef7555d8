/*
 * Keeps the two lists of a step that selects Data Flows, the offered and the chosen, and the texts
 * that describe the current one. readEntries turns query rows into entries keyed by the flow's
 * number, showSides sets up both lists, and add and remove move ticked entries between them. Each
 * move sorts the receiving list again and then clicks its first entry.
 */
#include "functional/dataflowListStep.h"

#include "data/Database.h"
#include "data/sharedVars.h"
#include "functional/listEntries.h"

#include <QSet>

namespace functional {

// Both texts stay empty without an open database or a matching row. A flow Order with description
// "Sends it" from F1 to D2 gives "Order - Sends it" and "F1 >> D2".
DataflowDescription describeDataflow(qint64 dataflowID) {
    DataflowDescription shown;
    if (!sharedVars::currentDatabase)
        return shown;
    try {
        db::Recordset rs = sharedVars::currentDatabase->openRecordset(
            QStringLiteral("SELECT name, description, parentID, targetID FROM Dataflow WHERE dataflowID = ?"),
            db::RecordsetType::ForwardOnly, {dataflowID});
        if (!rs.eof()) {
            shown.description = rs.text(QStringLiteral("name")) + QStringLiteral(" - ") +
                                rs.text(QStringLiteral("description"));
            shown.direction = rs.text(QStringLiteral("parentID")) + QStringLiteral(" >> ") +
                              rs.text(QStringLiteral("targetID"));
        }
        rs.close();
    } catch (const db::Error&) {
        // A description that cannot be read is not worth a message: the boxes stay empty.
        return {};
    }
    return shown;
}

DataflowListStep::DataflowListStep(StepId id) : SelectionStep(id) {}

qint64 DataflowListStep::dataflowNumber(const StepNode& entry) {
    return entry.key.toLongLong();
}

// A row without a number is passed over, and of rows with the same number the first wins. The
// recordset is read to its end and closed here.
QList<StepNode> DataflowListStep::readEntries(db::Recordset& rs, bool skipUnnamed) {
    QList<StepNode> entries;
    QSet<QString> seen;
    for (; !rs.eof(); rs.moveNext()) {
        const QVariant number = rs.value(QStringLiteral("dataflowid"));
        if (number.isNull() || (skipUnnamed && rs.isNull(QStringLiteral("Name"))))
            continue;
        const QString key = QString::number(number.toLongLong());
        if (seen.contains(key))
            continue;
        seen.insert(key);
        entries.append(StepNode{key, rs.text(QStringLiteral("Name")), false, false, {}});
    }
    rs.close();
    return entries;
}

void DataflowListStep::showSides(QList<StepNode> offered, QList<StepNode> chosen) {
    QSet<QString> chosenKeys;
    for (const StepNode& entry : std::as_const(chosen))
        chosenKeys.insert(entry.key);
    // An entry present on both sides stays only among the chosen, so a flow cannot be added twice.
    offered.removeIf([&](const StepNode& entry) { return chosenKeys.contains(entry.key); });
    listEntries::sortAsListBox(offered);
    listEntries::sortAsListBox(chosen);
    m_offered = std::move(offered);
    m_chosen = std::move(chosen);
    m_currentChosen = -1;
    // Cleared here because an empty offered list brings no click to replace the old text.
    m_secondBoxText.clear();
    if (!m_offered.isEmpty())
        clickOffered(m_offered.first().key);
}

void DataflowListStep::add() {
    const QList<StepNode> taken = listEntries::takeTicked(m_offered);
    if (!taken.isEmpty()) {
        m_chosen.append(taken);
        listEntries::sortAsListBox(m_chosen);
    }
    // The offered side loses its current entry even when nothing was ticked, and the first chosen
    // one is clicked; remove, in contrast, then changes nothing.
    m_currentOffered.clear();
    m_currentChosen = -1;
    if (!m_chosen.isEmpty())
        clickChosen(0);
}

void DataflowListStep::remove() {
    const QList<StepNode> taken = listEntries::takeTicked(m_chosen);
    if (taken.isEmpty())
        return;
    m_offered.append(taken);
    listEntries::sortAsListBox(m_offered);
    m_currentChosen = -1;
    m_currentOffered.clear();
    if (!m_offered.isEmpty())
        clickOffered(m_offered.first().key);
}

void DataflowListStep::describeOffered(const QString& key) {
    describeNumber(key);
}

void DataflowListStep::describeChosen(int row) {
    // The row must lie inside the chosen list, as at() does not accept any other.
    describeNumber(m_chosen.at(row).key);
}

// Replaces both texts together, so a flow that cannot be read empties them and does not leave the
// previous flow's.
void DataflowListStep::describeNumber(const QString& key) {
    const DataflowDescription shown = describeDataflow(key.toLongLong());
    m_description = shown.description;
    m_secondBoxText = shown.direction;
}

} // namespace functional
