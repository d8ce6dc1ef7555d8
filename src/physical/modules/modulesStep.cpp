/*
 * Reads and writes the Modules of a Physical Viewpoint with SQL, and turns the dialog's Sub-system
 * text into an identifier. The writes run inside viewpointWrite::writeUnder, so their checks and
 * statements form one change, and a rowGone thrown from within abandons it. Callers first resolve
 * the text with resolveSubSystem and pass on the identifier, whose existence insertModule and
 * updateModule check again, because the list may have aged while the dialog was open.
 */
#include "physical/modules/modulesStep.h"

#include "data/Database.h"
#include "data/sharedVars.h"
#include "data/sqlText.h"
#include "viewpointWizard/grid/storedText.h"
#include "viewpointWizard/wizard/viewpointWrite.h"

namespace modulesStep {

namespace {

using sharedVars::database;

// Call it inside the write's transaction, so that the Sub-system cannot vanish between this count
// and the statement that refers to it.
void requireSubSystem(const QString& subsystemID) {
    if (database()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM SubSystem WHERE subsystemID = ?"), {subsystemID})
            .toInt() == 0)
        throw rowGone(rowGone::What::Row, subSystemGoneMessage);
}

} // namespace

QList<QStringList> gridRows(qint64 physicalSystemID) {
    QList<QStringList> rows;
    // Both tables have a name column, so the aliases keep the two apart for rs.text(). moduleID as
    // second sort key gives Modules of equal name a fixed order.
    db::Recordset rs = database().openRecordset(
        QStringLiteral("SELECT Module.moduleID AS moduleID, Module.name AS moduleName,"
                       " SubSystem.name AS subSystemName FROM Module INNER JOIN SubSystem"
                       " ON SubSystem.subsystemID = Module.subsystemID WHERE SubSystem.physicalSystemID = ?"
                       " ORDER BY Module.name, Module.moduleID"),
        db::RecordsetType::Snapshot, {physicalSystemID});
    for (; !rs.eof(); rs.moveNext())
        rows.append({QString(), rs.text(QStringLiteral("moduleID")), rs.text(QStringLiteral("moduleName")),
                     rs.text(QStringLiteral("subSystemName"))});
    rs.close();
    return rows;
}

QList<allocation::Location> subSystems(qint64 physicalSystemID) {
    return allocation::AllocationStep(allocation::subSystems(), physicalSystemID, QString()).locations();
}

allocation::Resolution resolveSubSystem(const QList<allocation::Location>& subSystems, const QString& text) {
    using allocation::Resolution;
    // Labels go first because a label singles out one Sub-system even where the name is shared. A
    // Sub-system whose label reads like the "not allocated" text is therefore found before that
    // text is tested.
    for (const allocation::Location& subSystem : subSystems) {
        if (subSystem.label == text)
            return {Resolution::Kind::Location, {subSystem.id, subSystem.label}};
    }
    if (text == allocation::notAllocated)
        return {Resolution::Kind::NotAllocated, {}};
    // If "control" and "Control" give the same key, typing "control" finds a single Sub-system
    // named "Control" and returns its listed label; with two of that name the result is Ambiguous.
    const QString key = sqlText::nocaseKey(text);
    const allocation::Location* named = nullptr;
    for (const allocation::Location& subSystem : subSystems) {
        if (sqlText::nocaseKey(subSystem.name) != key)
            continue;
        // A second match ends the search, since taking the first would put the Module in an
        // arbitrary one of the two.
        if (named)
            return {Resolution::Kind::Ambiguous, {}};
        named = &subSystem;
    }
    if (named)
        return {Resolution::Kind::Location, {named->id, named->label}};
    return {Resolution::Kind::Unknown, {}};
}

QString subSystemOf(const QString& moduleID) {
    return database()
        .scalar(QStringLiteral("SELECT subsystemID FROM Module WHERE moduleID = ?"), {moduleID})
        .toString();
}

// Covers control characters only: the dialog tests the length, and the window tests for
// duplicates.
QString nameRefusal(const QString& name) {
    const storedText::Column column{QStringLiteral("Module"), QStringLiteral("name"), QStringLiteral("name")};
    return storedText::holdsControlCharacter(name, column.lines) ? storedText::controlCharacterMessage(column)
                                                                 : QString();
}

int nameSize() {
    const db::TableDef table = database().tableDef(QStringLiteral("Module"));
    const db::Field* field = table.field(QStringLiteral("name"));
    // A field that is not found also gives 0, which the dialog takes as no bound.
    return field ? field->size : 0;
}

QString insertModule(qint64 physicalSystemID, const QString& name, const QString& subsystemID) {
    // Filled inside the lambda and returned only if writeUnder ends without throwing.
    QString moduleID;
    viewpointWrite::writeUnder(viewpointWrite::physical(physicalSystemID), [&] {
        requireSubSystem(subsystemID);
        moduleID = sharedVars::getNewModuleID();
        database().execute(
            QStringLiteral("INSERT INTO Module (moduleID, name, subsystemID) VALUES (?, ?, ?)"),
            {moduleID, name, subsystemID});
    });
    return moduleID;
}

void updateModule(qint64 physicalSystemID, const QString& moduleID, const QString& name,
                  const QString& subsystemID) {
    viewpointWrite::writeUnder(viewpointWrite::physical(physicalSystemID), [&] {
        db::Database& db = database();
        // An UPDATE of a missing row would change nothing and raise no error, so the Module's
        // existence is tested first.
        if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM Module WHERE moduleID = ?"), {moduleID}).toInt() ==
            0)
            throw rowGone(rowGone::What::Row, moduleGoneMessage);
        // Must be read before the UPDATE below overwrites it.
        const QString previous = subSystemOf(moduleID);
        requireSubSystem(subsystemID);
        // A Module holding E1 and E2 that moves to a Sub-system holding only E2 loses E1 and keeps
        // E2. A mere change of name skips this and leaves the allocations alone.
        if (previous != subsystemID)
            db.execute(
                QStringLiteral("DELETE FROM RelationModuleElement WHERE moduleID = ? AND elementID NOT IN"
                               " (SELECT elementID FROM RelationSubsystemElement WHERE subsystemID = ?)"),
                {moduleID, subsystemID});
        db.execute(QStringLiteral("UPDATE Module SET subsystemID = ?, name = ? WHERE moduleID = ?"),
                   {subsystemID, name, moduleID});
    });
}

