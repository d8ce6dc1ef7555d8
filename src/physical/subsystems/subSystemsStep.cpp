/*
 * Reads and writes the Sub-systems of one Viewpoint. Reads go straight to the database; each write
 * runs inside viewpointWrite::writeUnder, which checks the Viewpoint and commits only if the write
 * does not throw. Locations need care because New stores a blank after them and Modify does not,
 * so the list strips trailing blanks before comparing and the refusal counts the blank that New
 * would add.
 */
#include "physical/subsystems/subSystemsStep.h"

#include "data/Database.h"
#include "data/sharedVars.h"
#include "viewpointWizard/wizard/viewpointWrite.h"
#include "data/sqlText.h"

namespace subSystemsStep {

namespace {

using sharedVars::database;

const storedText::Column kName{QStringLiteral("SubSystem"), QStringLiteral("name"), QStringLiteral("name")};
const storedText::Column kLocation{QStringLiteral("SubSystem"), QStringLiteral("location"),
                                   QStringLiteral("location")};

// Removes only the space character, so a tab at the end stays. "Yard  " has six characters; end
// stops at 4 and "Yard" is returned. A text of blanks alone becomes empty, which locationList
// handles itself.
QString withoutTrailingBlanks(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ')
        --end;
    return text.left(end);
}

// This fragment holds one placeholder and kAtSubSystem holds two, both for the same subsystemID.
// Each use must bind the identifier that many times.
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

// The key of "undefined" is entered first, so a Sub-system stored by New as "undefined " adds no
// second entry. Of several spellings with one key, the first in the query's order is shown: "Yard"
// and "Yard " give a single "Yard".
QStringList locationList(qint64 physicalSystemID) {
    QStringList list{undefinedLocation};
    // Compared as the database compares text, once the trailing blanks are off.
    QStringList seen{sqlText::nocaseKey(undefinedLocation)};
    db::Recordset rs = database().openRecordset(
        QStringLiteral("SELECT location FROM SubSystem WHERE physicalSystemID = ? AND location IS NOT NULL"
                       " ORDER BY location"),
        db::RecordsetType::Snapshot, {physicalSystemID});
    for (; !rs.eof(); rs.moveNext()) {
        const QString stored = rs.text(QStringLiteral("location"));
        const QString trimmed = withoutTrailingBlanks(stored);
        // A location of blanks alone stays as it is, not an entry that looks like none.
        const QString shown = trimmed.isEmpty() ? stored : trimmed;
        const QString key = sqlText::nocaseKey(shown);
        if (seen.contains(key))
            continue;
        seen.append(key);
        list.append(shown);
    }
    rs.close();
    return list;
}

// Applying this twice changes nothing more: "Yard" becomes "Yard ", and "Yard " stays as it is.
QString locationToStore(const QString& location) {
    return location.endsWith(u' ') ? location : location + u' ';
}

// The name is tested first, so if both texts are bad only the name is reported. For New, "Yard"
// would be stored with 5 characters instead of 4, and the difference of 1 is passed on to count
// towards the column's limit. The flag true marks the location, and it is set even when nothing is
// refused, so the text must be looked at first.
storedText::PairRefusal refusal(Write write, const QString& name, const QString& location) {
    if (const QString nameRefusal = storedText::refusal(kName, name); !nameRefusal.isEmpty())
        return {nameRefusal};
    const QString stored = write == Write::New ? locationToStore(location) : location;
    return {storedText::refusal(kLocation, location, int(stored.size() - location.size())), true};
}

void insertSubSystem(qint64 physicalSystemID, const QString& name, const QString& location) {
    viewpointWrite::writeUnder(viewpointWrite::physical(physicalSystemID), [&] {
        database().execute(
            QStringLiteral("INSERT INTO SubSystem (subsystemID, name, location, physicalSystemID)"
                           " VALUES (?, ?, ?, ?)"),
            {sharedVars::getNewSubSystemID(), name, locationToStore(location), physicalSystemID});
    });
}

// Unlike the insert, this adds no blank to the location. The row must match both the Viewpoint and
// the Sub-system; if none does, the throw leaves writeUnder before its commit.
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

// The order matters, because rows are found through other rows that are deleted later. Links to
// functional data flows are found through PhysicalDataflow, so they go before the flows; Module
// allocations and flows are found through Module, so they go before the Modules.
void deleteSubSystem(qint64 physicalSystemID, const QString& subsystemID) {
    viewpointWrite::writeUnder(viewpointWrite::physical(physicalSystemID), [&] {
        db::Database& db = database();
        // kAtSubSystem appears twice, for the two ends of a flow, hence four bound copies of the
        // identifier.
        db.execute(
            QStringLiteral("DELETE FROM RelationDataflowPhysicalDataflow WHERE physicalDataflowID IN"
                           " (SELECT physicalDataflowID FROM PhysicalDataflow WHERE parentLocationID") +
                kAtSubSystem + QStringLiteral(" OR targetLocationID") + kAtSubSystem + u')',
            {subsystemID, subsystemID, subsystemID, subsystemID});
        db.execute(QStringLiteral("DELETE FROM RelationModuleElement WHERE moduleID IN ") + kModulesOf,
                   {subsystemID});
        db.execute(QStringLiteral("DELETE FROM PhysicalDataflow WHERE parentLocationID") + kAtSubSystem,
                   {subsystemID, subsystemID});
        // A flow with both ends at this Sub-system has already gone with the previous statement;
        // this one takes those that only end here.
        db.execute(QStringLiteral("DELETE FROM PhysicalDataflow WHERE targetLocationID") + kAtSubSystem,
                   {subsystemID, subsystemID});
        db.execute(QStringLiteral("DELETE FROM Module WHERE subsystemID = ?"), {subsystemID});
        db.execute(QStringLiteral("DELETE FROM RelationSubsystemElement WHERE subsystemID = ?"),
                   {subsystemID});
        // The count is checked last, and a throw here abandons the earlier deletions too, since
        // nothing has been committed.
        if (db.execute(QStringLiteral("DELETE FROM SubSystem WHERE subsystemID = ?"), {subsystemID}) == 0)
            throw rowGone(rowGone::What::Row, subSystemGoneMessage);
    });
}

} // namespace subSystemsStep
