// The generator of Viewpoints walks the steps' logic on the sample architecture: what it takes is what
// the steps offer, and its choices end as the check says they must.
#include "functional/generator/viewpointGenerator.h"

#include "functional/check/consistencyCheck.h"
#include "functionalTestSupport.h"

namespace {

using functional::StepId;
using functional::viewpointGenerator::Plan;
using functional::viewpointGenerator::Take;
using functional::viewpointGenerator::Visit;

// The tests build a plan, let the generator carry it out on the sample, and compare the stored
// rows with queries of their own or with a separate run of the check.
class ViewpointGenerator : public FunctionalDatabaseTest {
protected:
    // Makes a plan that visits all six steps in their order: User Needs are taken by prefix, and
    // the five later steps share one way of taking. Tests alter the returned plan for other cases,
    // by index or from either end, so the order of the steps here matters to them.
    static Plan planFor(const QString& id, const QStringList& userNeeds, Take later) {
        Plan plan;
        plan.architectureSubsetID = id;
        plan.name = QStringLiteral("Generated ") + id;
        plan.description = QStringLiteral("Made by the test");
        plan.steps = {{StepId::UserNeeds, Take::UnderPrefixes, userNeeds},
                      {StepId::Functions, later},
                      {StepId::DataFlows, later},
                      {StepId::DataStores, later},
                      {StepId::AdditionalDataFlows, later},
                      {StepId::TerminatorsActors, later}};
        // Asks for the check after the last step. Without it the outcome carries -1 as its number
        // of errors.
        plan.checked = true;
        return plan;
    }

    // The member hides the namespace function of the same name, so the call inside must be fully
    // qualified or it would look for the member itself.
    functional::viewpointGenerator::Outcome generate(const Plan& plan) {
        return functional::viewpointGenerator::generate(database, plan);
    }

    // Looks for inconsistencies directly in the stored rows, which gives a count to hold against
    // the one the generator reports.
    consistencyCheck::FassFindings findings(const QString& id) {
        consistencyCheck::FassFindings found;
        consistencyCheck::findInconsistencies(*database, id, found);
        return found;
    }

    // Sorted by userNeedID, as rows() sorts its column, so the two lists can be compared element
    // by element.
    QStringList userNeedsOfGroup(const QString& group) {
        QStringList ids;
        for (db::Recordset rs = database->openRecordset(
                 QStringLiteral("SELECT userNeedID FROM UserNeed WHERE groupID = ? ORDER BY userNeedID"),
                 db::RecordsetType::Snapshot, QVariantList{group});
             !rs.eof(); rs.moveNext())
            ids.append(rs.text(0));
        return ids;
    }

