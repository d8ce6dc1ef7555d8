#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <memory>

namespace db {

class Database;

enum class RecordsetType { Dynaset, Snapshot, ForwardOnly };

// The rows that a query returned, read by field name without regard to case. A dynaset over a
// single table can be edited, added to and deleted from; each change is written at once.
class Recordset {
public:
    Recordset() = default;

    bool isOpen() const { return m_open; }
    void close();

    bool eof() const;
    bool bof() const;
    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();
    // Rows not deleted through this recordset.
    int recordCount() const;
    // Zero-based position of the current row among the rows not deleted; -1 at BOF or EOF.
    int absolutePosition() const;

    int fieldCount() const { return int(m_columns.size()); }
    QString fieldName(int index) const { return m_columns.value(index); }
    bool hasField(const QString& name) const;

    // The value of a field of the current row; a Null is an invalid QVariant.
    QVariant value(const QString& name) const;
    QVariant value(int index) const;
    // The value as text: a Null reads as the empty text.
    QString text(const QString& name) const;
    QString text(int index) const;
    bool isNull(const QString& name) const;

    // Edits: the current row (edit) or a new one (addNew); setValue then update writes it.
    bool updatable() const { return !m_table.isEmpty(); }
    void edit();
    void addNew();
    void setValue(const QString& name, const QVariant& value);
    void update();
    void cancelUpdate();
    void deleteCurrent();

private:
    friend class Database;
    enum class EditMode { None, Edit, AddNew };
    struct Row {
        QVector<QVariant> values;
        qint64 rowId = 0;
        bool deleted = false;
    };

    int columnIndex(const QString& name) const;
    const Row& currentRow() const;
    void requireOpen() const;
    void skipDeletedForward();
    void skipDeletedBackward();

    std::shared_ptr<Database> m_db;
    bool m_open = false;
    RecordsetType m_type = RecordsetType::Dynaset;
    QStringList m_columns;
    QVector<Row> m_rows;
    int m_pos = 0; // index into m_rows; -1 = BOF, m_rows.size() = EOF
    bool m_forwardMoved = false;
    int m_deletedCount = 0;
    QString m_table; // base table of an updatable dynaset
    EditMode m_editMode = EditMode::None;
    QVector<QVariant> m_buffer;
    QVector<bool> m_changed;
};

} // namespace db
