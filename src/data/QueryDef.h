#pragma once

#include "data/Recordset.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace db {

class Database;

// Named parameter values for a stored query: names compare without regard to case and may hold
// blanks and brackets ("Architecture Subset ID", "[Architecture Subset ID").
// Only a list of name-value pairs makes one, so that a braced list of plain values can never be taken
// for named parameters.
class NamedParams : public QList<QPair<QString, QVariant>> {
public:
    NamedParams() = default;
    NamedParams(std::initializer_list<QPair<QString, QVariant>> items) : QList<QPair<QString, QVariant>>(items) {}
};

// A stored query (kept in the database's catalogue) or a temporary one, run with named parameters.
class QueryDef {
public:
    QueryDef() = default;

    const QString& name() const { return m_name; }
    const QString& sql() const { return m_sql; }
    // The names of the parameters that the query and the stored queries it names take, in order.
    QStringList parameterNames() const;

    void setParameter(const QString& name, const QVariant& value);
    Recordset openRecordset(RecordsetType type = RecordsetType::Dynaset);
    // Runs an action query; returns the number of rows it changed.
    int execute();
    void close() { m_db.reset(); }

private:
    friend class Database;
    std::shared_ptr<Database> m_db;
    QString m_name;
    QString m_sql;
    NamedParams m_params;
};

} // namespace db
