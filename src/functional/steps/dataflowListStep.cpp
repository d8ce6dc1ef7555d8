/*
 * Fills, describes and rearranges the two lists of Data Flows of a selection step. Rows become
 * entries keyed by the Data Flow's number, showSides separates and sorts them, and add and remove
 * move ticked entries across by merging. That merging relies on both lists staying in list box
 * order. After each change the first entry of a list is clicked, which sets the current entry and
 * its description.
 */
#include "functional/steps/dataflowListStep.h"

#include "data/Database.h"
#include "data/sharedVars.h"
#include "functional/steps/listEntries.h"

#include <QSet>

namespace functional {

// Both texts stay empty without an open database, without a matching row, or when the read fails.
DataflowDescription describeDataflow(qint64 dataflowID) {
    DataflowDescription shown;
    if (!sharedVars::currentDatabase)
        return shown;
    try {
        db::Recordset rs = sharedVars::currentDatabase->openRecordset(
            QStringLiteral("SELECT name, description, parentID, targetID FROM Dataflow WHERE dataflowID = ?"),
            db::RecordsetType::ForwardOnly, {dataflowID});
        if (!rs.eof()) {
            // A flow 12 named Orders with description Daily, from 3 to 7, shows "Orders - Daily"
            // and "3 >> 7".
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

// Reverses the QString::number by which readRows made the key.
qint64 DataflowListStep::dataflowNumber(const StepNode& entry) {
    return entry.key.toLongLong();
}

namespace {

// Reads the rows into the entries that `into` chooses for each (by its held flag when heldField is
// given), each Data Flow once.
template <class Into>
void readRows(db::Recordset& rs, bool skipUnnamed, const QString& heldField, Into into) {
    // The first row kept for a number wins, and so also decides its side when the rows are split.
    QSet<qint64> seen;
    seen.reserve(rs.recordCount());
    const QString numberField = QStringLiteral("dataflowid");
    const QString nameField = QStringLiteral("Name");
    for (; !rs.eof(); rs.moveNext()) {
        const QVariant number = rs.value(numberField);
        if (number.isNull())
            continue;
        const QVariant name = rs.value(nameField);
        // Skipped before the number is marked as seen, so that a later row of the same Data Flow
        // with a name still counts.
        if (skipUnnamed && name.isNull())
            continue;
        const qint64 dataflowID = number.toLongLong();
        if (seen.contains(dataflowID))
            continue;
        seen.insert(dataflowID);
        // Without a held column the flag is false and no such field is read.
        const bool held = !heldField.isEmpty() && rs.value(heldField).toBool();
        into(held).append(StepNode{
            QString::number(dataflowID), name.isNull() ? QString() : name.toString(), false, false, {}});
    }
    // The caller's recordset is used up and closed here.
    rs.close();
}

} // namespace

QList<StepNode> DataflowListStep::readEntries(db::Recordset& rs, bool skipUnnamed) {
    QList<StepNode> entries;
    entries.reserve(rs.recordCount());
    readRows(rs, skipUnnamed, QString(), [&entries](bool) -> QList<StepNode>& { return entries; });
    return entries;
}

DataflowListStep::SplitEntries DataflowListStep::readSplitEntries(db::Recordset& rs, bool skipUnnamed) {
    SplitEntries split;
    readRows(rs, skipUnnamed, QStringLiteral("held"),
             [&split](bool held) -> QList<StepNode>& { return held ? split.held : split.notHeld; });
    return split;
}

// The chosen side wins: offered 3, 5 and 8 with 5 chosen leaves 3 and 8 offered. The members are
// replaced before the click, because describing a chosen entry reads m_chosen and a click must
// find the new lists.
void DataflowListStep::showSides(QList<StepNode> offered, QList<StepNode> chosen) {
    QSet<QString> chosenKeys;
    chosenKeys.reserve(chosen.size());
    for (const StepNode& entry : std::as_const(chosen))
        chosenKeys.insert(entry.key);
    offered.removeIf([&](const StepNode& entry) { return chosenKeys.contains(entry.key); });
    listEntries::sortAsListBox(offered);
    listEntries::sortAsListBox(chosen);
    m_offered = std::move(offered);
    m_chosen = std::move(chosen);
    m_currentChosen = -1;
    m_secondBoxText.clear();
    if (!m_offered.isEmpty())
        clickOffered(m_offered.first().key);
}

// Has no early return, unlike remove: even with nothing ticked, the first chosen entry becomes
// current.
void DataflowListStep::add() {
    // Both lists stay in list box order, so that the moved entries are merged in, not sorted again
    // with the whole list.
    QList<StepNode> taken = listEntries::takeTicked(m_offered);
    listEntries::mergeAsListBox(m_chosen, std::move(taken));
    m_currentOffered.clear();
    m_currentChosen = -1;
    if (!m_chosen.isEmpty())
        clickChosen(0);
}

void DataflowListStep::remove() {
    // Taking comes before the test, but with nothing ticked the lists and current entries stay as
    // they are.
    QList<StepNode> taken = listEntries::takeTicked(m_chosen);
    if (taken.isEmpty())
        return;
    listEntries::mergeAsListBox(m_offered, std::move(taken));
    m_currentChosen = -1;
    m_currentOffered.clear();
    if (!m_offered.isEmpty())
        clickOffered(m_offered.first().key);
}

void DataflowListStep::describeOffered(const QString& key) {
    describeNumber(key);
}

void DataflowListStep::describeChosen(int row) {
    describeNumber(m_chosen.at(row).key);
}

// Sets both boxes together, so that the direction shown belongs to the same Data Flow as the
// description.
void DataflowListStep::describeNumber(const QString& key) {
    const DataflowDescription shown = describeDataflow(key.toLongLong());
    m_description = shown.description;
    m_secondBoxText = shown.direction;
}

} // namespace functional
