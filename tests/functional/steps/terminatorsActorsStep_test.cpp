/*
 * Tests the wizard step that picks the Terminators and Actors of a Functional Viewpoint against a
 * sample database. The fixture stores a Viewpoint with its chosen flows and Terminators, then
 * opens the step, which reads that state into an offered tree and a chosen list. The tests tick
 * entries, move them with add and remove, and check texts, current entries, descriptions and
 * buttons. Some save and read the relation tables back. Rows have to be in the database before
 * open, because the step under test works from what it loaded there.
 */
#include "functional/steps/terminatorsActorsStep.h"
#include "laterStepsFixture.h"

using namespace functional;
using namespace laterSteps;

namespace {

class TerminatorsActorsStepTest : public LaterStepTest {
protected:
    // Stores the Viewpoint, its flows and its one chosen Terminator before opening the step. The
    // status decides which tree results: below 7 only the outside ends of the chosen flows, from 7
    // on the whole catalogue.
    void open(int status) {
        makeViewpoint(QStringLiteral("ArchA"), status);
        // Outside ends: T4 (1), T7 (69), the Actor T8.1 (103), the Actor T1.1 at both ends (22, 24),
        // T13 (298); flow 3 has none.
        chooseFlows(QStringLiteral("ArchA"), {1, 3, 22, 24, 69, 103, 298});
        choose(QStringLiteral("RelationArchitectureTerminator"), QStringLiteral("ArchA"),
               {QStringLiteral("T13")});
        step.open();
    }
    QStringList terminatorRows() {
        return rows(QStringLiteral("RelationArchitectureTerminator"), QStringLiteral("terminatorID"),
                    QStringLiteral("ArchA"));
    }
    QStringList actorRows() {
        return rows(QStringLiteral("RelationArchitectureActor"), QStringLiteral("actorID"),
                    QStringLiteral("ArchA"));
    }
    TerminatorsActorsStep step;
};

} // namespace

TEST(TerminatorActorSplit, TheDotTellsTheKinds) {
    struct Case {
        const char* id;
        bool treeActor; // the tree's test: any "."
        bool saveActor; // the save's test: the first "." at the second character or later
    };
    // The two tests for a dot part ways only at ".5". Its dot is the first character, so the tree
    // takes it for an Actor and gives the key "s_.5", while the save does not. The empty
    // identifier has no dot and gets the bare key "g_".
    const Case cases[] = {
        {"T1", false, false}, {"T1.1", true, true}, {"T15.1", true, true},
        {".5", true, false},  {"", false, false},
    };
    for (const Case& c : cases) {
        const QString id = QString::fromLatin1(c.id);
        EXPECT_EQ(TerminatorsActorsStep::isActorEnd(id), c.treeActor) << c.id;
        EXPECT_EQ(TerminatorsActorsStep::isActorIdentifier(id), c.saveActor) << c.id;
        EXPECT_EQ(TerminatorsActorsStep::nodeKeyFor(id),
                  (c.treeActor ? QStringLiteral("s_") : QStringLiteral("g_")) + id);
    }
}

TEST_F(TerminatorsActorsStepTest, BelowStatusSevenTheTreeHoldsTheUnchosenOutsideEndsOnce) {
    open(6);
    EXPECT_EQ(step.subtitle(),
              QStringLiteral(" Selection of Terminators/Actors related to selected Data Flows"));
    // T13 ends flow 298 but is missing because it is already chosen. T1.1 ends both flow 22 and
    // flow 24 and still gets one node. Actors and Terminators are mixed here in identifier order.
    EXPECT_EQ(keysOf(step.offered()), (QStringList{QStringLiteral("s_T1.1"), QStringLiteral("g_T4"),
                                                   QStringLiteral("g_T7"), QStringLiteral("s_T8.1")}));
    EXPECT_EQ(textsOf(step.offered()), (QStringList{QStringLiteral("T1.1"), QStringLiteral("T4"),
                                                    QStringLiteral("T7"), QStringLiteral("T8.1")}));
    EXPECT_EQ(textsOf(step.chosen()), QStringList{QStringLiteral("T13")});
    // The first node is described, but nothing is current.
    EXPECT_EQ(step.description(), QStringLiteral("Pedestrian - A traveller on foot."));
    EXPECT_EQ(step.currentOffered(), QString());
    EXPECT_EQ(step.currentChosen(), -1);
}

