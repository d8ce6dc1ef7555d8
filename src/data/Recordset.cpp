/*
 * Walks a fetched list of rows with one cursor and writes changes to the base table as SQL. m_pos
 * runs from -1 (BOF) to the row count (EOF), and the moves step over rows marked deleted, which
 * stay in m_rows. An edit starts with edit() or addNew(), goes on with setValue() and ends with
 * update(): values gather in m_buffer, m_changed notes which were set, and update() sends just
 * those. Moving, deleting or closing ends a pending edit without writing it.
 */
#include "data/Recordset.h"

#include "data/Database.h"
#include "data/sqlText.h"

#include <algorithm>

namespace db {

void Recordset::close() {
    m_open = false;
    m_rows.clear();
    m_db.reset();
    m_editMode = EditMode::None;
}

void Recordset::requireOpen() const {
    if (!m_open)
        throw Error(errInvalidOperation, QStringLiteral("The recordset is closed."));
}

bool Recordset::eof() const {
    requireOpen();
    return m_pos >= int(m_rows.size()) || m_rows.isEmpty();
}

bool Recordset::bof() const {
    requireOpen();
    return m_pos < 0 || m_rows.isEmpty();
}

void Recordset::skipDeletedForward() {
    while (m_pos >= 0 && m_pos < m_rows.size() && m_rows.at(m_pos).deleted)
        ++m_pos;
}

void Recordset::skipDeletedBackward() {
    while (m_pos >= 0 && m_pos < m_rows.size() && m_rows.at(m_pos).deleted)
        --m_pos;
}

void Recordset::moveFirst() {
    requireOpen();
    // A forward-only set still accepts this call until the first moveNext() or moveLast(), which
    // set m_forwardMoved.
    if (m_type == RecordsetType::ForwardOnly && m_forwardMoved)
        throw Error(errInvalidOperation, QStringLiteral("A forward-only recordset cannot move back."));
    m_editMode = EditMode::None;
    m_pos = 0;
    skipDeletedForward();
}

void Recordset::moveLast() {
    requireOpen();
    m_editMode = EditMode::None;
    m_forwardMoved = true;
    m_pos = int(m_rows.size()) - 1;
    skipDeletedBackward();
    // No live row was found: going to EOF rather than BOF makes a loop on eof() stop. With 2 rows,
    // both deleted, m_pos falls 1, 0, -1 and is then set to 2; an empty set gives 0, which is also
    // its EOF.
    if (m_pos < 0)
        m_pos = int(m_rows.size());
}

void Recordset::moveNext() {
    requireOpen();
    if (m_pos >= int(m_rows.size()))
        throw Error(errNoCurrentRecord, QStringLiteral("No current record."));
    m_editMode = EditMode::None;
    m_forwardMoved = true;
    ++m_pos;
    skipDeletedForward();
}

void Recordset::movePrevious() {
    requireOpen();
    if (m_type == RecordsetType::ForwardOnly)
        throw Error(errInvalidOperation, QStringLiteral("A forward-only recordset cannot move back."));
    if (m_pos < 0)
        throw Error(errNoCurrentRecord, QStringLiteral("No current record."));
    m_editMode = EditMode::None;
    --m_pos;
    skipDeletedBackward();
}

int Recordset::recordCount() const { return int(m_rows.size()) - m_deletedCount; }

int Recordset::absolutePosition() const {
    if (m_pos < 0 || m_pos >= m_rows.size() || m_rows.at(m_pos).deleted)
        return -1;
    int position = 0;
    // Deleted rows keep their index but do not count: with rows 0 to 3, row 1 deleted and m_pos 3,
    // the result is 2.
    for (int i = 0; i < m_pos; ++i)
        position += m_rows.at(i).deleted ? 0 : 1;
    return position;
}

bool Recordset::hasField(const QString& name) const {
    return std::any_of(m_columns.cbegin(), m_columns.cend(),
                       [&name](const QString& column) { return column.compare(name, Qt::CaseInsensitive) == 0; });
}

int Recordset::columnIndex(const QString& name) const {
    // Rows are read field by field in tight loops: a scan of the few columns compares without
    // building a lower-case copy of the name at every read.
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_columns.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    throw Error(errItemNotFound, QStringLiteral("Item '%1' not found in this collection.").arg(name));
}

const Recordset::Row& Recordset::currentRow() const {
    requireOpen();
    if (m_pos < 0 || m_pos >= m_rows.size())
        throw Error(errNoCurrentRecord, QStringLiteral("No current record."));
    // After deleteCurrent() the cursor still stands on the marked row, so reads fail here until a
    // move steps off it.
    if (m_rows.at(m_pos).deleted)
        throw Error(errRecordDeleted, QStringLiteral("The record is deleted."));
    return m_rows.at(m_pos);
}

QVariant Recordset::value(int index) const {
    // While an edit is pending, reads come from m_buffer, so a value shows as soon as setValue()
    // stores it, and a new row can be read although m_rows does not hold it yet. An index out of
    // range gives an invalid QVariant.
    if (m_editMode != EditMode::None)
        return m_buffer.value(index);
    return currentRow().values.value(index);
}

QVariant Recordset::value(const QString& name) const { return value(columnIndex(name)); }

QString Recordset::text(int index) const {
    const QVariant v = value(index);
    return v.isNull() ? QString() : v.toString();
}

QString Recordset::text(const QString& name) const { return text(columnIndex(name)); }

bool Recordset::isNull(const QString& name) const { return value(name).isNull(); }

void Recordset::edit() {
    requireOpen();
    if (!updatable() || m_type != RecordsetType::Dynaset)
        throw Error(errNotUpdatable, QStringLiteral("The recordset cannot be updated."));
    // currentRow() throws when there is no live row, before the buffer or the edit mode is
    // touched.
    m_buffer = currentRow().values;
    m_changed = QVector<bool>(m_columns.size(), false);
    m_editMode = EditMode::Edit;
}

void Recordset::addNew() {
    requireOpen();
    if (!updatable() || m_type != RecordsetType::Dynaset)
        throw Error(errNotUpdatable, QStringLiteral("The recordset cannot be updated."));
    m_buffer = QVector<QVariant>(m_columns.size());
    m_changed = QVector<bool>(m_columns.size(), false);
    m_editMode = EditMode::AddNew;
}

void Recordset::setValue(const QString& name, const QVariant& v) {
    if (m_editMode == EditMode::None)
        throw Error(errUpdateWithoutEdit, QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
    const int index = columnIndex(name);
    m_buffer[index] = v;
    m_changed[index] = true;
}

void Recordset::cancelUpdate() { m_editMode = EditMode::None; }

void Recordset::update() {
    requireOpen();
    if (m_editMode == EditMode::None)
        throw Error(errUpdateWithoutEdit, QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
    QStringList assignments;
    QStringList names;
    QVariantList values;
    for (int i = 0; i < m_columns.size(); ++i) {
        if (!m_changed.at(i))
            continue;
        names.append(sqlText::quoteIdentifier(m_columns.at(i)));
        assignments.append(names.last() + QStringLiteral(" = ?"));
        values.append(m_buffer.at(i));
    }
    const QString table = sqlText::quoteIdentifier(m_table);
    if (m_editMode == EditMode::Edit) {
        if (!assignments.isEmpty()) {
            // The row id comes last because its placeholder follows those of the SET list: with
            // two changed fields the values are field, field, rowId. m_pos is still the row that
            // edit() copied, since every move resets m_editMode.
            values.append(m_rows.at(m_pos).rowId);
            m_db->execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") +
                              assignments.join(QStringLiteral(", ")) + QStringLiteral(" WHERE rowid = ?"),
                          values);
        }
        // Reached only once the UPDATE went through: a throw leaves the row in memory as it was
        // and the edit still pending.
        m_rows[m_pos].values = m_buffer;
    } else {
        if (names.isEmpty())
            m_db->execute(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" DEFAULT VALUES"));
        else
            m_db->execute(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") +
                              names.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                              QStringList(QList<QString>(names.size(), QStringLiteral("?"))).join(u',') + u')',
                          values);
        Row row;
        row.rowId = m_db->lastInsertRowId();
        row.values = m_buffer;
        // Read back what the engine filled in (counters, defaults) for the fields that are table columns.
        for (int i = 0; i < m_columns.size(); ++i) {
            if (m_changed.at(i))
                continue;
            // The row is in the table by now, so an error from one read-back is dropped and that
            // field keeps its value from m_buffer.
            try {
                row.values[i] = m_db->scalar(QStringLiteral("SELECT ") + sqlText::quoteIdentifier(m_columns.at(i)) +
                                                 QStringLiteral(" FROM ") + table + QStringLiteral(" WHERE rowid = ?"),
                                             QVariantList{row.rowId});
            } catch (const Error&) {
            }
        }
        // m_pos does not move: with 3 rows and m_pos 1, the new row gets index 3 and row 1 stays
        // current. From EOF, m_pos 3, the new row becomes the current one.
        m_rows.append(row);
    }
    m_editMode = EditMode::None;
}

void Recordset::deleteCurrent() {
    requireOpen();
    if (!updatable() || m_type != RecordsetType::Dynaset)
        throw Error(errNotUpdatable, QStringLiteral("The recordset cannot be updated."));
    const Row& row = currentRow();
    m_db->execute(QStringLiteral("DELETE FROM ") + sqlText::quoteIdentifier(m_table) + QStringLiteral(" WHERE rowid = ?"),
                  QVariantList{row.rowId});
    // Marked, not removed, so m_pos and the indexes of the other rows stay valid; recordCount()
    // subtracts m_deletedCount instead.
    m_rows[m_pos].deleted = true;
    ++m_deletedCount;
    m_editMode = EditMode::None;
}

} // namespace db
