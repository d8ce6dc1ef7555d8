#include "data/Database.h"

#include "data/sqlText.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sqlite3.h>

namespace db {
namespace {

const char* const kRowIdColumn = "_tavik_rowid";
constexpr int kStatementCacheLimit = 256;

QString engineMessage(sqlite3* handle) { return QString::fromUtf8(sqlite3_errmsg(handle)); }

void bindValue(sqlite3_stmt* stmt, int index, const QVariant& value) {
    if (!value.isValid() || value.isNull()) {
        sqlite3_bind_null(stmt, index);
        return;
    }
    switch (value.typeId()) {
    case QMetaType::Bool:
        sqlite3_bind_int(stmt, index, value.toBool() ? 1 : 0);
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
        sqlite3_bind_int64(stmt, index, value.toLongLong());
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        sqlite3_bind_double(stmt, index, value.toDouble());
        break;
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        sqlite3_bind_blob(stmt, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        break;
    }
    default: {
        const QByteArray text = value.toString().toUtf8();
        sqlite3_bind_text(stmt, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        break;
    }
    }
}

QVariant columnValue(sqlite3_stmt* stmt, int column) {
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(stmt, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt, column));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, column)),
                                          sqlite3_column_bytes(stmt, column)));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt, column)),
                                   sqlite3_column_bytes(stmt, column)));
    default:
        return {};
    }
}

bool isBareName(const QString& text) {
    static const QRegularExpression bare(QStringLiteral("^[A-Za-z_][A-Za-z0-9_ ]*$"));
    return bare.match(text).hasMatch() && !text.contains(QStringLiteral("  ")) &&
           !text.trimmed().contains(u' ');
}

QString declaredType(const Field& field) {
    switch (field.type) {
    case dbBoolean:
        return QStringLiteral("BOOLEAN");
    case dbByte:
        return QStringLiteral("BYTEINT");
    case dbInteger:
        return QStringLiteral("SHORTINT");
    case dbLong:
        return QStringLiteral("LONGINT");
    case dbDouble:
        return QStringLiteral("DOUBLE");
    case dbDate:
        return QStringLiteral("DATETIME");
    case dbMemo:
        return QStringLiteral("LONGTEXT COLLATE NOCASE");
    case dbText:
        break;
    }
    return QStringLiteral("VARCHAR(%1) COLLATE NOCASE").arg(field.size > 0 ? field.size : 255);
}

Field fieldFromDeclaration(const QString& name, const QString& declared, bool notNull) {
    Field f;
    f.name = name;
    f.required = notNull;
    const QString type = declared.toUpper();
    static const QRegularExpression sized(QStringLiteral("(?:VARCHAR|CHAR|TEXT)\\s*\\(\\s*(\\d+)"));
    if (type.contains(QStringLiteral("SHORTINT")))
        f.type = dbInteger;
    else if (type.contains(QStringLiteral("BYTEINT")))
        f.type = dbByte;
    else if (type.contains(QStringLiteral("INT")))
        f.type = dbLong;
    else if (const auto m = sized.match(type); m.hasMatch()) {
        f.type = dbText;
        f.size = m.captured(1).toInt();
    } else if (type.contains(QStringLiteral("TEXT")) || type.contains(QStringLiteral("MEMO")) ||
               type.contains(QStringLiteral("CLOB")))
        f.type = dbMemo;
    else if (type.contains(QStringLiteral("DOUB")) || type.contains(QStringLiteral("REAL")) ||
             type.contains(QStringLiteral("FLOA")))
        f.type = dbDouble;
    else if (type.contains(QStringLiteral("BOOL")) || type.contains(QStringLiteral("BIT")))
        f.type = dbBoolean;
    else if (type.contains(QStringLiteral("DATE")) || type.contains(QStringLiteral("TIME")))
        f.type = dbDate;
    else {
        f.type = dbText;
        f.size = 255;
    }
    return f;
}

