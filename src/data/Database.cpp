/*
 * Runs SQL over one SQLite connection and turns engine failures into thrown Errors. Most calls
 * pass through prepare, which expands stored queries, caches the statement under its original text
 * and binds the values; the caller then steps the statement and resets it. Two in-memory maps
 * mirror the _tavik_queries table, so whatever changes that table must also refresh the maps and
 * drop the cached statements. A depth counter turns nested transactions into savepoints. Databases
 * come from open or create, which put them in a shared_ptr, because recordsets and query
 * definitions are made with shared_from_this.
 */
#include "data/Database.h"

#include "data/sqlText.h"
#include "data/sqliteValues.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

namespace db {
namespace {

// The alias for the row id that fetch puts in front of a single-table Dynaset's columns; fetch
// reads it apart and leaves it out of the visible columns.
const char* const kRowIdColumn = "_tavik_rowid";
// With this many statements cached, the next new one empties the whole cache instead of pushing
// out a single entry.
constexpr int kStatementCacheLimit = 256;
// How long a statement waits for another program's lock on the file before the lock is reported.
constexpr int kBusyTimeoutMs = 3000;

// The engine takes a name that begins with "file:" for a URI (an in-memory database, or the file with
// its locking switched off): such a name is opened as the relative file name that it is.
QByteArray plainFileName(const QString& path) {
    // For example, "file:plan.db" is opened as "./file:plan.db", which names the same file but no
    // longer starts like a URI.
    if (path.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        return QFile::encodeName(QStringLiteral("./") + path);
    return QFile::encodeName(path);
}

// Every change writes a journal beside the file (the file that a link names, when it is one): a
// database in a folder that cannot take it could be read but never changed. The empty text when the
// folder can be written, else why not.
QString folderRefusal(const QString& path) {
    const QFileInfo file(path);
    // Links are resolved first: for /home/a.db linking to /data/b.db the folder tested is /data.
    // The canonical path is empty when the file does not exist, and then the plain absolute path
    // is used. Creating a file needs both write and search permission on the folder, and
    // AT_EACCESS tests them for the effective user.
    const QString real = file.canonicalFilePath();
    const QString folder = QFileInfo(real.isEmpty() ? file.absoluteFilePath() : real).absolutePath();
    if (::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK | X_OK, AT_EACCESS) == 0)
        return QString();
    return QStringLiteral("The folder %1 of the database cannot be written to, so no change could be "
                          "saved there.")
        .arg(folder);
}

// The text belongs to the connection's latest call and may change with the next one, so it is
// copied before the statement is reset or the handle closed.
QString engineMessage(sqlite3* handle) {
    return QString::fromUtf8(sqlite3_errmsg(handle));
}

// The index counts from 1, as the engine does. An invalid or null variant becomes SQL NULL, but an
// empty string or byte array is bound as a value of length zero, not as NULL.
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
        // SQLITE_TRANSIENT makes the engine copy the bytes: the local array is gone before the
        // statement is stepped. The text below is bound the same way for the same reason.
        sqlite3_bind_blob(stmt, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        break;
    }
    // Any other type is stored as its QVariant::toString() text; a type without a text form
    // becomes empty text.
    default: {
        const QByteArray text = value.toString().toUtf8();
        sqlite3_bind_text(stmt, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        break;
    }
    }
}

// Tells a table or query name from SQL. The pattern lets blanks through, but the last test refuses
// one between words: "qryFlows" passes, "SELECT 1" does not. A name that starts with a digit fails
// the pattern.
bool isBareName(const QString& text) {
    static const QRegularExpression bare(QStringLiteral("^[A-Za-z_][A-Za-z0-9_ ]*$"));
    return bare.match(text).hasMatch() && !text.contains(QStringLiteral("  ")) &&
           !text.trimmed().contains(u' ');
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Opening and closing

Database::Database(const QString& path) : m_path(path) {}

Database::~Database() {
    close();
}

std::shared_ptr<Database> Database::open(const QString& path) {
    const QFileInfo info(path);
    // An empty file would be taken for a new, empty database: refuse it like any non-database.
    if (info.isFile() && info.size() == 0)
        throw Error(SQLITE_NOTADB, QStringLiteral("file is not a database"));

    sqlite3* handle = nullptr;
    // Without SQLITE_OPEN_CREATE a missing file is a failure, not a new database.
    const QByteArray encoded = plainFileName(path);
    // A connection is used only by the thread that opened it: the engine need not lock it at every call.
    const int rc =
        sqlite3_open_v2(encoded.constData(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open usually still yields a handle that carries the details and has to be
        // closed. It is null when the engine had no memory for it; then the text comes from rc,
        // and closing null does nothing.
        const int code = handle ? sqlite3_extended_errcode(handle) : rc;
        const QString message = handle ? engineMessage(handle) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close_v2(handle);
        throw Error(code, message);
    }
    sqlite3_extended_result_codes(handle, 1);
    // For a write-protected file the engine falls back to a read-only connection and reports
    // success, so this has to be asked separately.
    if (sqlite3_db_readonly(handle, "main") == 1) {
        sqlite3_close_v2(handle);
        throw Error(SQLITE_READONLY, QString::fromUtf8(sqlite3_errstr(SQLITE_READONLY)));
    }
    if (const QString refusal = folderRefusal(path); !refusal.isEmpty()) {
        sqlite3_close_v2(handle);
        throw Error(SQLITE_READONLY, refusal);
    }
    // Reading the schema now makes a non-database or an exclusively locked file fail at once.
    sqlite3_busy_timeout(handle, 0);
    char* errorText = nullptr;
    if (sqlite3_exec(handle, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, &errorText) !=
        SQLITE_OK) {
        const int code = sqlite3_extended_errcode(handle);
        const QString message = QString::fromUtf8(errorText ? errorText : sqlite3_errmsg(handle));
        sqlite3_free(errorText);
        sqlite3_close_v2(handle);
        throw Error(code, message);
    }
    // From here on every statement, the writes above all, waits a little for another program's lock.
    sqlite3_busy_timeout(handle, kBusyTimeoutMs);

    std::shared_ptr<Database> db(new Database(path));
    // From here the Database owns the handle. If loadCatalogue throws, the shared_ptr destroys the
    // object and its destructor closes the connection; the failures above happen before that and
    // so close the handle themselves.
    db->m_handle = handle;
    db->m_busyTimeoutMs = kBusyTimeoutMs;
    db->loadCatalogue();
    return db;
}

std::shared_ptr<Database> Database::create(const QString& path) {
    // The CREATE flag would simply open an existing file, and the catalogue tables would then be
    // added to it.
    if (QFileInfo::exists(path))
        throw Error(errNameInUse, QStringLiteral("The file '%1' exists already.").arg(path));
    sqlite3* handle = nullptr;
    const QByteArray encoded = plainFileName(path);
    const int rc = sqlite3_open_v2(encoded.constData(), &handle,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = handle ? engineMessage(handle) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close_v2(handle);
        throw Error(rc, message);
    }
    sqlite3_extended_result_codes(handle, 1);
    sqlite3_busy_timeout(handle, kBusyTimeoutMs);
    std::shared_ptr<Database> db(new Database(path));
    db->m_handle = handle;
    db->m_busyTimeoutMs = kBusyTimeoutMs;
    // Needs m_handle to be set. It also makes the first write, and ends by loading the still empty
    // catalogue.
    db->ensureCatalogueTables();
    return db;
}

// With 0, a statement that meets another program's lock fails at once instead of waiting.
void Database::setBusyTimeoutMs(int milliseconds) {
    requireOpen();
    sqlite3_busy_timeout(m_handle, milliseconds);
    m_busyTimeoutMs = milliseconds;
}

void Database::close() {
    if (!m_handle)
        return;
    // Statements are finalised first, because sqlite3_close_v2 keeps a connection alive as long as
    // one of its statements exists. A plain ROLLBACK then ends every nested level at once. A
    // second call finds no handle and returns early.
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

// Pointers that prepare handed out are dead after this, so it must not run while one of those
// statements is still being read.
void Database::clearStatementCache() {
    for (sqlite3_stmt* stmt : std::as_const(m_cache))
        sqlite3_finalize(stmt);
    m_cache.clear();
    m_cacheParams.clear();
}

// ---------------------------------------------------------------------------------------------
// Statements

void Database::requireLiveTransaction() const {
    // On some failures (a full disk, say) the engine takes the whole transaction back by itself.
    // A statement run after that would commit on its own, outside the transaction its caller
    // believes open: refuse it, so that what the caller writes is all or nothing.
    if (m_transactionDepth > 0 && sqlite3_get_autocommit(m_handle))
        throw Error(SQLITE_ABORT_ROLLBACK,
                    QStringLiteral("The database took the change back after an earlier failure; "
                                   "nothing more of it is written."));
}

// Returns a statement with all its parameters bound, ready for the first step. The cache owns it:
// callers reset it and never finalise it. The cache key is the text before expansion, which is why
// a change to the stored queries has to empty the cache.
sqlite3_stmt* Database::prepare(const QString& sql, const NamedParams& named,
                                const QVariantList& positional) {
    requireOpen();
    requireLiveTransaction();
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
        // "DELETE FROM a; DELETE FROM b" leaves the second statement in the tail and is refused,
        // while a closing semicolon followed by blanks passes. This statement is not cached yet,
        // so it is finalised here.
        if (tail && QByteArray(tail).trimmed().size() > 0) {
            sqlite3_finalize(stmt);
            throw Error(errInvalidOperation, QStringLiteral("Only one statement can run at a time."));
        }
        // Runs before the insert, so that the statement just prepared is not finalised with the
        // old ones.
        if (m_cache.size() >= kStatementCacheLimit)
            clearStatementCache();
        m_cache.insert(sql, stmt);
        m_cacheParams.insert(sql, expanded.parameters);
    }
    // A cached statement may still carry its last run. Values cannot be bound until it is reset,
    // and a reset keeps the old values, hence the second call.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);

    const QStringList& names = m_cacheParams[sql];
    int nextPositional = 0;
    const int count = sqlite3_bind_parameter_count(stmt);
    for (int i = 1; i <= count; ++i) {
        const char* raw = sqlite3_bind_parameter_name(stmt, i);
        // Nameless parameters take the positional values from left to right, and surplus values
        // are ignored. With two "?" and one value, the second "?" finds nextPositional at 1 and
        // the message says "expected 2".
        if (!raw || raw[0] == '?') {
            if (nextPositional >= positional.size()) {
                sqlite3_reset(stmt);
                throw Error(errParameterMissing,
                            QStringLiteral("Too few parameters: expected %1.").arg(nextPositional + 1));
            }
            bindValue(stmt, i, positional.at(nextPositional++));
            continue;
        }
        // Expanded named parameters are called ":p1", ":p2" and so on. For ":p3" the text after
        // the first two characters is "3", which gives index 2 in the list of original names.
        const int k = QByteArray(raw + 2).toInt() - 1; // ":pN"
        const QString& name = names.at(k);
        bool found = false;
        // Names match in any letter case and the first match wins. Given names that the statement
        // does not use are ignored, but a missing one is an error, since the engine would treat an
        // unbound parameter as NULL.
        for (const auto& [paramName, value] : named) {
            if (paramName.compare(name, Qt::CaseInsensitive) == 0) {
                bindValue(stmt, i, value);
                found = true;
                break;
            }
        }
        if (!found)
            throw Error(errParameterMissing,
                        QStringLiteral("No value given for the parameter '%1'.").arg(name));
    }
    return stmt;
}

int Database::run(const QString& sql, const NamedParams& named, const QVariantList& positional) {
    sqlite3_stmt* stmt = prepare(sql, named, positional);
    int rc;
    // Rows that the statement yields are dropped; its work is complete only at SQLITE_DONE.
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
        const int code = sqlite3_extended_errcode(m_handle);
        const QString message = engineMessage(m_handle);
        sqlite3_reset(stmt);
        throw Error(code, message);
    }
    // Counts the rows that the statement changed directly, without those changed by triggers or
    // foreign key actions. The number has meaning after an INSERT, UPDATE or DELETE; other
    // statements leave the earlier count standing.
    m_recordsAffected = sqlite3_changes(m_handle);
    sqlite3_reset(stmt);
    return m_recordsAffected;
}

int Database::execute(const QString& sql, const QVariantList& params) {
    return run(sql, {}, params);
}

int Database::execute(const QString& sql, const NamedParams& params) {
    return run(sql, params, {});
}

// Runs several statements in a row, without parameters and without expanding stored queries. It
// stops at the first failure, and what ran before stays done unless the caller has opened a
// transaction.
void Database::executeScript(const QString& sql) {
    requireOpen();
    requireLiveTransaction();
    char* errorText = nullptr;
    if (sqlite3_exec(m_handle, sql.toUtf8().constData(), nullptr, nullptr, &errorText) != SQLITE_OK) {
        const QString message = QString::fromUtf8(errorText ? errorText : sqlite3_errmsg(m_handle));
        sqlite3_free(errorText);
        throw Error(sqlite3_extended_errcode(m_handle), message);
    }
    // The script may have changed tables or stored queries, so both the cached statements and the
    // maps are renewed.
    clearStatementCache();
    loadCatalogue();
}

// Reads all rows into memory, so the recordset does not depend on the statement, which is reset
// before returning. For a Dynaset over a single table the row ids are read as well; in other cases
// m_table stays empty.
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
            // The 6 is the length of SELECT: "SELECT name FROM t" becomes "SELECT rowid AS
            // _tavik_rowid, name FROM t".
            text = sql.left(at + 6) + QStringLiteral(" rowid AS ") + QLatin1String(kRowIdColumn) +
                   QStringLiteral(",") + sql.mid(at + 6);
            rs.m_table = table;
        }
    }
    sqlite3_stmt* stmt = prepare(text, named, positional);
    const int columns = sqlite3_column_count(stmt);
    // Column 0 is the added row id when m_table is set, so the visible columns then start at 1.
    const int first = rs.m_table.isEmpty() ? 0 : 1;
    for (int c = first; c < columns; ++c) {
        const QString name = QString::fromUtf8(sqlite3_column_name(stmt, c));
        rs.m_columns.append(name);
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

// The text is asked for before its length, because the length must be that of the UTF-8 form. SQL
// NULL gives a null string.
QString RowReader::text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    return text ? QString::fromUtf8(text, sqlite3_column_bytes(m_stmt, column)) : QString();
}