void deleteModule(qint64 physicalSystemID, const QString& moduleID) {
    viewpointWrite::writeUnder(viewpointWrite::physical(physicalSystemID), [&] {
        db::Database& db = database();
        // The links go first because the subquery finds them through PhysicalDataflow; once the
        // flows were deleted it would match nothing and the links would be left behind.
        db.execute(QStringLiteral("DELETE FROM RelationDataflowPhysicalDataflow WHERE physicalDataflowID IN"
                                  " (SELECT physicalDataflowID FROM PhysicalDataflow"
                                  " WHERE parentLocationID = ? OR targetLocationID = ?)"),
                   {moduleID, moduleID});
        db.execute(QStringLiteral("DELETE FROM PhysicalDataflow WHERE parentLocationID = ?"), {moduleID});
        db.execute(QStringLiteral("DELETE FROM PhysicalDataflow WHERE targetLocationID = ?"), {moduleID});
        db.execute(QStringLiteral("DELETE FROM RelationModuleElement WHERE moduleID = ?"), {moduleID});
        // A count of 0 means that the Module was already gone; the throw also takes back the
        // deletions made above.
        if (db.execute(QStringLiteral("DELETE FROM Module WHERE moduleID = ?"), {moduleID}) == 0)
            throw rowGone(rowGone::What::Row, moduleGoneMessage);
    });
}

std::optional<qint16> statusAfterOk(int rememberedStatus, int moduleCount) {
    // The window's initial -1 also counts as not yet passed. For example, (3, 0) gives
    // passNoModules, while (4, 0) gives no value and the recorded status stays.
    if (rememberedStatus > 3)
        return std::nullopt;
    return qint16(moduleCount > 0 ? sharedVars::passModulesDone : sharedVars::passNoModules);
}

void recordStatus(qint64 physicalSystemID, qint16 status) {
    viewpointWrite::writeUnder(viewpointWrite::physical(physicalSystemID),
                               [&] { sharedVars::setPhysicalSystemStatus(physicalSystemID, status); });
}

} // namespace modulesStep