TEST_F(TerminatorsActorsStepTest, AChosenActorIsNotOfferedAtEitherEnd) {
    makeViewpoint(QStringLiteral("ArchA"), 6);
    // These flows end only at T1.1 and T8.1. Once both are chosen nothing is left to offer, so the
    // tree must come out empty.
    chooseFlows(QStringLiteral("ArchA"), {22, 24, 103});
    choose(QStringLiteral("RelationArchitectureActor"), QStringLiteral("ArchA"), {QStringLiteral("T1.1")});
    // An Actor's identifier filed among the Terminators is not offered either.
    choose(QStringLiteral("RelationArchitectureTerminator"), QStringLiteral("ArchA"),
           {QStringLiteral("T8.1")});
    step.open();
    EXPECT_TRUE(step.offered().isEmpty());
    EXPECT_EQ(textsOf(step.chosen()), (QStringList{QStringLiteral("T1.1"), QStringLiteral("T8.1")}));
    // With an empty tree there is nothing to add and no first node to describe.
    EXPECT_FALSE(step.buttonStates().add);
    EXPECT_EQ(step.description(), QString());
}

TEST_F(TerminatorsActorsStepTest, FromStatusSevenEveryUnchosenTerminatorThenEveryUnchosenActor) {
    open(7);
    EXPECT_EQ(step.subtitle(), QStringLiteral(" Selection of Terminators/Actors"));
    const QStringList keys = keysOf(step.offered());
    // 14 Terminators remain without the chosen T13, followed by 25 Actors. The size is asserted
    // first because the loop below relies on the boundary at index 14.
    ASSERT_EQ(keys.size(), 14 + 25);
    for (int i = 0; i < keys.size(); ++i)
        EXPECT_TRUE(keys.at(i).startsWith(i < 14 ? QStringLiteral("g_") : QStringLiteral("s_"))) << i;
    EXPECT_FALSE(keys.contains(QStringLiteral("g_T13")));
    // Those that end no flow of the Viewpoint, or none at all, are there too.
    EXPECT_TRUE(keys.contains(QStringLiteral("g_T15")));
    EXPECT_TRUE(keys.contains(QStringLiteral("s_T15.1")));
    EXPECT_EQ(keys.first(), QStringLiteral("g_T1"));
    // The numbers in the identifiers decide the order; plain text order would put T10 before T2.
    EXPECT_LT(keys.indexOf(QStringLiteral("g_T2")), keys.indexOf(QStringLiteral("g_T10")));
}

TEST_F(TerminatorsActorsStepTest, AddRemoveAndTheReturnToTheTree) {
    open(6);
    step.tickOffered(QStringLiteral("g_T7"), true);
    // A tick makes the node current and describes it.
    EXPECT_EQ(step.currentOffered(), QStringLiteral("g_T7"));
    EXPECT_EQ(step.description(),
              QStringLiteral("Traffic operator - The staff who operate the traffic centre."));
    step.tickOffered(QStringLiteral("s_T1.1"), true);
    // Row 0 is T13. It is ticked on the chosen side to show that add moves only offered ticks and
    // leaves this one alone.
    step.tickChosen(0, true);
    step.add();
    // The chosen list stands in text order, not number order: T13 comes before T7 because "1"
    // sorts below "7". T13 has thus moved from row 0 to row 1 and taken its tick along, while the
    // newly added T1.1 arrives unticked.
    EXPECT_EQ(textsOf(step.chosen()),
              (QStringList{QStringLiteral("T1.1"), QStringLiteral("T13"), QStringLiteral("T7")}));
    EXPECT_FALSE(step.chosen().at(0).ticked);
    EXPECT_TRUE(step.chosen().at(1).ticked);
    EXPECT_EQ(textsOf(step.offered()), (QStringList{QStringLiteral("T4"), QStringLiteral("T8.1")}));
    // This describes T1.1, now the first chosen entry, although no entry on either side is
    // current.
    EXPECT_EQ(step.description(), QStringLiteral("Pedestrian - A traveller on foot."));
    EXPECT_EQ(step.currentChosen(), -1);
    EXPECT_EQ(step.currentOffered(), QString());

    // Remove with nothing ticked moves nothing but empties the description.
    step.tickChosen(1, false);
    // Makes T7 current and described first, so that the cleared description and the -1 below are
    // real changes.
    step.clickChosen(2);
    step.remove();
    EXPECT_EQ(step.chosen().size(), 3);
    EXPECT_EQ(step.description(), QString());
    EXPECT_EQ(step.currentChosen(), -1);

    step.tickChosen(0, true);
    step.tickChosen(2, true);
    step.remove();
    // Returned from the last entry to the first, each to the end of the tree.
    EXPECT_EQ(keysOf(step.offered()), (QStringList{QStringLiteral("g_T4"), QStringLiteral("s_T8.1"),
                                                   QStringLiteral("g_T7"), QStringLiteral("s_T1.1")}));
    EXPECT_EQ(textsOf(step.chosen()), QStringList{QStringLiteral("T13")});
    // A node already in the tree is not added twice; the entry goes all the same.
    step.togliDallaLista(QStringLiteral("T4"), 0);
    // The call named T4 but gave row 0, which holds T13. The identifier decides which node returns
    // to the tree and the row decides which entry leaves the list; the two are not matched against
    // each other.
    EXPECT_EQ(step.offered().size(), 4);
    EXPECT_TRUE(step.chosen().isEmpty());
}