QString sqlLiteral(const QString& text) {
    QString escaped = text;
    escaped.replace(u'\'', QStringLiteral("''"));
    return u'\'' + escaped + u'\'';
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Opening and closing

Database::Database(const QString& path) : m_path(path) {}

Database::~Database() { close(); }

std::shared_ptr<Database> Database::open(const QString& path) {
    const QFileInfo info(path);
    // An empty file would be taken for a new, empty database: refuse it like any non-database.
    if (info.isFile() && info.size() == 0)
        throw Error(SQLITE_NOTADB, QStringLiteral("file is not a database"));

    sqlite3* handle = nullptr;
    const QByteArray encoded = QFile::encodeName(path);
    const int rc = sqlite3_open_v2(encoded.constData(), &handle, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        const int code = handle ? sqlite3_extended_errcode(handle) : rc;
        const QString message = handle ? engineMessage(handle) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close_v2(handle);
        throw Error(code, message);
    }
    sqlite3_extended_result_codes(handle, 1);
    if (sqlite3_db_readonly(handle, "main") == 1) {
        sqlite3_close_v2(handle);
        throw Error(SQLITE_READONLY, QString::fromUtf8(sqlite3_errstr(SQLITE_READONLY)));
    }
    // Reading the schema now makes a non-database or an exclusively locked file fail at once.
    sqlite3_busy_timeout(handle, 0);
    char* errorText = nullptr;
    if (sqlite3_exec(handle, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, &errorText) != SQLITE_OK) {
        const int code = sqlite3_extended_errcode(handle);
        const QString message = QString::fromUtf8(errorText ? errorText : sqlite3_errmsg(handle));
        sqlite3_free(errorText);
        sqlite3_close_v2(handle);
        throw Error(code, message);
    }
    sqlite3_busy_timeout(handle, 3000);

    std::shared_ptr<Database> db(new Database(path));
    db->m_handle = handle;
    db->loadCatalogue();
    return db;
}

std::shared_ptr<Database> Database::create(const QString& path) {
    if (QFileInfo::exists(path))
        throw Error(errNameInUse, QStringLiteral("The file '%1' exists already.").arg(path));
    sqlite3* handle = nullptr;
    const QByteArray encoded = QFile::encodeName(path);
    const int rc = sqlite3_open_v2(encoded.constData(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = handle ? engineMessage(handle) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close_v2(handle);
        throw Error(rc, message);
    }
    sqlite3_extended_result_codes(handle, 1);
    std::shared_ptr<Database> db(new Database(path));
    db->m_handle = handle;
    db->ensureCatalogueTables();
    return db;
}

void Database::close() {
    if (!m_handle)
        return;
    clearStatementCache();
    if (m_transactionDepth > 0)
        sqlite3_exec(m_handle, "ROLLBACK", nullptr, nullptr, nullptr);
    m_transactionDepth = 0;
    sqlite3_close_v2(m_handle);
    m_handle = nullptr;
}

void Database::requireOpen() const {
    if (!m_handle)
        throw Error(errDatabaseClosed, QStringLiteral("The database is not open."));
}

void Database::throwEngineError(const QString& context) const {
    QString message = engineMessage(m_handle);
    if (!context.isEmpty())
        message += QStringLiteral(" (") + context + u')';
    throw Error(sqlite3_extended_errcode(m_handle), message);
}

void Database::clearStatementCache() {
    for (sqlite3_stmt* stmt : std::as_const(m_cache))
        sqlite3_finalize(stmt);
    m_cache.clear();
    m_cacheParams.clear();
}

// ---------------------------------------------------------------------------------------------
// Statements

sqlite3_stmt* Database::prepare(const QString& sql, const NamedParams& named, const QVariantList& positional) {
    requireOpen();
    sqlite3_stmt* stmt = m_cache.value(sql, nullptr);
    if (!stmt) {
        const sqlText::Expanded expanded =
            sqlText::expand(sql, [this](const QString& key) { return m_queries.value(key); });
        const QByteArray text = expanded.sql.toUtf8();
        const char* tail = nullptr;
        if (sqlite3_prepare_v3(m_handle, text.constData(), int(text.size()), SQLITE_PREPARE_PERSISTENT, &stmt,
                               &tail) != SQLITE_OK)
            throwEngineError();
        if (!stmt)
            throw Error(errInvalidOperation, QStringLiteral("The statement is empty."));
        if (tail && QByteArray(tail).trimmed().size() > 0) {
            sqlite3_finalize(stmt);
            throw Error(errInvalidOperation, QStringLiteral("Only one statement can run at a time."));
        }
        if (m_cache.size() >= kStatementCacheLimit)
            clearStatementCache();
        m_cache.insert(sql, stmt);
        m_cacheParams.insert(sql, expanded.parameters);
    }
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);

    const QStringList& names = m_cacheParams[sql];
    int nextPositional = 0;
    const int count = sqlite3_bind_parameter_count(stmt);
    for (int i = 1; i <= count; ++i) {
        const char* raw = sqlite3_bind_parameter_name(stmt, i);
        if (!raw || raw[0] == '?') {
            if (nextPositional >= positional.size()) {
                sqlite3_reset(stmt);
                throw Error(errParameterMissing,
                            QStringLiteral("Too few parameters: expected %1.").arg(nextPositional + 1));
            }
            bindValue(stmt, i, positional.at(nextPositional++));
            continue;
        }
        const int k = QByteArray(raw + 2).toInt() - 1; // ":pN"
        const QString& name = names.at(k);
        bool found = false;
        for (const auto& [paramName, value] : named) {
            if (paramName.compare(name, Qt::CaseInsensitive) == 0) {
                bindValue(stmt, i, value);
                found = true;
                break;
            }
        }
        if (!found)
            throw Error(errParameterMissing, QStringLiteral("No value given for the parameter '%1'.").arg(name));
    }
    return stmt;
}

int Database::run(const QString& sql, const NamedParams& named, const QVariantList& positional) {
    sqlite3_stmt* stmt = prepare(sql, named, positional);
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
        const int code = sqlite3_extended_errcode(m_handle);
        const QString message = engineMessage(m_handle);
        sqlite3_reset(stmt);
        throw Error(code, message);
    }
    m_recordsAffected = sqlite3_changes(m_handle);
    sqlite3_reset(stmt);
    return m_recordsAffected;
}