// SQL NULL reads as 0, and text is converted from its leading digits: "12abc" gives 12.
qint64 RowReader::integer(int column) const {
    return sqlite3_column_int64(m_stmt, column);
}

// The view points into the engine's memory and copies nothing: it ends with the next step or
// reset, so whatever is to be kept must be copied.
QByteArrayView RowReader::utf8(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    return text ? QByteArrayView(text, sqlite3_column_bytes(m_stmt, column)) : QByteArrayView();
}

// Ask this before reading the column with text or utf8: these may convert the value, and its
// reported type is undefined after that.
bool RowReader::isText(int column) const {
    return sqlite3_column_type(m_stmt, column) == SQLITE_TEXT;
}

QVariant RowReader::value(int column) const {
    return columnValue(m_stmt, column);
}

// The statement is prepared but never stepped, so nothing is executed. Its named parameters still
// need values, because prepare refuses a missing one.
QStringList Database::columnNames(const QString& sql, const NamedParams& params) {
    sqlite3_stmt* stmt = prepare(sql, params, {});
    QStringList names;
    const int count = sqlite3_column_count(stmt);
    names.reserve(count);
    for (int i = 0; i < count; ++i)
        names.append(QString::fromUtf8(sqlite3_column_name(stmt, i)));
    return names;
}

