#include "physical/subsystems/subSystemsStep.h"

#include "data/Database.h"
#include "data/sharedVars.h"
#include "viewpointWizard/wizard/viewpointWrite.h"

namespace subSystemsStep {

namespace {

using sharedVars::database;

const QString kModulesOf = QStringLiteral("(SELECT moduleID FROM Module WHERE Module.subsystemID = ?)");
// The locations that go with a Sub-system: its Modules, and the Sub-system itself, where an element is
// allocated to it but to none of its Modules.
const QString kAtSubSystem = QStringLiteral(" IN (SELECT ? UNION ALL SELECT moduleID FROM Module WHERE "
                                            "Module.subsystemID = ?)");

} // namespace

QList<QStringList> gridRows(qint64 physicalSystemID) {
    QList<QStringList> rows;
    db::Recordset rs = database().openRecordset(
        QStringLiteral("SELECT subsystemID, physicalSystemID, name, location FROM SubSystem"
                       " WHERE physicalSystemID = ? ORDER BY name"),
        db::RecordsetType::Snapshot, {physicalSystemID});
    for (; !rs.eof(); rs.moveNext())
        rows.append({QStringLiteral(" "), rs.text(QStringLiteral("subsystemID")),
                     rs.text(QStringLiteral("physicalSystemID")), rs.text(QStringLiteral("name")),
                     rs.text(QStringLiteral("location"))});
    rs.close();
    return rows;
}

QStringList locationList(qint64 physicalSystemID) {
    QStringList list{undefinedLocation};
    db::Recordset rs = database().openRecordset(
        QStringLiteral("SELECT DISTINCT location FROM SubSystem WHERE physicalSystemID = ?"
                       " AND location IS NOT NULL AND location <> ? ORDER BY location"),
        db::RecordsetType::Snapshot, {physicalSystemID, undefinedLocation});
    for (; !rs.eof(); rs.moveNext())
        list.append(rs.text(QStringLiteral("location")));
    rs.close();
    return list;
}

void insertSubSystem(qint64 physicalSystemID, const QString& name, const QString& location) {
    viewpointWrite::writeUnder(viewpointWrite::physical(physicalSystemID), [&] {
        database().execute(
            QStringLiteral("INSERT INTO SubSystem (subsystemID, name, location, physicalSystemID)"
                           " VALUES (?, ?, ?, ?)"),
            {sharedVars::getNewSubSystemID(), name, location + u' ', physicalSystemID});
    });
}

void updateSubSystem(qint64 physicalSystemID, const QString& subsystemID, const QString& name,
                     const QString& location) {
    viewpointWrite::writeUnder(viewpointWrite::physical(physicalSystemID), [&] {
        const int changed = database().execute(
            QStringLiteral(
                "UPDATE SubSystem SET name = ?, location = ? WHERE physicalSystemID = ? AND subsystemID = ?"),
            {name, location, physicalSystemID, subsystemID});
        if (changed == 0)
            throw rowGone(rowGone::What::Row, subSystemGoneMessage);
    });
}

void deleteSubSystem(const QString& subsystemID) {
    db::Database& db = database();
    db::Transaction transaction(db);
    db.execute(QStringLiteral("DELETE FROM RelationDataflowPhysicalDataflow WHERE physicalDataflowID IN"
                              " (SELECT physicalDataflowID FROM PhysicalDataflow WHERE parentLocationID") +
                   kAtSubSystem + QStringLiteral(" OR targetLocationID") + kAtSubSystem + u')',
               {subsystemID, subsystemID, subsystemID, subsystemID});
    db.execute(QStringLiteral("DELETE FROM RelationModuleElement WHERE moduleID IN ") + kModulesOf,
               {subsystemID});
    db.execute(QStringLiteral("DELETE FROM PhysicalDataflow WHERE parentLocationID") + kAtSubSystem,
               {subsystemID, subsystemID});
    db.execute(QStringLiteral("DELETE FROM PhysicalDataflow WHERE targetLocationID") + kAtSubSystem,
               {subsystemID, subsystemID});
    db.execute(QStringLiteral("DELETE FROM Module WHERE subsystemID = ?"), {subsystemID});
    db.execute(QStringLiteral("DELETE FROM RelationSubsystemElement WHERE subsystemID = ?"), {subsystemID});
    if (db.execute(QStringLiteral("DELETE FROM SubSystem WHERE subsystemID = ?"), {subsystemID}) == 0)
        throw rowGone(rowGone::What::Row, subSystemGoneMessage);
    transaction.commit();
}

} // namespace subSystemsStep