int Database::execute(const QString& sql, const QVariantList& params) { return run(sql, {}, params); }

int Database::execute(const QString& sql, const NamedParams& params) { return run(sql, params, {}); }

void Database::executeScript(const QString& sql) {
    requireOpen();
    char* errorText = nullptr;
    if (sqlite3_exec(m_handle, sql.toUtf8().constData(), nullptr, nullptr, &errorText) != SQLITE_OK) {
        const QString message = QString::fromUtf8(errorText ? errorText : sqlite3_errmsg(m_handle));
        sqlite3_free(errorText);
        throw Error(sqlite3_extended_errcode(m_handle), message);
    }
    clearStatementCache();
    loadCatalogue();
}

Recordset Database::fetch(const QString& sql, const NamedParams& named, const QVariantList& positional,
                          RecordsetType type) {
    Recordset rs;
    rs.m_db = shared_from_this();
    rs.m_type = type;
    QString text = sql;
    if (type == RecordsetType::Dynaset) {
        const QString table = sqlText::singleTableOf(sql);
        if (!table.isEmpty() && hasTable(table) && !m_queries.contains(table.toLower())) {
            // Carry each row's rowid so that edits and deletes reach exactly that row.
            const int at = int(sql.indexOf(QRegularExpression(QStringLiteral("\\bSELECT\\b"),
                                                              QRegularExpression::CaseInsensitiveOption)));
            text = sql.left(at + 6) + QStringLiteral(" rowid AS ") + QLatin1String(kRowIdColumn) +
                   QStringLiteral(",") + sql.mid(at + 6);
            rs.m_table = table;
        }
    }
    sqlite3_stmt* stmt = prepare(text, named, positional);
    const int columns = sqlite3_column_count(stmt);
    const int first = rs.m_table.isEmpty() ? 0 : 1;
    for (int c = first; c < columns; ++c) {
        const QString name = QString::fromUtf8(sqlite3_column_name(stmt, c));
        rs.m_columns.append(name);
        const QString key = name.toLower();
        if (!rs.m_columnByName.contains(key))
            rs.m_columnByName.insert(key, c - first);
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        Recordset::Row row;
        row.values.reserve(columns - first);
        if (first)
            row.rowId = sqlite3_column_int64(stmt, 0);
        for (int c = first; c < columns; ++c)
            row.values.append(columnValue(stmt, c));
        rs.m_rows.append(std::move(row));
    }
    if (rc != SQLITE_DONE) {
        const int code = sqlite3_extended_errcode(m_handle);
        const QString message = engineMessage(m_handle);
        sqlite3_reset(stmt);
        throw Error(code, message);
    }
    sqlite3_reset(stmt);
    rs.m_open = true;
    rs.m_pos = 0;
    return rs;
}