TEST_F(TerminatorsActorsStepTest, RemoveAddsNoSecondNodeForAnEntryWhoseNodeIsInTheTree) {
    open(6);
    step.tickOffered(QStringLiteral("g_T4"), true);
    step.add();
    // Text order again puts T13 before T4, so rows 0 and 1 below are T13 and T4.
    ASSERT_EQ(textsOf(step.chosen()), (QStringList{QStringLiteral("T13"), QStringLiteral("T4")}));
    // T13's node comes back while T13 stays chosen.
    step.togliDallaLista(QStringLiteral("T13"), -1);
    const QStringList tree = keysOf(step.offered());
    // Row -1 took no entry out of the list, so T13 now stands on both sides at once.
    ASSERT_EQ(tree.last(), QStringLiteral("g_T13"));
    step.tickChosen(0, true);
    step.tickChosen(1, true);
    step.remove();
    EXPECT_TRUE(step.chosen().isEmpty());
    // Remove works from the last entry back: T4 is appended, then T13 is skipped because its node
    // exists. Both entries leave the list all the same.
    EXPECT_EQ(keysOf(step.offered()), tree + QStringList{QStringLiteral("g_T4")});
}

TEST_F(TerminatorsActorsStepTest, SelectAllOfTheTreeTicksEveryNodeAndMakesTheFirstCurrent) {
    open(6);
    const QString description = step.description();
    // Puts the description of T13 in place, to tell apart a select-all that describes its first
    // node from one that does not.
    step.clickChosen(0);
    const QString chosenDescription = step.description();
    step.tickAll(Side::Offered, true);
    for (const StepNode& node : step.offered())
        EXPECT_TRUE(node.ticked);
    EXPECT_EQ(step.currentOffered(), QStringLiteral("s_T1.1"));
    // Select-all makes the first node current but leaves the description alone, whereas a single
    // tick changes both.
    EXPECT_EQ(step.description(), chosenDescription);
    step.tickAll(Side::Offered, false);
    EXPECT_FALSE(step.hasUnmovedTicks());
    EXPECT_NE(description, QString());
    const ButtonStates states = step.buttonStates();
    EXPECT_TRUE(states.selectOffered && states.clearOffered && states.remove && states.selectAll);
}

