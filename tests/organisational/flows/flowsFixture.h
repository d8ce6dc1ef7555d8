#pragma once

// A copy of the sample architecture opened as the program opens it, so that the upgrade adds the
// Organisational tables and their relations, with scripted ports and the current Viewpoints cleared.
#include "data/Database.h"
#include "data/connection.h"
#include "data/sharedVars.h"
#include "organisational/flows/organisationDataflows.h"
#include "scriptedPorts.h"
#include "sharedVarsGuard.h"
#include "tempDatabase.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <gtest/gtest.h>

#include <ostream>
#include <tuple>

[[maybe_unused]] static void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace flowsTest {

// One Organisation Data Flow and the Data Flows it carries, as a test writes it out.
struct Flow {
    QString parentID;
    QString parentName;
    QString targetID;
    QString targetName;
    QList<qint64> dataflows; // ascending
    QString pdName;          // empty for Null

    bool operator==(const Flow&) const = default;
    bool operator<(const Flow& other) const {
        return std::tie(parentName, targetName, parentID, targetID) <
               std::tie(other.parentName, other.targetName, other.parentID, other.targetID);
    }
};

inline void PrintTo(const Flow& flow, std::ostream* os) {
    *os << flow.parentName.toStdString() << " (" << flow.parentID.toStdString() << ") -> "
        << flow.targetName.toStdString() << " (" << flow.targetID.toStdString() << ") [";
    for (const qint64 id : flow.dataflows)
        *os << ' ' << id;
    *os << " ] " << (flow.pdName.isEmpty() ? "unnamed" : flow.pdName.toStdString());
}

class FlowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        connection::connettiDatabase(temp.path());
        ASSERT_TRUE(sharedVars::currentDatabase);
        ASSERT_TRUE(connection::ensureOrganisationalSchema());
        database = sharedVars::currentDatabase;
    }

    void TearDown() override { connection::closeDatabase(); }

    void sql(const QString& text, const QVariantList& params = {}) { database->execute(text, params); }

    qint64 count(const QString& text, const QVariantList& params = {}) {
        return database->scalar(text, params).toLongLong();
    }

    // The Viewpoint's flows with their links, in the order of their location names.
    QList<Flow> flowsOf(qint64 organisationSystemID) {
        QList<Flow> flows;
        db::Recordset rows = database->openRecordset(
            QStringLiteral(
                "SELECT organisationDataflowID, parentLocationID, parentLocationName, targetLocationID, "
                "targetLocationName, pdName FROM OrganisationDataflow WHERE organisationSystemID = ? "
                "ORDER BY parentLocationName, targetLocationName, parentLocationID, targetLocationID"),
            db::RecordsetType::Snapshot, {organisationSystemID});
        for (; !rows.eof(); rows.moveNext()) {
            Flow flow{rows.text(1), rows.text(2), rows.text(3), rows.text(4), {}, rows.text(5)};
            db::Recordset links = database->openRecordset(
                QStringLiteral("SELECT dataflowID FROM RelationDataflowOrganisationDataflow "
                               "WHERE organisationDataflowID = ? ORDER BY dataflowID"),
                db::RecordsetType::Snapshot, {rows.value(0)});
            for (; !links.eof(); links.moveNext())
                flow.dataflows.append(links.value(0).toLongLong());
            flows.append(flow);
        }
        return flows;
    }

    // The names of the seven query definitions that the database holds.
    QStringList temporaryQueriesLeft() const {
        QStringList left;
        for (const QString& name : database->queryDefNames()) {
            if (name.startsWith(QStringLiteral("qryODF"), Qt::CaseInsensitive))
                left.append(name);
        }
        return left;
    }

    testsupport::PortsFixture ports;
    testsupport::TempDatabase temp;
    testsupport::SharedVarsGuard sharedState;
    std::shared_ptr<db::Database> database;
};

} // namespace flowsTest