Recordset Database::openRecordset(const QString& sqlOrName, RecordsetType type, const QVariantList& params) {
    requireOpen();
    const QString trimmed = sqlOrName.trimmed();
    if (isBareName(trimmed)) {
        if (m_queries.contains(trimmed.toLower()))
            return fetch(m_queries.value(trimmed.toLower()), {}, params, type);
        if (hasTable(trimmed))
            return fetch(QStringLiteral("SELECT * FROM ") + sqlText::quoteIdentifier(trimmed), {}, params, type);
    }
    return fetch(sqlOrName, {}, params, type);
}

Recordset Database::openRecordset(const QString& sql, RecordsetType type, const NamedParams& params) {
    return fetch(sql, params, {}, type);
}

QVariant Database::scalar(const QString& sql, const QVariantList& params) {
    sqlite3_stmt* stmt = prepare(sql, {}, params);
    QVariant result;
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW)
        result = columnValue(stmt, 0);
    else if (rc != SQLITE_DONE) {
        const int code = sqlite3_extended_errcode(m_handle);
        const QString message = engineMessage(m_handle);
        sqlite3_reset(stmt);
        throw Error(code, message);
    }
    sqlite3_reset(stmt);
    return result;
}

qint64 Database::lastInsertRowId() const {
    requireOpen();
    return sqlite3_last_insert_rowid(m_handle);
}

// ---------------------------------------------------------------------------------------------
// Stored queries

void Database::ensureCatalogueTables() {
    executeScript(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS _tavik_queries (name TEXT PRIMARY KEY COLLATE NOCASE, sql TEXT NOT NULL);"
        "CREATE TABLE IF NOT EXISTS _tavik_relations (name TEXT PRIMARY KEY COLLATE NOCASE,"
        " table_name TEXT NOT NULL COLLATE NOCASE, foreign_table TEXT NOT NULL COLLATE NOCASE,"
        " attributes INTEGER NOT NULL, fields TEXT NOT NULL);"
        "CREATE TABLE IF NOT EXISTS _tavik_indexes (name TEXT PRIMARY KEY COLLATE NOCASE,"
        " table_name TEXT NOT NULL COLLATE NOCASE, is_primary INTEGER NOT NULL);"));
}

void Database::loadCatalogue() {
    m_queries.clear();
    m_queryNames.clear();
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(m_handle, "SELECT name, sql FROM _tavik_queries", -1, &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return; // a file without a catalogue has no stored queries
    }
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        const QString name = columnValue(stmt, 0).toString();
        m_queries.insert(name.toLower(), columnValue(stmt, 1).toString());
        m_queryNames.insert(name.toLower(), name);
    }
    sqlite3_finalize(stmt);
}

bool Database::hasQueryDef(const QString& name) const { return m_queries.contains(name.toLower()); }

QStringList Database::queryDefNames() const {
    QStringList names = m_queryNames.values();
    names.sort(Qt::CaseInsensitive);
    return names;
}

QueryDef Database::queryDef(const QString& name) {
    requireOpen();
    const QString key = name.toLower();
    if (!m_queries.contains(key))
        throw Error(errQueryNotFound, QStringLiteral("The stored query '%1' does not exist.").arg(name));
    QueryDef q;
    q.m_db = shared_from_this();
    q.m_name = m_queryNames.value(key);
    q.m_sql = m_queries.value(key);
    return q;
}

QueryDef Database::createQueryDef(const QString& name, const QString& sql) {
    requireOpen();
    QueryDef q;
    q.m_db = shared_from_this();
    q.m_name = name;
    q.m_sql = sql;
    if (name.isEmpty())
        return q;
    if (hasQueryDef(name) || hasTable(name))
        throw Error(errNameInUse, QStringLiteral("The name '%1' is already in use.").arg(name));
    ensureCatalogueTables();
    execute(QStringLiteral("INSERT INTO _tavik_queries (name, sql) VALUES (?, ?)"), QVariantList{name, sql});
    clearStatementCache();
    m_queries.insert(name.toLower(), sql);
    m_queryNames.insert(name.toLower(), name);
    return q;
}

void Database::deleteQueryDef(const QString& name) {
    requireOpen();
    if (!hasQueryDef(name))
        throw Error(errQueryNotFound, QStringLiteral("The stored query '%1' does not exist.").arg(name));
    execute(QStringLiteral("DELETE FROM _tavik_queries WHERE name = ?"), QVariantList{name});
    clearStatementCache();
    m_queries.remove(name.toLower());
    m_queryNames.remove(name.toLower());
}