// Hands over one row at a time without collecting them. The same reader serves every row, so what
// it returns as a view must not outlive the callback. The callback must not run the same SQL text
// either, since that would reset the statement being read.
void Database::forEachRow(const QString& sql, const NamedParams& params,
                          const std::function<void(const RowReader&)>& row) {
    sqlite3_stmt* stmt = prepare(sql, params, {});
    // The statement stays in the cache: reset it however the reading ends.
    struct Reset {
        sqlite3_stmt* stmt;
        ~Reset() { sqlite3_reset(stmt); }
    } reset{stmt};
    const RowReader reader(stmt);
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
        row(reader);
    // The code and message are read before the guard's destructor resets the statement.
    if (rc != SQLITE_DONE)
        throw Error(sqlite3_extended_errcode(m_handle), engineMessage(m_handle));
}

Recordset Database::openRecordset(const QString& sqlOrName, RecordsetType type, const QVariantList& params) {
    requireOpen();
    const QString trimmed = sqlOrName.trimmed();
    // A stored query is tried before a table. A bare name that is neither goes on to fetch as SQL,
    // where the engine reports it.
    if (isBareName(trimmed)) {
        if (m_queries.contains(trimmed.toLower()))
            return fetch(m_queries.value(trimmed.toLower()), {}, params, type);
        if (hasTable(trimmed))
            return fetch(QStringLiteral("SELECT * FROM ") + sqlText::quoteIdentifier(trimmed), {}, params,
                         type);
    }
    return fetch(sqlOrName, {}, params, type);
}

