/*
 * Offers Functions as a tree of Areas, Sub-areas and Functions and stores the chosen ones for a
 * Viewpoint. Filling reads the offered identifiers through one of two stored queries, sorts them
 * and builds the tree, then loads the chosen list through a third. Each tree key starts with a
 * level prefix, which later decides the table that a description comes from. The chosen entries
 * reach the database as a difference when the selection is written.
 */
#include "functional/steps/functionsStep.h"

#include "data/Database.h"
#include "data/sharedVars.h"
#include "data/tools.h"
#include "functional/steps/stepQueries.h"
#include "functional/steps/userNeedLines.h"

#include <QHash>

namespace functional {

namespace {

using stepQueries::nameAndDescription;

// A Function's identifier without the "/" and suffix of a copy, split into its parts.
QStringList partsOf(const QString& functionID) {
    // "5.1.2/A" becomes 5, 1 and 2, so a copy falls under the same Area and Sub-area as its
    // original. Splitting keeps empty parts, so the result has at least one element and first() is
    // valid even for an empty identifier.
    const qsizetype slash = functionID.indexOf(u'/');
    return (slash < 0 ? functionID : functionID.left(slash)).split(u'.');
}

} // namespace

FunctionsStep::FunctionsStep() : SelectionStep(StepId::Functions) {}

bool FunctionsStep::hasChosenUserNeeds() {
    return stepQueries::hasRow(
        QStringLiteral("SELECT userNeedID FROM RelationArchitectureUserNeed WHERE architectureSubsetID = ?"),
        {sharedVars::currentFassOid});
}

QString FunctionsStep::offeredCaptionFor(int status, bool hasChosenUserNeeds) {
    if (status <= 6 && hasChosenUserNeeds)
        return QStringLiteral("Low Level Functions for Selected User Needs");
    return QStringLiteral("Low Level Functions");
}

QString FunctionsStep::offeringQueryFor(int status, bool hasChosenUserNeeds) {
    // For whole numbers, below 7 is the same bound as the "up to 6" of the caption: both must
    // change together, or the caption would name a different set than the query offers.
    return hasChosenUserNeeds && status < 7 ? QStringLiteral("qryIdentifiedFbyUNCorres")
                                            : QStringLiteral("qryMissingFCorres");
}

void FunctionsStep::fill() {
    // Read once for both the caption and the query, so that they rest on the same answer.
    const bool userNeeds = hasChosenUserNeeds();
    m_offeredCaption = offeredCaptionFor(m_statusAtOpening, userNeeds);
    const QStringList offered =
        stepQueries::columnOfQuery(offeringQueryFor(m_statusAtOpening, userNeeds),
                                   {{QStringLiteral("[Architecture Subset ID"), sharedVars::currentFassOid}},
                                   QStringLiteral("functionID"));
    buildTree(tools::sortByDottedID(offered, tools::DottedVariant::Functions));
    // The first Area is described, but not made current.
    if (!m_offered.isEmpty())
        m_description = nameAndDescription(QStringLiteral("FunctionalArea"),
                                           QStringLiteral("functionalAreaID"), m_offered.first().key.mid(2));

    const QStringList chosen = stepQueries::columnOfQuery(
        QStringLiteral("qryML_SelectedFuncs"),
        {{QStringLiteral("oidArchSubSet"), sharedVars::currentFassOid}}, QStringLiteral("functionID"));
    setChosenTexts(tools::sortByDottedID(chosen, tools::DottedVariant::Functions));
}

void FunctionsStep::buildTree(const QStringList& sortedIds) {
    m_offered.clear();
    m_currentOffered.clear();
    // The hashes hold row numbers rather than pointers, because appending to a list can move its
    // nodes. They also let an identifier find its Area and Sub-area when its siblings do not
    // directly precede it.
    QHash<QString, qsizetype> areas;
    QHash<QString, qsizetype> subAreas; // key -> row under its Area
    QHash<QString, bool> functions;
    for (const QString& id : sortedIds) {
        const QStringList parts = partsOf(id);
        const QString areaID = QStringLiteral("Area ") + parts.first();
        // "5.1.2/A" goes under "g_Area 5", then "s_5.1", as "u_5.1.2/A": the leaf keeps the suffix
        // that the grouping drops. An identifier without a dot, such as "5", gets a Sub-area named
        // "5".
        const QString subArea = parts.size() >= 2 ? parts.at(0) + u'.' + parts.at(1) : parts.first();
        const QString areaKey = QStringLiteral("g_") + areaID;
        const QString subAreaKey = QStringLiteral("s_") + subArea;
        const QString functionKey = QStringLiteral("u_") + id;
        // A repeated identifier is skipped, so that each key stands once in the tree.
        if (functions.contains(functionKey))
            continue;
        functions.insert(functionKey, true);
        if (!areas.contains(areaKey)) {
            const QString name = stepQueries::firstText(
                QStringLiteral("SELECT name FROM FunctionalArea WHERE functionalAreaID = ?"), {areaID},
                QStringLiteral("name"));
            m_offered.append(StepNode{areaKey, areaID + QStringLiteral(" (") + name + u')', false, true, {}});
            areas.insert(areaKey, m_offered.size() - 1);
        }
        // Taken only after the append above and afresh for each identifier, since a reference held
        // across an append to m_offered could dangle.
        StepNode& areaNode = m_offered[areas.value(areaKey)];
        if (!subAreas.contains(subAreaKey)) {
            areaNode.children.append(StepNode{subAreaKey, subArea, false, false, {}});
            subAreas.insert(subAreaKey, areaNode.children.size() - 1);
        }
        areaNode.children[subAreas.value(subAreaKey)].children.append(
            StepNode{functionKey, id, false, false, {}});
    }
}

void FunctionsStep::clickOffered(const QString& key) {
    // A key that is not in the tree leaves the current entry and the description as they were.
    if (!findOffered(key))
        return;
    // Only one side has a current entry, so a click in the tree gives up the one in the chosen
    // list.
    m_currentChosen = -1;
    m_currentOffered = key;
    describeOffered(key);
}

void FunctionsStep::tickOffered(const QString& key, bool ticked) {
    tickNodeAndBelow(key, ticked);
}

void FunctionsStep::describeOffered(const QString& key) {
    const StepNode* node = findOffered(key);
    if (!node)
        return;
    // The prefix written by buildTree tells the level. An Area is looked up by its key without
    // "g_", as its text also carries the name in brackets; the text of a Sub-area or Function is
    // the bare identifier.
    const QChar level = key.at(0).toLower();
    if (level == u'g')
        m_description = nameAndDescription(QStringLiteral("FunctionalArea"),
                                           QStringLiteral("functionalAreaID"), key.mid(2));
    else if (level == u's')
        m_description =
            nameAndDescription(QStringLiteral("FunctionalSubArea"), QStringLiteral("subAreaID"), node->text);
    else
        m_description =
            nameAndDescription(QStringLiteral("Function"), QStringLiteral("functionID"), node->text);
    // No Function bears an Area's or Sub-area's identifier, so for them the box is emptied.
    m_secondBoxLines = userNeedsOfFunction(node->text);
}

void FunctionsStep::describeChosen(int row) {
    describeFunction(m_chosen.at(row).text);
}

void FunctionsStep::describeFunction(const QString& functionID) {
    m_description = nameAndDescription(QStringLiteral("Function"), QStringLiteral("functionID"), functionID);
    m_secondBoxLines = userNeedsOfFunction(functionID);
}

void FunctionsStep::add() {
    addTickedLeaves(tools::DottedVariant::Functions);
}

void FunctionsStep::remove() {
    // A removed Function goes back into the tree whichever query built it.
    removeTickedIntoTree(tools::DottedVariant::Functions, [this](const QStringList& ids) { buildTree(ids); });
}

void FunctionsStep::AddToSelectedFunctionList(const QString& functionID) {
    // The two lists are tested separately, so a Function already chosen by ticking is still
    // recorded in collSelectedFunction, without a second chosen entry.
    if (!chosenTexts().contains(functionID, Qt::CaseSensitive))
        m_chosen.append(StepNode{functionID, functionID, false, false, {}});
    if (!collSelectedFunction.contains(functionID, Qt::CaseSensitive))
        collSelectedFunction.append(functionID);
}

void FunctionsStep::RemoveFromSelectedFunctionList(const QString& functionID) {
    // The position among the texts is used as the row in m_chosen, so chosenTexts must keep the
    // order of the entries.
    const qsizetype row = chosenTexts().indexOf(functionID);
    if (row >= 0) {
        m_chosen.removeAt(row);
        // The current row must follow its entry: with row 4 current, removing row 2 makes it 3,
        // and removing row 4 itself leaves none current. A row above the removed one keeps its
        // number.
        if (m_currentChosen == row)
            m_currentChosen = -1;
        else if (m_currentChosen > row)
            --m_currentChosen;
    }
    const qsizetype member = collSelectedFunction.indexOf(functionID);
    if (member >= 0)
        collSelectedFunction.removeAt(member);
}

void FunctionsStep::writeSelection(db::Database& database, const QString& architectureSubsetID) {
    // What qryDeletingF followed by one insert per chosen entry would leave, written as the
    // difference from what is stored: an unchanged selection writes nothing.
    QVariantList chosen;
    chosen.reserve(m_chosen.size());
    for (const StepNode& entry : std::as_const(m_chosen))
        chosen.append(tools::trimBlanks(entry.text));
    // An empty chosen list is passed on like any other, so removing every Function is written too.
    writeDifference(database,
                    {QStringLiteral("RelationArchitectureFunction"),
                     QStringLiteral("functionID"),
                     QStringLiteral("INSERT INTO RelationArchitectureFunction (architectureSubsetID, "
                                    "functionID) VALUES (?, ?)"),
                     {},
                     {}},
                    architectureSubsetID, chosen);
}

} // namespace functional
