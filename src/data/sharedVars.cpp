/*
 * Holds the state that the windows share, namely the open database, the current Viewpoint of each
 * kind and the folders, as plain globals with small procedures around them. Procedures that must
 * have a database reach it through database(), which throws when none is open. The setters change
 * only the variables, and a show procedure later builds the status-bar text from them, so a caller
 * sets or clears first and shows afterwards. Statuses are not kept here but read from and written
 * to the database at each call. New identifiers combine the clock with a random draw and are tried
 * against their table.
 */
#include "data/sharedVars.h"

#include "platform/ports.h"

#include <cmath>

namespace sharedVars {

QString settingsFolder;
QString userProfileFolder;
bool bDebugMode = false;
QString iniFullPathName;
QString currentMdbFullPathName;
std::shared_ptr<db::Database> currentDatabase;
QString currentFassOid;
QString currentFassName;
QString currentMdbFolder;
QString selectDbInitDir;
QString appPath;
QString browsingToolHomePage;
QStringList collUnsorted;
QStringList collSorted;
QStringList idParts;
// Starts at 0 but is set to -1 when cleared, so a test for a current Physical Viewpoint has to
// treat both values as none. currentOrgOid behaves the same way.
qint64 currentPassOid = 0;
QString currentPassName;
qint64 currentOrgOid = 0;
QString currentOrgName;
int exitMode = exitClosed;

namespace {

// The writer lives inside the function so that it is constructed at first use, whatever the order
// in which the globals of different source files are initialised. It is returned by reference
// because setStatusPanelWriter assigns through it.
std::function<void(const QString&)>& statusPanelWriter() {
    static std::function<void(const QString&)> writer;
    return writer;
}

void writeStatusPanel(const QString& text) {
    // Until a writer is installed the text is dropped, since calling an empty std::function would
    // throw.
    if (statusPanelWriter())
        statusPanelWriter()(text);
}

} // namespace

// The reference does not share ownership: it is good only while currentDatabase, or another
// shared_ptr, keeps that database alive. Don't hold it across a change of database.
db::Database& database() {
    if (!currentDatabase)
        throw db::Error(db::errDatabaseClosed, QStringLiteral("No database is open."));
    return *currentDatabase;
}

// Replaces any earlier writer, and an empty function turns the output off. Whatever the writer
// captures must stay alive for as long as it is installed.
void setStatusPanelWriter(std::function<void(const QString&)> writer) {
    statusPanelWriter() = std::move(writer);
}

QStringList getRelationArchitectureTables() {
    return {QStringLiteral("RelationArchitectureUserNeed"),   QStringLiteral("RelationArchitectureFunction"),
            QStringLiteral("RelationArchitectureDataflow"),   QStringLiteral("RelationArchitectureDatastore"),
            QStringLiteral("RelationArchitectureTerminator"), QStringLiteral("RelationArchitectureActor")};
}

QString datedId(const QString& prefix) {
    // Seeded once, the first time the source is used: seeding from the timer at every call gave
    // identifiers made close together the same random part.
    static const ports::RandomPort* seededSource = nullptr;
    ports::RandomPort& source = ports::random();
    // The address of the source is remembered rather than a plain flag, so a different random port
    // put in place later is seeded once as well.
    if (seededSource != &source) {
        source.seed();
        seededSource = &source;
    }
    const double r = source.next();
    // The clock is read once for both parts, so that the date and the time belong to the same
    // instant even around midnight.
    const QDateTime now = ports::clock().now();
    // Rounded half to even, so that the random part runs from 0 to 1000.
    const long long part = std::llrint(r * 1000.0);
    // The random part is not padded with zeros: a draw of 0.4567 ends the identifier in "-457",
    // one of 0.0071 in "-7".
    return prefix + now.toString(QStringLiteral("dd/MM/yyyy")) + u'-' +
           now.toString(QStringLiteral("HH:mm:ss")) + u'-' + QString::number(part);
}

namespace {

// A dated identifier that its table does not hold yet: two made within the same second differ only in
// the random part, which may repeat. That part has 1001 values; after as many draws without a free one
// the attempt fails rather than looping for ever.
QString uniqueDatedId(const QString& prefix, const QString& table, const QString& keyField) {
    constexpr int kAttempts = 1001;
    // Table and column names cannot be bound as parameters, so they are joined into the text. They
    // must therefore stay fixed names from the code, as in the callers below, while the identifier
    // itself is bound.
    const QString probe = QStringLiteral("SELECT 1 FROM ") + table + QStringLiteral(" WHERE ") + keyField +
                          QStringLiteral(" = ?");
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const QString id = datedId(prefix);
        // An invalid scalar means that no row holds the identifier. With no database open there is
        // nothing to compare with, and the first draw is returned. The identifier is not reserved,
        // so the caller stores its row before asking for another.
        if (!currentDatabase || !currentDatabase->scalar(probe, QVariantList{id}).isValid())
            return id;
    }
    throw db::Error(db::errNameInUse,
                    QStringLiteral("No free identifier for a new row of %1 can be made now.").arg(table));
}

} // namespace

QString getNewArchitectureSubsetID() {
    return uniqueDatedId(QStringLiteral("Arch"), QStringLiteral("ArchitectureSubset"),
                         QStringLiteral("architectureSubsetID"));
}
QString getNewSubSystemID() {
    return uniqueDatedId(QStringLiteral("Sub"), QStringLiteral("SubSystem"), QStringLiteral("subsystemID"));
}
QString getNewModuleID() {
    return uniqueDatedId(QStringLiteral("Mod"), QStringLiteral("Module"), QStringLiteral("moduleID"));
}
QString getNewOrganisationID() {
    return uniqueDatedId(QStringLiteral("Org"), QStringLiteral("Organisation"),
                         QStringLiteral("organisationID"));
}