// Unlike the overload above, this one takes its text as SQL and does not look up a bare name.
Recordset Database::openRecordset(const QString& sql, RecordsetType type, const NamedParams& params) {
    return fetch(sql, params, {}, type);
}

// Gives the first column of the first row, and an invalid variant when there is no row. One step
// is enough, so further rows are not computed.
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

// The value belongs to the connection, not to a table: read it before the next insert. It is 0
// when nothing has been inserted yet.
qint64 Database::lastInsertRowId() const {
    requireOpen();
    return sqlite3_last_insert_rowid(m_handle);
}

// ---------------------------------------------------------------------------------------------
// Stored queries

void Database::ensureCatalogueTables() {
    // IF NOT EXISTS lets this run on a file that already has the tables. NOCASE makes "Flows" and
    // "FLOWS" one name, in line with the lower-case keys of the maps.
    executeScript(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS _tavik_queries (name TEXT PRIMARY KEY COLLATE NOCASE, sql TEXT NOT NULL);"
        "CREATE TABLE IF NOT EXISTS _tavik_relations (name TEXT PRIMARY KEY COLLATE NOCASE,"
        " table_name TEXT NOT NULL COLLATE NOCASE, foreign_table TEXT NOT NULL COLLATE NOCASE,"
        " attributes INTEGER NOT NULL, fields TEXT NOT NULL);"
        "CREATE TABLE IF NOT EXISTS _tavik_indexes (name TEXT PRIMARY KEY COLLATE NOCASE,"
        " table_name TEXT NOT NULL COLLATE NOCASE, is_primary INTEGER NOT NULL);"));
}

