/*
 * Reads, resolves and stores which location a Function or Data Store of a base viewpoint is
 * allocated to, taking table and column names from a Target so that one set of SQL serves several
 * kinds of location. The constructor reads the viewpoint's name and its locations; that list then
 * supplies the labels for rows and resolve until readLocations runs again. Whether elements are
 * allocated, or a row still exists, is asked of the database instead, since another instance may
 * have changed it. Pastes, cuts and dialog choices end in store, which checks the viewpoint and
 * the location inside its transaction before it changes one pair.
 */
#include "viewpointWizard/allocation/allocationStep.h"

#include "data/Database.h"
#include "data/lookups.h"
#include "data/sharedVars.h"
#include "data/tools.h"

#include <QHash>

#include <algorithm>

namespace allocation {

namespace {

using sharedVars::database;

// The table and identifier column that hold one kind of element for a base viewpoint, with the
// padding variant that sorts and displays those identifiers.
struct ElementSource {
    QString table;
    QString field;
    tools::DottedVariant order;
};

ElementSource sourceOf(ElementKind kind) {
    if (kind == ElementKind::Function)
        return {QStringLiteral("RelationArchitectureFunction"), QStringLiteral("functionID"),
                tools::DottedVariant::Functions};
    return {QStringLiteral("RelationArchitectureDatastore"), QStringLiteral("datastoreID"),
            tools::DottedVariant::DatastoresWithLetter};
}

} // namespace

// The values fill Target by position, so their order must follow the order of its fields.
// "location" stands twice: first as the column read for the detail, then as the word shown when
// that column is empty.
Target subSystems() {
    return {QStringLiteral("RelationSubsystemElement"),
            QStringLiteral("subsystemID"),
            QStringLiteral("SubSystem"),
            QStringLiteral("physicalSystemID"),
            QStringLiteral("location"),
            QStringLiteral("location"),
            &viewpointWrite::physical,
            QStringLiteral("subsystem")};
}

// viewpoint() is called here while m_viewpointName is still empty; that does no harm because the
// query uses just the table and key of its row. The name has to be read now, as it can no longer
// be looked up once the row has been deleted.
AllocationStep::AllocationStep(Target target, qint64 viewpointId, QString baseViewpointId)
    : m_target(std::move(target)), m_viewpointId(viewpointId), m_baseViewpointId(std::move(baseViewpointId)) {
    // Its name, for the message of a write that finds it gone.
    const viewpointRow::Table& row = viewpoint().row();
    m_viewpointName = database()
                          .scalar(QStringLiteral("SELECT name FROM ") + row.table +
                                      QStringLiteral(" WHERE ") + row.key + QStringLiteral(" = ?"),
                                  {m_viewpointId})
                          .toString();
    readLocations();
}

viewpointWrite::Viewpoint AllocationStep::viewpoint() const {
    return m_target.viewpointOf(m_viewpointId, m_viewpointName);
}

void AllocationStep::readLocations() {
    m_locations.clear();
    m_locationIndex.clear();
    db::Recordset rs = database().openRecordset(
        QStringLiteral("SELECT ") + m_target.locationKey + QStringLiteral(" AS locationID, name, ") +
            m_target.detailField + QStringLiteral(" AS detail FROM ") + m_target.locationTable +
            QStringLiteral(" WHERE ") + m_target.viewpointKey + QStringLiteral(" = ? ORDER BY name, ") +
            m_target.locationKey,
        db::RecordsetType::Snapshot, {m_viewpointId});
    // Counts how many locations bear a name. Labels have to wait for a second pass, because the
    // first of two equal names cannot be known as a duplicate until the other has been read.
    QHash<QString, int> named;
    for (; !rs.eof(); rs.moveNext()) {
        Location location{rs.text(QStringLiteral("locationID")), rs.text(QStringLiteral("name")),
                          rs.text(QStringLiteral("detail")), QString()};
        ++named[location.name];
        m_locations.append(location);
    }
    rs.close();
    for (qsizetype i = 0; i < m_locations.size(); ++i) {
        // QHash::insert would replace an earlier entry, so the test is what keeps the first index
        // for a repeated identifier.
        if (!m_locationIndex.contains(m_locations.at(i).id))
            m_locationIndex.insert(m_locations.at(i).id, i);
    }
    for (Location& location : m_locations) {
        location.label = location.name;
        // A name that two locations share, or that reads as no allocation, is shown with its detail.
        if (named.value(location.name) > 1 || location.name == notAllocated) {
            // With subSystems, two locations named "Lab" whose details are "North" and blank
            // become "Lab (North)" and "Lab (no location)". Two that share both name and detail
            // still get equal labels, which resolve reports as ambiguous.
            const QString detail = location.detail.trimmed();
            location.label += detail.isEmpty() ? QStringLiteral(" (no ") + m_target.detailCaption + u')'
                                               : QStringLiteral(" (") + detail + u')';
        }
        m_shownLabels.insert(location.id, location.label);
    }
}

// Asks the database rather than m_locations, which may be older. No matching row gives an invalid
// value, and that counts as no location.
bool AllocationStep::hasLocations() const {
    return database()
        .scalar(QStringLiteral("SELECT 1 FROM ") + m_target.locationTable + QStringLiteral(" WHERE ") +
                    m_target.viewpointKey + QStringLiteral(" = ?"),
                {m_viewpointId})
        .isValid();
}

// Builds one EXISTS per element kind that looks for an element without a pair, and joins them with
// OR. The inner join to the location table makes a pair count just when its location belongs to
// this viewpoint; an allocation under another viewpoint does not help.
bool AllocationStep::allElementsAllocated() const {
    QString unallocated;
    for (const ElementKind kind : {ElementKind::Function, ElementKind::Datastore}) {
        const ElementSource source = sourceOf(kind);
        if (!unallocated.isEmpty())
            unallocated += QStringLiteral(" OR ");
        unallocated += QStringLiteral("EXISTS (SELECT 1 FROM ") + source.table +
                       QStringLiteral(" e WHERE e.architectureSubsetID = ? AND NOT EXISTS (SELECT 1 FROM ") +
                       m_target.relationTable + QStringLiteral(" r INNER JOIN ") + m_target.locationTable +
                       QStringLiteral(" l ON r.") + m_target.locationKey + QStringLiteral(" = l.") +
                       m_target.locationKey + QStringLiteral(" WHERE r.elementID = e.") + source.field +
                       QStringLiteral(" AND l.") + m_target.viewpointKey + QStringLiteral(" = ?))");
    }
    // The parameters repeat as base viewpoint, then viewpoint, once for each kind, matching the
    // order of the loop. The result is 0 when neither EXISTS finds an element, so a base viewpoint
    // without elements counts as fully allocated.
    return database()
               .scalar(QStringLiteral("SELECT ") + unallocated,
                       {m_baseViewpointId, m_viewpointId, m_baseViewpointId, m_viewpointId})
               .toInt() == 0;
}

// Goes by the list read last, so an identifier missing from it gives the unallocated cell even if
// the database has the row; resolve allows for this.
Cell AllocationStep::cellOf(const QString& locationId) const {
    if (locationId.isEmpty())
        return {};
    const auto found = m_locationIndex.constFind(locationId);
    if (found == m_locationIndex.cend())
        return {};
    const Location& location = m_locations.at(*found);
    return {location.id, location.label};
}

// The first half of the union gives elements without a pair an empty location, and the second
// gives one row per pair. An element allocated to two locations therefore yields two rows, and one
// without a location yields a single row.
QList<ElementRow> AllocationStep::rows(ElementKind kind) const {
    const ElementSource source = sourceOf(kind);
    // The Viewpoint's pairs are read once, by the location's index, and serve both halves of the union.
    const QString sql =
        QStringLiteral("WITH located AS MATERIALIZED (SELECT r.elementID AS elementID, l.") +
        m_target.locationKey + QStringLiteral(" AS locationID FROM ") + m_target.relationTable +
        QStringLiteral(" r INNER JOIN ") + m_target.locationTable + QStringLiteral(" l ON r.") +
        m_target.locationKey + QStringLiteral(" = l.") + m_target.locationKey + QStringLiteral(" WHERE l.") +
        m_target.viewpointKey + QStringLiteral(" = ?) SELECT e.") + source.field +
        QStringLiteral(" AS elementID, '' AS locationID FROM ") + source.table +
        QStringLiteral(" e WHERE e.architectureSubsetID = ? AND e.") + source.field +
        QStringLiteral(
            " NOT IN (SELECT elementID FROM located) UNION SELECT elementID, locationID FROM located "
            "WHERE elementID IN (SELECT ") +
        source.field + QStringLiteral(" FROM ") + source.table +
        QStringLiteral(" WHERE architectureSubsetID = ?)");

    QList<KeyedRow> keyed;
    // The viewpoint comes first because its placeholder stands in the WITH clause, ahead of the
    // two for the base viewpoint.
    db::Recordset rs = database().openRecordset(sql, db::RecordsetType::Snapshot,
                                                {m_viewpointId, m_baseViewpointId, m_baseViewpointId});
    for (; !rs.eof(); rs.moveNext()) {
        ElementRow row;
        row.elementId = rs.text(QStringLiteral("elementID"));
        row.cell = cellOf(rs.text(QStringLiteral("locationID")));
        // Sorting uses the padded form, since plain text would put "10" before "2"; padded to
        // "010" and "002" they fall in number order. The TAB sorts before a dot or a digit, so the
        // rows of "001" come before those of "001.002".
        const QString padded = tools::paddedId(row.elementId, source.order);
        row.shownId = tools::unpaddedId(padded, source.order);
        keyed.append({padded + u'\t' + row.cell.label, row});
    }
    rs.close();
    return inKeyOrder(std::move(keyed));
}

// The order of the tests matters. Labels come first, then the literal, then names in the database.
// With "Lab (North)" and "Lab (South)" listed, typing "Lab" matches no label, finds two names and
// is ambiguous. A location named "not allocated" is listed with its detail, so the bare literal
// still means no allocation.
Resolution AllocationStep::resolve(const QString& typed) const {
    QList<const Location*> labelled;
    for (const Location& location : m_locations) {
        if (location.label == typed)
            labelled.append(&location);
    }
    if (labelled.size() == 1)
        return {Resolution::Kind::Location, {labelled.first()->id, labelled.first()->label}};
    if (labelled.size() > 1)
        return {Resolution::Kind::Ambiguous, {}};
    if (typed == notAllocated)
        return {Resolution::Kind::NotAllocated, {}};

    QStringList named;
    // The comparison is left to the database, and it also finds a location added since the list
    // was read.
    db::Recordset rs = database().openRecordset(
        QStringLiteral("SELECT ") + m_target.locationKey + QStringLiteral(" AS locationID FROM ") +
            m_target.locationTable + QStringLiteral(" WHERE ") + m_target.viewpointKey +
            QStringLiteral(" = ? AND name = ?"),
        db::RecordsetType::Snapshot, {m_viewpointId, typed});
    for (; !rs.eof(); rs.moveNext())
        named.append(rs.text(QStringLiteral("locationID")));
    rs.close();
    if (named.isEmpty())
        return {Resolution::Kind::Unknown, {}};
    if (named.size() > 1)
        return {Resolution::Kind::Ambiguous, {}};
    const Cell cell = cellOf(named.first());
    // A location added since the list was read is still a location of the Viewpoint.
    return {Resolution::Kind::Location, cell.allocated() ? cell : Cell{named.first(), typed}};
}

// Reads the state of the old and the new pair first, then picks a single INSERT, DELETE or UPDATE.
// For an element in A and B, moving A to C updates the A pair, while moving A to B deletes it
// because the B pair is already there.
void AllocationStep::store(const QString& elementId, const QString& newLocationId,
                           const QString& oldLocationId) const {
    // Equal identifiers, two empty ones included, return before a transaction is opened and
    // without checking that the viewpoint still exists.
    if (newLocationId == oldLocationId)
        return;
    db::Database& db = database();
    db::Transaction transaction(db);
    // The Viewpoint and the new location may have been deleted by another instance since the grid was
    // filled; the old and the new pair may be there or not.
    const viewpointWrite::Viewpoint owner = viewpoint();
    viewpointWrite::require(owner, viewpointGoneMessage.arg(owner.kind(), owner.name));
    const QString pairThere = QStringLiteral("EXISTS (SELECT 1 FROM ") + m_target.relationTable +
                              QStringLiteral(" WHERE elementID = ? AND ") + m_target.locationKey +
                              QStringLiteral(" = ?)");
    // One query answers three questions. Its six parameters go in pairs: new location and
    // viewpoint, element and old location, element and new location.
    db::Recordset found =
        db.openRecordset(QStringLiteral("SELECT EXISTS (SELECT 1 FROM ") + m_target.locationTable +
                             QStringLiteral(" WHERE ") + m_target.locationKey + QStringLiteral(" = ? AND ") +
                             m_target.viewpointKey + QStringLiteral(" = ?) AS location, ") + pairThere +
                             QStringLiteral(" AS oldPair, ") + pairThere + QStringLiteral(" AS newPair"),
                         db::RecordsetType::ForwardOnly,
                         {newLocationId, m_viewpointId, elementId, oldLocationId, elementId, newLocationId});
    const bool locationThere = found.value(QStringLiteral("location")).toInt() != 0;
    // An empty identifier means no allocation, so it is not counted as a pair, whatever the query
    // returned for it.
    const bool hasOld = !oldLocationId.isEmpty() && found.value(QStringLiteral("oldPair")).toInt() != 0;
    const bool hasNew = !newLocationId.isEmpty() && found.value(QStringLiteral("newPair")).toInt() != 0;
    found.close();
    if (!newLocationId.isEmpty() && !locationThere) {
        // The message uses the label the user last saw and falls back to the identifier. The throw
        // leaves before commit, so nothing is written.
        throw rowGone(rowGone::What::Row,
                      locationGoneMessage.arg(m_target.locationNoun,
                                              m_shownLabels.value(newLocationId, newLocationId)));
    }
    const QString pair =
        QStringLiteral(" WHERE elementID = ? AND ") + m_target.locationKey + QStringLiteral(" = ?");
    // Without an old pair, either because this is a first allocation or because the pair has gone
    // meanwhile, there is nothing to move. The new pair is inserted unless it exists or no
    // location was chosen.
    if (!hasOld) {
        if (!newLocationId.isEmpty() && !hasNew)
            db.execute(QStringLiteral("INSERT INTO ") + m_target.relationTable +
                           QStringLiteral(" (elementID, ") + m_target.locationKey +
                           QStringLiteral(") VALUES (?, ?)"),
                       {elementId, newLocationId});
    } else if (newLocationId.isEmpty() || hasNew) {
        // An update here would leave the element with the same pair twice when the new one exists,
        // so the old pair is deleted instead.
        db.execute(QStringLiteral("DELETE FROM ") + m_target.relationTable + pair,
                   {elementId, oldLocationId});
    } else {
        db.execute(QStringLiteral("UPDATE ") + m_target.relationTable + QStringLiteral(" SET ") +
                       m_target.locationKey + QStringLiteral(" = ?") + pair,
                   {newLocationId, elementId, oldLocationId});
    }
    transaction.commit();
}

QString AllocationStep::description(ElementKind kind, const QString& elementId) {
    return lookups::elementDescription(kind == ElementKind::Datastore, elementId);
}

// The two lists are joined, not merged: the sort order holds within each kind, and Data Stores
// follow the last Function.
QList<ElementRow> AllocationStep::allRows() const {
    QList<ElementRow> all = rows(ElementKind::Function);
    all.append(rows(ElementKind::Datastore));
    return all;
}

QList<Location> AllocationStep::locationsFor(const ElementRow&) const {
    return m_locations;
}

Resolution AllocationStep::resolveFor(const ElementRow&, const QString& typed) const {
    return resolve(typed);
}

// The base step accepts any element with any location. An override is consulted by applyKey and by
// the window before they call store, which does not ask it itself.
bool AllocationStep::canStore(const ElementRow&, const QString&) const {
    return true;
}

// An empty list gives true, so a grid without rows counts as complete.
bool allAllocated(const QList<Cell>& cells) {
    return std::all_of(cells.cbegin(), cells.cend(), [](const Cell& cell) { return cell.allocated(); });
}

// Enter and Delete are tested before the modifiers, so Shift+Delete is still Delete.
Key keyFor(int qtKey, Qt::KeyboardModifiers modifiers) {
    if (qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter)
        return Key::Modify;
    if (qtKey == Qt::Key_Delete)
        return Key::Delete;
    // Masking drops flags such as the keypad's, which would otherwise make the exact comparison
    // with Ctrl fail. Ctrl+Shift+C keeps two bits and gives None.
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (held != Qt::ControlModifier)
        return Key::None;
    switch (qtKey) {
    case Qt::Key_C:
        return Key::Copy;
    case Qt::Key_X:
        return Key::Cut;
    case Qt::Key_V:
        return Key::Paste;
    default:
        return Key::None;
    }
}

// Builds a row with an empty group and shown identifier, so a step whose canStore looks at the
// group needs the overload that takes the whole row.
KeyOutcome applyKey(const AllocationStep& step, Key key, const QString& elementId, const Cell& cell,
                    CopyBuffer& buffer) {
    ElementRow row;
    row.elementId = elementId;
    row.cell = cell;
    return applyKey(step, key, row, buffer);
}

KeyOutcome applyKey(const AllocationStep& step, Key key, const ElementRow& row, CopyBuffer& buffer) {
    const QString& elementId = row.elementId;
    const Cell& cell = row.cell;
    switch (key) {
    case Key::None:
        return {};
    case Key::Modify:
        return {std::nullopt, true};
    case Key::Copy:
        buffer.cell = cell;
        return {};
    case Key::Paste: {
        if (!buffer.cell)
            return {};
        const Cell pasted = *buffer.cell;
        // A copied "not allocated" has an empty identifier; pasting it on an allocated row passes
        // this test with that empty value, and store then removes the pair.
        if (pasted.locationId != cell.locationId && !step.canStore(row, pasted.locationId))
            return {std::nullopt, false, true};
        step.store(elementId, pasted.locationId, cell.locationId);
        return {pasted, false};
    }
    case Key::Cut:
        if (!cell.allocated() && !step.cutsUnallocatedRows())
            return {};
        // On a row without a location both identifiers are empty, so store returns at once and
        // just the buffer changes. The buffer is filled after the call so that a failed write
        // leaves its former content.
        step.store(elementId, QString(), cell.locationId);
        buffer.cell = cell;
        return {Cell{}, false};
    case Key::Delete:
        step.store(elementId, QString(), cell.locationId);
        return {Cell{}, false};
    }
    return {};
}

// Comparing the keys alone is enough, because the stable sort keeps rows with equal keys in
// reading order.
QList<ElementRow> inKeyOrder(QList<KeyedRow> keyed) {
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const KeyedRow& a, const KeyedRow& b) { return a.key < b.key; });
    QList<ElementRow> rows;
    rows.reserve(keyed.size());
    for (const KeyedRow& k : std::as_const(keyed))
        rows.append(k.row);
    return rows;
}

} // namespace allocation
