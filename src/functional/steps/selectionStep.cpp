/*
 * Keeps the two sides of a wizard step as data, applies the user's events to them and saves the
 * chosen side. Opening empties the state, notes the current Viewpoint and lets the subclass fill
 * both sides; clicks, ticks, Add and Remove then change that state in memory only. The database is
 * written by the status raise and by the two save calls, which share one transactional routine.
 * Both first compare the current Viewpoint with the one noted at opening, so a step left open
 * after a switch writes nothing. Tree lookups go through a remembered position that is checked
 * again on each use.
 */
#include "functional/steps/selectionStep.h"

#include "data/Database.h"
#include "data/sharedVars.h"
#include "data/viewpointRow.h"
#include "platform/ports.h"

#include <algorithm>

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

// The comparison is strict: a status of 2 read against a step value of 3 asks for a write, while 3
// against 3 does not.
bool statusNeedsRaise(int statusRead, int stepStatus) {
    return statusRead < stepStatus;
}

bool isViewpointIdentifier(const QString& architectureSubsetID) {
    // Trimming makes a text of blanks count as empty and " -1 " count as "-1"; the caller's own
    // text is left untouched.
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
            // Rows are appended while the recursion returns, so the deepest comes first: the node
            // at row 1 below top node 3 yields {1, 3}, which the caller has to reverse.
            place.append(row);
            return found;
        }
    }
    return nullptr;
}

// Follows a place given from the top down. The sides may have shrunk since the place was noted, so
// each row is checked against its level; an empty place also gives nullptr. The key is not
// compared here, that is left to the caller.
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

// Removes nodes in place and collects their texts depth first. A removed node takes its whole
// subtree with it, and the texts below it are not collected, so `movable` decides whether children
// can go along unreported.
void takeTicked(QList<StepNode>& nodes, const std::function<bool(const StepNode&)>& movable,
                QStringList& taken) {
    for (qsizetype i = 0; i < nodes.size();) {
        StepNode& node = nodes[i];
        if (node.ticked && movable(node)) {
            // The text is copied before the removal, because `node` refers into the list and is no
            // longer valid after removeAt. The index then stays put: with rows 1 and 2 both
            // ticked, removing row 1 moves the other into its place, where the next pass finds it.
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

// The node itself keeps its tick; the caller sets that one.
void setTickBelow(StepNode& node, bool ticked) {
    for (StepNode& child : node.children) {
        child.ticked = ticked;
        setTickBelow(child, ticked);
    }
}

// The key decides, not the absence of children: a group node that has become empty is still no
// leaf and does not move.
bool isTreeLeaf(const StepNode& node) {
    return node.key.startsWith(u'u');
}

int countNodes(const QList<StepNode>& nodes) {
    int count = 0;
    for (const StepNode& node : nodes)
        count += 1 + countNodes(node.children);
    return count;
}

} // namespace

// The definition is held by reference, so the object that stepDefinition gives must outlive the
// step. Both sides stay empty until open() runs.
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
    // Noted before fill(), since every later save and status raise compares the current Viewpoint
    // with this value.
    m_openedFor = sharedVars::currentFassOid;
    if (m_definition.statusReading == StatusReading::AtOpening)
        m_statusAtOpening = sharedVars::getCurrentFassStatus();
    fill();
}

QString SelectionStep::subtitle() const {
    return subtitleFor(m_definition, m_statusAtOpening);
}

// Tries the remembered place first and searches the tree only when that fails. The key is compared
// again because Add and Remove shift rows, which can leave another node standing at the same
// place. A search that finds nothing leaves the remembered place as it was.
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
    // The cast is allowed because this method is not const and the node belongs to the step's own
    // list. The pointer holds only until the offered lists next gain or lose nodes.
    return const_cast<StepNode*>(locateOffered(key));
}

QStringList SelectionStep::offeredKeysInOrder() const {
    QStringList keys;
    collectKeys(m_offered, keys);
    return keys;
}

// A key that is not on the offered side changes nothing: the current entries and the description
// stay.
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
    // In a tree step both sides can have a current entry at the same time.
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
    // Only the top level is ticked here; children keep the ticks they have.
    for (StepNode& entry : entries)
        entry.ticked = ticked;
    // Making the first entry current is a click on it.
    if (side == Side::Offered)
        clickOffered(entries.first().key);
    else
        clickChosen(0);
}

