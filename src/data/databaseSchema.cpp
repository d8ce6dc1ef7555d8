/*
 * Writes tables, indexes and relations into a SQLite file and reads them back as TableDef, Field,
 * Index and Relation values. The column types go into the SQL as names that can be told apart
 * again when the schema is read. What SQLite does not record, namely which later index counts as
 * primary and which relations exist, goes into the _tavik_indexes and _tavik_relations tables.
 * relationSql turns one Relation into trigger text, which appendRelation runs for a new relation
 * and appendTableDef for a table made again. The append methods each work in a transaction, so
 * schema and catalogue change together.
 */
#include "data/Database.h"

#include "data/sqlText.h"
#include "data/sqliteValues.h"

#include <QRegularExpression>

#include <sqlite3.h>

// The table definitions and relations of a database: created as SQL schema, relations kept in a
// catalogue table and enforced by triggers.
namespace db {
namespace {

// fieldFromDeclaration has to recognise each name given here, so a change to one needs a change to
// the other. SQLite also derives the storage affinity from the name: any name with INT in it gets
// integer affinity. Text columns are NOCASE, so comparisons and unique indexes on them ignore the
// case of ASCII letters.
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
    // A size of 0 is declared as 255 and so reads back as 255, but appendTableDef adds a length
    // check only for a size above 0.
    return QStringLiteral("VARCHAR(%1) COLLATE NOCASE").arg(field.size > 0 ? field.size : 255);
}

// Works by the parts of the type name, so that it also reads tables that were not made here. The
// order of the tests matters wherever one name contains another.
Field fieldFromDeclaration(const QString& name, const QString& declared, bool notNull) {
    Field f;
    f.name = name;
    f.required = notNull;
    const QString type = declared.toUpper();
    static const QRegularExpression sized(QStringLiteral("(?:VARCHAR|CHAR|TEXT)\\s*\\(\\s*(\\d+)"));
    // SHORTINT and BYTEINT contain INT as well, so they are tested first; LONGINT, INTEGER and INT
    // then fall to dbLong.
    if (type.contains(QStringLiteral("SHORTINT")))
        f.type = dbInteger;
    else if (type.contains(QStringLiteral("BYTEINT")))
        f.type = dbByte;
    else if (type.contains(QStringLiteral("INT")))
        f.type = dbLong;
    else if (const auto m = sized.match(type); m.hasMatch()) {
        // Tested before the bare TEXT below, so "TEXT(50)" is a dbText of 50 while "LONGTEXT" is a
        // dbMemo. "VARCHAR(60)" gives 60.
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
        // A column with no type, or one not known here such as DECIMAL, is taken for text of 255.
        f.type = dbText;
        f.size = 255;
    }
    return f;
}

// Trigger text cannot hold bound parameters, so messages are written in as literals. A quote
// inside is doubled: it's becomes 'it''s'.
QString sqlLiteral(const QString& text) {
    QString escaped = text;
    escaped.replace(u'\'', QStringLiteral("''"));
    return u'\'' + escaped + u'\'';
}

// The SQL of a relation: the triggers that enforce it (a foreign row needs its primary row, and a
// primary row's deletion or key change cascades to its foreign rows or is refused), and the query
// that finds a foreign row already without its primary row.
struct RelationSql {
    QStringList triggers;
    QString orphanCheck;
};

// Builds text only and runs nothing. For organisationRelationship, P is OrganisationSystem, F is
// Organisation, and both sides use organisationSystemID. The table and field names are quoted as
// identifiers, since they come from the caller.
RelationSql relationSql(const Relation& r) {
    const QString P = sqlText::quoteIdentifier(r.table);
    const QString F = sqlText::quoteIdentifier(r.foreignTable);
    QStringList matchNew, matchOldChildren, notNullNew, setNew, changed;
    for (const RelationField& f : r.fields) {
        const QString pf = sqlText::quoteIdentifier(f.name);
        // An empty foreign name means that the column has the same name on both sides.
        const QString ff = sqlText::quoteIdentifier(f.foreignName.isEmpty() ? f.name : f.foreignName);
        // Five conditions come from each pair of fields. In the example matchNew reads
        // OrganisationSystem.organisationSystemID = NEW.organisationSystemID, and matchOldChildren
        // reads Organisation.organisationSystemID = OLD.organisationSystemID.
        matchNew.append(P + u'.' + pf + QStringLiteral(" = NEW.") + ff);
        matchOldChildren.append(F + u'.' + ff + QStringLiteral(" = OLD.") + pf);
        notNullNew.append(QStringLiteral("NEW.") + ff + QStringLiteral(" IS NOT NULL"));
        // The column to be set stands without its table, because SQL allows no table name on the
        // left side in SET.
        setNew.append(ff + QStringLiteral(" = NEW.") + pf);
        // IS NOT compares Nulls as values; with <> a change from or to Null would give Null and go
        // unnoticed.
        changed.append(QStringLiteral("OLD.") + pf + QStringLiteral(" IS NOT NEW.") + pf);
    }
    QStringList foreignFields, primaryFieldList;
    for (const RelationField& f : r.fields) {
        foreignFields.append(sqlText::quoteIdentifier(f.foreignName.isEmpty() ? f.name : f.foreignName));
        primaryFieldList.append(sqlText::quoteIdentifier(f.name));
    }
    RelationSql sql;
    // The trigger condition is reused on the rows already stored: NEW. becomes the foreign table's
    // own name, so each row is tested as if it were just being inserted. LIMIT 1 is enough, as one
    // orphan already rules the relation out.
    sql.orphanCheck = QStringLiteral("SELECT 1 FROM ") + F + QStringLiteral(" WHERE ") +
                      notNullNew.join(QStringLiteral(" AND ")).replace(QStringLiteral("NEW."), F + u'.') +
                      QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM ") + P + QStringLiteral(" WHERE ") +
                      matchNew.join(QStringLiteral(" AND ")).replace(QStringLiteral("NEW."), F + u'.') +
                      QStringLiteral(") LIMIT 1");
    // The trigger names derive from the relation's name, so the same relation gives the same names
    // each time. appendTableDef counts on that to leave existing triggers alone.
    const QString base = QStringLiteral("_tavik_rel_") + r.name;
    const QString required =
        sqlLiteral(QStringLiteral("A related record is required in table '%1' (relation '%2').").arg(r.table, r.name));
    const QString related = sqlLiteral(
        QStringLiteral("The record cannot be deleted or changed because table '%1' includes related records.")
            .arg(r.foreignTable));
    // The parts are joined by AND, so a foreign row with a Null in any of its key columns needs no
    // primary row. Only a complete key is looked up.
    const QString whenOrphan = notNullNew.join(QStringLiteral(" AND ")) + QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM ") +
                               P + QStringLiteral(" WHERE ") + matchNew.join(QStringLiteral(" AND ")) + u')';
    const QString children = QStringLiteral("EXISTS (SELECT 1 FROM ") + F + QStringLiteral(" WHERE ") +
                             matchOldChildren.join(QStringLiteral(" AND ")) + u')';
    // Each statement must start with exactly "CREATE TRIGGER ", because appendTableDef cuts off
    // that many characters to put IF NOT EXISTS behind it.
    QStringList statements;
    statements << QStringLiteral("CREATE TRIGGER %1 BEFORE INSERT ON %2 FOR EACH ROW WHEN %3 BEGIN SELECT RAISE(ABORT, %4); END")
                      .arg(sqlText::quoteIdentifier(base + QStringLiteral("_fi")), F, whenOrphan, required);
    // UPDATE OF limits the check to statements that set a key column; changes to other columns of
    // the foreign row do not pay for the lookup.
    statements << QStringLiteral("CREATE TRIGGER %1 BEFORE UPDATE OF %2 ON %3 FOR EACH ROW WHEN %4 BEGIN SELECT RAISE(ABORT, %5); END")
                      .arg(sqlText::quoteIdentifier(base + QStringLiteral("_fu")), foreignFields.join(QStringLiteral(", ")), F,
                           whenOrphan, required);
    // A cascade removes the foreign rows after the primary row has gone, and their own delete
    // triggers carry it further down. Without it the deletion is refused beforehand if any foreign
    // row matches.
    if (r.cascadesDeletes())
        statements << QStringLiteral("CREATE TRIGGER %1 AFTER DELETE ON %2 FOR EACH ROW BEGIN DELETE FROM %3 WHERE %4; END")
                          .arg(sqlText::quoteIdentifier(base + QStringLiteral("_pd")), P, F,
                               matchOldChildren.join(QStringLiteral(" AND ")));
    else
        statements << QStringLiteral("CREATE TRIGGER %1 BEFORE DELETE ON %2 FOR EACH ROW WHEN %3 BEGIN SELECT RAISE(ABORT, %4); END")
                          .arg(sqlText::quoteIdentifier(base + QStringLiteral("_pd")), P, children, related);
    // The cascade has to run AFTER the update: writing the new key into the foreign rows fires
    // their own "_fu" trigger, which must already find the primary row under that key. In the
    // refusing form the changes are joined by OR, so they need brackets before the AND.
    if (r.cascadesUpdates())
        statements << QStringLiteral("CREATE TRIGGER %1 AFTER UPDATE OF %2 ON %3 FOR EACH ROW WHEN %4 BEGIN UPDATE %5 SET %6 WHERE %7; END")
                          .arg(sqlText::quoteIdentifier(base + QStringLiteral("_pu")), primaryFieldList.join(QStringLiteral(", ")),
                               P, changed.join(QStringLiteral(" OR ")), F, setNew.join(QStringLiteral(", ")),
                               matchOldChildren.join(QStringLiteral(" AND ")));
    else
        statements << QStringLiteral("CREATE TRIGGER %1 BEFORE UPDATE OF %2 ON %3 FOR EACH ROW WHEN (%4) AND %5 BEGIN SELECT RAISE(ABORT, %6); END")
                          .arg(sqlText::quoteIdentifier(base + QStringLiteral("_pu")), primaryFieldList.join(QStringLiteral(", ")),
                               P, changed.join(QStringLiteral(" OR ")), children, related);

    sql.triggers = statements;
    return sql;
}

} // namespace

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
    // A failed prepare leaves stmt null and counts as an error. The loop overwrites rc, and only
    // SQLITE_DONE proves that the list is complete.
    int rc = stmt ? SQLITE_ROW : SQLITE_ERROR;
    while (stmt && (rc = sqlite3_step(stmt)) == SQLITE_ROW)
        names.append(columnValue(stmt, 0).toString());
    sqlite3_finalize(stmt);
    // A schema that cannot be read (another program's exclusive lock) is no schema without tables.
    if (rc != SQLITE_DONE)
        throwEngineError();
    return names;
}

