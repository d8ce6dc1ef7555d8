#pragma once

#include <QList>
#include <QString>

// The tree of the Modules steps, without a widget: the Functions and Data Stores allocated to the
// Sub-systems of a Physical Viewpoint, under their Sub-systems' names. The rows of a stored query
// (columns Name and elementID) are ordered by the text of the Sub-system's name, "." and the
// element's filled identifier (every "."-part filled with "0" to three characters, a Data Store's
// "D" counted in its first part, a copy's "/" tail after the fill), in character-code order. The
// name and the identifier travel beside that text, so that a name holding "." or leading zeros comes
// back exactly as stored.
//
// A tree key is unique: the Sub-systems that share a name share one root, and an element allocated
// to two Sub-systems shows only under the first of them in that order.
namespace elementTree {

// The root of a Sub-system name; its key is "g_" + the name.
inline QString rootKey(const QString& name) {
    return QStringLiteral("g_") + name;
}
// The node of an element; its key is "s_" + the element's identifier as shown.
inline QString elementKey(const QString& shownId) {
    return QStringLiteral("s_") + shownId;
}

struct Element {
    QString elementId; // as stored
    QString shownId;   // the fill taken off every part, the "/" tail kept

    bool operator==(const Element&) const = default;
};

struct Root {
    QString name;
    QList<Element> elements;

    bool operator==(const Root&) const = default;
};

// One allocation as the query gives it.
struct Allocation {
    QString subSystemName;
    QString elementId;
};

// The roots and their elements in the tree's order, by the rules above.
QList<Root> build(const QList<Allocation>& allocations);

// The stored query (qryEleUnderSub, qryEleUnderSubWithModule) run with "Physical System ID", then
// build. A missing query throws db::Error.
QList<Root> read(const QString& queryName, qint64 physicalSystemId);

// The description box's text for an element: "id: name - description" from the Data Store of that
// identifier when it begins with "D", from the Function otherwise; the empty text when there is none.
QString description(const QString& elementId);

} // namespace elementTree
