// The sample architecture against the check: a Viewpoint built the way the selection steps offer
// their elements, and corrected the way the check's report points, becomes complete.
#include "functional/check/consistencyCheck.h"

#include "data/Database.h"
#include "data/sharedVars.h"
#include "scriptedPorts.h"
#include "sharedVarsGuard.h"
#include "tempDatabase.h"

#include <gtest/gtest.h>

#include <ostream>

// QString lives in the global namespace, so googletest finds this overload by argument-dependent
// lookup only if it stands there too, outside the anonymous namespace. Being static, it does not
// clash at link time with the same helper in another test file.
[[maybe_unused]] static void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace {

class FollowingTheSteps : public ::testing::Test {
protected:
    // For statements that use the Viewpoint's identifier several times: the named parameter {id}
    // is bound once and fills each place, where positional marks would need the value repeated.
    void run(const QString& sql) { database->execute(sql, db::NamedParams{{QStringLiteral("id"), oid}}); }

    // A user who takes everything that each step offers while the Viewpoint is below status 7.
    void firstPass(const QString& group) {
        // The statements must run in this order, because each reads the relation rows written by
        // those before it: User Needs give Functions, Functions give flows, flows give Data
        // Stores, and these give further flows. The outside ends come last, so that they also
        // cover the flows added by the additional step.
        database->execute(
            QStringLiteral("INSERT INTO RelationArchitectureUserNeed (architectureSubsetID, userNeedID) "
                           "SELECT ?, userNeedID FROM UserNeed WHERE groupID = ?"),
            {oid, group});
        // Functions step: the Functions that serve the chosen User Needs.
        run(QStringLiteral("INSERT INTO RelationArchitectureFunction (architectureSubsetID, functionID) "
                           "SELECT DISTINCT {id}, Function.functionID FROM RelationArchitectureUserNeed "
                           "JOIN RelationUserNeedFunction ON RelationUserNeedFunction.userNeedID = "
                           "RelationArchitectureUserNeed.userNeedID "
                           "JOIN Function ON Function.functionID = RelationUserNeedFunction.functionID "
                           "WHERE RelationArchitectureUserNeed.architectureSubsetID = {id}"));
        // Data Flows step: the flows at the chosen Functions.
        run(QStringLiteral(
            "INSERT INTO RelationArchitectureDataflow (architectureSubsetID, dataflowID) "
            "SELECT {id}, dataflowID FROM Dataflow WHERE "
            "(parentType = 'F' AND parentID IN (SELECT functionID FROM RelationArchitectureFunction "
            "WHERE architectureSubsetID = {id})) OR "
            "(targetType = 'F' AND targetID IN (SELECT functionID FROM RelationArchitectureFunction "
            "WHERE architectureSubsetID = {id}))"));
        // Data Stores step: the Data Stores at the ends of the chosen flows.
        run(QStringLiteral(
            "INSERT INTO RelationArchitectureDatastore (architectureSubsetID, datastoreID) "
            "SELECT DISTINCT {id}, Datastore.datastoreID FROM Datastore JOIN Dataflow "
            "ON Datastore.datastoreID IN (Dataflow.parentID, Dataflow.targetID) "
            "JOIN RelationArchitectureDataflow ON RelationArchitectureDataflow.dataflowID = "
            "Dataflow.dataflowID AND RelationArchitectureDataflow.architectureSubsetID = {id}"));
        // Additional Data Flows step: every further flow at a chosen Data Store.
        run(QStringLiteral(
            "INSERT OR IGNORE INTO RelationArchitectureDataflow (architectureSubsetID, dataflowID) "
            "SELECT {id}, dataflowID FROM Dataflow WHERE parentID IN (SELECT datastoreID FROM "
            "RelationArchitectureDatastore WHERE architectureSubsetID = {id}) OR targetID IN "
            "(SELECT datastoreID FROM RelationArchitectureDatastore WHERE architectureSubsetID = {id})"));
        // Terminators and Actors step: the 'T' ends of the chosen flows, each filed by the "." rule.
        db::Recordset ends = database->openRecordset(
            QStringLiteral(
                "SELECT Dataflow.parentID AS terminator FROM Dataflow JOIN RelationArchitectureDataflow "
                "ON RelationArchitectureDataflow.dataflowID = Dataflow.dataflowID WHERE "
                "RelationArchitectureDataflow.architectureSubsetID = {id} AND Dataflow.parentType = 'T' "
                "UNION SELECT Dataflow.targetID FROM Dataflow JOIN RelationArchitectureDataflow "
                "ON RelationArchitectureDataflow.dataflowID = Dataflow.dataflowID WHERE "
                "RelationArchitectureDataflow.architectureSubsetID = {id} AND Dataflow.targetType = 'T'"),
            db::RecordsetType::ForwardOnly, db::NamedParams{{QStringLiteral("id"), oid}});
        // UNION drops duplicates, so an identifier that is the parent of one flow and the target
        // of another comes up once and is inserted once.
        for (; !ends.eof(); ends.moveNext()) {
            const QString id = ends.text(0);
            // Files the end by the check's own rule: T1.1 goes to the Actors, T15 to the
            // Terminators. With a different rule here, the check would report the end as missing
            // under the other kind.
            const bool actor = consistencyCheck::isActorIdentifier(id);
            database->execute(
                actor ? QStringLiteral("INSERT INTO RelationArchitectureActor VALUES (?, ?)")
                      : QStringLiteral("INSERT INTO RelationArchitectureTerminator VALUES (?, ?)"),
                {oid, id});
            // Adds up over all groups and is not reset between them.
            actorsChosen += actor ? 1 : 0;
        }
    }

    // The table and column names are put into the text because SQL marks can bind values only.
    // When no row matches, scalar gives an invalid QVariant, which is read here as "not in the
    // architecture".
    bool exists(const QString& table, const QString& column, const QString& id) {
        return database->scalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(table, column), {id})
            .isValid();
    }

    // From status 7 on the steps offer every element: the user adds each missing end that the
    // architecture has, takes out each flow whose end it lacks and each element left without flows.
    void correct(const consistencyCheck::FassFindings& f) {
        // The list is held by reference, so a Kind is usable only while the findings passed in are
        // alive. The table name serves twice: Function is looked up as it stands and also
        // completes RelationArchitectureFunction.
        struct Kind {
            const QList<consistencyCheck::MissingEnd>& ends;
            QString table;
            QString column;
        };
        const Kind kinds[] = {
            {f.missingFunctions, QStringLiteral("Function"), QStringLiteral("functionID")},
            {f.missingDatastores, QStringLiteral("Datastore"), QStringLiteral("datastoreID")},
            {f.missingTerminators, QStringLiteral("Terminator"), QStringLiteral("terminatorID")},
            {f.missingActors, QStringLiteral("Actor"), QStringLiteral("actorID")}};
        for (const Kind& kind : kinds) {
            for (const consistencyCheck::MissingEnd& end : kind.ends) {
                // An end that the architecture has is added to the Viewpoint. Otherwise nothing
                // could satisfy the flow, so the flow itself is taken out. OR IGNORE is there
                // because several flows can lack the same end, as signal_aspects and
                // junction_queue_detection both need T4.
                if (exists(kind.table, kind.column, end.elementId))
                    database->execute(
                        QStringLiteral("INSERT OR IGNORE INTO RelationArchitecture%1 VALUES (?, ?)")
                            .arg(kind.table),
                        {oid, end.elementId});
                else
                    database->execute(
                        QStringLiteral("DELETE FROM RelationArchitectureDataflow WHERE "
                                       "architectureSubsetID = ? AND dataflowID = (SELECT dataflowID "
                                       "FROM Dataflow WHERE name = ?)"),
                        {oid, end.dataflowName});
            }
        }
        // This array and the two after it are read with the same index, so their entries must stay
        // in the same order.
        const QList<consistencyCheck::UnconnectedElement>* lists[] = {
            &f.functionsWithoutDataflows, &f.datastoresWithoutDataflows, &f.terminatorsWithoutDataflows,
            &f.actorsWithoutDataflows};
        const QString tables[] = {QStringLiteral("Function"), QStringLiteral("Datastore"),
                                  QStringLiteral("Terminator"), QStringLiteral("Actor")};
        const QString columns[] = {QStringLiteral("functionID"), QStringLiteral("datastoreID"),
                                   QStringLiteral("terminatorID"), QStringLiteral("actorID")};
        // These lists describe the selection as it was before the loop above changed it. A flow
        // deleted there can leave its other end without flows, which only the next check reports,
        // so one call may not be enough.
        for (int k = 0; k < 4; ++k) {
            for (const consistencyCheck::UnconnectedElement& element : *lists[k])
                database->execute(
                    QStringLiteral("DELETE FROM RelationArchitecture%1 WHERE architectureSubsetID = ? "
                                   "AND %2 = ?")
                        .arg(tables[k], columns[k]),
                    {oid, element.id});
        }
    }

    testsupport::PortsFixture ports;
    testsupport::TempDatabase temp;
    // Initialised from temp and then passed to sharedState, so the members must be declared in
    // this order. They are destroyed in reverse.
    std::shared_ptr<db::Database> database = temp.open();
    testsupport::SharedVarsGuard sharedState{database};
    // Set for each group before firstPass, since run, firstPass and correct all write under this
    // identifier.
    QString oid;
    int actorsChosen = 0;
};

