/*
 * Turns the rows of three stored queries into two-level trees, finds the description of a node
 * from its key, and holds the status changes and the layout of the window. readTree collects the
 * rows and buildTree groups them by Data Flow, giving each node a text key. nodeDescription takes
 * that key apart again, so the two must agree on the markers and on the letter cut from Data Store
 * identifiers. What differs between the trees is kept in one table of traits, and the option
 * number 0 to 2 links captions, control names and steps.
 */
#include "functional/check/missingElements.h"

#include "data/Database.h"
#include "data/lookups.h"
#include "data/sharedVars.h"
#include "functional/check/consistencyCheck.h"
#include "functional/steps/stepQueries.h"

#include <QSet>

namespace missingElements {

namespace {

// What sets one tree apart: its control, its stored query with the name of the query's parameter,
// the result column with the element's identifier, and the marker that joins flow and element in a
// child's key.
struct TreeTraits {
    const char* control;
    const char* query;
    const char* parameter;
    const char* elementColumn;
    const char* marker;
};

// The entries are static, so the returned reference stays valid for good. The entry for
// Terminators and Actors is returned after the switch, which gives every path a result.
const TreeTraits& traits(Tree tree) {
    static const TreeTraits functions{"tvMissFunct", "qryMissingFunctUnderDF", "archSubsetId", "functionID",
                                      "_f_"};
    static const TreeTraits datastores{"tvMissDStore", "qryMissingDStoresUnderDF", "archSubsetId",
                                       "datastoreID", "_ds_"};
    static const TreeTraits outside{"tvMissTermsActors", "qryMissTermsActsUnderDF", "Architecture Subset ID",
                                    "entityID", "_e_"};
    switch (tree) {
    case Tree::Functions:
        return functions;
    case Tree::Datastores:
        return datastores;
    case Tree::TerminatorsActors:
        break;
    }
    return outside;
}

QString latin(const char* text) {
    return QString::fromLatin1(text);
}

const QStringList& captions() {
    static const QStringList list = {QStringLiteral("Functions"), QStringLiteral("Data Stores"),
                                     QStringLiteral("Terminators/Actors")};
    return list;
}

} // namespace

// Compares whole subtrees: comparing the child lists comes back to this operator for each pair of
// nodes, and their order counts.
bool operator==(const Node& a, const Node& b) {
    return a.key == b.key && a.text == b.text && a.children == b.children;
}

QString treeControlName(Tree tree) {
    return latin(traits(tree).control);
}

QString queryName(Tree tree) {
    return latin(traits(tree).query);
}

QString parameterName(Tree tree) {
    return latin(traits(tree).parameter);
}

QString childMarker(Tree tree) {
    return latin(traits(tree).marker);
}

// Roots and children keep the order in which the rows first name them; rows of one flow need not
// be adjacent. rootIndex holds positions, not pointers, because appending to roots may move its
// nodes.
QList<Node> buildTree(Tree tree, const QList<Row>& rows) {
    QList<Node> roots;
    QHash<QString, qsizetype> rootIndex;
    QSet<QString> keys;
    const QString marker = childMarker(tree);
    for (const Row& row : rows) {
        const QString rootKey = QStringLiteral("df_") + row.dataflowId;
        auto found = rootIndex.constFind(rootKey);
        if (found == rootIndex.constEnd()) {
            keys.insert(rootKey);
            roots.append(Node{rootKey, row.dataflowName, {}});
            found = rootIndex.insert(rootKey, roots.size() - 1);
        }
        // A Data Store is shown without its first character: flow 12 with element D34 gives the
        // text 34 and the key 12_ds_34. nodeDescription puts the D back.
        const QString shown = tree == Tree::Datastores ? row.elementId.mid(1) : row.elementId;
        const QString childKey = row.dataflowId + marker + shown;
        // A repeated pair of flow and element is dropped. The same element under another flow has
        // another key and stays.
        if (keys.contains(childKey))
            continue;
        keys.insert(childKey);
        roots[*found].children.append(Node{childKey, shown, {}});
    }
    return roots;
}

// The rows are copied out of the forward-only recordset first, so buildTree works without a
// database.
QList<Node> readTree(Tree tree, const QString& architectureSubsetID) {
    const TreeTraits& t = traits(tree);
    db::Recordset rs =
        sharedVars::database().openQuery(latin(t.query), db::NamedParams{{latin(t.parameter), architectureSubsetID}},
                             db::RecordsetType::ForwardOnly);
    QList<Row> rows;
    for (; !rs.eof(); rs.moveNext()) {
        rows.append({rs.text(QStringLiteral("dataflowid")), rs.text(QStringLiteral("dfName")),
                     rs.text(latin(t.elementColumn))});
    }
    return buildTree(tree, rows);
}

// A key without the tree's marker is a root's, and its Data Flow is looked up by the shown name.
// Otherwise the element's identifier is what follows the marker: in 12_ds_34 the marker starts at
// 2 and is 4 long, so the identifier starts at 6 and is 34.
QString nodeDescription(Tree tree, const QString& key, const QString& text) {
    const QString marker = childMarker(tree);
    const qsizetype at = key.indexOf(marker);
    if (at < 0) {
        return lookups::descriptionBySQL(
            QStringLiteral("SELECT description AS descr FROM Dataflow WHERE name = ?"), {text});
    }
    const QString id = key.mid(at + marker.size());
    switch (tree) {
    case Tree::Functions:
        return functional::stepQueries::nameAndDescription(QStringLiteral("Function"), QStringLiteral("functionID"), id);
    case Tree::Datastores:
        return functional::stepQueries::nameAndDescription(QStringLiteral("Datastore"), QStringLiteral("datastoreID"), u'D' + id);
    case Tree::TerminatorsActors:
        break;
    }
    // The third tree mixes two kinds of element, told apart by the identifier alone: 3.1 is an
    // Actor's, 7 a Terminator's. For an Actor the text shown is its name.
    if (!consistencyCheck::isActorIdentifier(id))
        return functional::stepQueries::nameAndDescription(QStringLiteral("Terminator"), QStringLiteral("terminatorID"), id);
    return lookups::descriptionBySQL(QStringLiteral("SELECT name AS descr FROM Actor WHERE actorID = ?"),
                                     {id});
}

QStringList optionCaptions() {
    return captions();
}

// An option outside the list adds nothing to the fixed text, since value() returns an empty string
// there.
QString backCaption(int option) {
    return QStringLiteral("&Back to selection of ") + captions().value(option);
}

// The cases follow the order of captions(), so the step that opens is the one the back button
// names: option 1 reads Data Stores and opens frmFassSelDataStores.
QString stepForOption(int option) {
    switch (option) {
    case 0:
        return QStringLiteral("frmFassSelectionFunctions");
    case 1:
        return QStringLiteral("frmFassSelDataStores");
    case 2:
        return QStringLiteral("frmFassSelTerminsActors");
    default:
        return QString();
    }
}

// The bound is inclusive. The status at opening decides, not the present one, so both buttons
// follow the same rule for as long as the window is open.
bool statusMayChange(int statusAtOpening) {
    return statusAtOpening <= sharedVars::fassTerminatorsActorsDone;
}

void writeBackStatus(int statusAtOpening) {
    if (statusMayChange(statusAtOpening))
        sharedVars::setCurrentFassStatus(sharedVars::fassBackToSelection);
}

// The status is written while the Viewpoint is still current; once clearCurrentFass has run there
// is none to write it to. The display is refreshed last, so that it reflects the cleared state. A
// Viewpoint beyond the bound keeps its status but is cleared all the same.
void saveAndClose(int statusAtOpening) {
    if (statusMayChange(statusAtOpening))
        sharedVars::setCurrentFassStatus(sharedVars::fassComplete);
    sharedVars::clearCurrentFass();
    sharedVars::clearCurrentPass();
    sharedVars::showCurrentFass();
}

// The keys are the object names that the window gives its controls, so a renamed control needs its
// key changed here too.
ControlRects designRects() {
    ControlRects rects;
    // The captions take two lines at the window's font, so the labels are given the height of two.
    rects.insert(QStringLiteral("Label2"), QRect(117, 65, 2275, 390));
    rects.insert(QStringLiteral("tvMissFunct"), QRect(120, 465, 3900, 3660));
    rects.insert(QStringLiteral("Label1"), QRect(4245, 60, 2280, 390));
    rects.insert(QStringLiteral("tvMissDStore"), QRect(4245, 480, 3780, 3660));
    rects.insert(QStringLiteral("Label3"), QRect(8115, 45, 2625, 390));
    rects.insert(QStringLiteral("tvMissTermsActors"), QRect(8130, 465, 3645, 3660));
    rects.insert(QStringLiteral("Label4"), QRect(165, 4200, 1575, 240));
    rects.insert(QStringLiteral("txtDescr"), QRect(117, 4470, 11775, 960));
    rects.insert(QStringLiteral("btnBack"), QRect(234, 5715, 4965, 372));
    const int optionTops[] = {5520, 5760, 6000};
    // Wider than designed, so that "Terminators/Actors" is not cut beside its indicator.
    for (int option = 0; option < 3; ++option)
        rects.insert(optionControlName(option), QRect(5910, optionTops[option], 2100, 247));
    // The lines join the back button to the options; the horizontal one starts under the button.
    rects.insert(QStringLiteral("Line1"), QRect(5835, 5595, 15, 6180 - 5595));
    // The back button ends at 234 + 4965 = 5199, so this line, starting at 4995, has its first 204
    // units beneath it.
    rects.insert(QStringLiteral("Line2"), QRect(4995, 5895, 5814 - 4995, 15));
    rects.insert(QStringLiteral("btnSaveAndExit"), QRect(9840, 5760, 2002, 372));
    return rects;
}

// Used for both the object name and the key in designRects, so the two cannot drift apart:
// Option1_0 to Option1_2.
QString optionControlName(int option) {
    return QStringLiteral("Option1_") + QString::number(option);
}

} // namespace missingElements
