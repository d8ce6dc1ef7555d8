/*
 * Checks the step that offers the flows with an end at a chosen Data Store and splits them by
 * whether the opened viewpoint already holds them. SetUp prepares ArchA, a test adds the rows it
 * needs, and open() then reads the database into the offered and chosen lists. Ticks, add() and
 * remove() work on those lists, and the relation rows that flowRows() reads change with
 * saveSelection(). The save touches listed flows and leaves the viewpoint's other flows in place,
 * which several tests check from different sides.
 */
#include "functional/steps/additionalDataflowsStep.h"
#include "laterStepsFixture.h"

using namespace functional;
using namespace laterSteps;

namespace {

// The sample's flows with an end at D1 or D3.
const QList<int> flowsOfD1AndD3 = {3, 5, 6, 8, 9, 31, 44, 50, 66, 68, 176, 206, 275, 284, 298};

class AdditionalDataflowsStepTest : public LaterStepTest {
protected:
    void SetUp() override {
        LaterStepTest::SetUp();
        makeViewpoint(QStringLiteral("ArchA"), 5);
        chooseDatastores(QStringLiteral("ArchA"), {QStringLiteral("D1"), QStringLiteral("D3")});
        // Flow 3 ends at D1; flow 2 touches no chosen Data Store.
        chooseFlows(QStringLiteral("ArchA"), {2, 3});
    }
    AdditionalDataflowsStep step;
};

} // namespace

TEST_F(AdditionalDataflowsStepTest, SplitsTheFlowsOfTheChosenDatastoresByWhetherTheViewpointHoldsThem) {
    step.open();
    QList<int> offered = flowsOfD1AndD3;
    offered.removeAll(3);
    EXPECT_EQ(numbersOf(step.offered()), offered);
    // ArchA holds flow 2 as well, but that flow has no end at D1 or D3, so it appears in neither
    // list.
    EXPECT_EQ(numbersOf(step.chosen()), QList<int>{3});
    EXPECT_EQ(step.currentOffered(), step.offered().first().key);
    // One side has the highlight at a time: -1 stands for no current row among the chosen, an
    // empty key for none among the offered.
    EXPECT_EQ(step.currentChosen(), -1);
    EXPECT_EQ(step.subtitle(), QStringLiteral(" Selection of Data Flows related to selected Data Stores"));
    EXPECT_EQ(step.chosenCaption(), QStringLiteral("...extra Data Flows Added:"));
}

TEST_F(AdditionalDataflowsStepTest, AFlowBetweenTwoChosenDatastoresIsListedOnce) {
    // These come on top of D1 and D3 from SetUp, so the expected total is the 15 flows of those
    // two plus 3 new ones.
    chooseDatastores(QStringLiteral("ArchA"), {QStringLiteral("D9"), QStringLiteral("D9.1")});
    step.open();
    // D9 and D9.1 add 242, 233 and 252, the flow from one to the other.
    EXPECT_EQ(step.offered().size() + step.chosen().size(), flowsOfD1AndD3.size() + 3);
    // Both ends of 252 are chosen, so a lookup by source and one by target each find it; the two
    // hits have to end up as one entry.
    EXPECT_EQ(numbersOf(step.offered()).count(252), 1);
}

TEST_F(AdditionalDataflowsStepTest, SaveAddsTheChosenAndTakesOutTheOfferedFlowsOnly) {
    // With false as the last argument ArchA stays the viewpoint that open() reads.
    makeViewpoint(QStringLiteral("ArchB"), 5, false);
    chooseFlows(QStringLiteral("ArchB"), {3, 5});
    step.open();
    step.tickOffered(QStringLiteral("5"), true);
    step.tickOffered(QStringLiteral("298"), true);
    step.add();
    // The row is looked up after add(), because arriving entries can shift the rows of those
    // already chosen.
    step.tickChosen(rowOf(step.chosen(), QStringLiteral("3")), true);
    step.remove();
    // Renamed after the step opened: the flow is still the one the entry stands for.
    database->execute(
        QStringLiteral("UPDATE Dataflow SET name = 'validated_traffic_data' WHERE dataflowID = 5"));
    EXPECT_EQ(step.saveSelection(), SaveOutcome::Saved);
    // 2 touches no chosen Data Store and stays; 3 was moved back and goes; 5 and 298 come in.
    EXPECT_EQ(flowRows(QStringLiteral("ArchA")), (QList<int>{2, 5, 298}));
    // ArchB shares 3 and 5 with the flows just removed and added, so a write not limited to ArchA
    // would show here.
    EXPECT_EQ(flowRows(QStringLiteral("ArchB")), (QList<int>{3, 5}));

    // Saving again unchanged adds nothing and takes nothing more.
    AdditionalDataflowsStep again;
    // A new step has no lists of its own yet, so what it shows comes from the saved rows.
    again.open();
    EXPECT_EQ(numbersOf(again.chosen()), (QList<int>{5, 298}));
    EXPECT_EQ(again.saveSelection(), SaveOutcome::Saved);
    EXPECT_EQ(flowRows(QStringLiteral("ArchA")), (QList<int>{2, 5, 298}));
}