Recordset Database::openQuery(const QString& name, const NamedParams& params, RecordsetType type) {
    return queryDef(name).m_db->fetch(m_queries.value(name.toLower()), params, {}, type);
}

int Database::executeQuery(const QString& name, const NamedParams& params) {
    queryDef(name);
    return run(m_queries.value(name.toLower()), params, {});
}

// ---------------------------------------------------------------------------------------------
// Table definitions

QStringList Database::tableNames() const {
    requireOpen();
    QStringList names;
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(m_handle,
                       "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' "
                       "ESCAPE '\\' AND name NOT LIKE '\\_tavik\\_%' ESCAPE '\\' ORDER BY name",
                       -1, &stmt, nullptr);
    while (stmt && sqlite3_step(stmt) == SQLITE_ROW)
        names.append(columnValue(stmt, 0).toString());
    sqlite3_finalize(stmt);
    return names;
}

bool Database::hasTable(const QString& name) const {
    requireOpen();
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(m_handle, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE",
                       -1, &stmt, nullptr);
    const QByteArray text = name.toUtf8();
    sqlite3_bind_text(stmt, 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    const bool found = sqlite3_step(stmt) == SQLITE_ROW;
    sqlite3_finalize(stmt);
    return found;
}

TableDef Database::tableDef(const QString& name) const {
    requireOpen();
    auto* self = const_cast<Database*>(this);
    if (!hasTable(name))
        throw Error(errItemNotFound, QStringLiteral("The table '%1' does not exist.").arg(name));
    TableDef table;
    const QString createSql =
        self->scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"),
                     {name})
            .toString();
    table.name = self->scalar(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ? "
                                             "COLLATE NOCASE"),
                              {name})
                     .toString();
    const bool autoIncrement = createSql.contains(QStringLiteral("AUTOINCREMENT"), Qt::CaseInsensitive);
    Recordset columns = self->fetch(QStringLiteral("SELECT name, type, \"notnull\", pk FROM pragma_table_info(?)"), {},
                                    {table.name}, RecordsetType::Snapshot);
    for (; !columns.eof(); columns.moveNext()) {
        Field f = fieldFromDeclaration(columns.text(0), columns.text(1), columns.value(2).toInt() != 0);
        if (columns.value(3).toInt() == 1 && autoIncrement && columns.text(1).compare(QStringLiteral("INTEGER"), Qt::CaseInsensitive) == 0) {
            f.type = dbLong;
            f.attributes |= dbAutoIncrField;
        }
        table.fields.append(f);
    }
    Recordset indexes = self->fetch(QStringLiteral("SELECT name, \"unique\", origin FROM pragma_index_list(?)"), {},
                                    {table.name}, RecordsetType::Snapshot);
    for (; !indexes.eof(); indexes.moveNext()) {
        Index index;
        index.name = indexes.text(0);
        index.unique = indexes.value(1).toInt() != 0;
        index.primary = indexes.text(2) == QStringLiteral("pk");
        Recordset info = self->fetch(QStringLiteral("SELECT name FROM pragma_index_info(?) ORDER BY seqno"), {},
                                     {index.name}, RecordsetType::Snapshot);
        for (; !info.eof(); info.moveNext())
            index.fields.append(info.text(0));
        table.indexes.append(index);
    }
    if (self->hasTable(QStringLiteral("_tavik_indexes"))) {
        for (Index& index : table.indexes) {
            if (self->scalar(QStringLiteral("SELECT is_primary FROM _tavik_indexes WHERE name = ?"), {index.name})
                    .toInt() == 1)
                index.primary = true;
        }
    }
    return table;
}

Field* TableDef::field(const QString& fieldName) {
    for (Field& f : fields) {
        if (f.name.compare(fieldName, Qt::CaseInsensitive) == 0)
            return &f;
    }
    return nullptr;
}

const Field* TableDef::field(const QString& fieldName) const { return const_cast<TableDef*>(this)->field(fieldName); }