TEST_F(FollowingTheSteps, everyUserNeedGroupLeadsToACompleteViewpoint) {
    QStringList groups;
    for (db::Recordset rs = database->openRecordset(QStringLiteral("SELECT groupID FROM UserNeedGroup"));
         !rs.eof(); rs.moveNext())
        groups.append(rs.text(0));
    // Without groups the loop below would not run and would prove nothing.
    ASSERT_FALSE(groups.isEmpty());

    for (const QString& group : groups) {
        SCOPED_TRACE(group.toStdString());
        // Each group gets a Viewpoint of its own in the same database, so the rows of an earlier
        // group do not count for a later one.
        oid = QStringLiteral("Arch-group-") + group;
        // The check takes no argument and finds its Viewpoint through this variable.
        sharedVars::currentFassOid = oid;
        database->execute(
            QStringLiteral("INSERT INTO ArchitectureSubset (architectureSubsetID, name, status) "
                           "VALUES (?, ?, 7)"),
            {oid, QStringLiteral("Group ") + group});
        firstPass(group);

        consistencyCheck::CheckOutcome outcome = consistencyCheck::checkFassConsistency();
        // Must stop here on failure: an interrupted check leaves later classes empty, and the
        // expectations below would then pass for the wrong reason.
        ASSERT_TRUE(outcome.completed);
        // Every outside end was offered by the Terminators and Actors step and filed by its rule.
        EXPECT_TRUE(outcome.findings.missingTerminators.isEmpty());
        EXPECT_TRUE(outcome.findings.missingActors.isEmpty());
        EXPECT_TRUE(outcome.findings.terminatorsWithoutDataflows.isEmpty());
        EXPECT_TRUE(outcome.findings.actorsWithoutDataflows.isEmpty());

        // A correction can bring up new findings, so check and correction alternate. The limit of
        // four rounds ends the loop even if the errors do not run out, and the expectation after
        // it then fails and prints the report.
        for (int round = 0; round < 4 && outcome.findings.errorTotal() > 0; ++round) {
            correct(outcome.findings);
            outcome = consistencyCheck::checkFassConsistency();
            ASSERT_TRUE(outcome.completed);
        }
        EXPECT_EQ(outcome.findings.errorTotal(), 0) << textRuns::plainText(outcome.report).toStdString();
        // The row was inserted with status 7 and nothing else here changes it, so a 9 read from
        // the table was written by the check.
        EXPECT_EQ(database
                      ->scalar(QStringLiteral("SELECT status FROM ArchitectureSubset WHERE "
                                              "architectureSubsetID = ?"),
                               {oid})
                      .toInt(),
                  9);
    }
    // Shows that the Actor branch of firstPass was really taken for at least one group.
    EXPECT_GT(actorsChosen, 0);
    EXPECT_TRUE(ports.messages->calls.isEmpty());
}

} // namespace
