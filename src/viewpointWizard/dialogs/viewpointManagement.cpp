/*
 * Reads and changes Physical and Organisational Viewpoints without knowing which kind is at hand:
 * a Kind supplies the table, the key, the messages and the actions, and the SQL here is assembled
 * from them. A new Viewpoint passes from cleaned texts through the refusals into one transaction,
 * and only after its commit does it become current. Opening and deleting first make sure that the
 * row still exists, because the lists a user picks from may be out of date. No state is kept
 * between calls; what lasts is in the database or is set through Kind::setCurrent.
 */
#include "viewpointWizard/dialogs/viewpointManagement.h"

#include "data/Database.h"
#include "data/lookups.h"
#include "data/sharedVars.h"
#include "data/tools.h"
#include "viewpointWizard/grid/storedText.h"

#include <QLocale>

namespace viewpointManagement {

namespace {

using sharedVars::database;

// The query has to name its column "value", since that is the field read here; hence the "AS
// value" in each caller's SQL. Closing the recordset is left to the lookup helper.
QString firstText(const QString& sql, const QVariantList& params) {
    db::Recordset rs = database().openRecordset(sql, db::RecordsetType::ForwardOnly, params);
    return lookups::getFieldValueAndClose(rs, QStringLiteral("value"));
}

} // namespace

QString baseGoneMessage(const QString& functionalName, const QString& kind) {
    return QStringLiteral("The Functional Viewpoint \"") + functionalName +
           QStringLiteral("\" is no longer in the database as a complete Viewpoint (it may have been changed "
                          "or deleted in another window of the program), so the new ") +
           kind + QStringLiteral(" Viewpoint has not been stored.");
}

QString viewpointGoneMessage(const QString& name, const QString& kind) {
    return QStringLiteral("The ") + kind + QStringLiteral(" Viewpoint \"") + name +
           QStringLiteral(
               "\" is no longer in the database; it may have been deleted in another window of the "
               "program.");
}

// The promise that nothing has been deleted holds only as long as the delete runs as a single
// transaction.
QString deleteFailedMessage(const QString& name, const QString& kind) {
    return QStringLiteral("The ") + kind + QStringLiteral(" Viewpoint \"") + name +
           QStringLiteral("\" could not be deleted; nothing has been deleted.");
}

// A deleted base and a reopened one both give a count of 0, so the caller gets one answer for the
// two cases.
bool baseIsComplete(const QString& architectureSubsetID) {
    return database()
               .scalar(QStringLiteral("SELECT COUNT(*) FROM ArchitectureSubset"
                                      " WHERE architectureSubsetID = ? AND status >= ?"),
                       {architectureSubsetID, int(sharedVars::fassComplete)})
               .toInt() > 0;
}

QList<BaseEntry> completeFunctionalViewpoints() {
    QList<BaseEntry> list;
    db::Recordset rs = database().openRecordset(
        QStringLiteral("SELECT architectureSubsetID AS oid, name FROM ArchitectureSubset"
                       " WHERE status >= ? ORDER BY name"),
        db::RecordsetType::Snapshot, {int(sharedVars::fassComplete)});
    for (; !rs.eof(); rs.moveNext())
        list.append({rs.text(QStringLiteral("oid")), rs.text(QStringLiteral("name"))});
    rs.close();
    return list;
}

QString functionalViewpointDescription(const QString& architectureSubsetID) {
    return firstText(
        QStringLiteral("SELECT description AS value FROM ArchitectureSubset WHERE architectureSubsetID = ?"),
        {architectureSubsetID});
}

QString generatedDescription(const QDate& date) {
    return QStringLiteral("Generated on ") + QLocale::system().toString(date, QLocale::LongFormat);
}

// The comparison is with the text remembered from last time, not with one generated afresh, so a
// description made on 31 December still counts as generated on 1 January. A single edited
// character makes it the user's own.
bool descriptionIsGenerated(const QString& description, const QString& lastGenerated) {
    return description.isEmpty() || (!lastGenerated.isEmpty() && description == lastGenerated);
}

QString cleanName(const QString& typed) {
    return tools::cleanForSQL(typed);
}

QString cleanDescription(const QString& typed) {
    return tools::cleanForSQL(typed);
}

// Expects texts that are already cleaned, and reports the first problem found. Callers recognise
// success by an empty text, not by a separate flag.
TextRefusal newTextsRefusal(const QString& table, const QString& name, const QString& description) {
    const storedText::Column nameColumn{table, QStringLiteral("name"), QStringLiteral("name")};
    const storedText::Column descriptionColumn{table, QStringLiteral("description"),
                                               QStringLiteral("description"), false,
                                               storedText::Lines::Several};
    // A name of blanks alone would be stored as an empty name.
    if (name.isEmpty())
        return {emptyNameMessage};
    if (storedText::holdsControlCharacter(name, nameColumn.lines))
        return {storedText::controlCharacterMessage(nameColumn)};
    // A description of 255 passes and one of 256 is refused. QString::size counts UTF-16 units, so
    // a character outside the basic plane, such as an emoji, counts as two.
    if (description.size() > maximumDescriptionLength)
        return {descriptionTooLongMessage, true};
    if (storedText::holdsControlCharacter(description, descriptionColumn.lines))
        return {storedText::controlCharacterMessage(descriptionColumn), true};
    // The name's length comes last, so a name that is too long is reported only once the
    // description is acceptable. When the name fits, this text is empty and the whole result means
    // "can be stored".
    return {storedText::refusal(nameColumn, name)};
}

// The SQL must return columns called "oid" and "name", whatever the table calls its key.
QList<ViewpointEntry> listed(const QString& sql, const QVariantList& params) {
    QList<ViewpointEntry> list;
    db::Recordset rs = database().openRecordset(sql, db::RecordsetType::Snapshot, params);
    for (; !rs.eof(); rs.moveNext())
        list.append({rs.value(QStringLiteral("oid")).toLongLong(), rs.text(QStringLiteral("name"))});
    rs.close();
    return list;
}

// Table and key names cannot be bound as parameters, so they are joined into the SQL from the
// kind's row; the identifier itself is bound.
QString description(const Kind& kind, qint64 id) {
    const viewpointRow::Table& row = kind.row(id, QString()).row();
    return firstText(QStringLiteral("SELECT description AS value FROM ") + row.table +
                         QStringLiteral(" WHERE ") + row.key + QStringLiteral(" = ?"),
                     {id});
}

// Column names carry their table here because both joined tables have an architectureSubsetID.
QString basedOnText(const Kind& kind, qint64 id) {
    const viewpointRow::Table& row = kind.row(id, QString()).row();
    return QStringLiteral("Based on ") +
           firstText(
               QStringLiteral("SELECT ArchitectureSubset.name AS value FROM ArchitectureSubset INNER JOIN ") +
                   row.table + QStringLiteral(" ON ArchitectureSubset.architectureSubsetID = ") + row.table +
                   QStringLiteral(".architectureSubsetID WHERE ") + row.table + u'.' + row.key +
                   QStringLiteral(" = ?"),
               {id});
}

Outcome create(const Kind& kind, const QString& typedName, const QString& typedDescription,
               const QString& architectureSubsetID, const QString& functionalName, bool* descriptionRefused) {
    // Writes the flag on every refusal, false included, so an old true does not survive a refusal
    // about the name. On the other outcomes the caller's variable is left untouched.
    auto refuse = [descriptionRefused](const QString& text, bool inDescription = false) {
        if (descriptionRefused)
            *descriptionRefused = inDescription;
        ports::message(text, ports::Buttons::Ok, ports::Icon::Exclamation);
        return Outcome::Refused;
    };
    // Cleaning comes before the checks, so that the text tested, looked up as a duplicate and
    // stored is one and the same.
    const QString name = cleanName(typedName);
    const QString description = cleanDescription(typedDescription);
    // The kind's table and noun; the new row has no number yet.
    const viewpointWrite::Viewpoint kindRow = kind.row(0, name);
    if (const TextRefusal why = newTextsRefusal(kindRow.row().table, name, description); !why.text.isEmpty())
        return refuse(why.text, why.inDescription);
    if (kind.nameInUse(name))
        return refuse(kind.nameExistsMessage(name));

    // Declared outside the try block because setCurrent needs it after the commit.
    qint64 id = 0;
    try {
        db::Database& db = database();
        db::Transaction transaction(db);
        // The list may be older than the base: another window may have deleted it or reopened it.
        if (!baseIsComplete(architectureSubsetID))
            throw rowGone(rowGone::What::Viewpoint, baseGoneMessage(functionalName, kindRow.kind()));
        // No description is no value, not a text that would read as one.
        const QVariant storedDescription = description.isEmpty() ? QVariant() : QVariant(description);
        // Tests whether a status is present, not its value: a status of 0 would still be written,
        // while an empty optional leaves the column out of the INSERT.
        if (kind.newStatus)
            db.execute(
                QStringLiteral("INSERT INTO ") + kindRow.row().table +
                    QStringLiteral(" (name, description, status, architectureSubsetID) VALUES (?, ?, ?, ?)"),
                {name, storedDescription, *kind.newStatus, architectureSubsetID});
        else
            db.execute(QStringLiteral("INSERT INTO ") + kindRow.row().table +
                           QStringLiteral(" (name, description, architectureSubsetID) VALUES (?, ?, ?)"),
                       {name, storedDescription, architectureSubsetID});
        // Has to be read directly after the INSERT, before another insert on this connection
        // replaces the value.
        id = db.lastInsertRowId();
        // Must stay ahead of the commit: if it throws, for instance for number 32768, the commit
        // is never reached and the row is not kept.
        viewpointWrite::requireNewRow(kind.row(id, name));
        transaction.commit();
    } catch (const rowGone& gone) {
        // Told once the transaction has let go of the database.
        ports::message(gone.description(), ports::Buttons::Ok, ports::Icon::Exclamation);
        // Kept apart from NotStored so that the caller can tell an outdated list of bases from a
        // failure of the engine.
        return Outcome::BaseGone;
    } catch (const db::Error& error) {
        ports::message(kind.notStoredMessage(name) + u'\n' + error.numberAndDescription(), ports::Buttons::Ok,
                       kind.notStoredIcon);
        return Outcome::NotStored;
    }

    // From here on the row is committed and the try block is over: an error thrown by setCurrent
    // reaches the caller although the Viewpoint is stored.
    ports::message(kind.insertedMessage(name), ports::Buttons::Ok, ports::Icon::None);
    kind.setCurrent(id, name, architectureSubsetID, functionalName);
    return Outcome::Created;
}

// Both requirements throw before setCurrent is reached, which is why a failure leaves the current
// Viewpoint as it was.
void makeCurrent(const Kind& kind, qint64 id, const QString& name) {
    const viewpointWrite::Viewpoint viewpoint = kind.row(id, QString());
    viewpointWrite::requireHeldNumber(viewpoint);
    viewpointWrite::require(viewpoint, viewpointGoneMessage(name, viewpoint.kind()));
    // The base is read from the stored row, not taken from the caller, whose list holds just
    // number and name.
    const QString architectureSubsetID =
        firstText(QStringLiteral("SELECT architectureSubsetID AS value FROM ") + viewpoint.row().table +
                      QStringLiteral(" WHERE ") + viewpoint.row().key + QStringLiteral(" = ?"),
                  {id});
    kind.setCurrent(id, name, architectureSubsetID,
                    lookups::getArchitectureSubsetNameByID(architectureSubsetID));
}

bool deleteViewpoint(const Kind& kind, qint64 id, const QString& name) {
    const viewpointWrite::Viewpoint viewpoint = kind.row(id, QString());
    // No question about a Viewpoint that is no longer there to delete.
    viewpointWrite::require(viewpoint, viewpointGoneMessage(name, viewpoint.kind()));
    // The true makes the kind ask the user first, so a false result can simply mean that the user
    // declined.
    return kind.deleteRow(id, true);
}

} // namespace viewpointManagement