void Database::appendTableDef(const TableDef& table) {
    requireOpen();
    QStringList columns;
    for (const Field& f : table.fields) {
        QString column = sqlText::quoteIdentifier(f.name) + u' ';
        if (f.autoIncrement()) {
            column += QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
        } else {
            column += declaredType(f);
            if (f.required)
                column += QStringLiteral(" NOT NULL");
            if (f.type == dbText && f.size > 0)
                column += QStringLiteral(" CHECK (length(%1) <= %2)").arg(sqlText::quoteIdentifier(f.name)).arg(f.size);
        }
        columns.append(column);
    }
    const QString sql = QStringLiteral("CREATE TABLE ") + sqlText::quoteIdentifier(table.name) + QStringLiteral(" (") +
                        columns.join(QStringLiteral(", ")) + u')';
    beginTrans();
    try {
        execute(sql);
        for (const Index& index : table.indexes)
            appendIndex(table.name, index);
        commitTrans();
    } catch (...) {
        rollback();
        throw;
    }
}

void Database::appendIndex(const QString& table, const Index& index) {
    requireOpen();
    QStringList fields;
    for (const QString& f : index.fields)
        fields.append(sqlText::quoteIdentifier(f));
    const QString sql = QStringLiteral("CREATE ") + ((index.unique || index.primary) ? QStringLiteral("UNIQUE ") : QString()) +
                        QStringLiteral("INDEX ") + sqlText::quoteIdentifier(index.name) + QStringLiteral(" ON ") +
                        sqlText::quoteIdentifier(table) + QStringLiteral(" (") + fields.join(QStringLiteral(", ")) + u')';
    beginTrans();
    try {
        execute(sql);
        if (index.primary) {
            ensureCatalogueTables();
            execute(QStringLiteral("INSERT INTO _tavik_indexes (name, table_name, is_primary) VALUES (?, ?, 1)"),
                    QVariantList{index.name, table});
        }
        commitTrans();
    } catch (...) {
        rollback();
        throw;
    }
}

// ---------------------------------------------------------------------------------------------
// Relations

QList<Relation> Database::relations() const {
    requireOpen();
    QList<Relation> result;
    auto* self = const_cast<Database*>(this);
    if (!hasTable(QStringLiteral("_tavik_relations")))
        return result;
    Recordset rs = self->fetch(QStringLiteral("SELECT name, table_name, foreign_table, attributes, fields FROM "
                                              "_tavik_relations ORDER BY rowid"),
                               {}, {}, RecordsetType::Snapshot);
    for (; !rs.eof(); rs.moveNext()) {
        Relation r;
        r.name = rs.text(0);
        r.table = rs.text(1);
        r.foreignTable = rs.text(2);
        r.attributes = rs.value(3).toInt();
        for (const QString& pair : rs.text(4).split(u'\n', Qt::SkipEmptyParts)) {
            const QStringList parts = pair.split(u'\t');
            r.fields.append({parts.value(0), parts.value(1)});
        }
        result.append(r);
    }
    return result;
}