// Finds the catalogue tables as well, which tableNames hides; relations and tableDef depend on
// that.
bool Database::hasTable(const QString& name) const {
    requireOpen();
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(m_handle, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE",
                       -1, &stmt, nullptr);
    const QByteArray text = name.toUtf8();
    sqlite3_bind_text(stmt, 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    // When the prepare failed, nothing is stepped and rc is set to an error, so the caller gets an
    // exception and not a false "no".
    const int rc = stmt ? sqlite3_step(stmt) : SQLITE_ERROR;
    sqlite3_finalize(stmt);
    // Not found only when the schema could be read: a lock is no missing table.
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        throwEngineError();
    return rc == SQLITE_ROW;
}

// Throws errItemNotFound for a missing table. The const_cast is needed because scalar and fetch
// are not const, though the statements run here only read.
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
    // The name is taken from the schema in its stored spelling, since the caller's may differ in
    // letter case.
    table.name = self->scalar(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ? "
                                             "COLLATE NOCASE"),
                              {name})
                     .toString();
    const bool autoIncrement = createSql.contains(QStringLiteral("AUTOINCREMENT"), Qt::CaseInsensitive);
    Recordset columns = self->fetch(QStringLiteral("SELECT name, type, \"notnull\", pk FROM pragma_table_info(?)"), {},
                                    {table.name}, RecordsetType::Snapshot);
    for (; !columns.eof(); columns.moveNext()) {
        Field f = fieldFromDeclaration(columns.text(0), columns.text(1), columns.value(2).toInt() != 0);
        // The word applies to the whole table; the counter is the key column declared exactly
        // INTEGER, the one kind on which SQLite allows AUTOINCREMENT.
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
        // Origin "pk" marks an index that SQLite made for a PRIMARY KEY clause. An INTEGER PRIMARY
        // KEY has no index of its own and so does not appear in this list.
        index.primary = indexes.text(2) == QStringLiteral("pk");
        // seqno is the place of the column within the index, so the fields come in index order.
        Recordset info = self->fetch(QStringLiteral("SELECT name FROM pragma_index_info(?) ORDER BY seqno"), {},
                                     {index.name}, RecordsetType::Snapshot);
        for (; !info.eof(); info.moveNext())
            index.fields.append(info.text(0));
        table.indexes.append(index);
    }
    // An index made by appendIndex has another origin, so its primary mark comes from the
    // catalogue. That table is made only when first needed and may be absent.
    if (self->hasTable(QStringLiteral("_tavik_indexes"))) {
        for (Index& index : table.indexes) {
            if (self->scalar(QStringLiteral("SELECT is_primary FROM _tavik_indexes WHERE name = ?"), {index.name})
                    .toInt() == 1)
                index.primary = true;
        }
    }
    return table;
}

