#pragma once

// The fixture of the Duplicates tests: a copy of the sample architecture opened as the program opens
// it (so that the Organisational tables are there), its complete Functional Viewpoint as the base of
// one Physical and one Organisational Viewpoint made here, both current, and scripted ports.
//
// The sample's Function 4.1.2 serves three User Needs; three of its four Data Flows are selected in
// the complete Viewpoint: stop_and_route_data (from D5), trip_planning_criteria (from 4.1.1) and
// trip_plan (to the Terminator T1); chosen_route_for_guidance (to 4.2.1) is not.
#include "data/Database.h"
#include "data/connection.h"
#include "data/lookups.h"
#include "data/sharedVars.h"
#include "scriptedPorts.h"
#include "sharedVarsGuard.h"
#include "tempDatabase.h"
#include "viewpointWizard/duplicates/duplicateCopy.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <gtest/gtest.h>

#include <ostream>

[[maybe_unused]] static void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace duplicatesTest {

inline const QString kBaseName = QStringLiteral("Sample regional traveller information");

class DuplicatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        connection::connettiDatabase(temp.path());
        ASSERT_TRUE(sharedVars::currentDatabase);
        ASSERT_TRUE(connection::ensureOrganisationalSchema());
        database = sharedVars::currentDatabase;
        base = lookups::getArchitectureSubsetIDByName(kBaseName);
        ASSERT_FALSE(base.isEmpty());
        draft = database
                    ->scalar(QStringLiteral("SELECT architectureSubsetID FROM ArchitectureSubset WHERE "
                                            "architectureSubsetID <> ?"),
                             {base})
                    .toString();
        sql(QStringLiteral("INSERT INTO PhysicalSystem (name, description, status, architectureSubsetID) "
                           "VALUES ('Regional services', 'Two centres', 1, ?)"),
            {base});
        passId = database->lastInsertRowId();
        sql(QStringLiteral("INSERT INTO OrganisationSystem (name, description, architectureSubsetID) "
                           "VALUES ('Regional partners', 'Operators and councils', ?)"),
            {base});
        orgId = database->lastInsertRowId();
        sharedVars::currentFassOid = base;
        sharedVars::currentFassName = kBaseName;
        sharedVars::currentPassOid = qint16(passId);
        sharedVars::currentPassName = QStringLiteral("Regional services");
        sharedVars::currentOrgOid = qint16(orgId);
        sharedVars::currentOrgName = QStringLiteral("Regional partners");
        sharedVars::exitMode = sharedVars::exitClosed;
    }

    void TearDown() override {
        connection::closeDatabase();
        sharedVars::exitMode = sharedVars::exitClosed;
    }

    void sql(const QString& text, const QVariantList& params = {}) { database->execute(text, params); }
    int count(const QString& fromWhere, const QVariantList& params = {}) {
        return database->scalar(QStringLiteral("SELECT COUNT(*) FROM ") + fromWhere, params).toInt();
    }
    QString text(const QString& select, const QVariantList& params = {}) {
        return database->scalar(select, params).toString();
    }
    // The rows of a query, each its columns joined by "|".
    QStringList rows(const QString& select, const QVariantList& params = {}) {
        QStringList result;
        db::Recordset rs = database->openRecordset(select, db::RecordsetType::Snapshot, params);
        for (; !rs.eof(); rs.moveNext()) {
            QStringList columns;
            for (int i = 0; i < rs.fieldCount(); ++i)
                columns.append(rs.text(i));
            result.append(columns.join(u'|'));
        }
        return result;
    }
    qint64 dataflowNamed(const QString& name) {
        return database->scalar(QStringLiteral("SELECT dataflowID FROM Dataflow WHERE name = ?"), {name})
            .toLongLong();
    }
    // A Data Flow of the sample's reference architecture, selected in the base Viewpoint.
    qint64 addSelectedDataflow(const QString& name, const QString& parentID, const QString& parentType,
                               const QString& targetID, const QString& targetType) {
        sql(QStringLiteral(
                "INSERT INTO Dataflow (name, description, parentID, parentType, targetID, targetType) "
                "VALUES (?, 'Added here', ?, ?, ?, ?)"),
            {name, parentID, parentType, targetID, targetType});
        const qint64 id = database->lastInsertRowId();
        sql(QStringLiteral(
                "INSERT INTO RelationArchitectureDataflow (architectureSubsetID, dataflowID) VALUES (?, ?)"),
            {base, id});
        return id;
    }
    // The size of every row count that a copy may change, to tell that nothing was written.
    QList<int> footprint() {
        QList<int> sizes;
        for (const char* table :
             {"Function", "Datastore", "Dataflow", "RelationUserNeedFunction", "RelationArchitectureFunction",
              "RelationArchitectureDatastore", "RelationArchitectureDataflow"})
            sizes.append(count(QString::fromLatin1(table)));
        return sizes;
    }

    testsupport::PortsFixture ports;
    testsupport::TempDatabase temp;
    testsupport::SharedVarsGuard sharedState;
    std::shared_ptr<db::Database> database;
    QString base;
    QString draft;
    qint64 passId = 0;
    qint64 orgId = 0;
};

} // namespace duplicatesTest
