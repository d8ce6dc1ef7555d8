#pragma once

#include <QHash>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

// The missing-elements overview (frmFassOverviewMissingElm) without its window: the three trees of
// the elements that the current Functional Viewpoint's chosen Data Flows need but that it has not
// chosen, what a click on a node describes, the way back to a step and the save that marks the
// Viewpoint complete, and the places of the window's controls.
namespace missingElements {

inline const QString windowName = QStringLiteral("frmFassOverviewMissingElm");
inline const QString windowTitle =
    QStringLiteral("Sub-set Functional Viewpoint: Overview of missing elements");
inline const QString saveAndCloseCaption = QStringLiteral("&Save and close");

enum class Tree { Functions, Datastores, TerminatorsActors };
inline constexpr Tree trees[] = {Tree::Functions, Tree::Datastores, Tree::TerminatorsActors};

// tvMissFunct, tvMissDStore, tvMissTermsActors.
QString treeControlName(Tree tree);
// The stored query that fills the tree and its one parameter (set to the Viewpoint's identifier).
QString queryName(Tree tree);
QString parameterName(Tree tree);
// The part of a child node's key between the Data Flow's identifier and the element's: "_f_", "_ds_"
// or "_e_". A key without it is a root's.
QString childMarker(Tree tree);

// A node of a tree: a root is a chosen Data Flow (always shown expanded), a child one of its ends
// that the Viewpoint lacks.
struct Node {
    QString key;
    QString text;
    QList<Node> children;
};
bool operator==(const Node& a, const Node& b);

// One row of a tree's query: the Data Flow's identifier and name, and the missing end's identifier.
struct Row {
    QString dataflowId;
    QString dataflowName;
    QString elementId;
};

// The tree that the rows make, in their order: a root per Data Flow (a Data Flow met again gets no
// second root, its further ends go under the first), a child per missing end. A child whose key the
// tree holds already is left out. A Data Store's identifier is shown, and keyed, without its letter D.
QList<Node> buildTree(Tree tree, const QList<Row>& rows);
// Runs the tree's stored query on the open database for the Viewpoint and builds the tree.
// A failure of the database throws db::Error.
QList<Node> readTree(Tree tree, const QString& architectureSubsetID);

// What a click on the node shows: for a root the Data Flow's description (by its name, the node's
// text); for a child the element's name, " - " and its description; for an Actor its name alone.
// The empty text when the database has no such element.
QString nodeDescription(Tree tree, const QString& key, const QString& text);

// The three option buttons (Option1, indexes 0 to 2) and the steps that they lead back to.
QStringList optionCaptions();
QString backCaption(int option);
QString stepForOption(int option);

// The status kept when the window opened decides whether the buttons write one: only a Viewpoint
// that has not been found complete (status 7 or less) is changed.
bool statusMayChange(int statusAtOpening);
// Back: status 8 (back to selection) when it may change. Opening the step is the window's.
void writeBackStatus(int statusAtOpening);
// Save and close: status 9 (complete) when it may change; then no current Functional or Physical
// Viewpoint.
void saveAndClose(int statusAtOpening);

// The window's client area and the places of its controls, in twips, by objectName (the option
// buttons as Option1_0, Option1_1 and Option1_2).
using ControlRects = QHash<QString, QRect>;
inline constexpr int designWidth = 11940;
inline constexpr int designHeight = 6255;
ControlRects designRects();
QString optionControlName(int option);

} // namespace missingElements
