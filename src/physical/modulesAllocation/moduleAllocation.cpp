/*
 * Works out which Module of its own Sub-system each element sits in, and which one it may be moved
 * to. The constructor remembers the Sub-system of each of the Viewpoint's Modules, and that map
 * narrows the base class's locations to those a row may use. A row carries its Sub-system in its
 * group; the list offered, the reading of typed text and the check before storing all compare
 * against that group. Only that last check asks the database again instead of relying on the map.
 */
#include "physical/modulesAllocation/moduleAllocation.h"

#include "data/Database.h"
#include "data/sharedVars.h"
#include "data/sqlText.h"
#include "data/tools.h"
#include "viewpointWizard/wizard/viewpointWrite.h"

#include <algorithm>

namespace moduleAllocation {

namespace {

using allocation::Cell;
using allocation::ElementRow;
using allocation::Location;
using allocation::Resolution;
using sharedVars::database;

// The outer parentheses let this stand as a table after FROM, both here and in the Target. The
// inner join leaves out a Module whose subsystemID matches no Sub-system.
const QString kModulesOfViewpoints = QStringLiteral(
    "(SELECT Module.moduleID AS moduleID, Module.name AS name, Module.subsystemID AS subsystemID,"
    " SubSystem.name AS subSystemName, SubSystem.physicalSystemID AS physicalSystemID"
    " FROM Module INNER JOIN SubSystem ON SubSystem.subsystemID = Module.subsystemID)");

} // namespace

// The values are matched to the Target's fields by position, so their order matters. The column
// names given here must be ones that kModulesOfViewpoints selects, as with physicalSystemID and
// subSystemName.
allocation::Target modules() {
    return {QStringLiteral("RelationModuleElement"),
            QStringLiteral("moduleID"),
            kModulesOfViewpoints,
            QStringLiteral("physicalSystemID"),
            QStringLiteral("subSystemName"),
            QStringLiteral("Sub-system"),
            &viewpointWrite::physical,
            QStringLiteral("module")};
}

bool ElementsCanBeAllocatedToModules(qint64 physicalSystemId, const QString& elementId,
                                     const QString& moduleId) {
    db::Recordset rs =
        database().openQuery(QStringLiteral("qry_AvailableModulesCanBeRelatedToElements"),
                             db::NamedParams{{QStringLiteral("Physical System ID"), physicalSystemId},
                                             {QStringLiteral("Element ID"), elementId},
                                             {QStringLiteral("Module ID"), moduleId}},
                             db::RecordsetType::ForwardOnly);
    // Only the presence of a first row counts, and it has to be read before the recordset is
    // closed.
    const bool available = !rs.eof();
    rs.close();
    return available;
}

QString getSubSystemIDByModuleID(const QString& moduleId) {
    return database()
        .scalar(QStringLiteral("SELECT subsystemID FROM Module WHERE moduleID = ?"), {moduleId})
        .toString();
}

// The map is filled once, for this Viewpoint only. A Module missing from it maps to the empty
// text, equals no row's group and so is offered to no row.
ModuleAllocationStep::ModuleAllocationStep(qint64 physicalSystemId)
    : AllocationStep(modules(), physicalSystemId, QString()) {
    db::Recordset rs =
        database().openRecordset(QStringLiteral("SELECT moduleID, subsystemID FROM ") + kModulesOfViewpoints +
                                     QStringLiteral(" WHERE physicalSystemID = ?"),
                                 db::RecordsetType::Snapshot, {physicalSystemId});
    for (; !rs.eof(); rs.moveNext())
        m_subSystemOf.insert(rs.text(QStringLiteral("moduleID")), rs.text(QStringLiteral("subsystemID")));
    rs.close();
}

QList<ElementRow> ModuleAllocationStep::allRows() const {
    QList<allocation::KeyedRow> keyed;
    // The outer query yields one row per allocation to a Sub-system, and the inner one looks only
    // at Modules of that same Sub-system. An element in two Sub-systems with Modules therefore
    // gives two rows, each with its own Module or none. LIMIT 1 keeps it at one row even if two
    // Modules of the Sub-system hold the element. The final ORDER BY decides the order of rows
    // whose sort keys turn out equal.
    db::Recordset rs = database().openRecordset(
        QStringLiteral("SELECT r.subsystemID AS subsystemID, r.elementID AS elementID,"
                       " (SELECT m.moduleID FROM Module m INNER JOIN RelationModuleElement rm ON rm.moduleID "
                       "= m.moduleID"
                       " WHERE m.subsystemID = r.subsystemID AND rm.elementID = r.elementID"
                       " ORDER BY m.name, m.moduleID LIMIT 1) AS moduleID"
                       " FROM RelationSubsystemElement r WHERE r.subsystemID IN"
                       " (SELECT DISTINCT SubSystem.subsystemID FROM SubSystem INNER JOIN Module"
                       " ON Module.subsystemID = SubSystem.subsystemID WHERE SubSystem.physicalSystemID = ?)"
                       " ORDER BY r.elementID, r.subsystemID"),
        db::RecordsetType::Snapshot, {viewpointId()});
    for (; !rs.eof(); rs.moveNext()) {
        ElementRow row;
        row.elementId = rs.text(QStringLiteral("elementID"));
        row.group = rs.text(QStringLiteral("subsystemID"));
        row.cell = cellOf(rs.text(QStringLiteral("moduleID")));
        // The padded form goes into the sort key, while the user sees the form without padding.
        // Both calls need the same variant, so that the second undoes what the first did.
        const QString padded = tools::paddedId(row.elementId, tools::DottedVariant::DatastoresWithLetter);
        row.shownId = tools::unpaddedId(padded, tools::DottedVariant::DatastoresWithLetter);
        keyed.append({padded + u'.' + row.cell.label, row});
    }
    rs.close();
    // Rows of one text (an element unallocated in two Sub-systems) stay in the order of their
    // Sub-systems' identifiers.
    return allocation::inKeyOrder(std::move(keyed));
}

QList<Location> ModuleAllocationStep::locationsFor(const ElementRow& row) const {
    QList<Location> own;
    for (const Location& location : locations()) {
        if (m_subSystemOf.value(location.id) == row.group)
            own.append(location);
    }
    return own;
}

// The tests run from strict to loose. If a label matches exactly, it wins even when other names
// are equal to it by the database's comparison. With no exact label, two Modules whose names share
// the typed text's key give Ambiguous, one gives that Module and none gives Unknown.
Resolution ModuleAllocationStep::resolveFor(const ElementRow& row, const QString& typed) const {
    const QList<Location> own = locationsFor(row);
    for (const Location& location : own) {
        if (location.label == typed)
            return {Resolution::Kind::Location, {location.id, location.label}};
    }
    if (typed == allocation::notAllocated)
        return {Resolution::Kind::NotAllocated, {}};
    const QString key = sqlText::nocaseKey(typed);
    // The pointers refer to elements of own, which must stay alive and unchanged until the result
    // is built.
    QList<const Location*> named;
    for (const Location& location : own) {
        if (sqlText::nocaseKey(location.name) == key)
            named.append(&location);
    }
    if (named.size() == 1)
        return {Resolution::Kind::Location, {named.first()->id, named.first()->label}};
    if (named.size() > 1)
        return {Resolution::Kind::Ambiguous, {}};
    return {Resolution::Kind::Unknown, {}};
}

// An empty identifier takes the element out of its Module, which needs no check. Otherwise the
// Module's Sub-system is read afresh: a Module deleted meanwhile gives the empty text, fails the
// comparison and is refused without running the availability query.
bool ModuleAllocationStep::canStore(const ElementRow& row, const QString& newModuleId) const {
    if (newModuleId.isEmpty())
        return true;
    return getSubSystemIDByModuleID(newModuleId) == row.group &&
           ElementsCanBeAllocatedToModules(viewpointId(), row.elementId, newModuleId);
}

} // namespace moduleAllocation
