/*
 * Checks the step that offers the flows of a viewpoint's chosen Functions, keyed by flow number
 * and shown by name. The tests set up rows, call open() to fill the offered and chosen lists, move
 * ticked entries with add() and remove(), and compare the lists, the highlight and the two text
 * boxes. OK needs at least one chosen flow. Unlike the step for additional flows, saveSelection()
 * replaces the viewpoint's whole set of flows, so open() has to list every flow it holds, related
 * to a chosen Function or not.
 */
#include "functional/steps/dataflowsStep.h"
#include "laterStepsFixture.h"

using namespace functional;
using namespace laterSteps;

namespace {

class DataflowsStepTest : public LaterStepTest {
protected:
    void SetUp() override {
        LaterStepTest::SetUp();
        // Status 3 is one below the 4 this step raises to, so raiseStatus() has something to do.
        makeViewpoint(QStringLiteral("ArchA"), 3);
        chooseFunctions(QStringLiteral("ArchA"), sampleFunctions());
    }
    DataflowsStep step;
};

} // namespace

TEST_F(DataflowsStepTest, OffersEachFlowOfTheChosenFunctionsOnceInListOrder) {
    chooseFlows(QStringLiteral("ArchA"), {3, 69});
    step.open();
    QList<int> expected = sampleFunctionFlows();
    expected.removeAll(3);
    expected.removeAll(69);
    // Flow 2 runs between two chosen Functions and stands once.
    EXPECT_EQ(numbersOf(step.offered()), expected);
    // numbersOf() gives ascending numbers, not list order: the list itself shows 69 before 3, as
    // the names below prove.
    EXPECT_EQ(numbersOf(step.chosen()), (QList<int>{3, 69}));
    // Each entry shows the name and keeps the number.
    for (const StepNode& entry : step.offered())
        EXPECT_EQ(entry.text, database
                                  ->scalar(QStringLiteral("SELECT name FROM Dataflow WHERE dataflowID = ?"),
                                           {entry.key.toInt()})
                                  .toString());
    // The list is compared with a sorted copy of itself, so no fixed order of names has to be kept
    // here. The stable sort leaves names that differ only in case in the order the step gave them.
    QStringList sorted = textsOf(step.offered());
    std::stable_sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    EXPECT_EQ(textsOf(step.offered()), sorted);
    EXPECT_EQ(textsOf(step.chosen()), (QStringList{QStringLiteral("operator's_daily_report"),
                                                   QStringLiteral("validated_traffic_data")}));
    // The first offered entry is current and described; no chosen entry is current.
    EXPECT_EQ(step.currentOffered(), step.offered().first().key);
    EXPECT_EQ(step.currentChosen(), -1);
    EXPECT_TRUE(step.description().startsWith(step.offered().first().text + QStringLiteral(" - ")));
    EXPECT_EQ(step.subtitle(), QStringLiteral(" Selection of Data Flows related to selected Functions"));
}

TEST_F(DataflowsStepTest, DescribesNameDescriptionAndDirectionWhateverTheData) {
    step.open();
    struct Case {
        QString name;
        QString description;
        QString direction;
    };
    // The first case has an apostrophe in the name and double quotes in the description; the
    // second has no description and still keeps the separator after the name.
    const Case cases[] = {
        {QStringLiteral("operator's_daily_report"),
         QStringLiteral(
             "operator's_daily_report - The daily report of the traffic centre: incidents, works and "
             "the \"worst hour\" of the day."),
         QStringLiteral("1.7.2 >> T7")},
        {QStringLiteral("wait_indication"), QStringLiteral("wait_indication - "),
         QStringLiteral("1.2.7 >> T1.1")},
        // An end that names no Function is shown as it is.
        {QStringLiteral("disruption_records_for_replay"),
         QStringLiteral(
             "disruption_records_for_replay - Disruptions and the measures taken, for the replay tool "
             "used in staff training."),
         QStringLiteral("2.3.1 >> 2.3.9")},
    };
    for (const Case& c : cases) {
        // Entries are addressed by number, so the name is first turned into its key.
        const QString key = QString::number(flowNumber(c.name));
        step.clickOffered(key);
        EXPECT_EQ(step.currentOffered(), key);
        EXPECT_EQ(step.description(), c.description);
        EXPECT_EQ(step.secondBoxText(), c.direction);
    }
    // A flow that is gone from the reference architecture empties both boxes.
    const QString key = QString::number(flowNumber(QStringLiteral("wait_indication")));
    // The key was fetched beforehand, since the name can no longer be found after the delete. The
    // entry is still in the open list; the empty boxes show that a click reads the database again.
    database->execute(QStringLiteral("DELETE FROM Dataflow WHERE dataflowID = ?"), {key.toInt()});
    step.clickOffered(key);
    EXPECT_EQ(step.description(), QString());
    EXPECT_EQ(step.secondBoxText(), QString());
}

