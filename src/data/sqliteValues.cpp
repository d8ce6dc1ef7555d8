/*
 * Converts one result column to a QVariant by the type SQLite reports for that value, copying text
 * and blobs out.
 */
#include "data/sqliteValues.h"

#include <QByteArray>
#include <QString>

#include <sqlite3.h>

namespace db {

QVariant columnValue(sqlite3_stmt* stmt, int column) {
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(stmt, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt, column));
    case SQLITE_TEXT:
        // The explicit byte count keeps text after an embedded NUL.
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, column)),
                                          sqlite3_column_bytes(stmt, column)));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt, column)),
                                   sqlite3_column_bytes(stmt, column)));
    default:
        // SQL NULL becomes an invalid QVariant, whereas empty text or an empty blob stays valid.
        return {};
    }
}

} // namespace db