// Fills both maps under the lower-case name: one holds the SQL, the other the name as it was
// written. It uses statements of its own, outside the cache, and finalises them itself.
void Database::loadCatalogue() {
    m_queries.clear();
    m_queryNames.clear();
    // A file without a catalogue has no stored queries; one whose catalogue cannot be read whole is not
    // a database that can be worked with: half of its queries would be missing without a word.
    const auto fail = [this](sqlite3_stmt* stmt) {
        const int code = sqlite3_extended_errcode(m_handle);
        const QString message = engineMessage(m_handle);
        sqlite3_finalize(stmt);
        m_queries.clear();
        m_queryNames.clear();
        throw Error(code, message);
    };
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(m_handle,
                           "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = '_tavik_queries'", -1,
                           &stmt, nullptr) != SQLITE_OK)
        fail(stmt);
    const int found = sqlite3_step(stmt);
    if (found != SQLITE_ROW && found != SQLITE_DONE)
        fail(stmt);
    sqlite3_finalize(stmt);
    if (found == SQLITE_DONE)
        return;
    stmt = nullptr;
    if (sqlite3_prepare_v2(m_handle, "SELECT name, sql FROM _tavik_queries", -1, &stmt, nullptr) != SQLITE_OK)
        fail(stmt);
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const QString name = columnValue(stmt, 0).toString();
        m_queries.insert(name.toLower(), columnValue(stmt, 1).toString());
        m_queryNames.insert(name.toLower(), name);
    }
    if (rc != SQLITE_DONE)
        fail(stmt);
    sqlite3_finalize(stmt);
}

bool Database::hasQueryDef(const QString& name) const {
    return m_queries.contains(name.toLower());
}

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
    // The query shares ownership of the Database, so the object lives as long as the query does.
    // After close() it can still be held, but running it throws errDatabaseClosed.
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
    // A query without a name is temporary: it can be run but is never stored.
    if (name.isEmpty())
        return q;
    // Tables and stored queries share one set of names, because openRecordset accepts either by
    // bare name.
    if (hasQueryDef(name) || hasTable(name))
        throw Error(errNameInUse, QStringLiteral("The name '%1' is already in use.").arg(name));
    ensureCatalogueTables();
    execute(QStringLiteral("INSERT INTO _tavik_queries (name, sql) VALUES (?, ?)"), QVariantList{name, sql});
    clearStatementCache();
    // The maps change after the INSERT has succeeded, so a failed write leaves them in step with
    // the file.
    m_queries.insert(name.toLower(), sql);
    m_queryNames.insert(name.toLower(), name);
    return q;
}

