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
qint16 currentPassOid = 0;
QString currentPassName;
qint16 currentOrgOid = 0;
QString currentOrgName;
int exitMode = exitClosed;

namespace {

std::function<void(const QString&)>& statusPanelWriter() {
    static std::function<void(const QString&)> writer;
    return writer;
}

void writeStatusPanel(const QString& text) {
    if (statusPanelWriter())
        statusPanelWriter()(text);
}

db::Database& database() {
    if (!currentDatabase)
        throw db::Error(db::errDatabaseClosed, QStringLiteral("No database is open."));
    return *currentDatabase;
}

} // namespace

void setStatusPanelWriter(std::function<void(const QString&)> writer) { statusPanelWriter() = std::move(writer); }

QStringList getRelationArchitectureTables() {
    return {QStringLiteral("RelationArchitectureUserNeed"),  QStringLiteral("RelationArchitectureFunction"),
            QStringLiteral("RelationArchitectureDataflow"),  QStringLiteral("RelationArchitectureDatastore"),
            QStringLiteral("RelationArchitectureTerminator"), QStringLiteral("RelationArchitectureActor")};
}

QString datedId(const QString& prefix) {
    ports::random().seed();
    const double r = ports::random().next();
    const QDateTime now = ports::clock().now();
    // Rounded half to even, so that the random part runs from 0 to 1000.
    const long long part = std::llrint(r * 1000.0);
    return prefix + now.toString(QStringLiteral("dd/MM/yyyy")) + u'-' + now.toString(QStringLiteral("HH:mm:ss")) +
           u'-' + QString::number(part);
}

QString getNewArchitectureSubsetID() { return datedId(QStringLiteral("Arch")); }
QString getNewSubSystemID() { return datedId(QStringLiteral("Sub")); }
QString getNewModuleID() { return datedId(QStringLiteral("Mod")); }
QString getNewOrganisationID() { return datedId(QStringLiteral("Org")); }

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
    return getStatusBySQL(QStringLiteral("SELECT status FROM ArchitectureSubset WHERE architectureSubsetID = ?"),
                          {architectureSubsetID});
}

int getCurrentFassStatus() { return getArchitectureSubsetStatus(currentFassOid); }

int getPhysicalSystemStatus(const QString& physicalSystemID) {
    bool numeric = false;
    const qlonglong id = physicalSystemID.trimmed().toLongLong(&numeric);
    if (!numeric)
        return -1;
    return getStatusBySQL(QStringLiteral("SELECT status FROM PhysicalSystem WHERE physicalSystemID = ?"), {id});
}

void setCurrentFassStatus(qint16 status) {
    db::Recordset rs = database().openRecordset(
        QStringLiteral("SELECT * FROM ArchitectureSubset WHERE architectureSubsetID = ?"), db::RecordsetType::Dynaset,
        QVariantList{currentFassOid});
    if (rs.eof())
        return;
    rs.edit();
    rs.setValue(QStringLiteral("status"), int(status));
    rs.update();
}

void setCurrentPassStatus(qint16 status) {
    database().execute(QStringLiteral("UPDATE PhysicalSystem SET status = ? WHERE physicalSystemID = ?"),
                       QVariantList{int(status), int(currentPassOid)});
}

void clearCurrentFass() {
    currentFassOid.clear();
    currentFassName.clear();
}

void clearCurrentPass() {
    currentPassOid = -1;
    currentPassName.clear();
}

void clearCurrentOrg() {
    currentOrgOid = -1;
    currentOrgName.clear();
}

void showCurrentFass() {
    writeStatusPanel(currentFassName.isEmpty() ? QString()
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

bool confirmQuit(bool unmoved) {
    const QString text = QStringLiteral("Are you sure you want to quit") +
                         (unmoved ? QStringLiteral(", as some checked items have not been moved?") : QStringLiteral("?")) +
                         QStringLiteral("\nIf yes, then your current work will be saved\n and you will be able to resume it later.");
    return ports::messages().show(text, ports::Buttons::YesNo,
                                  unmoved ? ports::Icon::Exclamation : ports::Icon::Question,
                                  QString()) == ports::Answer::Yes;
}

} // namespace sharedVars