bool SelectionStep::hasUnmovedTicks() const {
    // Any ticked node counts, including a tree group that could not be moved itself.
    return anyTicked(m_offered) || anyTicked(m_chosen);
}

// The buttons follow whether a side has entries, not whether any are ticked; `ok` and `quit` keep
// their default of true.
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
    // The qualified call bypasses the virtual dispatch. A subclass whose buttonStates() uses this
    // helper would otherwise call itself without end.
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
    // Both tests are needed: a step opened with an empty identifier still equals an empty current
    // one, yet there is no Viewpoint to write to. ownWizardRunning() accepts that case on purpose
    // of comparing only.
    return isViewpointIdentifier(sharedVars::currentFassOid) && sharedVars::currentFassOid == m_openedFor;
}

QString SelectionStep::lostViewpointMessage() const {
    return isViewpointIdentifier(sharedVars::currentFassOid) ? stepMessages::viewpointGone
                                                             : stepMessages::noViewpointSelection;
}

// False covers two cases that the caller cannot tell apart: no valid Viewpoint, which shows a
// message, and a status already high enough, which is silent.
bool SelectionStep::raiseStatus() {
    if (!viewpointStillCurrent()) {
        ports::message(stepMessages::noViewpointStatus, ports::Buttons::Ok, ports::Icon::Critical);
        return false;
    }
    if (!statusNeedsRaise(statusThatCounts(), m_definition.statusValue))
        return false;
    // The value is narrowed to 16 bits, so a step's status value must lie within -32768 to 32767.
    sharedVars::setCurrentFassStatus(qint16(m_definition.statusValue));
    return true;
}

bool SelectionStep::viewpointRowExists() const {
    // Looks up the current identifier, not the one noted at opening; the two are the same only
    // once viewpointStillCurrent() has held, as the save checks first.
    return viewpointRow::exists(viewpointRow::Kind::Functional, sharedVars::currentFassOid);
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
    // Tested before a transaction is opened, so this exit has nothing to undo.
    if (!viewpointStillCurrent()) {
        ports::message(lostViewpointMessage(), ports::Buttons::Ok, ports::Icon::Critical);
        return SaveOutcome::NoViewpoint;
    }
    // The messages come after the transaction has ended, so that no lock is held while they show.
    SaveOutcome outcome = SaveOutcome::Saved;
    QString failure;
    try {
        db::Database& db = database();
        // The transaction lives inside the try block, so it is destroyed before the handler and
        // the messages below run. When the row is gone or a statement throws, commit() is never
        // reached.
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
        // Only db::Error becomes Failed; an exception of another type leaves the method without a
        // message from here.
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
    // The current key is dropped only when its node was taken, alone or with a parent; a node that
    // stayed remains current.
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
    // The current entry is a row number, so it is reset when it falls past the end: with three
    // entries, row 2 current and one removed, two remain and it becomes -1.
    if (m_currentChosen >= m_chosen.size())
        m_currentChosen = -1;
    return taken;
}

void SelectionStep::untickOffered() {
    untick(m_offered);
}

void SelectionStep::setChosenTexts(const QStringList& texts) {
    m_chosen.clear();
    // The text serves as key too, and every entry starts unticked, so replacing the list drops the
    // ticks of the chosen side.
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
    // The click comes last, after the final use of `node`, and runs the subclass's override if
    // there is one.
    clickOffered(key);
}

void SelectionStep::addTickedLeaves(tools::DottedVariant order) {
    const QStringList taken = takeTickedOffered(isTreeLeaf);
    if (!taken.isEmpty()) {
        // The taken leaves and the existing entries are sorted together and the list is rebuilt.
        // When no leaf was ticked the chosen side is left alone, but the lines below still clear
        // the tree's ticks and current node.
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
    // The leaves still in the tree are gathered before rebuildTree runs, so the callback gets the
    // complete set and need not read the old tree. With nothing ticked the method has already
    // returned and both sides keep their state.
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
    // Called from writeSelection, a db::Error passed on from here ends in the handler of
    // writeInTransaction, so the whole save fails rather than one row being lost unnoticed.
    selectionDifference::insertRefusable(database, sql, params);
}

} // namespace functional
