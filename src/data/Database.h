#pragma once

#include "data/QueryDef.h"
#include "data/Recordset.h"
#include "data/dbError.h"
#include "data/schemaObjects.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <QByteArrayView>

#include <functional>
#include <memory>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

// The current row of a forward-only read (Database::forEachRow), read by column number; valid only
// inside the call that receives it.
class RowReader {
public:
    explicit RowReader(sqlite3_stmt* stmt) : m_stmt(stmt) {}
    // A Null reads as the empty text, and as 0.
    QString text(int column) const;
    qint64 integer(int column) const;
    // The column's UTF-8 bytes, without a copy; a Null reads as a view without data (data() is
    // nullptr), an empty text as an empty view with data.
    QByteArrayView utf8(int column) const;
    // Whether the column holds a text (not a number, a Null or bytes).
    bool isText(int column) const;
    // The value as a Recordset holds it (an invalid QVariant for a Null).
    QVariant value(int column) const;

private:
    sqlite3_stmt* m_stmt;
};

// One open architecture database file. Statements take bound parameters only: positional "?"
// values, and named "{Parameter Name}" values that stored queries use. A stored query's name may
// stand in FROM like a table; it is expanded with its parameters passed down.
class Database : public std::enable_shared_from_this<Database> {
public:
    // Opens an existing file read/write, shared with other processes, by its plain name (never as a
    // URI). Never creates a file; fails at once (Error with the engine's number) on a missing, empty,
    // non-database, read-only or locked file, on one in a folder that cannot be written to, and on one
    // whose catalogue of stored queries cannot be read whole. Every statement afterwards waits a few
    // seconds for another program's lock before it reports it.
    static std::shared_ptr<Database> open(const QString& path);
    // Creates a new, empty database file (with the layer's catalogue) and opens it. Fails when the
    // file exists already.
    static std::shared_ptr<Database> create(const QString& path);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const QString& path() const { return m_path; }
    bool isOpen() const { return m_handle != nullptr; }
    void close();

    // Runs one statement; returns the number of rows it changed.
    int execute(const QString& sql, const QVariantList& params = {});
    int execute(const QString& sql, const NamedParams& params);
    // Runs several statements without parameters (schema scripts).
    void executeScript(const QString& sql);
    // Opens the rows of an SQL text, a table name or a stored query's name.
    Recordset openRecordset(const QString& sqlOrName, RecordsetType type = RecordsetType::Dynaset,
                            const QVariantList& params = {});
    Recordset openRecordset(const QString& sql, RecordsetType type, const NamedParams& params);
    // Runs a query and hands each of its rows to `row` as the engine gives it, keeping none: for the
    // reads of many rows that the caller turns into its own structures at once. `row` must not run
    // the same SQL text again.
    void forEachRow(const QString& sql, const NamedParams& params,
                    const std::function<void(const RowReader&)>& row);
    // The names of the columns that an SQL text gives, in their order, without running it: fails as
    // running it would (a missing table or stored query, a text that the engine refuses).
    QStringList columnNames(const QString& sql, const NamedParams& params);
    // The first column of the first row; an invalid QVariant when there is no row.
    QVariant scalar(const QString& sql, const QVariantList& params = {});
    qint64 lastInsertRowId() const;
    int recordsAffected() const { return m_recordsAffected; }

    // Stored queries.
    bool hasQueryDef(const QString& name) const;
    QStringList queryDefNames() const;
    QueryDef queryDef(const QString& name);
    // An empty name gives a temporary query that is not stored.
    QueryDef createQueryDef(const QString& name, const QString& sql);
    void deleteQueryDef(const QString& name);
    Recordset openQuery(const QString& name, const NamedParams& params = {},
                        RecordsetType type = RecordsetType::Dynaset);
    int executeQuery(const QString& name, const NamedParams& params = {});

    // Table definitions and relations.
    QStringList tableNames() const;
    bool hasTable(const QString& name) const; // without regard to case
    TableDef tableDef(const QString& name) const;
    // One column of a table as tableDef gives it, read alone (a dialog's check of a text's length asks
    // for one); none when there is no such table or column.
    std::optional<Field> fieldDef(const QString& table, const QString& field) const;
    void appendTableDef(const TableDef& table);
    void appendIndex(const QString& table, const Index& index);
    QList<Relation> relations() const;
    void appendRelation(const Relation& relation);

    // Transactions nest: an inner one is a savepoint of the outer.
    void beginTrans();
    void commitTrans();
    void rollback();
    int transactionDepth() const { return m_transactionDepth; }

    sqlite3* handle() const { return m_handle; }
    // How long each statement waits for another program's lock before it reports it (a few seconds
    // unless changed; the fault tests shorten it).
    int busyTimeoutMs() const { return m_busyTimeoutMs; }
    void setBusyTimeoutMs(int milliseconds);

private:
    friend class Recordset;
    friend class QueryDef;
    struct Prepared;

    explicit Database(const QString& path);
    void requireOpen() const;
    void requireLiveTransaction() const;
    [[noreturn]] void throwEngineError(const QString& context = {}) const;
    sqlite3_stmt* prepare(const QString& sql, const NamedParams& named, const QVariantList& positional);
    int run(const QString& sql, const NamedParams& named, const QVariantList& positional);
    Recordset fetch(const QString& sql, const NamedParams& named, const QVariantList& positional,
                    RecordsetType type);
    void loadCatalogue();
    void ensureCatalogueTables();
    void clearStatementCache();

    QString m_path;
    sqlite3* m_handle = nullptr;
    int m_recordsAffected = 0;
    int m_busyTimeoutMs = 0;
    int m_transactionDepth = 0;
    QHash<QString, QString> m_queries;     // lower-case name -> SQL
    QHash<QString, QString> m_queryNames;  // lower-case name -> name as stored
    QHash<QString, sqlite3_stmt*> m_cache; // expanded SQL -> prepared statement
    QHash<QString, QStringList> m_cacheParams;
};

// Begins a transaction and rolls it back on destruction unless commit() ran.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    Database& m_db;
    bool m_done = false;
};

} // namespace db