TEST_F(DataflowsStepTest, AddAndRemoveMoveTickedEntriesOnly) {
    chooseFlows(QStringLiteral("ArchA"), {3});
    step.open();
    // Add with nothing ticked moves nothing and describes the first chosen entry.
    step.add();
    // The sample Functions have 14 flows, and flow 3 is already chosen.
    EXPECT_EQ(step.offered().size(), 13);
    EXPECT_EQ(step.currentChosen(), 0);
    // The highlight changes sides even though nothing moved.
    EXPECT_EQ(step.currentOffered(), QString());
    EXPECT_EQ(step.secondBoxText(), QStringLiteral("1.1.2 >> D1"));

    // This tick on flow 3 is not needed for add(), which moves offered entries; it is set to see
    // whether it survives the arrival of others.
    step.tickChosen(0, true);
    step.tickOffered(QStringLiteral("69"), true);
    step.tickOffered(QStringLiteral("1"), true);
    step.add();
    EXPECT_EQ(numbersOf(step.chosen()), (QList<int>{1, 3, 69}));
    EXPECT_EQ(textsOf(step.chosen()),
              (QStringList{QStringLiteral("operator's_daily_report"), QStringLiteral("traffic_flow_sensing"),
                           QStringLiteral("validated_traffic_data")}));
    // Moved entries arrive unticked; the entry already chosen keeps its tick.
    EXPECT_FALSE(step.chosen().at(0).ticked);
    EXPECT_FALSE(step.chosen().at(1).ticked);
    // Flow 3 was ticked at row 0 and now stands at row 2, because both arrivals sort before it by
    // name. The tick belongs to the entry, not to the row.
    EXPECT_TRUE(step.chosen().at(2).ticked);
    EXPECT_EQ(step.currentChosen(), 0);
    EXPECT_EQ(step.currentOffered(), QString());
    // Row 0 is now flow 69, so the box shows the direction of the new first entry and no longer
    // that of flow 3.
    EXPECT_EQ(step.secondBoxText(), QStringLiteral("1.7.2 >> T7"));
    EXPECT_EQ(step.offered().size(), 11);

    // Remove with nothing ticked changes no highlight.
    step.tickChosen(2, false);
    // Row 1 is highlighted because add() itself selects row 0, which would not tell an untouched
    // highlight from a reset one.
    step.clickChosen(1);
    step.remove();
    EXPECT_EQ(step.chosen().size(), 3);
    EXPECT_EQ(step.currentChosen(), 1);

    step.tickChosen(0, true);
    step.remove();
    EXPECT_EQ(numbersOf(step.chosen()), (QList<int>{1, 3}));
    // A remove() that moves something mirrors add(): the chosen side loses its highlight and the
    // first offered entry gets it.
    EXPECT_EQ(step.currentChosen(), -1);
    EXPECT_EQ(step.currentOffered(), step.offered().first().key);
    // rowOf() answers -1 for a key that is not in the list, so this shows that 69 is back among
    // the offered.
    EXPECT_NE(rowOf(step.offered(), QStringLiteral("69")), -1);
}

TEST_F(DataflowsStepTest, ButtonsFollowTheirSides) {
    step.open();
    ButtonStates states = step.buttonStates();
    // Nothing is chosen yet, so the three buttons of the offered side are enabled and the three of
    // the chosen side are not. Moving everything across turns this round.
    EXPECT_TRUE(states.add && states.selectOffered && states.clearOffered);
    EXPECT_FALSE(states.remove || states.selectAll || states.clearSelection);
    step.tickAll(Side::Offered, true);
    step.add();
    states = step.buttonStates();
    EXPECT_FALSE(states.add || states.selectOffered || states.clearOffered);
    EXPECT_TRUE(states.remove && states.selectAll && states.clearSelection && states.ok && states.quit);
}

TEST_F(DataflowsStepTest, OkRefusesAnEmptyChosenList) {
    step.open();
    // The check itself puts up the message, so it is called once before the calls are counted.
    EXPECT_FALSE(step.passesOwnCheck());
    // An assertion that stops the test, because the lines below read the first call and need it to
    // exist.
    ASSERT_EQ(ports.messages->calls.size(), 1);
    EXPECT_EQ(ports.messages->calls.at(0).text, QStringLiteral("No Data Flows selected"));
    EXPECT_EQ(ports.messages->calls.at(0).buttons, ports::Buttons::Ok);
    EXPECT_EQ(ports.messages->calls.at(0).icon, ports::Icon::Exclamation);
    step.tickOffered(QStringLiteral("1"), true);
    step.add();
    EXPECT_TRUE(step.passesOwnCheck());
}