void Database::deleteQueryDef(const QString& name) {
    requireOpen();
    if (!hasQueryDef(name))
        throw Error(errQueryNotFound, QStringLiteral("The stored query '%1' does not exist.").arg(name));
    execute(QStringLiteral("DELETE FROM _tavik_queries WHERE name = ?"), QVariantList{name});
    // A cached statement contains the SQL of the stored queries it uses, and would go on working
    // with the deleted one.
    clearStatementCache();
    m_queries.remove(name.toLower());
    m_queryNames.remove(name.toLower());
}

Recordset Database::openQuery(const QString& name, const NamedParams& params, RecordsetType type) {
    return queryDef(name).m_db->fetch(m_queries.value(name.toLower()), params, {}, type);
}

int Database::executeQuery(const QString& name, const NamedParams& params) {
    // Called for its checks alone: it throws when the database is closed or the name unknown.
    queryDef(name);
    return run(m_queries.value(name.toLower()), params, {});
}

// ---------------------------------------------------------------------------------------------
// Transactions

void Database::beginTrans() {
    requireOpen();
    requireLiveTransaction();
    // The first call runs BEGIN IMMEDIATE and makes the depth 1; a second runs SAVEPOINT
    // tavik_sp_1 and makes it 2. IMMEDIATE takes the write lock now, so another program's lock
    // shows here and not halfway through the changes.
    const QString sql = m_transactionDepth == 0
                            ? QStringLiteral("BEGIN IMMEDIATE")
                            : QStringLiteral("SAVEPOINT tavik_sp_%1").arg(m_transactionDepth);
    if (sqlite3_exec(m_handle, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throwEngineError();
    ++m_transactionDepth;
}

void Database::commitTrans() {
    requireOpen();
    if (m_transactionDepth == 0)
        throw Error(errNoTransaction, QStringLiteral("No transaction is open."));
    requireLiveTransaction();
    // At depth 2 this releases tavik_sp_1, which saves nothing for good yet; at depth 1 it runs
    // COMMIT. The depth drops after success, so a failed commit can still be rolled back.
    const int depth = m_transactionDepth - 1;
    const QString sql =
        depth == 0 ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE tavik_sp_%1").arg(depth);
    if (sqlite3_exec(m_handle, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throwEngineError();
    m_transactionDepth = depth;
}

void Database::rollback() {
    requireOpen();
    if (m_transactionDepth == 0)
        throw Error(errNoTransaction, QStringLiteral("No transaction is open."));
    const int depth = m_transactionDepth - 1;
    // ROLLBACK TO undoes the changes but keeps the savepoint, so RELEASE has to remove it. Both %1
    // get the same number: at depth 2 that is 1.
    const QString sql = depth == 0
                            ? QStringLiteral("ROLLBACK")
                            : QStringLiteral("ROLLBACK TO tavik_sp_%1; RELEASE tavik_sp_%1").arg(depth);
    // The depth drops even when the engine has already ended the transaction. Callers at each
    // nested level can thus unwind one by one until it reaches 0 and a new transaction can begin.
    m_transactionDepth = depth;
    // Taken back by the engine already: there is nothing left to roll back.
    const bool takenBack = sqlite3_get_autocommit(m_handle) != 0;
    if (!takenBack &&
        sqlite3_exec(m_handle, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throwEngineError();
    // A rolled-back change to the catalogue must not stay in memory.
    clearStatementCache();
    loadCatalogue();
}

Transaction::Transaction(Database& db) : m_db(db) {
    m_db.beginTrans();
}

// Takes the changes back unless commit succeeded. Exceptions stop here, since one leaving a
// destructor would end the program. Each rollback undoes the innermost level, so nested objects
// must end in reverse order of their making.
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
    // Not reached when commitTrans throws, so the destructor then rolls back.
    m_done = true;
}

// ---------------------------------------------------------------------------------------------
// Query definitions

QStringList QueryDef::parameterNames() const {
    // Without a database the names come from the query's own text; with one, stored queries are
    // expanded first, so their parameters are listed too.
    if (!m_db)
        return sqlText::parameterNames(m_sql);
    return sqlText::expand(m_sql, [this](const QString& key) { return m_db->m_queries.value(key); })
        .parameters;
}

// Replaces a value already set under the name in any letter case. A second entry would have no
// effect, because prepare takes the first match.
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
    // Runs the text copied when the query was obtained, even if the stored query has since been
    // deleted.
    return m_db->run(m_sql, m_params, {});
}

} // namespace db