void Database::appendRelation(const Relation& r) {
    requireOpen();
    if (r.fields.isEmpty())
        throw Error(errInvalidOperation, QStringLiteral("The relation '%1' has no fields.").arg(r.name));
    for (const Relation& existing : relations()) {
        if (existing.name.compare(r.name, Qt::CaseInsensitive) == 0)
            throw Error(errNameInUse, QStringLiteral("The relation '%1' already exists.").arg(r.name));
    }
    for (const QString& t : {r.table, r.foreignTable}) {
        if (!hasTable(t))
            throw Error(errItemNotFound, QStringLiteral("The table '%1' does not exist.").arg(t));
    }
    // The primary side must be a key: its primary key or a unique index on exactly those fields.
    QStringList primaryFields;
    for (const RelationField& f : r.fields)
        primaryFields.append(f.name.toLower());
    primaryFields.sort();
    const TableDef primary = tableDef(r.table);
    bool keyed = false;
    QStringList pkFields;
    Recordset pk = fetch(QStringLiteral("SELECT name FROM pragma_table_info(?) WHERE pk > 0"), {}, {primary.name},
                         RecordsetType::Snapshot);
    for (; !pk.eof(); pk.moveNext())
        pkFields.append(pk.text(0).toLower());
    pkFields.sort();
    keyed = pkFields == primaryFields;
    for (const Index& index : primary.indexes) {
        QStringList fields;
        for (const QString& f : index.fields)
            fields.append(f.toLower());
        fields.sort();
        if ((index.unique || index.primary) && fields == primaryFields)
            keyed = true;
    }
    if (!keyed)
        throw Error(errNoUniqueIndex,
                    QStringLiteral("No unique index found for the referenced field of the primary table '%1'.")
                        .arg(r.table));

    const QString P = sqlText::quoteIdentifier(r.table);
    const QString F = sqlText::quoteIdentifier(r.foreignTable);
    QStringList matchNew, matchOldChildren, notNullNew, setNew, changed;
    for (const RelationField& f : r.fields) {
        const QString pf = sqlText::quoteIdentifier(f.name);
        const QString ff = sqlText::quoteIdentifier(f.foreignName.isEmpty() ? f.name : f.foreignName);
        matchNew.append(P + u'.' + pf + QStringLiteral(" = NEW.") + ff);
        matchOldChildren.append(F + u'.' + ff + QStringLiteral(" = OLD.") + pf);
        notNullNew.append(QStringLiteral("NEW.") + ff + QStringLiteral(" IS NOT NULL"));
        setNew.append(ff + QStringLiteral(" = NEW.") + pf);
        changed.append(QStringLiteral("OLD.") + pf + QStringLiteral(" IS NOT NEW.") + pf);
    }
    QStringList foreignFields, primaryFieldList;
    for (const RelationField& f : r.fields) {
        foreignFields.append(sqlText::quoteIdentifier(f.foreignName.isEmpty() ? f.name : f.foreignName));
        primaryFieldList.append(sqlText::quoteIdentifier(f.name));
    }
    const QString orphanCheck = QStringLiteral("SELECT 1 FROM ") + F + QStringLiteral(" WHERE ") +
                                notNullNew.join(QStringLiteral(" AND ")).replace(QStringLiteral("NEW."), F + u'.') +
                                QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM ") + P + QStringLiteral(" WHERE ") +
                                matchNew.join(QStringLiteral(" AND ")).replace(QStringLiteral("NEW."), F + u'.') +
                                QStringLiteral(") LIMIT 1");
    const QString base = QStringLiteral("_tavik_rel_") + r.name;
    const QString required =
        sqlLiteral(QStringLiteral("A related record is required in table '%1' (relation '%2').").arg(r.table, r.name));
    const QString related = sqlLiteral(
        QStringLiteral("The record cannot be deleted or changed because table '%1' includes related records.")
            .arg(r.foreignTable));
    const QString whenOrphan = notNullNew.join(QStringLiteral(" AND ")) + QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM ") +
                               P + QStringLiteral(" WHERE ") + matchNew.join(QStringLiteral(" AND ")) + u')';
    const QString children = QStringLiteral("EXISTS (SELECT 1 FROM ") + F + QStringLiteral(" WHERE ") +
                             matchOldChildren.join(QStringLiteral(" AND ")) + u')';
    QStringList statements;
    statements << QStringLiteral("CREATE TRIGGER %1 BEFORE INSERT ON %2 FOR EACH ROW WHEN %3 BEGIN SELECT RAISE(ABORT, %4); END")
                      .arg(sqlText::quoteIdentifier(base + QStringLiteral("_fi")), F, whenOrphan, required);
    statements << QStringLiteral("CREATE TRIGGER %1 BEFORE UPDATE OF %2 ON %3 FOR EACH ROW WHEN %4 BEGIN SELECT RAISE(ABORT, %5); END")
                      .arg(sqlText::quoteIdentifier(base + QStringLiteral("_fu")), foreignFields.join(QStringLiteral(", ")), F,
                           whenOrphan, required);
    if (r.cascadesDeletes())
        statements << QStringLiteral("CREATE TRIGGER %1 AFTER DELETE ON %2 FOR EACH ROW BEGIN DELETE FROM %3 WHERE %4; END")
                          .arg(sqlText::quoteIdentifier(base + QStringLiteral("_pd")), P, F,
                               matchOldChildren.join(QStringLiteral(" AND ")));
    else
        statements << QStringLiteral("CREATE TRIGGER %1 BEFORE DELETE ON %2 FOR EACH ROW WHEN %3 BEGIN SELECT RAISE(ABORT, %4); END")
                          .arg(sqlText::quoteIdentifier(base + QStringLiteral("_pd")), P, children, related);
    if (r.cascadesUpdates())
        statements << QStringLiteral("CREATE TRIGGER %1 AFTER UPDATE OF %2 ON %3 FOR EACH ROW WHEN %4 BEGIN UPDATE %5 SET %6 WHERE %7; END")
                          .arg(sqlText::quoteIdentifier(base + QStringLiteral("_pu")), primaryFieldList.join(QStringLiteral(", ")),
                               P, changed.join(QStringLiteral(" OR ")), F, setNew.join(QStringLiteral(", ")),
                               matchOldChildren.join(QStringLiteral(" AND ")));
    else
        statements << QStringLiteral("CREATE TRIGGER %1 BEFORE UPDATE OF %2 ON %3 FOR EACH ROW WHEN (%4) AND %5 BEGIN SELECT RAISE(ABORT, %6); END")
                          .arg(sqlText::quoteIdentifier(base + QStringLiteral("_pu")), primaryFieldList.join(QStringLiteral(", ")),
                               P, changed.join(QStringLiteral(" OR ")), children, related);

    QStringList encodedFields;
    for (const RelationField& f : r.fields)
        encodedFields.append(f.name + u'\t' + (f.foreignName.isEmpty() ? f.name : f.foreignName));

    beginTrans();
    try {
        if (scalar(orphanCheck).isValid())
            throw Error(errRelationViolated,
                        QStringLiteral("Data in the table '%1' violates the rules of the relation '%2'.")
                            .arg(r.foreignTable, r.name));
        ensureCatalogueTables();
        for (const QString& statement : statements)
            execute(statement);
        execute(QStringLiteral("INSERT INTO _tavik_relations (name, table_name, foreign_table, attributes, fields) "
                               "VALUES (?, ?, ?, ?, ?)"),
                QVariantList{r.name, r.table, r.foreignTable, r.attributes, encodedFields.join(u'\n')});
        commitTrans();
    } catch (...) {
        rollback();
        throw;
    }
}