TEST_F(TerminatorsActorsStepTest, TheSaveFilesEachIdentifierByItsDot) {
    // A second Viewpoint holding the same Terminator shows whether the save's replacement stays
    // within ArchA.
    makeViewpoint(QStringLiteral("ArchB"), 7, false);
    choose(QStringLiteral("RelationArchitectureTerminator"), QStringLiteral("ArchB"),
           {QStringLiteral("T13")});
    open(6);
    choose(QStringLiteral("RelationArchitectureActor"), QStringLiteral("ArchA"), {QStringLiteral("T2.1")});
    // The Actor row was stored after the first open, so the step has to be opened again to show
    // T2.1 among the chosen.
    step.open();
    step.tickOffered(QStringLiteral("s_T1.1"), true);
    step.tickOffered(QStringLiteral("g_T4"), true);
    step.add();
    // T2.1 goes back to the tree.
    for (int row = 0; row < step.chosen().size(); ++row)
        step.tickChosen(row, step.chosen().at(row).text == QStringLiteral("T2.1"));
    step.remove();
    EXPECT_EQ(step.saveSelection(), SaveOutcome::Saved);
    // T13 was there before and T4 is new. T2.1 has lost its stored row, and T1.1 went to the
    // Actors' table because of its dot.
    EXPECT_EQ(terminatorRows(), (QStringList{QStringLiteral("T13"), QStringLiteral("T4")}));
    EXPECT_EQ(actorRows(), QStringList{QStringLiteral("T1.1")});
    EXPECT_EQ(rows(QStringLiteral("RelationArchitectureTerminator"), QStringLiteral("terminatorID"),
                   QStringLiteral("ArchB")),
              QStringList{QStringLiteral("T13")});
}

TEST_F(TerminatorsActorsStepTest, EndsWithoutAnIdentifierOrARowAreHandled) {
    makeViewpoint(QStringLiteral("ArchA"), 6);
    // The outside end of this flow has a NULL identifier, so it must add no node to the tree.
    database->execute(
        QStringLiteral("INSERT INTO Dataflow (name, description, parentID, parentType, targetID, "
                       "targetType) VALUES ('from_nobody', '', NULL, 'T', '1.1.1', 'F')"));
    const int fromNobody = int(database->lastInsertRowId());
    database->execute(
        QStringLiteral("INSERT INTO Dataflow (name, description, parentID, parentType, targetID, "
                       "targetType) VALUES ('to_o''neill', '', '1.1.1', 'F', 'T99.1', 'T')"));
    const int toMissing = int(database->lastInsertRowId());
    // The row ids that the inserts returned serve as the flow numbers of the Viewpoint's choice.
    chooseFlows(QStringLiteral("ArchA"), {fromNobody, toMissing});
    step.open();
    // The end that no Actor row has is offered all the same, without a description.
    EXPECT_EQ(keysOf(step.offered()), QStringList{QStringLiteral("s_T99.1")});
    EXPECT_EQ(step.description(), QString());
    step.tickAll(Side::Offered, true);
    step.add();
    EXPECT_EQ(step.saveSelection(), SaveOutcome::Saved);
    // The dot alone sends T99.1 to the Actors' table; no matching Actor row is needed.
    EXPECT_EQ(actorRows(), QStringList{QStringLiteral("T99.1")});
}

TEST_F(TerminatorsActorsStepTest, OkAsksBeforeGoingOnWithoutTerminatorsOrActors) {
    makeViewpoint(QStringLiteral("ArchA"), 6);
    step.open();
    // The reply is set before the check that asks for it. No holds the user on the step, Yes lets
    // the check pass.
    ports.messages->answer(ports::Answer::No);
    EXPECT_FALSE(step.passesOwnCheck());
    ports.messages->answer(ports::Answer::Yes);
    EXPECT_TRUE(step.passesOwnCheck());
    ASSERT_EQ(ports.messages->calls.size(), 2);
    for (const testsupport::RecordedMessage& call : ports.messages->calls) {
        EXPECT_EQ(call.text,
                  QStringLiteral("You do not have any Terminators or Actors in your Functional Viewpoint\n"
                                 "OK to continue?"));
        EXPECT_EQ(call.buttons, ports::Buttons::YesNo);
        EXPECT_EQ(call.icon, ports::Icon::Exclamation);
    }
    // The status goes from 6 to 7 and the call reports the change. At 9 below it returns false and
    // leaves the higher status as it is.
    EXPECT_TRUE(step.raiseStatus());
    EXPECT_EQ(status(QStringLiteral("ArchA")), 7);
    database->execute(QStringLiteral("UPDATE ArchitectureSubset SET status = 9"));
    step.open();
    EXPECT_FALSE(step.raiseStatus());
    EXPECT_EQ(status(QStringLiteral("ArchA")), 9);
}