std::optional<Field> Database::fieldDef(const QString& table, const QString& field) const {
    requireOpen();
    Recordset column = const_cast<Database*>(this)->fetch(
        QStringLiteral("SELECT name, type, \"notnull\" FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE"),
        {}, {table, field}, RecordsetType::ForwardOnly);
    if (column.eof())
        return std::nullopt;
    return fieldFromDeclaration(column.text(0), column.text(1), column.value(2).toInt() != 0);
}

// Returns a pointer into the fields list, valid only until that list changes, or nullptr when no
// name matches.
Field* TableDef::field(const QString& fieldName) {
    for (Field& f : fields) {
        if (f.name.compare(fieldName, Qt::CaseInsensitive) == 0)
            return &f;
    }
    return nullptr;
}

const Field* TableDef::field(const QString& fieldName) const { return const_cast<TableDef*>(this)->field(fieldName); }

// Makes the table, its indexes and any relation triggers as one change. For a required text of 60
// the column reads: name, VARCHAR(60) COLLATE NOCASE NOT NULL CHECK (length(name) <= 60).
void Database::appendTableDef(const TableDef& table) {
    requireOpen();
    QStringList columns;
    for (const Field& f : table.fields) {
        QString column = sqlText::quoteIdentifier(f.name) + u' ';
        if (f.autoIncrement()) {
            // This exact wording is what SQLite requires for a counter, so the field's own type,
            // size and required flag are not used.
            column += QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
        } else {
            column += declaredType(f);
            if (f.required)
                column += QStringLiteral(" NOT NULL");
            // SQLite does not enforce the number in VARCHAR(n), so the limit needs a check of its
            // own. A Null passes it.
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
        // A table dropped by hand took the triggers on it along, while the catalogue still names its
        // relations: made again, it is held by them again. The triggers on the other table are still
        // there and are left as they are.
        for (const Relation& r : relations()) {
            // A relation counts if the table is on either side of it; for a table that no relation
            // names, the loop creates nothing.
            if (r.table.compare(table.name, Qt::CaseInsensitive) != 0 &&
                r.foreignTable.compare(table.name, Qt::CaseInsensitive) != 0)
                continue;
            const QString create = QStringLiteral("CREATE TRIGGER ");
            for (const QString& trigger : relationSql(r).triggers)
                execute(create + QStringLiteral("IF NOT EXISTS ") + trigger.mid(create.size()));
        }
        commitTrans();
    } catch (...) {
        // Also undoes the indexes and triggers already made, then lets the caller see the original
        // error.
        rollback();
        throw;
    }
}

// SQLite cannot add a primary key to an existing table, so a primary index becomes a UNIQUE one
// with a mark in _tavik_indexes, from which tableDef reads it back.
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
            // The name was free for the index just made, so a catalogue row of that name is left over
            // from an index dropped by hand with its table.
            execute(QStringLiteral("DELETE FROM _tavik_indexes WHERE name = ?"), QVariantList{index.name});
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
        // Undoes the coding of appendRelation: one line for each pair, with a tab between primary
        // and foreign name. A missing second part reads as empty, which relationSql takes for the
        // same name.
        for (const QString& pair : rs.text(4).split(u'\n', Qt::SkipEmptyParts)) {
            const QStringList parts = pair.split(u'\t');
            r.fields.append({parts.value(0), parts.value(1)});
        }
        result.append(r);
    }
    return result;
}

