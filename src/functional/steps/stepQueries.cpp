/*
 * Reads small results through the shared database: three of the helpers open a forward-only
 * recordset, take what they need and close it, while nameAndDescription builds its SQL and leaves
 * the reading to lookups.
 */
#include "functional/steps/stepQueries.h"

#include "data/Database.h"
#include "data/lookups.h"
#include "data/sharedVars.h"

#include <QSet>

namespace functional::stepQueries {

using sharedVars::database;

QStringList columnOfQuery(const QString& queryName, const db::NamedParams& params, const QString& column) {
    db::Recordset rs = database().openQuery(queryName, params, db::RecordsetType::ForwardOnly);
    QStringList values;
    QSet<QString> seen;
    for (; !rs.eof(); rs.moveNext()) {
        const QString value = rs.text(column);
        // The set only answers whether a value came before; the list keeps the row order, so rows
        // A, B, A give A, B.
        if (!seen.contains(value)) {
            seen.insert(value);
            values.append(value);
        }
    }
    rs.close();
    return values;
}

QString firstText(const QString& sql, const QVariantList& params, const QString& field) {
    db::Recordset rs = database().openRecordset(sql, db::RecordsetType::ForwardOnly, params);
    const QString value = rs.eof() ? QString() : rs.text(field);
    rs.close();
    return value;
}

QString nameAndDescription(const QString& table, const QString& keyField, const QString& id) {
    // A NULL operand would make the whole || text NULL, so each part is wrapped: a missing name
    // with description X gives " - X". Only id is bound; table and keyField become part of the SQL
    // text.
    return lookups::descriptionBySQL(
        QStringLiteral("SELECT IFNULL(name, '') || ' - ' || IFNULL(description, '') "
                       "AS descr FROM ") +
            table + QStringLiteral(" WHERE ") + keyField + QStringLiteral(" = ?"),
        {id});
}

bool hasRow(const QString& sql, const QVariantList& params) {
    db::Recordset rs = database().openRecordset(sql, db::RecordsetType::ForwardOnly, params);
    const bool found = !rs.eof();
    rs.close();
    return found;
}

} // namespace functional::stepQueries
