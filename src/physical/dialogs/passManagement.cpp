#include "physical/dialogs/passManagement.h"

#include "data/Database.h"
#include "data/lookups.h"
#include "data/sharedVars.h"
#include "data/tools.h"
#include "viewpointWizard/wizard/viewpointWrite.h"
#include "viewpointWizard/grid/storedText.h"
#include "platform/ports.h"

#include <QLocale>

#include <type_traits>

namespace passManagement {

namespace {

using sharedVars::database;

// The rows of sql as entries: Physical Viewpoints carry their number, Functional ones their text.
template <class Entry> QList<Entry> entries(const QString& sql, const QVariantList& params) {
    QList<Entry> list;
    db::Recordset rs = database().openRecordset(sql, db::RecordsetType::Snapshot, params);
    for (; !rs.eof(); rs.moveNext()) {
        if constexpr (std::is_same_v<decltype(Entry::id), qint64>)
            list.append({rs.value(QStringLiteral("oid")).toLongLong(), rs.text(QStringLiteral("name"))});
        else
            list.append({rs.text(QStringLiteral("oid")), rs.text(QStringLiteral("name"))});
    }
    rs.close();
    return list;
}

QString firstText(const QString& sql, const QVariantList& params) {
    db::Recordset rs = database().openRecordset(sql, db::RecordsetType::ForwardOnly, params);
    return lookups::getFieldValueAndClose(rs, QStringLiteral("value"));
}

} // namespace

QString nameExistsMessage(const QString& cleanedName) {
    return QStringLiteral("Invalid name selected. A Physical System named ") + cleanedName +
           QStringLiteral(" already exists");
}

QString insertedMessage(const QString& cleanedName) {
    return QStringLiteral("Inserted new Physical Viewpoint ") + cleanedName;
}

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

QString deleteFailedMessage(const QString& name, const QString& kind) {
    return QStringLiteral("The ") + kind + QStringLiteral(" Viewpoint \"") + name +
           QStringLiteral("\" could not be deleted; nothing has been deleted.");
}

bool baseIsComplete(const QString& architectureSubsetID) {
    return database()
               .scalar(QStringLiteral("SELECT COUNT(*) FROM ArchitectureSubset"
                                      " WHERE architectureSubsetID = ? AND status >= ?"),
                       {architectureSubsetID, int(sharedVars::fassComplete)})
               .toInt() > 0;
}

QList<BaseEntry> completeFunctionalViewpoints() {
    return entries<BaseEntry>(
        QStringLiteral("SELECT architectureSubsetID AS oid, name FROM ArchitectureSubset"
                       " WHERE status >= ? ORDER BY name"),
        {int(sharedVars::fassComplete)});
}

QString functionalViewpointDescription(const QString& architectureSubsetID) {
    return firstText(
        QStringLiteral("SELECT description AS value FROM ArchitectureSubset WHERE architectureSubsetID = ?"),
        {architectureSubsetID});
}

bool listsOnlyOpenable(const QString& openMode) {
    return openMode.left(1).toLower() == QStringLiteral("c");
}

QList<ViewpointEntry> physicalViewpoints(bool onlyOpenable) {
    if (onlyOpenable)
        return entries<ViewpointEntry>(
            QStringLiteral("SELECT physicalSystemID AS oid, name FROM PhysicalSystem"
                           " WHERE status <= ? ORDER BY name"),
            {int(sharedVars::passNoModules)});
    return entries<ViewpointEntry>(
        QStringLiteral("SELECT physicalSystemID AS oid, name FROM PhysicalSystem ORDER BY name"), {});
}

QString physicalViewpointDescription(qint64 physicalSystemID) {
    return firstText(
        QStringLiteral("SELECT description AS value FROM PhysicalSystem WHERE physicalSystemID = ?"),
        {physicalSystemID});
}

QString basedOnText(qint64 physicalSystemID) {
    return QStringLiteral("Based on ") +
           firstText(QStringLiteral(
                         "SELECT ArchitectureSubset.name AS value FROM ArchitectureSubset"
                         " INNER JOIN PhysicalSystem ON ArchitectureSubset.architectureSubsetID ="
                         " PhysicalSystem.architectureSubsetID WHERE PhysicalSystem.physicalSystemID = ?"),
                     {physicalSystemID});
}

QString generatedDescription(const QDate& date) {
    return QStringLiteral("Generated on ") + QLocale::system().toString(date, QLocale::LongFormat);
}

bool descriptionIsGenerated(const QString& description, const QString& lastGenerated) {
    return description.isEmpty() || (!lastGenerated.isEmpty() && description == lastGenerated);
}

QString cleanName(const QString& typed) {
    return tools::cleanForSQL(typed);
}

QString cleanDescription(const QString& typed) {
    return tools::cleanForSQL(typed);
}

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
    if (description.size() > maximumDescriptionLength)
        return {descriptionTooLongMessage, true};
    if (storedText::holdsControlCharacter(description, descriptionColumn.lines))
        return {storedText::controlCharacterMessage(descriptionColumn), true};
    return {storedText::refusal(nameColumn, name)};
}