// All checks on names, tables and keys come before the transaction; the data is checked inside it.
// r.table is the side that is referred to, r.foreignTable the one that depends on it.
void Database::appendRelation(const Relation& r) {
    requireOpen();
    // Without fields the WHERE parts of the triggers would be empty and the SQL invalid.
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
    // Lower case and sorting make the comparison independent of spelling and of field order, so a
    // key on (B, a) serves a relation on (A, b).
    for (const RelationField& f : r.fields)
        primaryFields.append(f.name.toLower());
    primaryFields.sort();
    const TableDef primary = tableDef(r.table);
    bool keyed = false;
    QStringList pkFields;
    // Asked for separately because an INTEGER PRIMARY KEY, such as a counter, is not among the
    // table's indexes.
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
        // The field sets must be equal: a unique index on two fields does not make either of them
        // unique alone. If two primary rows could share a key, deleting one would cascade to rows
        // that still belong to the other.
        if ((index.unique || index.primary) && fields == primaryFields)
            keyed = true;
    }
    if (!keyed)
        throw Error(errNoUniqueIndex,
                    QStringLiteral("No unique index found for the referenced field of the primary table '%1'.")
                        .arg(r.table));

    const RelationSql sql = relationSql(r);

    QStringList encodedFields;
    // The foreign name is written out even when it was left empty, so the catalogue holds both
    // names.
    for (const RelationField& f : r.fields)
        encodedFields.append(f.name + u'\t' + (f.foreignName.isEmpty() ? f.name : f.foreignName));

    beginTrans();
    try {
        // A row found gives a valid value, none an invalid one. The triggers only guard later
        // changes, so rows already there have to be tested once now.
        if (scalar(sql.orphanCheck).isValid())
            throw Error(errRelationViolated,
                        QStringLiteral("Data in the table '%1' violates the rules of the relation '%2'.")
                            .arg(r.foreignTable, r.name));
        ensureCatalogueTables();
        for (const QString& statement : sql.triggers)
            execute(statement);
        // The attributes are stored too, so that appendTableDef can build the same cascading or
        // refusing triggers again.
        execute(QStringLiteral("INSERT INTO _tavik_relations (name, table_name, foreign_table, attributes, fields) "
                               "VALUES (?, ?, ?, ?, ?)"),
                QVariantList{r.name, r.table, r.foreignTable, r.attributes, encodedFields.join(u'\n')});
        commitTrans();
    } catch (...) {
        // Takes back triggers already made, so that none enforces a relation that the catalogue
        // does not list.
        rollback();
        throw;
    }
}

} // namespace db