    QStringList groups() {
        QStringList ids;
        for (db::Recordset rs = database->openRecordset(QStringLiteral("SELECT groupID FROM UserNeedGroup"));
             !rs.eof(); rs.moveNext())
            ids.append(rs.text(0));
        return ids;
    }
};

TEST_F(ViewpointGenerator, connectedChoicesMakeEveryUserNeedGroupComplete) {
    const QStringList ids = groups();
    // Without this the loop below would run zero times and the test would pass having checked
    // nothing.
    ASSERT_FALSE(ids.isEmpty());
    for (const QString& group : ids) {
        SCOPED_TRACE(group.toStdString());
        // All the Viewpoints go into one database, so the group becomes part of the identifier to
        // keep them apart.
        const QString id = QStringLiteral("Arch-connected-") + group;
        // The group's identifier serves as the prefix for its User Needs. Taking what is connected
        // at each later step must then end without a single error.
        const auto outcome = generate(planFor(id, {group}, Take::Connected));
        EXPECT_EQ(outcome.status, sharedVars::fassComplete);
        EXPECT_EQ(outcome.errors, 0);
        // The prefix must take the User Needs of its own group and no others: if "1" also took
        // those of a group "10", the lists would differ.
        EXPECT_EQ(rows(QStringLiteral("RelationArchitectureUserNeed"), QStringLiteral("userNeedID"), id),
                  userNeedsOfGroup(group));
        EXPECT_FALSE(
            rows(QStringLiteral("RelationArchitectureFunction"), QStringLiteral("functionID"), id).isEmpty());
    }
    EXPECT_TRUE(ports.messages->calls.isEmpty());
}

TEST_F(ViewpointGenerator, takingEverythingOfferedChoosesWhatTheStepsOffer) {
    const QString id = QStringLiteral("Arch-everything");
    const auto outcome = generate(planFor(id, {QStringLiteral("8")}, Take::Everything));
    // Read after generating, so the counts in the outcome are compared with what is really stored.
    const consistencyCheck::FassFindings found = findings(id);
    EXPECT_EQ(outcome.errors, found.errorTotal());
    EXPECT_EQ(outcome.warnings, found.warningTotal());
    // Taking everything offered does not promise a Viewpoint without errors. If the check finds
    // some, the status stays at the one the last step gave.
    EXPECT_EQ(outcome.status,
              found.errorTotal() == 0 ? sharedVars::fassComplete : sharedVars::fassTerminatorsActorsDone);
    // Every Function that serves a chosen User Need, every flow of those Functions, and every outside
    // end of the chosen flows.
    EXPECT_EQ(rows(QStringLiteral("RelationArchitectureFunction"), QStringLiteral("functionID"), id).size(),
              rowCount(QStringLiteral("SELECT COUNT(DISTINCT r.functionID) FROM RelationUserNeedFunction r "
                                      "JOIN UserNeed u ON u.userNeedID = r.userNeedID AND u.groupID = '8' "
                                      "JOIN Function f ON f.functionID = r.functionID")));
    // At least, not exactly: the step for additional Data Flows can add flows that touch no chosen
    // Function. A flow between two chosen Functions is one row and counts once, although both of
    // its ends match.
    EXPECT_GE(
        rowCount(QStringLiteral(
                     "SELECT COUNT(*) FROM RelationArchitectureDataflow WHERE architectureSubsetID = ?"),
                 {id}),
        rowCount(
            QStringLiteral("SELECT COUNT(*) FROM Dataflow WHERE (parentType = 'F' AND parentID IN "
                           "(SELECT functionID FROM RelationArchitectureFunction WHERE "
                           "architectureSubsetID = ?)) OR (targetType = 'F' AND targetID IN (SELECT "
                           "functionID FROM RelationArchitectureFunction WHERE architectureSubsetID = ?))"),
            {id, id}));
    // With every offered end taken, no chosen flow may lack its Terminator or Actor, whatever
    // other errors remain.
    EXPECT_TRUE(found.missingTerminators.isEmpty());
    EXPECT_TRUE(found.missingActors.isEmpty());
    EXPECT_TRUE(ports.messages->calls.isEmpty());
}

TEST_F(ViewpointGenerator, unconnectedElementsAddedAfterTheCheckGiveTheirErrors) {
    const QString id = QStringLiteral("Arch-unconnected");
    // The same choices as in the first test, where group 1 ends without errors, so the errors
    // found below come from the revisits.
    Plan plan = planFor(id, {QStringLiteral("1")}, Take::Connected);
    // Revisits run after the steps and the check. Three visits make four errors, because the last
    // step covers both Terminators and Actors.
    plan.revisits = {{StepId::Functions, Take::Unconnected},
                     {StepId::DataStores, Take::Unconnected},
                     {StepId::TerminatorsActors, Take::Unconnected}};
    const auto outcome = generate(plan);
    const consistencyCheck::FassFindings found = findings(id);
    // The check had made the Viewpoint complete; going back to a step takes that away again.
    EXPECT_EQ(outcome.status, sharedVars::fassTerminatorsActorsDone);
    // One of each: a Function, a Data Store, a Terminator and an Actor that no chosen flow reaches,
    // and nothing else is wrong.
    EXPECT_EQ(found.functionsWithoutDataflows.size(), 1);
    EXPECT_EQ(found.datastoresWithoutDataflows.size(), 1);
    EXPECT_EQ(found.terminatorsWithoutDataflows.size(), 1);
    EXPECT_EQ(found.actorsWithoutDataflows.size(), 1);
    // The four single findings above add up to this total, which rules out an error of some other
    // kind. It also shows that the outcome counts the state after the revisits, as the plan had
    // none before them.
    EXPECT_EQ(outcome.errors, 4);
}

TEST_F(ViewpointGenerator, countingChoicesLeaveEntriesOnBothSidesAndStopWhereThePlanEnds) {
    const QString id = QStringLiteral("Arch-counting");
    Plan plan = planFor(id, {}, Take::AllButEveryFifth);
    // Replaces the visit by prefix, for which no prefixes were given, with one that takes by
    // counting.
    plan.steps.first() = Visit{StepId::UserNeeds, Take::EveryFifth};
    // Drops the visit to Terminators and Actors, so the plan ends with the additional Data Flows.
    plan.steps.removeLast();
    plan.checked = false;
    const auto outcome = generate(plan);
    // The status is that of the last step visited, since neither a further step nor the check
    // raised it.
    EXPECT_EQ(outcome.status, sharedVars::fassDatastoreDataflowsDone);
    // -1 means that no check was made, which keeps it apart from a check that found 0 errors.
    EXPECT_EQ(outcome.errors, -1);
    const int userNeeds = rowCount(QStringLiteral("SELECT COUNT(*) FROM UserNeed"));
    // Rounds up, as when the 1st, 6th, 11th and so on are taken: 10 User Needs give 2, and 11 give
    // 3.
    EXPECT_EQ(rows(QStringLiteral("RelationArchitectureUserNeed"), QStringLiteral("userNeedID"), id).size(),
              (userNeeds + 4) / 5);
    EXPECT_FALSE(
        rows(QStringLiteral("RelationArchitectureDatastore"), QStringLiteral("datastoreID"), id).isEmpty());
    EXPECT_TRUE(
        rows(QStringLiteral("RelationArchitectureTerminator"), QStringLiteral("terminatorID"), id).isEmpty());
    // The Data Flows step left a fifth of its offer behind.
    EXPECT_GT(rowCount(QStringLiteral(
                           "SELECT COUNT(*) FROM Dataflow WHERE parentType = 'F' AND parentID IN (SELECT "
                           "functionID FROM RelationArchitectureFunction WHERE architectureSubsetID = ?) "
                           "AND dataflowID NOT IN (SELECT dataflowID FROM RelationArchitectureDataflow "
                           "WHERE architectureSubsetID = ?)"),
                       {id, id}),
              0);
}

TEST_F(ViewpointGenerator, aPlanThatAStepCannotFollowFailsAndLeavesTheCurrentStateAlone) {
    // Recognisable values, so that a generator that cleared or replaced the current Viewpoint
    // before failing would be noticed.
    sharedVars::currentFassOid = QStringLiteral("Arch-before");
    sharedVars::currentFassName = QStringLiteral("Before");
    // Each plan is built by a lambda that is called on the spot, which lets a finished plan be
    // altered and still be stored as const. The lambdas need no capture because planFor is static.
    const Plan cases[] = {
        [] {
            // The User Needs step comes first and cannot follow Take::Connected.
            Plan plan = planFor(QStringLiteral("Arch-bad-1"), {}, Take::Everything);
            plan.steps.first().take = Take::Connected;
            return plan;
        }(),
        [] {
            // Index 2 is the Data Flows step, which cannot follow Take::Unconnected.
            Plan plan = planFor(QStringLiteral("Arch-bad-2"), {QStringLiteral("1")}, Take::Everything);
            plan.steps[2].take = Take::Unconnected;
            return plan;
        }(),
        // No Data Flow taken: the Data Flows step refuses its OK.
        [] {
            // The prefix matches no flow, so this plan is well formed and fails only when the step
            // is confirmed.
            Plan plan = planFor(QStringLiteral("Arch-bad-3"), {QStringLiteral("1")}, Take::Everything);
            plan.steps[2] = Visit{StepId::DataFlows, Take::UnderPrefixes, {QStringLiteral("no such flow")}};
            return plan;
        }(),
    };
    for (const Plan& plan : cases) {
        SCOPED_TRACE(plan.architectureSubsetID.toStdString());
        // Each failure has to arrive as db::Error. The state is compared after every case, so a
        // leak is reported under the plan that caused it.
        EXPECT_THROW(generate(plan), db::Error);
        EXPECT_EQ(sharedVars::currentFassOid, QStringLiteral("Arch-before"));
        EXPECT_EQ(sharedVars::currentFassName, QStringLiteral("Before"));
        EXPECT_EQ(sharedVars::currentDatabase, database);
    }
}

} // namespace
