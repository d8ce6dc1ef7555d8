#include "functional/steps/selectionStep.h"

#include "data/Database.h"
#include "data/sharedVars.h"
#include "platform/ports.h"

#include <QStringEncoder>

#include <algorithm>
#include <vector>

namespace functional {

UnloadAction unloadActionFor(int exitMode) {
    switch (exitMode) {
    case sharedVars::exitNavigate:
        return UnloadAction::SaveSilently;
    case sharedVars::exitSessionEnd:
        return UnloadAction::Nothing;
    default:
        // Closed by the close box or by Quit; an unknown mode asks too, so that nothing is lost.
        return UnloadAction::AskQuitQuestion;
    }
}

bool statusNeedsRaise(int statusRead, int stepStatus) {
    return statusRead < stepStatus;
}

bool isViewpointIdentifier(const QString& architectureSubsetID) {
    const QString id = architectureSubsetID.trimmed();
    return !id.isEmpty() && id != QLatin1String("-1");
}

namespace {

// Depth first; `place` gets the node's row at each level, from the node up to the top.
const StepNode* findIn(const QList<StepNode>& nodes, const QString& key,
                       QVarLengthArray<qsizetype, 4>& place) {
    for (qsizetype row = 0; row < nodes.size(); ++row) {
        const StepNode& node = nodes.at(row);
        const StepNode* found = node.key == key ? &node : nullptr;
        if (!found && !node.children.isEmpty())
            found = findIn(node.children, key, place);
        if (found) {
            place.append(row);
            return found;
        }
    }
    return nullptr;
}

const StepNode* nodeAt(const QList<StepNode>& nodes, const QVarLengthArray<qsizetype, 4>& place) {
    const QList<StepNode>* level = &nodes;
    const StepNode* node = nullptr;
    for (const qsizetype row : place) {
        if (row < 0 || row >= level->size())
            return nullptr;
        node = &level->at(row);
        level = &node->children;
    }
    return node;
}

void collectKeys(const QList<StepNode>& nodes, QStringList& keys) {
    for (const StepNode& node : nodes) {
        keys.append(node.key);
        collectKeys(node.children, keys);
    }
}

bool anyTicked(const QList<StepNode>& nodes) {
    for (const StepNode& node : nodes) {
        if (node.ticked || anyTicked(node.children))
            return true;
    }
    return false;
}

void takeTicked(QList<StepNode>& nodes, const std::function<bool(const StepNode&)>& movable,
                QStringList& taken) {
    for (qsizetype i = 0; i < nodes.size();) {
        StepNode& node = nodes[i];
        if (node.ticked && movable(node)) {
            taken.append(node.text);
            nodes.removeAt(i);
            continue;
        }
        takeTicked(node.children, movable, taken);
        ++i;
    }
}

void untick(QList<StepNode>& nodes) {
    for (StepNode& node : nodes) {
        node.ticked = false;
        untick(node.children);
    }
}

void collectTexts(const QList<StepNode>& nodes, const std::function<bool(const StepNode&)>& accept,
                  QStringList& texts) {
    for (const StepNode& node : nodes) {
        if (accept(node))
            texts.append(node.text);
        collectTexts(node.children, accept, texts);
    }
}

void setTickBelow(StepNode& node, bool ticked) {
    for (StepNode& child : node.children) {
        child.ticked = ticked;
        setTickBelow(child, ticked);
    }
}

bool isTreeLeaf(const StepNode& node) {
    return node.key.startsWith(u'u');
}

int countNodes(const QList<StepNode>& nodes) {
    int count = 0;
    for (const StepNode& node : nodes)
        count += 1 + countNodes(node.children);
    return count;
}

bool isRefusedRow(const db::Error& error) {
    // The engine's constraint failures (a key already present, a relation's trigger) and the
    // layer's own relation check: the row is refused, the statement alone fails.
    return (error.number() & 0xff) == 19 || error.number() == db::errRelationViolated;
}

void insertRefusable(db::Database& database, const QString& sql, const QVariantList& params) {
    try {
        database.execute(sql, params);
    } catch (const db::Error& error) {
        if (!isRefusedRow(error))
            throw;
    }
}

bool isIntegral(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

} // namespace

namespace selectionDifference {

Key keyOf(const QVariant& value) {
    Key key;
    if (isIntegral(value)) {
        key.kind = Key::Kind::Number;
        key.number = value.toLongLong();
    } else if (value.typeId() == QMetaType::QString) {
        key.kind = Key::Kind::Text;
        key.text = value.toString();
        // Shared with the value unless a letter must be folded.
        const auto upper =
            std::find_if(key.text.cbegin(), key.text.cend(), [](QChar c) { return c >= u'A' && c <= u'Z'; });
        if (upper != key.text.cend()) {
            for (QChar& c : key.text) {
                if (c >= u'A' && c <= u'Z')
                    c = QChar(c.unicode() + (u'a' - u'A'));
            }
        }
    }
    return key;
}

bool sameValue(const QVariant& stored, const QVariant& chosen) {
    if (isIntegral(stored) && isIntegral(chosen))
        return stored.toLongLong() == chosen.toLongLong();
    if (stored.typeId() == QMetaType::QString && chosen.typeId() == QMetaType::QString)
        return stored.toString() == chosen.toString();
    return false;
}

namespace {

// A to Z folded, as the tables' keys compare; a UTF-8 byte of any other character is never a letter
// from A to Z, so folding the bytes folds the text.
constexpr char folded(char c) {
    return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c;
}

quint64 mixed(quint64 h) {
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return h;
}

quint64 numberHash(qint64 number) {
    return mixed(quint64(number));
}

quint64 textHash(QByteArrayView bytes) {
    quint64 h = 0xcbf29ce484222325ULL;
    for (const char c : bytes)
        h = (h ^ quint8(folded(c))) * 0x100000001b3ULL;
    return mixed(h ^ 1);
}

bool sameKeyText(QByteArrayView a, QByteArrayView b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (folded(a[i]) != folded(b[i]))
            return false;
    }
    return true;
}

// The chosen values by key, each with the place of the first chosen value of its key: built once,
// in a few allocations for tens of thousands of values; a stored row is looked up without a copy of
// its value (texts are compared as the engine's UTF-8 bytes).
class ChosenIndex {
public:
    explicit ChosenIndex(const QVariantList& chosen) : m_firstOf(size_t(chosen.size()), -1) {
        m_entries.reserve(size_t(chosen.size()));
        QStringEncoder toUtf8(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
        qsizetype textBytes = 0;
        for (const QVariant& value : chosen) {
            if (value.typeId() == QMetaType::QString)
                textBytes += toUtf8.requiredSpace(value.toString().size());
        }
        m_texts.resize(textBytes);
        char* end = m_texts.data();
        size_t slots = 16;
        while (slots < size_t(chosen.size()) * 2)
            slots *= 2;
        m_slots.assign(slots, Slot{});
        for (qsizetype place = 0; place < chosen.size(); ++place) {
            const QVariant& value = chosen.at(place);
            Entry entry;
            if (isIntegral(value)) {
                entry.kind = Key::Kind::Number;
                entry.number = value.toLongLong();
                entry.hash = numberHash(entry.number);
            } else if (value.typeId() == QMetaType::QString) {
                entry.kind = Key::Kind::Text;
                entry.offset = end - m_texts.constData();
                end = toUtf8.appendToBuffer(end, value.toString());
                entry.length = end - m_texts.constData() - entry.offset;
                entry.hash = textHash(textOf(entry));
            } else {
                continue; // matches no stored row
            }
            entry.place = place;
            if (const Slot* found = find(entry.kind, textOf(entry), entry.hash)) {
                m_firstOf[size_t(place)] = found->place;
                continue;
            }
            m_firstOf[size_t(place)] = place;
            m_slots[slotFor(entry.hash)] =
                Slot{entry.hash, qint32(m_entries.size()), qint32(place), entry.kind};
            m_entries.push_back(entry);
        }
    }

    // The place of the first chosen value of the stored number's key whose value is the same, or -1.
    qsizetype matchNumber(qint64 number) const {
        const Slot* slot = find(Key::Kind::Number, {}, numberHash(number));
        return slot ? slot->place : -1;
    }
    // The same for a stored text: its key found, and the first value of that key byte for byte the same.
    qsizetype matchText(QByteArrayView bytes) const {
        const Slot* slot = find(Key::Kind::Text, bytes, textHash(bytes));
        return slot && textOf(m_entries[size_t(slot->entry)]) == bytes ? slot->place : -1;
    }
    // The place of the first chosen value with the key of the value at `place` (-1 for a value
    // without a key).
    qsizetype firstOf(qsizetype place) const { return m_firstOf[size_t(place)]; }

private:
    struct Entry {
        Key::Kind kind = Key::Kind::None;
        qint64 number = 0;
        qsizetype offset = 0;
        qsizetype length = 0;
        quint64 hash = 0;
        qsizetype place = 0;
    };
    // The hash table's slots: the key's hash and kind, its entry and the place of its first value.
    struct Slot {
        quint64 hash = 0;
        qint32 entry = -1;
        qint32 place = -1;
        Key::Kind kind = Key::Kind::None;
    };

    QByteArrayView textOf(const Entry& entry) const {
        return entry.kind == Key::Kind::Text
                   ? QByteArrayView(m_texts.constData() + entry.offset, entry.length)
                   : QByteArrayView();
    }
    // The free slot for a hash not yet in the table.
    size_t slotFor(quint64 hash) const {
        const size_t mask = m_slots.size() - 1;
        size_t slot = size_t(hash) & mask;
        while (m_slots[slot].entry >= 0)
            slot = (slot + 1) & mask;
        return slot;
    }
    // The slot of the key, or nullptr. A number's hash stands for it alone (the mixing is one to
    // one), so a number is found in its slot without a look at its entry.
    const Slot* find(Key::Kind kind, QByteArrayView text, quint64 hash) const {
        const size_t mask = m_slots.size() - 1;
        for (size_t at = size_t(hash) & mask; m_slots[at].entry >= 0; at = (at + 1) & mask) {
            const Slot& slot = m_slots[at];
            if (slot.hash != hash || slot.kind != kind)
                continue;
            if (kind == Key::Kind::Number || sameKeyText(textOf(m_entries[size_t(slot.entry)]), text))
                return &slot;
        }
        return nullptr;
    }

    std::vector<Entry> m_entries;
    std::vector<Slot> m_slots;
    std::vector<qsizetype> m_firstOf;
    QByteArray m_texts;
};

} // namespace

void write(db::Database& database, const Table& table, const QString& viewpoint, const QVariantList& chosen) {
    // Of the chosen values with one key, the rewrite inserts the first; the table refuses the rest.
    const ChosenIndex index(chosen);
    // The chosen values that a kept row stands for, by their place in the chosen list.
    std::vector<bool> kept(size_t(chosen.size()), false);
    QList<qint64> deletes;
    qsizetype storedRows = 0;
    qsizetype keptRows = 0;
    const QString insertable =
        table.insertableCondition.isEmpty() ? QStringLiteral("1") : table.insertableCondition;
    const QString value = QStringLiteral("r.") + table.column;
    // The rows of the Viewpoint are those that deleting "WHERE architectureSubsetID = ?" removes,
    // compared as the column compares. A row stays when the rewrite would give it again: under the
    // identifier byte for byte (a text column holds no number, and a blob equals no text), with the
    // first chosen value of its key byte for byte, and insertable.
    database.forEachRow(
        QStringLiteral("SELECT r.rowid, r.architectureSubsetID = {Viewpoint} COLLATE BINARY, typeof(") +
            value + QStringLiteral("), ") + value + QStringLiteral(", ") + insertable +
            QStringLiteral(" FROM ") + table.name + QStringLiteral(" AS r ") + table.insertableJoin +
            QStringLiteral(" WHERE r.architectureSubsetID = {Viewpoint}"),
        {{QStringLiteral("Viewpoint"), viewpoint}}, [&](const db::RowReader& row) {
            ++storedRows;
            qsizetype first = -1;
            if (row.integer(1) != 0 && row.integer(4) != 0) {
                const QByteArrayView kind = row.utf8(2);
                if (kind == "integer")
                    first = index.matchNumber(row.integer(3));
                else if (kind == "text")
                    first = index.matchText(row.utf8(3));
            }
            if (first >= 0 && !kept[size_t(first)]) {
                kept[size_t(first)] = true;
                ++keptRows;
            } else {
                deletes.append(row.integer(0));
            }
        });

    if (storedRows > 0 && keptRows == 0) {
        database.execute(QStringLiteral("DELETE FROM ") + table.name +
                             QStringLiteral(" WHERE architectureSubsetID = ?"),
                         {viewpoint});
    } else if (!deletes.isEmpty()) {
        const QString deleteSql =
            QStringLiteral("DELETE FROM ") + table.name + QStringLiteral(" WHERE rowid = ?");
        for (const qint64 rowId : std::as_const(deletes))
            database.execute(deleteSql, {rowId});
    }
    // A value whose key a kept row holds would be refused by the table's key, as the rewrite's second
    // value of that key is; the others are inserted in the chosen order.
    for (qsizetype place = 0; place < chosen.size(); ++place) {
        const qsizetype first = index.firstOf(place);
        if (first >= 0 && kept[size_t(first)])
            continue;
        insertRefusable(database, table.insertSql, {viewpoint, chosen.at(place)});
    }
}

} // namespace selectionDifference

SelectionStep::SelectionStep(StepId id) : m_definition(stepDefinition(id)) {
    m_offeredCaption = m_definition.offeredCaption;
}

SelectionStep::~SelectionStep() = default;

db::Database& SelectionStep::database() {
    return sharedVars::database();
}

void SelectionStep::open() {
    m_offered.clear();
    m_chosen.clear();
    m_currentOffered.clear();
    m_currentChosen = -1;
    m_description.clear();
    m_offeredCaption = m_definition.offeredCaption;
    m_openedFor = sharedVars::currentFassOid;
    if (m_definition.statusReading == StatusReading::AtOpening)
        m_statusAtOpening = sharedVars::getCurrentFassStatus();
    fill();
}

QString SelectionStep::subtitle() const {
    return subtitleFor(m_definition, m_statusAtOpening);
}

const StepNode* SelectionStep::locateOffered(const QString& key) const {
    if (!m_lastPlace.isEmpty() && key == m_lastKey) {
        if (const StepNode* node = nodeAt(m_offered, m_lastPlace); node && node->key == key)
            return node;
    }
    QVarLengthArray<qsizetype, 4> place;
    const StepNode* found = findIn(m_offered, key, place);
    if (found) {
        std::reverse(place.begin(), place.end());
        m_lastKey = key;
        m_lastPlace = place;
    }
    return found;
}

const StepNode* SelectionStep::findOffered(const QString& key) const {
    return locateOffered(key);
}

StepNode* SelectionStep::findOfferedNode(const QString& key) {
    return const_cast<StepNode*>(locateOffered(key));
}

QStringList SelectionStep::offeredKeysInOrder() const {
    QStringList keys;
    collectKeys(m_offered, keys);
    return keys;
}

void SelectionStep::clickOffered(const QString& key) {
    if (!findOffered(key))
        return;
    m_currentOffered = key;
    // In the list steps a click on one side clears the current entry of the other.
    if (m_definition.offered == OfferedKind::List)
        m_currentChosen = -1;
    describeOffered(key);
}

void SelectionStep::clickChosen(int row) {
    if (row < 0 || row >= m_chosen.size())
        return;
    m_currentChosen = row;
    if (m_definition.offered == OfferedKind::List)
        m_currentOffered.clear();
    describeChosen(row);
}

void SelectionStep::tickOffered(const QString& key, bool ticked) {
    if (StepNode* node = findOfferedNode(key))
        node->ticked = ticked;
}

void SelectionStep::tickChosen(int row, bool ticked) {
    if (row >= 0 && row < m_chosen.size())
        m_chosen[row].ticked = ticked;
}

void SelectionStep::setExpanded(const QString& key, bool expanded) {
    if (StepNode* node = findOfferedNode(key))
        node->expanded = expanded;
}

void SelectionStep::tickAll(Side side, bool ticked) {
    tickAllItems(side, ticked);
}

void SelectionStep::tickAllItems(Side side, bool ticked) {
    QList<StepNode>& entries = side == Side::Offered ? m_offered : m_chosen;
    if (entries.isEmpty())
        return;
    for (StepNode& entry : entries)
        entry.ticked = ticked;
    // Making the first entry current is a click on it.
    if (side == Side::Offered)
        clickOffered(entries.first().key);
    else
        clickChosen(0);
}

bool SelectionStep::hasUnmovedTicks() const {
    return anyTicked(m_offered) || anyTicked(m_chosen);
}

ButtonStates SelectionStep::buttonStates() const {
    ButtonStates states;
    const bool offeredHasEntries = !m_offered.isEmpty();
    const bool chosenHasEntries = !m_chosen.isEmpty();
    states.add = offeredHasEntries;
    states.remove = chosenHasEntries;
    states.selectAll = chosenHasEntries;
    states.clearSelection = chosenHasEntries;
    states.selectOffered = offeredHasEntries;
    states.clearOffered = offeredHasEntries;
    return states;
}

ButtonStates SelectionStep::buttonStatesWithSelectButtonsOn() const {
    ButtonStates states = SelectionStep::buttonStates();
    states.selectAll = true;
    states.clearSelection = true;
    states.selectOffered = true;
    states.clearOffered = true;
    return states;
}

bool SelectionStep::passesOwnCheck() {
    switch (m_definition.okCheck) {
    case OkCheck::None:
        return true;
    case OkCheck::RefuseEmptyChosen:
        if (!m_chosen.isEmpty())
            return true;
        ports::message(m_definition.okCheckText, ports::Buttons::Ok, ports::Icon::Exclamation);
        return false;
    case OkCheck::AskOnEmptyChosen:
        if (!m_chosen.isEmpty())
            return true;
        return ports::message(m_definition.okCheckText, ports::Buttons::YesNo, ports::Icon::Exclamation) ==
               ports::Answer::Yes;
    }
    return true;
}

bool SelectionStep::confirmUnmovedTicks() {
    if (!hasUnmovedTicks())
        return true;
    return ports::message(stepMessages::unmovedTicks, ports::Buttons::YesNo, ports::Icon::Exclamation) ==
           ports::Answer::Yes;
}

int SelectionStep::statusThatCounts() const {
    return m_statusAtOpening;
}

bool SelectionStep::viewpointStillCurrent() const {
    return isViewpointIdentifier(sharedVars::currentFassOid) && sharedVars::currentFassOid == m_openedFor;
}

QString SelectionStep::lostViewpointMessage() const {
    return isViewpointIdentifier(sharedVars::currentFassOid) ? stepMessages::viewpointGone
                                                             : stepMessages::noViewpointSelection;
}

bool SelectionStep::raiseStatus() {
    if (!viewpointStillCurrent()) {
        ports::message(stepMessages::noViewpointStatus, ports::Buttons::Ok, ports::Icon::Critical);
        return false;
    }
    if (!statusNeedsRaise(statusThatCounts(), m_definition.statusValue))
        return false;
    sharedVars::setCurrentFassStatus(qint16(m_definition.statusValue));
    return true;
}

bool SelectionStep::viewpointRowExists() const {
    return sharedVars::database()
        .scalar(QStringLiteral("SELECT 1 FROM ArchitectureSubset WHERE architectureSubsetID = ?"),
                {sharedVars::currentFassOid})
        .isValid();
}

bool SelectionStep::ownWizardRunning() const {
    return sharedVars::currentFassOid == m_openedFor;
}

SaveOutcome SelectionStep::saveSelection() {
    return writeInTransaction(false);
}

SaveOutcome SelectionStep::saveOnLeaving(bool raiseStatusToo) {
    return writeInTransaction(raiseStatusToo);
}

SaveOutcome SelectionStep::writeInTransaction(bool raiseStatusToo) {
    const QString architectureSubsetID = sharedVars::currentFassOid;
    if (!viewpointStillCurrent()) {
        ports::message(lostViewpointMessage(), ports::Buttons::Ok, ports::Icon::Critical);
        return SaveOutcome::NoViewpoint;
    }
    // The messages come after the transaction has ended, so that no lock is held while they show.
    SaveOutcome outcome = SaveOutcome::Saved;
    QString failure;
    try {
        db::Database& db = database();
        db::Transaction transaction(db);
        // Looked up inside the transaction, which keeps another program from deleting the row until
        // the rows below it are written.
        if (!viewpointRowExists()) {
            outcome = SaveOutcome::ViewpointGone;
        } else {
            if (raiseStatusToo && statusNeedsRaise(statusThatCounts(), m_definition.statusValue))
                sharedVars::setCurrentFassStatus(qint16(m_definition.statusValue));
            writeSelection(db, architectureSubsetID);
            transaction.commit();
        }
    } catch (const db::Error& error) {
        outcome = SaveOutcome::Failed;
        failure = error.numberAndDescription();
    }
    if (outcome == SaveOutcome::ViewpointGone)
        ports::message(stepMessages::viewpointDeleted, ports::Buttons::Ok, ports::Icon::Critical);
    else if (outcome == SaveOutcome::Failed)
        ports::message(stepMessages::saveFailed + u'\n' + failure, ports::Buttons::Ok, ports::Icon::Critical);
    return outcome;
}

QStringList SelectionStep::takeTickedOffered(const std::function<bool(const StepNode&)>& movable) {
    QStringList taken;
    takeTicked(m_offered, movable, taken);
    if (!m_currentOffered.isEmpty() && !findOffered(m_currentOffered))
        m_currentOffered.clear();
    return taken;
}

QStringList SelectionStep::takeTickedChosen() {
    QStringList taken;
    for (qsizetype i = 0; i < m_chosen.size();) {
        if (m_chosen.at(i).ticked) {
            taken.append(m_chosen.at(i).text);
            m_chosen.removeAt(i);
            continue;
        }
        ++i;
    }
    if (m_currentChosen >= m_chosen.size())
        m_currentChosen = -1;
    return taken;
}

void SelectionStep::untickOffered() {
    untick(m_offered);
}

void SelectionStep::setChosenTexts(const QStringList& texts) {
    m_chosen.clear();
    for (const QString& text : texts)
        m_chosen.append(StepNode{text, text, false, false, {}});
    m_currentChosen = -1;
}

QStringList SelectionStep::chosenTexts() const {
    QStringList texts;
    for (const StepNode& entry : m_chosen)
        texts.append(entry.text);
    return texts;
}

QStringList SelectionStep::offeredTexts(const std::function<bool(const StepNode&)>& accept) const {
    QStringList texts;
    collectTexts(m_offered, accept, texts);
    return texts;
}

int SelectionStep::offeredNodeCount() const {
    return countNodes(m_offered);
}

void SelectionStep::tickNodeAndBelow(const QString& key, bool ticked) {
    StepNode* node = findOfferedNode(key);
    if (!node)
        return;
    node->ticked = ticked;
    setTickBelow(*node, ticked);
    clickOffered(key);
}

void SelectionStep::addTickedLeaves(tools::DottedVariant order) {
    const QStringList taken = takeTickedOffered(isTreeLeaf);
    if (!taken.isEmpty()) {
        setChosenTexts(tools::sortByDottedID(taken + chosenTexts(), order));
        if (!m_chosen.isEmpty())
            clickChosen(0);
    }
    untickOffered();
    m_currentOffered.clear();
}

void SelectionStep::removeTickedIntoTree(tools::DottedVariant order,
                                         const std::function<void(const QStringList&)>& rebuildTree) {
    const QStringList taken = takeTickedChosen();
    if (taken.isEmpty())
        return;
    rebuildTree(tools::sortByDottedID(taken + offeredTexts(isTreeLeaf), order));
    m_currentChosen = -1;
    m_currentOffered.clear();
    // With no entry current, both boxes that describe it are emptied.
    m_description.clear();
    m_secondBoxLines.clear();
}

void SelectionStep::writeDifference(db::Database& database, const selectionDifference::Table& table,
                                    const QString& architectureSubsetID, const QVariantList& chosen) {
    selectionDifference::write(database, table, architectureSubsetID, chosen);
}

void SelectionStep::insertUnlessRefused(db::Database& database, const QString& sql,
                                        const QVariantList& params) {
    insertRefusable(database, sql, params);
}

} // namespace functional