TEST_F(AdditionalDataflowsStepTest, AFlowWithoutANameIsLeftOutAndLeftAlone) {
    database->execute(
        QStringLiteral("INSERT INTO Dataflow (name, description, parentID, parentType, targetID, "
                       "targetType) VALUES (NULL, NULL, 'D1', 'D', '1.1.1', 'F')"));
    // Read before chooseFlows() inserts rows of its own, which would replace the last row id.
    const int unnamed = int(database->lastInsertRowId());
    chooseFlows(QStringLiteral("ArchA"), {unnamed});
    step.open();
    EXPECT_EQ(rowOf(step.chosen(), QString::number(unnamed)), -1);
    EXPECT_EQ(rowOf(step.offered(), QString::number(unnamed)), -1);
    EXPECT_EQ(step.saveSelection(), SaveOutcome::Saved);
    // The flow starts at D1 but stands in neither list, so the save has no reason to take its row
    // out.
    EXPECT_TRUE(flowRows(QStringLiteral("ArchA")).contains(unnamed));
}

TEST_F(AdditionalDataflowsStepTest, NoChosenDatastoreMeansTwoEmptyLists) {
    // Bare becomes the viewpoint that open() reads, so the Data Stores chosen for ArchA do not
    // count.
    makeViewpoint(QStringLiteral("Bare"), 5);
    chooseFlows(QStringLiteral("Bare"), {3});
    step.open();
    EXPECT_TRUE(step.offered().isEmpty());
    EXPECT_TRUE(step.chosen().isEmpty());
    const ButtonStates states = step.buttonStates();
    EXPECT_FALSE(states.add || states.remove);
    EXPECT_TRUE(states.selectOffered && states.clearOffered && states.selectAll && states.clearSelection);
    // Ticking and moving on two empty lists has to pass without effect and leave both highlights
    // unset.
    step.tickAll(Side::Offered, true);
    step.tickAll(Side::Chosen, true);
    step.add();
    step.remove();
    EXPECT_EQ(step.currentOffered(), QString());
    EXPECT_EQ(step.currentChosen(), -1);
    // An empty chosen list is accepted here, whereas the Data Flows step refuses it with a
    // message.
    EXPECT_TRUE(step.passesOwnCheck());
    EXPECT_TRUE(step.raiseStatus());
    EXPECT_EQ(status(QStringLiteral("Bare")), 6);
    EXPECT_EQ(step.saveSelection(), SaveOutcome::Saved);
    // Flow 3 was not listed, so saving two empty lists does not clear it.
    EXPECT_EQ(flowRows(QStringLiteral("Bare")), QList<int>{3});
}

TEST_F(AdditionalDataflowsStepTest, DescribesByTheEntrysNumber) {
    step.open();
    step.clickOffered(QStringLiteral("298"));
    EXPECT_EQ(step.description(),
              QStringLiteral("incident_log_extract - The incidents near the boundary, sent to the "
                             "neighbouring centre each night."));
    EXPECT_EQ(step.secondBoxText(), QStringLiteral("D3 >> T13"));
    step.clickChosen(0);
    // Clicking a chosen entry takes the highlight away from the offered side.
    EXPECT_EQ(step.currentOffered(), QString());
    EXPECT_EQ(step.secondBoxText(), QStringLiteral("1.1.2 >> D1"));
}

TEST_F(AdditionalDataflowsStepTest, AFailedSaveLeavesEveryRow) {
    step.open();
    step.tickOffered(QStringLiteral("5"), true);
    step.add();
    step.tickChosen(rowOf(step.chosen(), QStringLiteral("3")), true);
    step.remove();
    // SQLite accepts a trigger that names a missing table and reports the error when a delete on
    // the table is attempted, so the save fails midway.
    database->execute(
        QStringLiteral("CREATE TRIGGER failingDelete BEFORE DELETE ON RelationArchitectureDataflow "
                       "BEGIN SELECT * FROM noSuchTable; END"));
    EXPECT_EQ(step.saveSelection(), SaveOutcome::Failed);
    // The save was to bring in 5 and take out 3; after the failure neither change may remain,
    // whichever was written first.
    EXPECT_EQ(flowRows(QStringLiteral("ArchA")), (QList<int>{2, 3}));
}