// The SQL must select a column named "status"; only the first row is read. The result is -1 when
// there is no row, when the text is not a whole number, or when it lies outside 16 bits: 32767 is
// returned as it is, 32768 gives -1.
int getStatusBySQL(const QString& sql, const QVariantList& params) {
    db::Recordset rs = database().openRecordset(sql, db::RecordsetType::Dynaset, params);
    int result = -1;
    if (!rs.eof()) {
        bool ok = false;
        const int value = rs.text(QStringLiteral("status")).toInt(&ok);
        if (ok && value >= -32768 && value <= 32767)
            result = value;
    }
    rs.close();
    return result;
}

int getArchitectureSubsetStatus(const QString& architectureSubsetID) {
    return getStatusBySQL(
        QStringLiteral("SELECT status FROM ArchitectureSubset WHERE architectureSubsetID = ?"),
        {architectureSubsetID});
}

int getCurrentFassStatus() {
    return getArchitectureSubsetStatus(currentFassOid);
}

int getPhysicalSystemStatus(const QString& physicalSystemID) {
    bool numeric = false;
    // Surrounding white space is accepted, so " 12 " looks up 12, whereas "12a" or an empty text
    // gives -1 without any query.
    const qlonglong id = physicalSystemID.trimmed().toLongLong(&numeric);
    if (!numeric)
        return -1;
    return getPhysicalSystemStatus(qint64(id));
}

int getPhysicalSystemStatus(qint64 physicalSystemID) {
    return getStatusBySQL(QStringLiteral("SELECT status FROM PhysicalSystem WHERE physicalSystemID = ?"),
                          {physicalSystemID});
}

// Goes through a recordset rather than an UPDATE statement so that a missing row can be reported
// to the caller. The new value is set between edit() and update().
bool setCurrentFassStatus(qint16 status) {
    db::Recordset rs = database().openRecordset(
        QStringLiteral("SELECT * FROM ArchitectureSubset WHERE architectureSubsetID = ?"),
        db::RecordsetType::Dynaset, QVariantList{currentFassOid});
    if (rs.eof())
        return false;
    rs.edit();
    rs.setValue(QStringLiteral("status"), int(status));
    rs.update();
    return true;
}

void setCurrentPassStatus(qint16 status) {
    setPhysicalSystemStatus(currentPassOid, status);
}

// When no row has that number the UPDATE matches nothing, and the caller is not told, unlike with
// setCurrentFassStatus.
void setPhysicalSystemStatus(qint64 physicalSystemID, qint16 status) {
    database().execute(QStringLiteral("UPDATE PhysicalSystem SET status = ? WHERE physicalSystemID = ?"),
                       QVariantList{int(status), physicalSystemID});
}

void setCurrentFass(const QString& architectureSubsetID, const QString& name) {
    currentFassOid = architectureSubsetID;
    currentFassName = name;
}

void setCurrentPass(qint64 physicalSystemID, const QString& name, const QString& architectureSubsetID,
                    const QString& functionalName) {
    currentPassOid = physicalSystemID;
    currentPassName = name;
    // The Functional Viewpoint is replaced in the same call, because showCurrentPass prints both
    // names and getCurrentFassStatus works on currentFassOid.
    setCurrentFass(architectureSubsetID, functionalName);
}

void setCurrentOrg(qint64 organisationSystemID, const QString& name, const QString& architectureSubsetID,
                   const QString& functionalName) {
    currentOrgOid = organisationSystemID;
    currentOrgName = name;
    setCurrentFass(architectureSubsetID, functionalName);
}

void clearCurrentFass() {
    currentFassOid.clear();
    currentFassName.clear();
}

// Leaves the Functional Viewpoint current; call clearCurrentFass as well when that should go too.
void clearCurrentPass() {
    currentPassOid = -1;
    currentPassName.clear();
}

void clearCurrentOrg() {
    currentOrgOid = -1;
    currentOrgName.clear();
}

// An empty name writes an empty text, which wipes what the panel showed before. The other two show
// procedures do the same, each judging by its own Viewpoint's name.
void showCurrentFass() {
    writeStatusPanel(currentFassName.isEmpty()
                         ? QString()
                         : QStringLiteral("Current Functional Viewpoint: ") + currentFassName);
}

void showCurrentPass() {
    writeStatusPanel(currentPassName.isEmpty()
                         ? QString()
                         : QStringLiteral("Current Physical Viewpoint: ") + currentPassName +
                               QStringLiteral(" (based on Functional Viewpoint: ") + currentFassName + u')');
}

void showCurrentOrg() {
    writeStatusPanel(currentOrgName.isEmpty()
                         ? QString()
                         : QStringLiteral("Current Organisational Viewpoint: ") + currentOrgName +
                               QStringLiteral(" (based on Functional Viewpoint: ") + currentFassName + u')');
}

// Only asks: nothing is saved and exitMode is not touched here, so acting on the answer is left to
// the caller. Any answer other than Yes counts as staying.
bool confirmQuit(bool unmoved) {
    const QString text =
        QStringLiteral("Are you sure you want to quit") +
        (unmoved ? QStringLiteral(", as some checked items have not been moved?") : QStringLiteral("?")) +
        QStringLiteral(
            "\nIf yes, then your current work will be saved\n and you will be able to resume it later.");
    return ports::messages().show(text, ports::Buttons::YesNo,
                                  unmoved ? ports::Icon::Exclamation : ports::Icon::Question,
                                  QString()) == ports::Answer::Yes;
}

} // namespace sharedVars
