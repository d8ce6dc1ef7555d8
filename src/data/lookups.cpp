/*
 * Looks up, checks, copies and deletes the records of Architecture Subsets, Physical and
 * Organisational Viewpoints, functions and datastores in the shared database. Most reads run
 * through two local helpers: one gives a field of the first row as text, the other tells whether
 * there is a row at all. An empty text stands for "not found" in the text lookups, and the deletes
 * by ID given as text build on that and on a check that the text is a whole number. The larger
 * deletes and the copy open a transaction and commit it as their last database step, so an error
 * on the way leaves nothing half done.
 */
#include "data/lookups.h"

#include "data/Database.h"
#include "data/sharedVars.h"
#include "data/sqlText.h"
#include "data/tools.h"
#include "platform/ports.h"

#include <optional>

namespace lookups {

namespace {

using db::RecordsetType;
using sharedVars::database;

// The field of the first row of sql, as text.
QString firstValue(const QString& sql, const QVariantList& params, RecordsetType type, const QString& field) {
    // The field has to match the column name or alias that sql selects. An error in opening the
    // query reaches the caller, while one in reading the row ends as the empty text in
    // getFieldValueAndClose.
    db::Recordset rs = database().openRecordset(sql, type, params);
    return getFieldValueAndClose(rs, field);
}

// Nothing is caught here, so a failing query throws instead of passing for "no row".
bool hasRow(const QString& sql, const QVariantList& params, RecordsetType type) {
    db::Recordset rs = database().openRecordset(sql, type, params);
    const bool found = !rs.eof();
    rs.close();
    return found;
}

// A Viewpoint number given as text; empty when it is not a whole number.
std::optional<qlonglong> viewpointNumber(const QString& text) {
    // Text around the digits other than blanks makes the conversion fail: " 12 " gives 12, but
    // "12a" and the empty text give no number. Callers can thus tell a bad number from a real 0.
    bool ok = false;
    const qlonglong number = text.trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return number;
}

// Result of one round of row deletes. The failure is kept rather than thrown so that each caller
// can decide: deleteRowsBySQL passes over it and returns the count, deleteAllRowsBySQL throws it.
struct DeleteOutcome {
    int deleted = 0;
    bool rowsLeft = false;            // the limit stopped the loop before the last row
    std::optional<db::Error> failure; // the first row whose deletion failed
};

// Walks the selection and deletes row by row, so that one refused row does not stop the others.
// Only an error in opening the selection is thrown from here; errors in the loop end up in the
// outcome.
DeleteOutcome deleteSelectedRows(const QString& sql, int& maxRows, const QVariantList& params) {
    DeleteOutcome outcome;
    db::Recordset rs = database().openRecordset(sql, RecordsetType::Dynaset, params);
    try {
        while (!rs.eof() && maxRows > 0) {
            // The limit counts attempts, not successes, and is counted down in the caller's
            // variable. With maxRows 10 and three rows of which the second is refused, deleted
            // ends as 2 and maxRows as 7.
            --maxRows;
            try {
                rs.deleteCurrent();
                ++outcome.deleted;
            } catch (const db::Error& e) {
                // Later failures often follow from the first, so the first is the one that is
                // kept.
                if (!outcome.failure)
                    outcome.failure = e;
            }
            // The step is needed after a refused row as well, or the loop would try that same row
            // until the limit ran out.
            rs.moveNext();
        }
        // Asked after the loop because both conditions can end it: a limit that reaches 0 exactly
        // on the last row leaves nothing over, and no further round is needed.
        outcome.rowsLeft = !rs.eof();
    } catch (const db::Error& e) {
        // Reached when moving on or testing for the end fails. The loop is given up, but the
        // recordset is still closed below and the rows deleted so far stay counted.
        if (!outcome.failure)
            outcome.failure = e;
    }
    rs.close();
    return outcome;
}

// Deletes every row that sql selects, in rounds of the usual 9999; the first failure is thrown, so
// that the caller's transaction takes the whole delete back.
void deleteAllRowsBySQL(const QString& sql, const QVariantList& params) {
    // Each round runs the query afresh and so sees just the rows that remain: 12000 rows take a
    // round of 9999 and one of 2001. The throw also keeps the loop finite, as a row that cannot be
    // deleted would be selected again in each round.
    DeleteOutcome outcome;
    do {
        // Set anew inside the loop because deleteSelectedRows counts it down, to 0 in a full
        // round.
        int maxRows = 9999;
        outcome = deleteSelectedRows(sql, maxRows, params);
        if (outcome.failure)
            throw *outcome.failure;
    } while (outcome.rowsLeft);
}

// Has to equal the parameter name used in the two stored queries that deletePhysicalSystemByID
// runs, since they receive their value by name and not by position.
const QString kPhysicalSystemParameter = QStringLiteral("Physical System ID");

} // namespace

// Closes the caller's recordset in any case, so it must not be used afterwards. No row and a field
// that cannot be read both give the empty text; callers cannot tell them apart.
QString getFieldValueAndClose(db::Recordset& rs, const QString& fieldName) {
    QString value;
    try {
        if (!rs.eof())
            value = rs.text(fieldName);
    } catch (const db::Error&) {
        value.clear();
    }
    rs.close();
    return value;
}

// ---------------------------------------------------------------------------------------------
// Identifiers and names

QString getDataflowIDByName(const QString& name) {
    return firstValue(QStringLiteral("SELECT dataflowID AS oid FROM Dataflow WHERE name = ?"),
                      {tools::cleanForSQL(name)}, RecordsetType::Dynaset, QStringLiteral("oid"));
}

// An unknown name gives the empty text, which deletePhysicalSystemByName hands on as "nothing to
// delete".
QString getPhysicalSystemIDByName(const QString& name) {
    return firstValue(QStringLiteral("SELECT physicalSystemID AS oid FROM PhysicalSystem WHERE name = ?"),
                      {tools::cleanForSQL(name)}, RecordsetType::Dynaset, QStringLiteral("oid"));
}

QString getOrganisationSystemIDByName(const QString& name) {
    return firstValue(
        QStringLiteral("SELECT organisationSystemID AS oid FROM OrganisationSystem WHERE name = ?"),
        {tools::cleanForSQL(name)}, RecordsetType::ForwardOnly, QStringLiteral("oid"));
}

QString getArchitectureSubsetIDByName(const QString& name) {
    return firstValue(
        QStringLiteral("SELECT architectureSubsetID AS oid FROM ArchitectureSubset WHERE name = ?"),
        {tools::cleanForSQL(name)}, RecordsetType::Dynaset, QStringLiteral("oid"));
}

// Text that is no whole number gives the empty name without a query; anything else goes to the
// numeric overload.
QString getPhysicalSystemNameByID(const QString& physicalSystemID) {
    const std::optional<qlonglong> id = viewpointNumber(physicalSystemID);
    if (!id)
        return {};
    return getPhysicalSystemNameByID(qint64(*id));
}

QString getPhysicalSystemNameByID(qint64 physicalSystemID) {
    return firstValue(QStringLiteral("SELECT name FROM PhysicalSystem WHERE physicalSystemID = ?"),
                      {physicalSystemID}, RecordsetType::Dynaset, QStringLiteral("name"));
}

QString getOrganisationSystemNameByID(const QString& organisationSystemID) {
    const std::optional<qlonglong> id = viewpointNumber(organisationSystemID);
    if (!id)
        return {};
    return getOrganisationSystemNameByID(qint64(*id));
}

QString getOrganisationSystemNameByID(qint64 organisationSystemID) {
    return firstValue(QStringLiteral("SELECT name FROM OrganisationSystem WHERE organisationSystemID = ?"),
                      {organisationSystemID}, RecordsetType::ForwardOnly, QStringLiteral("name"));
}

// This ID is bound as the caller's text, without the whole-number check that Viewpoint IDs given
// as text go through.
QString getArchitectureSubsetNameByID(const QString& architectureSubsetID) {
    return firstValue(QStringLiteral("SELECT name FROM ArchitectureSubset WHERE architectureSubsetID = ?"),
                      {architectureSubsetID}, RecordsetType::ForwardOnly, QStringLiteral("name"));
}

QString getArchitectureSubsetIDOfPhysicalSystem(qint64 physicalSystemID) {
    // Any negative number stands for the current Physical Viewpoint: -1 looks up currentPassOid,
    // while 0 is looked up as it is.
    const qint64 id = physicalSystemID < 0 ? sharedVars::currentPassOid : physicalSystemID;
    return firstValue(
        QStringLiteral("SELECT architectureSubsetID AS oid FROM PhysicalSystem WHERE physicalSystemID = ?"),
        {id}, RecordsetType::Dynaset, QStringLiteral("oid"));
}

QString getArchitectureSubsetNameOfPhysicalSystem(qint64 physicalSystemID) {
    const qint64 id = physicalSystemID < 0 ? sharedVars::currentPassOid : physicalSystemID;
    return firstValue(
        QStringLiteral("SELECT ArchitectureSubset.name FROM ArchitectureSubset INNER JOIN PhysicalSystem"
                       " ON ArchitectureSubset.architectureSubsetID = PhysicalSystem.architectureSubsetID"
                       " WHERE PhysicalSystem.physicalSystemID = ?"),
        {id}, RecordsetType::ForwardOnly, QStringLiteral("name"));
}

QString getArchitectureSubsetIDOfOrganisationSystem(qint64 organisationSystemID) {
    // The same convention as for Physical Viewpoints, with currentOrgOid in place of a negative
    // number.
    const qint64 id = organisationSystemID < 0 ? sharedVars::currentOrgOid : organisationSystemID;
    return firstValue(
        QStringLiteral(
            "SELECT architectureSubsetID AS oid FROM OrganisationSystem WHERE organisationSystemID = ?"),
        {id}, RecordsetType::ForwardOnly, QStringLiteral("oid"));
}

QString getArchitectureSubsetNameOfOrganisationSystem(qint64 organisationSystemID) {
    const qint64 id = organisationSystemID < 0 ? sharedVars::currentOrgOid : organisationSystemID;
    return firstValue(
        QStringLiteral("SELECT ArchitectureSubset.name FROM ArchitectureSubset INNER JOIN OrganisationSystem"
                       " ON ArchitectureSubset.architectureSubsetID = OrganisationSystem.architectureSubsetID"
                       " WHERE OrganisationSystem.organisationSystemID = ?"),
        {id}, RecordsetType::ForwardOnly, QStringLiteral("name"));
}

QString getFunctionName(const QString& functionID) {
    return firstValue(QStringLiteral("SELECT Function.name FROM Function WHERE Function.functionID = ?"),
                      {functionID}, RecordsetType::ForwardOnly, QStringLiteral("name"));
}

QString getFunctionDescription(const QString& functionID) {
    return firstValue(
        QStringLiteral("SELECT Function.description FROM Function WHERE Function.functionID = ?"),
        {functionID}, RecordsetType::ForwardOnly, QStringLiteral("description"));
}

QString getDatastoreName(const QString& datastoreID) {
    return firstValue(QStringLiteral("SELECT Datastore.name FROM Datastore WHERE Datastore.datastoreID = ?"),
                      {datastoreID}, RecordsetType::ForwardOnly, QStringLiteral("name"));
}

QString getDatastoreDescription(const QString& datastoreID) {
    return firstValue(
        QStringLiteral("SELECT Datastore.description FROM Datastore WHERE Datastore.datastoreID = ?"),
        {datastoreID}, RecordsetType::ForwardOnly, QStringLiteral("description"));
}

// Builds one line of the form "id: name - description", or the empty text when there is no such
// element. It opens its own recordset because it needs three fields of the same row, and errors in
// reading them are thrown here, not turned into empty text.
QString elementDescription(bool datastore, const QString& elementId) {
    // Table and field names cannot be bound as parameters, so they are joined into the statement.
    // Both come from the fixed texts here; only the caller's ID is bound.
    const QString table = datastore ? QStringLiteral("Datastore") : QStringLiteral("Function");
    const QString field = datastore ? QStringLiteral("datastoreID") : QStringLiteral("functionID");
    db::Recordset rs = database().openRecordset(QStringLiteral("SELECT ") + field +
                                                    QStringLiteral(" AS id, name, description FROM ") + table +
                                                    QStringLiteral(" WHERE ") + field + QStringLiteral(" = ?"),
                                                RecordsetType::ForwardOnly, {elementId});
    QString text;
    if (!rs.eof()) {
        QString id = rs.text(QStringLiteral("id"));
        // A datastore's first ID character is replaced by "D" for display: "907" with the name Log
        // and the description Events reads "D07: Log - Events". A function's ID is shown
        // unchanged.
        if (datastore)
            id = u'D' + id.mid(1);
        text = id + QStringLiteral(": ") + rs.text(QStringLiteral("name")) + QStringLiteral(" - ") +
               rs.text(QStringLiteral("description"));
    }
    rs.close();
    return text;
}

// Binds the name as given, whereas getArchitectureSubsetIDByName passes it through cleanForSQL
// first. The two can differ for a name that this step changes.
QString lookUpArchitectureSubsetID(const QString& name) {
    return firstValue(QStringLiteral("SELECT architectureSubsetID FROM ArchitectureSubset WHERE name = ?"),
                      {name}, RecordsetType::Dynaset, QStringLiteral("architectureSubsetID"));
}

// Gives 0 when the Architecture Subset has no Physical Viewpoint. The query states no order, so
// among several the engine decides which one comes first.
qint64 getFirstPhysicalSystemID(const QString& architectureSubsetID) {
    db::Recordset rs = database().openRecordset(
        QStringLiteral("SELECT physicalSystemID FROM PhysicalSystem WHERE architectureSubsetID = ?"),
        RecordsetType::Dynaset, QVariantList{architectureSubsetID});
    if (rs.eof())
        return 0;
    const qlonglong id = rs.value(QStringLiteral("physicalSystemID")).toLongLong();
    rs.close();
    // The program holds Viewpoint numbers in 16 bits; a larger one is refused as it always was.
    if (id < -32768 || id > 32767)
        throw db::Error(db::errInvalidOperation,
                        QStringLiteral("Overflow: the Physical Viewpoint number %1 is too large.").arg(id));
    return id;
}

// ---------------------------------------------------------------------------------------------
// Descriptions

QString descriptionBySQL(const QString& sql, const QVariantList& params) {
    // An empty statement means there is nothing to describe and is answered without a query. Any
    // other statement must name its result column "descr", as that is the field read below.
    if (sql.isEmpty())
        return {};
    db::Recordset rs = database().openRecordset(sql, RecordsetType::ForwardOnly, params);
    return getFieldValueAndClose(rs, QStringLiteral("descr"));
}

QString architectureSubsetDescription(const QString& name) {
    return firstValue(QStringLiteral("SELECT description AS descr FROM ArchitectureSubset WHERE name = ?"),
                      {tools::cleanForSQL(name)}, RecordsetType::Dynaset, QStringLiteral("descr"));
}

QString physicalSystemDescription(const QString& name) {
    return firstValue(QStringLiteral("SELECT description AS descr FROM PhysicalSystem WHERE name = ?"),
                      {tools::cleanForSQL(name)}, RecordsetType::ForwardOnly, QStringLiteral("descr"));
}

QString organisationSystemDescription(const QString& name) {
    return firstValue(QStringLiteral("SELECT description AS descr FROM OrganisationSystem WHERE name = ?"),
                      {tools::cleanForSQL(name)}, RecordsetType::ForwardOnly, QStringLiteral("descr"));
}

// ---------------------------------------------------------------------------------------------
// Tests

bool ArchitectureSubsetAlreadyExists(const QString& name) {
    return hasRow(QStringLiteral("SELECT architectureSubsetID FROM ArchitectureSubset WHERE name = ?"),
                  {name}, RecordsetType::Dynaset);
}

bool PhysicalSystemAlreadyExists(const QString& name) {
    return hasRow(QStringLiteral("SELECT physicalSystemID FROM PhysicalSystem WHERE name = ?"), {name},
                  RecordsetType::Dynaset);
}

bool OrganisationSystemAlreadyExists(const QString& name) {
    return hasRow(QStringLiteral("SELECT organisationSystemID FROM OrganisationSystem WHERE name = ?"),
                  {name}, RecordsetType::ForwardOnly);
}

// True needs two things at once: a Physical Viewpoint in the subset and a subset status of at
// least fassComplete. False can therefore also mean that Physical Viewpoints exist but the subset
// has not reached that status.
bool ArchitectureSubsetHasPhysicalSystem(const QString& architectureSubsetID) {
    return hasRow(
        QStringLiteral(
            "SELECT PhysicalSystem.physicalSystemID FROM PhysicalSystem INNER JOIN ArchitectureSubset"
            " ON PhysicalSystem.architectureSubsetID = ArchitectureSubset.architectureSubsetID"
            " WHERE ArchitectureSubset.architectureSubsetID = ? AND ArchitectureSubset.status >= ?"),
        {architectureSubsetID, int(sharedVars::fassComplete)}, RecordsetType::Dynaset);
}

// ---------------------------------------------------------------------------------------------
// Deletes and copies

int deleteRowsBySQL(const QString& sql, int& maxRows, const QVariantList& params) {
    // Refused rows are passed over without an error, and the return value counts just the rows
    // that went. maxRows comes back reduced by the rows tried, so a caller can spend one limit
    // over several calls; at 0 or below nothing is deleted.
    return deleteSelectedRows(sql, maxRows, params).deleted;
}

int copyRelationRows(const QString& table, const QString& sourceID, const QString& newID,
                     const QString& keyField, const QString& elementField) {
    db::Database& db = database();
    // Identifiers have to be quoted into the text because only values can be bound.
    const QString quotedTable = sqlText::quoteIdentifier(table);
    const QString quotedKey = sqlText::quoteIdentifier(keyField);
    const QString quotedElement = sqlText::quoteIdentifier(elementField);
    // Shared by the count and the insert so that both work on the same selection. Its placeholder
    // is the last one in either statement.
    const QString sourceRows = QStringLiteral(" FROM ") + quotedTable + QStringLiteral(" WHERE ") +
                               quotedKey + QStringLiteral(" = ?");

    // A clone holds all of its source's selection or none of it: the first row that the engine
    // refuses ends the copy with the engine's error, and the savepoint takes back what a FAIL rule
    // would have kept. Rows that a rule of the table drops silently (an ON CONFLICT IGNORE, a
    // trigger's RAISE(IGNORE)) stay out without stopping the rest.
    db::Transaction transaction(db);
    // Counted before the insert, since copies made under the same key would otherwise be counted
    // too. The result is the number of source rows: if a rule silently drops one of five, 5 is
    // still returned.
    const int rows = db.scalar(QStringLiteral("SELECT COUNT(*)") + sourceRows, {sourceID}).toInt();
    // One statement for the whole selection. As it reads the table that it writes, the engine reads
    // every source row before it writes the first copy, in the order of the same selection read alone,
    // and the copies take their rowids in that order. An empty value is copied as the empty text.
    db.execute(QStringLiteral("INSERT INTO ") + quotedTable + QStringLiteral(" (") + quotedKey +
                   QStringLiteral(", ") + quotedElement + QStringLiteral(") SELECT ?, IFNULL(") +
                   quotedElement + QStringLiteral(", '')") + sourceRows,
               QVariantList{newID, sourceID});
    transaction.commit();
    return rows;
}

bool deleteOrganisationSystemByName(const QString& name, bool ask) {
    if (!ask)
        return false;
    if (ports::message(QStringLiteral("Are you sure you want to delete the Organisational Viewpoint ") +
                           name + u'?',
                       ports::Buttons::YesNo, ports::Icon::Question) != ports::Answer::Yes)
        return false;
    db::Database& db = database();
    // The relations take the Viewpoint's Organisations, allocations and flows with it.
    db::Transaction transaction(db);
    // Every row with this name goes, and an unknown name gives 0 and so the result false.
    const int deleted =
        db.execute(QStringLiteral("DELETE FROM OrganisationSystem WHERE name = ?"), QVariantList{name});
    transaction.commit();
    return deleted > 0;
}

// Text that is no whole number returns false before any question is put to the user.
bool deleteOrganisationSystemByID(const QString& organisationSystemID, bool ask) {
    const std::optional<qlonglong> id = viewpointNumber(organisationSystemID);
    if (!id)
        return false;
    return deleteOrganisationSystemByID(qint64(*id), ask);
}

bool deleteOrganisationSystemByID(qint64 organisationSystemID, bool ask) {
    // Read before the delete, while the row still exists, for use in the question.
    const QString name = getOrganisationSystemNameByID(organisationSystemID);
    if (ask &&
        ports::message(QStringLiteral("Are you sure you want to delete the Organisational Viewpoint ") +
                           name + u'?',
                       ports::Buttons::YesNo, ports::Icon::Question) != ports::Answer::Yes)
        return false;
    db::Database& db = database();
    const QVariantList key{organisationSystemID};
    // These subqueries find the child rows through their parent tables, which is why each has to
    // run while the parent rows are still there.
    const QString flows = QStringLiteral(
        "(SELECT organisationDataflowID FROM OrganisationDataflow WHERE organisationSystemID = ?)");
    const QString organisations =
        QStringLiteral("(SELECT organisationID FROM Organisation WHERE organisationSystemID = ?)");
    // The order runs from the relations to their owners. If OrganisationDataflow were emptied
    // first, the flows subquery would find nothing and could no longer lead to the relation rows;
    // the same holds for Organisation and its elements.
    db::Transaction transaction(db);
    db.execute(
        QStringLiteral("DELETE FROM RelationDataflowOrganisationDataflow WHERE organisationDataflowID IN ") +
            flows,
        key);
    db.execute(QStringLiteral("DELETE FROM OrganisationDataflow WHERE organisationSystemID = ?"), key);
    db.execute(QStringLiteral("DELETE FROM RelationOrganisationElement WHERE organisationID IN ") +
                   organisations,
               key);
    db.execute(QStringLiteral("DELETE FROM Organisation WHERE organisationSystemID = ?"), key);
    // Only this last count decides the result: true means that the Viewpoint's own row was
    // removed, whatever the earlier statements found.
    const int deleted =
        db.execute(QStringLiteral("DELETE FROM OrganisationSystem WHERE organisationSystemID = ?"), key);
    transaction.commit();
    return deleted > 0;
}

// Turns the name into an ID and leaves the rest to the overloads by ID, so the question shows the
// name as stored under that ID.
bool deletePhysicalSystemByName(const QString& name, bool ask) {
    return deletePhysicalSystemByID(getPhysicalSystemIDByName(name), ask);
}

bool deletePhysicalSystemByID(const QString& physicalSystemID, bool ask) {
    // The empty text is what the lookup by name gives for an unknown name; it ends here without a
    // question.
    if (physicalSystemID.isEmpty())
        return false;
    const std::optional<qlonglong> id = viewpointNumber(physicalSystemID);
    if (!id)
        return false; // no Physical Viewpoint bears a number that is not one
    return deletePhysicalSystemByID(qint64(*id), ask);
}

bool deletePhysicalSystemByID(qint64 physicalSystemID, bool ask) {
    const QString name = getPhysicalSystemNameByID(physicalSystemID);
    if (ask && ports::message(QStringLiteral("Are you sure you want to delete the Physical Viewpoint ") +
                                  name + u'?',
                              ports::Buttons::YesNo, ports::Icon::Question) != ports::Answer::Yes)
        return false;

    db::Database& db = database();
    const QVariantList key{physicalSystemID};
    // Opened after the question, so no transaction stays open while the user thinks. An error in
    // any step below leaves the function before the commit.
    db::Transaction transaction(db);
    db.executeQuery(QStringLiteral("qryDeletePDFRelation"),
                    db::NamedParams{{kPhysicalSystemParameter, physicalSystemID}});
    db.executeQuery(QStringLiteral("qryDeletePDF"),
                    db::NamedParams{{kPhysicalSystemParameter, physicalSystemID}});
    // From here the deletes go from the innermost rows outwards: module elements, modules,
    // subsystem elements, subsystems, then the Viewpoint. Modules are found through SubSystem and
    // their elements through both tables, so removing an outer level first would leave the inner
    // rows out of reach.
    deleteAllRowsBySQL(QStringLiteral("SELECT * FROM RelationModuleElement WHERE moduleID IN"
                                      " (SELECT Module.moduleID FROM Module INNER JOIN SubSystem"
                                      " ON Module.subsystemID = SubSystem.subsystemID"
                                      " WHERE SubSystem.physicalSystemID = ?)"),
                       key);
    deleteAllRowsBySQL(QStringLiteral("SELECT * FROM Module WHERE subsystemID IN"
                                      " (SELECT subsystemID FROM SubSystem WHERE physicalSystemID = ?)"),
                       key);
    deleteAllRowsBySQL(QStringLiteral("SELECT * FROM RelationSubsystemElement WHERE subsystemID IN"
                                      " (SELECT subsystemID FROM SubSystem WHERE physicalSystemID = ?)"),
                       key);
    deleteAllRowsBySQL(QStringLiteral("SELECT * FROM SubSystem WHERE physicalSystemID = ?"), key);
    deleteAllRowsBySQL(QStringLiteral("SELECT * FROM PhysicalSystem WHERE physicalSystemID = ?"), key);
    transaction.commit();
    // Tells that the deletes ran and were committed, not that a row was there: a number without a
    // Viewpoint also ends here once the question, if asked, is answered with Yes.
    return true;
}

} // namespace lookups