// ---------------------------------------------------------------------------------------------
// Transactions

void Database::beginTrans() {
    requireOpen();
    const QString sql = m_transactionDepth == 0 ? QStringLiteral("BEGIN IMMEDIATE")
                                                : QStringLiteral("SAVEPOINT tavik_sp_%1").arg(m_transactionDepth);
    if (sqlite3_exec(m_handle, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throwEngineError();
    ++m_transactionDepth;
}

void Database::commitTrans() {
    requireOpen();
    if (m_transactionDepth == 0)
        throw Error(errNoTransaction, QStringLiteral("No transaction is open."));
    const int depth = m_transactionDepth - 1;
    const QString sql = depth == 0 ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE tavik_sp_%1").arg(depth);
    if (sqlite3_exec(m_handle, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throwEngineError();
    m_transactionDepth = depth;
}

void Database::rollback() {
    requireOpen();
    if (m_transactionDepth == 0)
        throw Error(errNoTransaction, QStringLiteral("No transaction is open."));
    const int depth = m_transactionDepth - 1;
    const QString sql = depth == 0 ? QStringLiteral("ROLLBACK")
                                   : QStringLiteral("ROLLBACK TO tavik_sp_%1; RELEASE tavik_sp_%1").arg(depth);
    m_transactionDepth = depth;
    if (sqlite3_exec(m_handle, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throwEngineError();
    // A rolled-back change to the catalogue must not stay in memory.
    clearStatementCache();
    loadCatalogue();
}

Transaction::Transaction(Database& db) : m_db(db) { m_db.beginTrans(); }

Transaction::~Transaction() {
    if (!m_done && m_db.isOpen() && m_db.transactionDepth() > 0) {
        try {
            m_db.rollback();
        } catch (...) {
        }
    }
}

void Transaction::commit() {
    m_db.commitTrans();
    m_done = true;
}

// ---------------------------------------------------------------------------------------------
// Query definitions

QStringList QueryDef::parameterNames() const {
    if (!m_db)
        return sqlText::parameterNames(m_sql);
    return sqlText::expand(m_sql, [this](const QString& key) { return m_db->m_queries.value(key); }).parameters;
}

void QueryDef::setParameter(const QString& name, const QVariant& value) {
    for (auto& param : m_params) {
        if (param.first.compare(name, Qt::CaseInsensitive) == 0) {
            param.second = value;
            return;
        }
    }
    m_params.append({name, value});
}

Recordset QueryDef::openRecordset(RecordsetType type) {
    if (!m_db)
        throw Error(errDatabaseClosed, QStringLiteral("The query is closed."));
    return m_db->fetch(m_sql, m_params, {}, type);
}

int QueryDef::execute() {
    if (!m_db)
        throw Error(errDatabaseClosed, QStringLiteral("The query is closed."));
    return m_db->run(m_sql, m_params, {});
}

} // namespace db