TEST_F(DataflowsStepTest, StatusIsRaisedToFourOnlyFromBelow) {
    step.open();
    EXPECT_TRUE(step.raiseStatus());
    EXPECT_EQ(status(QStringLiteral("ArchA")), 4);
    // The status is changed behind the step's back, so open() is called again before the second
    // attempt.
    database->execute(QStringLiteral("UPDATE ArchitectureSubset SET status = 9"));
    step.open();
    // 9 is already above 4: the result is false and the stored status is not lowered.
    EXPECT_FALSE(step.raiseStatus());
    EXPECT_EQ(status(QStringLiteral("ArchA")), 9);
}

TEST_F(DataflowsStepTest, SaveReplacesTheViewpointsFlowsByTheirNumbers) {
    makeViewpoint(QStringLiteral("ArchB"), 4, false);
    // Flow 3 is held by both viewpoints, so replacing the rows of ArchA without regard to the
    // viewpoint would disturb this set.
    chooseFlows(QStringLiteral("ArchB"), {3, 200});
    chooseFlows(QStringLiteral("ArchA"), {3, 4, 250});
    // A second flow of the same name as flow 1, at a chosen Function.
    database->execute(
        QStringLiteral("INSERT INTO Dataflow (name, description, parentID, parentType, targetID, "
                       "targetType) VALUES ('traffic_flow_sensing', 'twin', '1.2.7', 'F', 'T2', 'T')"));
    const int twin = int(database->lastInsertRowId());
    step.open();
    // Every chosen flow is listed, also one of no chosen Function (250).
    EXPECT_EQ(numbersOf(step.chosen()), (QList<int>{3, 4, 250}));
    // The twin shares its name with flow 1 and can be told apart by its number alone; a save that
    // went by name could store 1 instead.
    step.tickOffered(QString::number(twin), true);
    step.tickOffered(QStringLiteral("69"), true);
    step.tickChosen(rowOf(step.chosen(), QStringLiteral("4")), true);
    // Ticks on the offered side outlast remove(), so the twin and 69 are still ticked for add().
    // Flow 4 arrives there unticked, otherwise add() would carry it straight back.
    step.remove();
    step.add();
    // Renamed after the step opened: still saved as the flow that was chosen.
    database->execute(QStringLiteral("UPDATE Dataflow SET name = 'renamed' WHERE dataflowID = 69"));
    EXPECT_EQ(step.saveSelection(), SaveOutcome::Saved);
    // From 3, 4 and 250 the save drops 4 and adds 69 and the twin. 250 has no chosen Function but
    // was listed as chosen, so it is written again.
    EXPECT_EQ(flowRows(QStringLiteral("ArchA")), (QList<int>{3, 69, 250, twin}));
    // Another Viewpoint's rows stay.
    EXPECT_EQ(flowRows(QStringLiteral("ArchB")), (QList<int>{3, 200}));
    EXPECT_TRUE(ports.messages->calls.isEmpty());
}

TEST_F(DataflowsStepTest, AFailedSaveLeavesThePreviousSelection) {
    chooseFlows(QStringLiteral("ArchA"), {3, 4});
    step.open();
    step.tickOffered(QStringLiteral("1"), true);
    step.add();
    // A trigger that fails after the old rows were deleted.
    database->execute(
        QStringLiteral("CREATE TRIGGER failingInsert BEFORE INSERT ON RelationArchitectureDataflow "
                       "BEGIN SELECT * FROM noSuchTable; END"));
    EXPECT_EQ(step.saveSelection(), SaveOutcome::Failed);
    // The old rows were already deleted when the insert failed, so finding 3 and 4 again means
    // that delete and insert are undone together. Flow 1 must not appear.
    EXPECT_EQ(flowRows(QStringLiteral("ArchA")), (QList<int>{3, 4}));
    ASSERT_EQ(ports.messages->calls.size(), 1);
    // Only the start is compared, which leaves room for details of the failure after the fixed
    // text.
    EXPECT_TRUE(ports.messages->calls.at(0).text.startsWith(stepMessages::saveFailed));
    EXPECT_EQ(ports.messages->calls.at(0).icon, ports::Icon::Critical);
}

TEST_F(DataflowsStepTest, AViewpointWithoutFunctionsOffersNothing) {
    // The new viewpoint replaces ArchA as the one opened, so the Functions chosen in SetUp are not
    // taken into account.
    makeViewpoint(QStringLiteral("Empty"), 3);
    step.open();
    EXPECT_TRUE(step.offered().isEmpty());
    EXPECT_TRUE(step.chosen().isEmpty());
    EXPECT_EQ(step.currentOffered(), QString());
    // With both lists empty there is no entry to highlight, and so nothing to describe.
    EXPECT_EQ(step.description(), QString());
    EXPECT_EQ(step.secondBoxText(), QString());
    EXPECT_FALSE(step.buttonStates().add);
}
