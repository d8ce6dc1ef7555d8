#pragma once

// A copy of the sample architecture opened as the program opens it, so that the upgrade adds the
// Organisational tables and their relations, with scripted ports and the current Viewpoints cleared.
#include "data/Database.h"
#include "data/connection.h"
#include "data/sharedVars.h"
#include "organisational/flows/organisationDataflows.h"
#include "scriptedPorts.h"
#include "sharedVarsGuard.h"
#include "storedFlows.h"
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

using testsupport::Flow;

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
        return testsupport::storedFlows(*database, testsupport::kOrganisationFlowTables, organisationSystemID,
                                        testsupport::FlowOrder::ByLocationNames);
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
