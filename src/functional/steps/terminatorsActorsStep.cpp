#include "functional/steps/terminatorsActorsStep.h"

#include "data/Database.h"
#include "data/sharedVars.h"
#include "data/tools.h"
#include "functional/steps/listEntries.h"
#include "functional/steps/stepQueries.h"

#include <QSet>

#include <algorithm>

namespace functional {

namespace {

const QString subsetParameter = QStringLiteral("Architecture Subset ID");
const QString terminatorPrefix = QStringLiteral("g_");
const QString actorPrefix = QStringLiteral("s_");

// The identifiers of one column of an SQL text's rows, in the order of their dotted identifiers
// (T2 before T10, T1.1 after T1), each once; a row whose value is empty is left out.
QStringList identifiersOf(db::Database& db, const QString& sql, const QString& column) {
    db::Recordset rs = db.openRecordset(sql, db::RecordsetType::ForwardOnly,
                                        db::NamedParams{{subsetParameter, sharedVars::currentFassOid}});
    QStringList ids;
    QSet<QString> seen;
    for (; !rs.eof(); rs.moveNext()) {
        const QString id = rs.text(column);
        if (id.isEmpty() || seen.contains(id))
            continue;
        seen.insert(id);
        ids.append(id);
    }
    rs.close();
    QList<QPair<QString, QString>> keyed;
    keyed.reserve(ids.size());
    for (const QString& id : std::as_const(ids))
        keyed.append({tools::paddedId(id), id});
    std::sort(keyed.begin(), keyed.end());
    ids.clear();
    for (const auto& [key, id] : std::as_const(keyed))
        ids.append(id);
    return ids;
}

using stepQueries::nameAndDescription;

} // namespace

TerminatorsActorsStep::TerminatorsActorsStep() : SelectionStep(StepId::TerminatorsActors) {}

bool TerminatorsActorsStep::isActorEnd(const QString& id) {
    return id.contains(u'.');
}

bool TerminatorsActorsStep::isActorIdentifier(const QString& id) {
    return id.indexOf(u'.') >= 1;
}

QString TerminatorsActorsStep::nodeKeyFor(const QString& id) {
    return (isActorEnd(id) ? actorPrefix : terminatorPrefix) + id;
}

QString TerminatorsActorsStep::outsideEndsSql() {
    auto ends = [](const QString& idField, const QString& typeField) {
        return QStringLiteral("SELECT Dataflow.") + idField +
               QStringLiteral(
                   " AS terminator FROM Dataflow INNER JOIN RelationArchitectureDataflow "
                   "ON Dataflow.dataflowID = RelationArchitectureDataflow.dataflowID "
                   "WHERE RelationArchitectureDataflow.architectureSubsetID = {Architecture Subset ID} "
                   "AND Dataflow.") +
               typeField + QStringLiteral(" = 'T' AND Dataflow.") + idField +
               QStringLiteral(
                   " NOT IN (SELECT RelationArchitectureTerminator.terminatorID "
                   "FROM RelationArchitectureTerminator "
                   "WHERE RelationArchitectureTerminator.architectureSubsetID = {Architecture Subset ID}) "
                   "AND Dataflow.") +
               idField +
               QStringLiteral(
                   " NOT IN (SELECT RelationArchitectureActor.actorID FROM RelationArchitectureActor "
                   "WHERE RelationArchitectureActor.architectureSubsetID = {Architecture Subset ID})");
    };
    return ends(QStringLiteral("parentID"), QStringLiteral("parentType")) + QStringLiteral(" UNION ") +
           ends(QStringLiteral("targetID"), QStringLiteral("targetType"));
}

void TerminatorsActorsStep::addNode(const QString& key, const QString& id) {
    if (findOffered(key))
        return;
    m_offered.append(StepNode{key, id, false, false, {}});
}

void TerminatorsActorsStep::fill() {
    db::Database& db = database();
    QSet<QString> keys;
    auto append = [&](const QString& key, const QString& id) {
        if (keys.contains(key))
            return;
        keys.insert(key);
        m_offered.append(StepNode{key, id, false, false, {}});
    };
    if (m_statusAtOpening < sharedVars::fassTerminatorsActorsDone) {
        for (const QString& id : identifiersOf(db, outsideEndsSql(), QStringLiteral("terminator")))
            append(nodeKeyFor(id), id);
    } else {
        // Here the table tells the kind, not the ".".
        for (const QString& id : identifiersOf(
                 db,
                 QStringLiteral(
                     "SELECT Terminator.terminatorID FROM Terminator WHERE Terminator.terminatorID NOT IN "
                     "(SELECT RelationArchitectureTerminator.terminatorID FROM "
                     "RelationArchitectureTerminator WHERE RelationArchitectureTerminator."
                     "architectureSubsetID = {Architecture Subset ID}) GROUP BY Terminator.terminatorID"),
                 QStringLiteral("terminatorID")))
            append(terminatorPrefix + id, id);
        for (const QString& id : identifiersOf(
                 db,
                 QStringLiteral(
                     "SELECT Actor.actorID FROM Actor WHERE Actor.actorID NOT IN "
                     "(SELECT RelationArchitectureActor.actorID FROM RelationArchitectureActor "
                     "WHERE RelationArchitectureActor.architectureSubsetID = {Architecture Subset ID}) "
                     "GROUP BY Actor.actorID"),
                 QStringLiteral("actorID")))
            append(actorPrefix + id, id);
    }
    // The first node is described but not made current.
    m_secondBoxText.clear();
    if (!m_offered.isEmpty())
        m_description = describeNode(m_offered.first().key);

    db::Recordset rs =
        db.openQuery(QStringLiteral("qrySelectedTandA"), {{subsetParameter, sharedVars::currentFassOid}},
                     db::RecordsetType::ForwardOnly);
    QSet<QString> chosen;
    for (; !rs.eof(); rs.moveNext()) {
        // Kept as stored, blanks included, so that a save writes back the identifier that a Data
        // Flow's end names; an identifier of blanks alone is no entry.
        const QString id = rs.text(QStringLiteral("actorID"));
        if (tools::trimBlanks(id).isEmpty() || chosen.contains(id))
            continue;
        chosen.insert(id);
        m_chosen.append(StepNode{id, id, false, false, {}});
    }
    rs.close();
    listEntries::sortAsListBox(m_chosen);
    m_currentChosen = -1;
    m_currentOffered.clear();
}

QString TerminatorsActorsStep::describeNode(const QString& key) const {
    const QString id = key.mid(2);
    if (key.startsWith(u'g'))
        return nameAndDescription(QStringLiteral("Terminator"), QStringLiteral("terminatorID"), id);
    if (key.startsWith(u's'))
        return nameAndDescription(QStringLiteral("Actor"), QStringLiteral("actorID"), id);
    return QString();
}

QString TerminatorsActorsStep::describeIdentifier(const QString& id) {
    // Both sides without their blanks, and without regard to case as a node's look-up compares.
    const QString trimmed = tools::trimBlanks(id);
    if (isActorIdentifier(trimmed))
        return nameAndDescription(QStringLiteral("Actor"), QStringLiteral("TRIM(actorID) COLLATE NOCASE"),
                                  trimmed);
    return nameAndDescription(QStringLiteral("Terminator"),
                              QStringLiteral("TRIM(terminatorID) COLLATE NOCASE"), trimmed);
}

void TerminatorsActorsStep::describeOffered(const QString& key) {
    m_description = describeNode(key);
}

void TerminatorsActorsStep::describeChosen(int row) {
    m_description = describeIdentifier(m_chosen.at(row).text);
}

void TerminatorsActorsStep::tickOffered(const QString& key, bool ticked) {
    StepNode* node = findOfferedNode(key);
    if (!node)
        return;
    node->ticked = ticked;
    clickOffered(key);
}

void TerminatorsActorsStep::add() {
    const QList<StepNode> taken = listEntries::takeTicked(m_offered);
    for (const StepNode& node : taken) {
        if (node.key.startsWith(terminatorPrefix) || node.key.startsWith(actorPrefix)) {
            const QString id = node.key.mid(2);
            m_chosen.append(StepNode{id, id, false, false, {}});
        }
    }
    listEntries::sortAsListBox(m_chosen);
    if (!m_chosen.isEmpty())
        m_description = describeIdentifier(m_chosen.first().text);
    m_currentChosen = -1;
    m_currentOffered.clear();
}

void TerminatorsActorsStep::remove() {
    // What togliDallaLista of every ticked entry, from the last to the first, leaves: the nodes go
    // to the end of the tree in that order, each unless its node is there, and the entries leave the
    // list. Done in one pass, without a search of the tree and a shift of the list for every entry.
    QSet<QString> offeredKeys;
    bool anyTicked = false;
    for (qsizetype row = m_chosen.size() - 1; row >= 0; --row) {
        const StepNode& entry = m_chosen.at(row);
        if (!entry.ticked)
            continue;
        if (!anyTicked) {
            anyTicked = true;
            const QStringList keys = offeredKeysInOrder();
            offeredKeys = QSet<QString>(keys.cbegin(), keys.cend());
        }
        const QString key = nodeKeyFor(entry.text);
        if (offeredKeys.contains(key))
            continue;
        offeredKeys.insert(key);
        m_offered.append(StepNode{key, entry.text, false, false, {}});
    }
    if (anyTicked)
        m_chosen.removeIf([](const StepNode& entry) { return entry.ticked; });
    m_currentChosen = -1;
    m_currentOffered.clear();
    m_description.clear();
}

void TerminatorsActorsStep::togliDallaLista(const QString& capitolo, int itemIdx) {
    // A returned node goes to the end of the tree, not to a sorted place.
    addNode(nodeKeyFor(capitolo), capitolo);
    if (itemIdx >= 0 && itemIdx < m_chosen.size()) {
        m_chosen.removeAt(itemIdx);
        if (m_currentChosen == itemIdx)
            m_currentChosen = -1;
        else if (m_currentChosen > itemIdx)
            --m_currentChosen;
    }
}

void TerminatorsActorsStep::tickAll(Side side, bool ticked) {
    if (side == Side::Chosen) {
        tickAllItems(Side::Chosen, ticked);
        return;
    }
    if (m_offered.isEmpty())
        return;
    for (StepNode& node : m_offered)
        node.ticked = ticked;
    m_currentOffered = m_offered.first().key;
}

ButtonStates TerminatorsActorsStep::buttonStates() const {
    ButtonStates states = SelectionStep::buttonStates();
    states.selectOffered = true;
    states.clearOffered = true;
    return states;
}

void TerminatorsActorsStep::writeSelection(db::Database& database, const QString& architectureSubsetID) {
    // What deleting every row of the Viewpoint in both tables, however many there are, and inserting
    // each chosen entry into its table would leave, written as the difference from what is stored;
    // a row that cannot be deleted fails the save as a whole rather than staying behind beside the
    // new selection. Each identifier is stored as it is: an end "T3 " stays "T3 ", the identifier
    // that its Data Flow names.
    QVariantList terminators;
    QVariantList actors;
    for (const StepNode& entry : std::as_const(m_chosen))
        (isActorIdentifier(entry.text) ? actors : terminators).append(entry.text);
    writeDifference(database,
                    {QStringLiteral("RelationArchitectureTerminator"),
                     QStringLiteral("terminatorID"),
                     QStringLiteral("INSERT INTO RelationArchitectureTerminator (architectureSubsetID, "
                                    "terminatorID) VALUES (?, ?)"),
                     {},
                     {}},
                    architectureSubsetID, terminators);
    writeDifference(database,
                    {QStringLiteral("RelationArchitectureActor"),
                     QStringLiteral("actorID"),
                     QStringLiteral("INSERT INTO RelationArchitectureActor (architectureSubsetID, actorID) "
                                    "VALUES (?, ?)"),
                     {},
                     {}},
                    architectureSubsetID, actors);
}

} // namespace functional