Outcome create(const QString& typedName, const QString& typedDescription, const QString& architectureSubsetID,
               const QString& functionalName, bool* descriptionRefused) {
    auto refuse = [descriptionRefused](const QString& text, bool inDescription = false) {
        if (descriptionRefused)
            *descriptionRefused = inDescription;
        ports::message(text, ports::Buttons::Ok, ports::Icon::Exclamation);
        return Outcome::Refused;
    };
    const QString name = cleanName(typedName);
    const QString description = cleanDescription(typedDescription);
    if (const TextRefusal why = newTextsRefusal(QStringLiteral("PhysicalSystem"), name, description);
        !why.text.isEmpty())
        return refuse(why.text, why.inDescription);
    if (lookups::PhysicalSystemAlreadyExists(name))
        return refuse(nameExistsMessage(name));

    qint64 id = 0;
    try {
        db::Database& db = database();
        db::Transaction transaction(db);
        // The list may be older than the base: another window may have deleted it or reopened it.
        if (!baseIsComplete(architectureSubsetID))
            throw rowGone(rowGone::What::Viewpoint,
                          baseGoneMessage(functionalName, QStringLiteral("Physical")));
        // No description is no value, not a text that would read as one.
        db.execute(
            QStringLiteral("INSERT INTO PhysicalSystem (name, description, status, architectureSubsetID)"
                           " VALUES (?, ?, ?, ?)"),
            {name, description.isEmpty() ? QVariant() : QVariant(description), int(sharedVars::passCreated),
             architectureSubsetID});
        id = db.lastInsertRowId();
        viewpointWrite::requireNewRow(viewpointWrite::physical(id, name));
        transaction.commit();
    } catch (const rowGone& gone) {
        // Told once the transaction has let go of the database.
        ports::message(gone.description(), ports::Buttons::Ok, ports::Icon::Exclamation);
        return Outcome::BaseGone;
    } catch (const db::Error& error) {
        ports::message(notStoredMessage + u'\n' + error.numberAndDescription(), ports::Buttons::Ok,
                       ports::Icon::Critical);
        return Outcome::NotStored;
    }

    ports::message(insertedMessage(name), ports::Buttons::Ok, ports::Icon::None);
    sharedVars::setCurrentPass(id, name, architectureSubsetID, functionalName);
    sharedVars::showCurrentPass();
    return Outcome::Created;
}

void makeCurrent(qint64 physicalSystemID, const QString& name) {
    viewpointWrite::requireHeldNumber(viewpointWrite::physical(physicalSystemID));
    viewpointWrite::require(viewpointWrite::physical(physicalSystemID),
                            viewpointGoneMessage(name, QStringLiteral("Physical")));
    const QString architectureSubsetID =
        firstText(QStringLiteral("SELECT architectureSubsetID AS value FROM PhysicalSystem"
                                 " WHERE physicalSystemID = ?"),
                  {physicalSystemID});
    const QString functionalName = lookups::getArchitectureSubsetNameByID(architectureSubsetID);
    sharedVars::setCurrentPass(physicalSystemID, name, architectureSubsetID, functionalName);
    sharedVars::showCurrentPass();
}

bool deleteViewpoint(qint64 physicalSystemID, const QString& name) {
    // No question about a Viewpoint that is no longer there to delete.
    viewpointWrite::require(viewpointWrite::physical(physicalSystemID),
                            viewpointGoneMessage(name, QStringLiteral("Physical")));
    return lookups::deletePhysicalSystemByID(physicalSystemID, true);
}

} // namespace passManagement
