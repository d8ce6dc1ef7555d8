/*
 * Opens and closes the shared database, tidies and tests paths, and adds the Organisational tables
 * to a file that lacks them. connettiDatabase fills sharedVars::currentDatabase, which the table
 * and relation code reads instead of taking a database as argument, so the open has to come first.
 * ensureOrganisationalSchema drives the upgrade: it looks at what is there, opens a transaction,
 * runs the create functions in turn and commits only when all of them returned true. A db::Error
 * while creating is shown to the user and becomes false.
 */
#include "data/connection.h"

#include "data/sharedVars.h"
#include "data/tools.h"
#include "platform/ports.h"

#include <QFile>
#include <QFileInfo>

#include <utility>

namespace connection {
namespace {

void reportEngineError(const db::Error& e) {
    ports::message(e.numberAndDescription(), ports::Buttons::Ok, ports::Icon::Critical);
}

// Table names compare exactly here, case included: a table of the same name in other letter case is
// not taken for ours (the engine then refuses the new one, and that is reported).
bool hasTableExactly(const QString& name) {
    // Searches the list of names because Database::hasTable ignores letter case. currentDatabase
    // must be set.
    return sharedVars::currentDatabase->tableNames().contains(name, Qt::CaseSensitive);
}

// The size counts for dbText only. A counter becomes the table's INTEGER PRIMARY KEY in
// appendTableDef, which then ignores its size and its required flag.
db::Field field(const QString& name, db::FieldType type, int size = 0, bool required = false,
                bool counter = false) {
    db::Field f;
    f.name = name;
    f.type = type;
    f.size = size;
    f.required = required;
    f.attributes = counter ? db::dbAutoIncrField : 0;
    return f;
}

// The Organisational tables accept no empty text: a text column holds one character at least, or no
// value where it is not required. The engine cannot add a check to a table that it has made, so the
// rule is two triggers made with the table.
void forbidEmptyText(db::Database& database, const QString& table, const QList<db::Field>& fields) {
    // In SQL the length of a Null is Null, so the test does not hold for a column without a value
    // and just the empty text is refused.
    QStringList empty;
    for (const db::Field& f : fields) {
        if (f.type == db::dbText)
            empty.append(QStringLiteral("length(NEW.\"%1\") = 0").arg(f.name));
    }
    // RelationDataflowOrganisationDataflow has number columns only and leaves here without
    // triggers.
    if (empty.isEmpty())
        return;
    // Organisation gets three tests (organisationID, name, additionalComments) joined by OR: one
    // empty text is enough to refuse the row.
    const QString when = empty.join(QStringLiteral(" OR "));
    const QString refusal = QStringLiteral("'Table ''%1'' accepts no empty text.'").arg(table);
    // A SQLite trigger answers one kind of event, hence a pair: for Organisation,
    // _tavik_noEmptyText_Organisation_i and _tavik_noEmptyText_Organisation_u.
    for (const auto& [suffix, event] : {std::pair{"i", "INSERT"}, std::pair{"u", "UPDATE"}})
        database.execute(QStringLiteral("CREATE TRIGGER \"_tavik_noEmptyText_%1_%2\" BEFORE %3 ON \"%1\""
                                        " FOR EACH ROW WHEN %4 BEGIN SELECT RAISE(ABORT, %5); END")
                             .arg(table, QLatin1String(suffix), QLatin1String(event), when, refusal));
}

// Makes the table, its key index and its triggers as one change. A table that is there already
// counts as success; its columns are not compared with the list.
bool createTable(const QString& name, const QList<db::Field>& fields, const QString& indexName,
                 const QStringList& indexFields) {
    if (hasTableExactly(name))
        return true;
    try {
        db::TableDef table(name);
        table.fields = fields;
        auto& database = *sharedVars::currentDatabase;
        // This may run inside the transaction of ensureOrganisationalSchema, and appendTableDef
        // and appendIndex begin their own inside this one. The code relies on beginTrans calls
        // that nest, each paired with one commit or rollback.
        database.beginTrans();
        try {
            database.appendTableDef(table);
            // Both flags are set, unique and primary. appendRelation later accepts a table as the
            // primary side only if a key or unique index covers exactly the referenced fields.
            database.appendIndex(name, db::Index{indexName, indexFields, true, true});
            forbidEmptyText(database, name, fields);
            database.commitTrans();
        } catch (...) {
            // Undone before the exception goes on: the outer handler turns a db::Error into a
            // message and false, while any other exception reaches the caller.
            database.rollback();
            throw;
        }
        return true;
    } catch (const db::Error& e) {
        reportEngineError(e);
        return false;
    }
}

// With both cascades set, relationSql makes triggers that delete or re-key the foreign rows
// instead of refusing the change.
constexpr int kCascade = db::dbRelationUpdateCascade | db::dbRelationDeleteCascade; // 4352

// Must name the same tables as the create functions: a table left out here would let a file
// without it pass as complete.
const char* const kOrganisationalTables[] = {"Organisation", "OrganisationSystem",
                                             "RelationOrganisationElement", "OrganisationDataflow",
                                             "RelationDataflowOrganisationDataflow"};
// This name stands for the whole set of relations, so it must equal the first entry of specs in
// createOrganisationRelations.
const QString kFirstRelation = QStringLiteral("organisationSystemRelationship");

bool hasFirstRelation(const db::Database& database) {
    for (const db::Relation& r : database.relations()) {
        if (r.name == kFirstRelation)
            return true;
    }
    return false;
}

// Whether every step of the upgrade would find its table or relation there and create nothing.
bool organisationalSchemaPresent(const db::Database& database) {
    for (const char* table : kOrganisationalTables) {
        if (!hasTableExactly(QString::fromLatin1(table)))
            return false;
    }
    return hasFirstRelation(database);
}

} // namespace

void connettiDatabase(const QString& mdbFullPathName) {
    if (sharedVars::bDebugMode)
        ports::message(QStringLiteral("connettiDatabase - mdbFullPathName = ") + mdbFullPathName);
    if (mdbFullPathName.size() < 5)
        return;
    // Stored before the open and kept when the open fails, so callers test currentDatabase, not
    // this path, to learn the result.
    sharedVars::currentMdbFullPathName = normalisePath(mdbFullPathName);
    try {
        // The path is opened as given, not in its normalised form.
        auto opened = db::Database::open(mdbFullPathName);
        // Assigned only after open has returned, so the former database stays in place until the
        // new one is ready.
        sharedVars::currentDatabase = std::move(opened);
    } catch (const db::Error&) {
        // The former database is dropped too; otherwise later code would go on working on the
        // earlier file under the new path.
        sharedVars::currentDatabase.reset();
        if (sharedVars::bDebugMode)
            ports::message(QStringLiteral("connettiDatabase - OpenDatabase failed"));
    }
}

void closeDatabase() {
    // Closed explicitly because a Recordset or QueryDef can hold its own shared pointer to a
    // Database, so dropping this pointer need not end the connection.
    if (sharedVars::currentDatabase)
        sharedVars::currentDatabase->close();
    sharedVars::currentDatabase.reset();
}

// Cuts at the last dot only: "/data/plan.v2.mdb" gives "plan.v2". Without a slash, lastIndexOf
// returns -1 and the name starts at 0.
QString getFileBaseName(const QString& path) {
    const QString name = path.mid(path.lastIndexOf(u'/') + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? name : name.left(dot);
}

// "/data/plan.mdb" gives "/data". A file directly under the root gives the empty text, as does a
// path without a slash.
QString getFolderOfPath(const QString& path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? QString() : path.left(slash);
}

// Two leading slashes mark a network path and are set aside while doubled slashes are reduced:
// "//server//plans/a.mdb" becomes "server/plans/a.mdb" and then gets its "//" back.
QString normalisePath(const QString& path) {
    // Blanks only: a tab or a line break is part of the name.
    QString text = tools::trimBlanks(path);
    bool network = false;
    if (text.size() > 2 && text.startsWith(QStringLiteral("//"))) {
        network = true;
        text = text.mid(2);
    }
    // One pass halves a run of slashes, rounding up: four become two, then one. Ten passes reduce
    // a run of up to 1024, and an unchanged length ends the loop early.
    for (int pass = 0; pass < 10; ++pass) {
        const qsizetype before = text.size();
        text.replace(QStringLiteral("//"), QStringLiteral("/"));
        if (text.size() == before)
            break;
    }
    text.replace(QStringLiteral("/./"), QStringLiteral("/"));
    return network ? QStringLiteral("//") + text : text;
}

bool FileExists(const QString& path, const QString& mode) {
    if (mode.compare(QStringLiteral("input"), Qt::CaseInsensitive) != 0)
        return false;
    // Only a regular file: opening a named pipe for reading waits for a writer, for ever.
    if (!QFileInfo(path).isFile())
        return false;
    QFile file(path);
    // Opening tests the right to read as well, which the file's presence alone does not show.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    file.close();
    return true;
}

QString missingArchitectureTable() {
    if (!sharedVars::currentDatabase)
        return QString();
    // What every kind of Viewpoint is built on. The Physical and Organisational tables are not asked
    // for: the first comes with the architecture or not, the second is made by the upgrade.
    for (const char* table :
         {"ArchitectureSubset", "UserNeed", "Function", "Dataflow", "Datastore", "Terminator", "Actor"}) {
        // hasTable ignores letter case, so "userneed" passes for "UserNeed". The first gap in list
        // order is returned.
        const QString name = QString::fromLatin1(table);
        if (!sharedVars::currentDatabase->hasTable(name))
            return name;
    }
    return QString();
}

// organisationSystemID is not required: an organisation without a system is accepted, since the
// relation's triggers pass over a Null.
bool createOrganisationTable() {
    return createTable(QStringLiteral("Organisation"),
                       {field(QStringLiteral("organisationID"), db::dbText, 60, true),
                        field(QStringLiteral("name"), db::dbText, 60),
                        field(QStringLiteral("additionalComments"), db::dbText, 255),
                        field(QStringLiteral("organisationSystemID"), db::dbLong)},
                       QStringLiteral("organisationIDindex"), {QStringLiteral("organisationID")});
}

// The counter is an INTEGER PRIMARY KEY already; the named index is made on it as well.
bool createOrganisationSystemTable() {
    return createTable(QStringLiteral("OrganisationSystem"),
                       {field(QStringLiteral("organisationSystemID"), db::dbLong, 0, false, true),
                        field(QStringLiteral("name"), db::dbText, 60),
                        field(QStringLiteral("description"), db::dbText, 255),
                        field(QStringLiteral("architectureSubsetID"), db::dbText, 60)},
                       QStringLiteral("organisationSystemIDindex"), {QStringLiteral("organisationSystemID")});
}

// The key is the pair, so an element may belong to several organisations but to the same one only
// once.
bool createRelationOrganisationElementTable() {
    return createTable(QStringLiteral("RelationOrganisationElement"),
                       {field(QStringLiteral("elementID"), db::dbText, 60, true),
                        field(QStringLiteral("organisationID"), db::dbText, 60, true)},
                       QStringLiteral("relationOrganisationElementIndex"),
                       {QStringLiteral("elementID"), QStringLiteral("organisationID")});
}

// Of the columns that hold an ID, only organisationSystemID is bound by a relation; the parent and
// target locations are plain text that nothing here checks.
bool createOrganisationDataflowTable() {
    return createTable(QStringLiteral("OrganisationDataflow"),
                       {field(QStringLiteral("organisationDataflowID"), db::dbLong, 0, false, true),
                        field(QStringLiteral("parentLocationID"), db::dbText, 60),
                        field(QStringLiteral("parentLocationName"), db::dbText, 60),
                        field(QStringLiteral("targetLocationID"), db::dbText, 60),
                        field(QStringLiteral("targetLocationName"), db::dbText, 60),
                        field(QStringLiteral("organisationSystemID"), db::dbLong),
                        field(QStringLiteral("pdName"), db::dbText, 60)},
                       QStringLiteral("organisationDataflowIDindex"),
                       {QStringLiteral("organisationDataflowID")});
}

bool createRelationDataflowOrganisationDataflowTable() {
    return createTable(QStringLiteral("RelationDataflowOrganisationDataflow"),
                       {field(QStringLiteral("organisationDataflowID"), db::dbLong, 0, true),
                        field(QStringLiteral("dataflowID"), db::dbLong, 0, true)},
                       QStringLiteral("relationDataflowOrganisationDataflowIndex"),
                       {QStringLiteral("organisationDataflowID"), QStringLiteral("dataflowID")});
}

// Needs the tables to exist, as appendRelation refuses a missing one. Each relation is a change of
// its own; the transaction of ensureOrganisationalSchema makes the five one unit.
bool createOrganisationRelations() {
    auto& database = *sharedVars::currentDatabase;
    if (hasFirstRelation(database))
        return true;
    struct Spec {
        const char* name;
        const char* table;
        const char* foreignTable;
        const char* field;
    };
    // table is the primary side, foreignTable the dependent one. Chained cascades follow: deleting
    // an ArchitectureSubset row removes its systems, then their organisations and dataflows, then
    // the link rows of those.
    const Spec specs[] = {
        {"organisationSystemRelationship", "ArchitectureSubset", "OrganisationSystem",
         "architectureSubsetID"},
        {"organisationRelationship", "OrganisationSystem", "Organisation", "organisationSystemID"},
        {"relationOrganisationElementRelationship", "Organisation", "RelationOrganisationElement",
         "organisationID"},
        {"organisationDataflowRelationship", "OrganisationSystem", "OrganisationDataflow",
         "organisationSystemID"},
        {"relationDataflowOrganisationDataflowRelationship", "OrganisationDataflow",
         "RelationDataflowOrganisationDataflow", "organisationDataflowID"},
    };
    try {
        for (const Spec& s : specs) {
            db::Relation r;
            r.name = QString::fromLatin1(s.name);
            r.table = QString::fromLatin1(s.table);
            r.foreignTable = QString::fromLatin1(s.foreignTable);
            r.attributes = kCascade;
            // The key column has the same name on both sides, so one name fills both halves of the
            // pair.
            r.fields = {{QString::fromLatin1(s.field), QString::fromLatin1(s.field)}};
            database.appendRelation(r);
        }
        return true;
    } catch (const db::Error& e) {
        reportEngineError(e);
        return false;
    }
}

bool ensureOrganisationalSchema() {
    if (!sharedVars::currentDatabase)
        return false;
    auto& database = *sharedVars::currentDatabase;
    // Looked at first: a database that has it all is only read, so that another program's lock on the
    // file does not stop the open.
    try {
        if (organisationalSchemaPresent(database))
            return true;
    } catch (const db::Error& e) {
        reportEngineError(e);
        return false;
    }
    // The whole upgrade is one change: when any step fails, nothing of it stays in the file.
    try {
        database.beginTrans();
    } catch (const db::Error& e) {
        reportEngineError(e);
        return false;
    }
    bool ok = createOrganisationTable();
    // The call stands before "&& ok", so each step runs even after an earlier failure and reports
    // its own error, while ok stays false.
    ok = createOrganisationSystemTable() && ok;
    ok = createRelationOrganisationElementTable() && ok;
    ok = createOrganisationDataflowTable() && ok;
    ok = createRelationDataflowOrganisationDataflowTable() && ok;
    ok = createOrganisationRelations() && ok;
    try {
        if (ok)
            database.commitTrans();
        else
            database.rollback();
    } catch (const db::Error& e) {
        reportEngineError(e);
        return false;
    }
    return ok;
}

} // namespace connection
