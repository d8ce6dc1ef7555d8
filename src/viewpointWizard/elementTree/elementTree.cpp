/*
 * Turns allocation rows into a two-level tree: subsystems as roots, their elements beneath. read
 * fetches the rows and build sorts, groups and strips them of repeats, so the query's order
 * matters only between equal keys.
 */
#include "viewpointWizard/elementTree/elementTree.h"

#include "data/Database.h"
#include "data/lookups.h"
#include "data/sharedVars.h"
#include "data/tools.h"

#include <QSet>

#include <algorithm>

namespace elementTree {

QList<Root> build(const QList<Allocation>& allocations) {
    struct Keyed {
        QString text;
        const Allocation* allocation;
        QString padded;
    };
    QList<Keyed> keyed;
    keyed.reserve(allocations.size());
    for (const Allocation& allocation : allocations) {
        QString padded = tools::paddedId(allocation.elementId, tools::DottedVariant::DatastoresWithLetter);
        // The list is evaluated from left to right, so the sort text is built before padded is
        // moved. The pointer refers into the caller's list, which must outlive keyed.
        keyed.append({allocation.subSystemName + u'.' + padded, &allocation, std::move(padded)});
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const Keyed& a, const Keyed& b) { return a.text < b.text; });

    QList<Root> roots;
    QHash<QString, qsizetype> rootOf;
    QSet<QString> elementKeys;
    for (const Keyed& k : std::as_const(keyed)) {
        const QString& name = k.allocation->subSystemName;
        auto root = rootOf.constFind(name);
        // Entries of one name need not be adjacent, since a name "A.1" can sort among those of
        // "A"; the map finds the root made earlier.
        if (root == rootOf.constEnd()) {
            root = rootOf.insert(name, roots.size());
            roots.append({name, {}});
        }
        const QString shown = tools::unpaddedId(k.padded, tools::DottedVariant::DatastoresWithLetter);
        // A key that the tree holds already is passed over without a word.
        if (elementKeys.contains(shown))
            continue;
        elementKeys.insert(shown);
        roots[*root].elements.append({k.allocation->elementId, shown});
    }
    return roots;
}

QList<Root> read(const QString& queryName, qint64 physicalSystemId) {
    QList<Allocation> allocations;
    db::Recordset rs = sharedVars::database().openQuery(
        queryName, db::NamedParams{{QStringLiteral("Physical System ID"), physicalSystemId}},
        db::RecordsetType::ForwardOnly);
    for (; !rs.eof(); rs.moveNext())
        allocations.append({rs.text(QStringLiteral("Name")), rs.text(QStringLiteral("elementID"))});
    rs.close();
    return build(allocations);
}

QString description(const QString& elementId) {
    // The test is case-sensitive: D9 passes true, 1.9.2 and d9 pass false.
    return lookups::elementDescription(elementId.startsWith(u'D'), elementId);
}

} // namespace elementTree
