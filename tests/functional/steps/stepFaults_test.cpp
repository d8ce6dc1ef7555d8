// The selection steps on identifiers as other tools write them: blanks and other white space around
// them, letters in another case; and the boxes that describe the current entry once none is current.
#include "functional/steps/functionsStep.h"
#include "functional/steps/terminatorsActorsStep.h"
#include "laterStepsFixture.h"

using namespace functional;
using namespace laterSteps;

namespace {

class StepFaultsTest : public LaterStepTest {
protected:
    QStringList terminatorRows(const QString& id) {
        return rows(QStringLiteral("RelationArchitectureTerminator"), QStringLiteral("terminatorID"), id);
    }
};

} // namespace

TEST_F(StepFaultsTest, TheFunctionsSaveTrimsBlanksAndNoOtherWhiteSpace) {
    makeViewpoint(QStringLiteral("ArchTrim"), 3);
    FunctionsStep step;
    step.open();
    // As the Sub-area exploring window hands them over.
    step.AddToSelectedFunctionList(QStringLiteral("  1.2.9  "));
    step.AddToSelectedFunctionList(QStringLiteral("1.1.4\t"));
    ASSERT_EQ(step.saveSelection(), SaveOutcome::Saved);
    EXPECT_EQ(rows(QStringLiteral("RelationArchitectureFunction"), QStringLiteral("functionID"),
                   QStringLiteral("ArchTrim")),
              QStringList({"1.1.4\t", "1.2.9"}));
}

TEST_F(StepFaultsTest, TheTerminatorsAndActorsSaveStoresEachIdentifierAsItIs) {
    // A Data Flow of the Viewpoint ends at "T3 " (a blank after the identifier, as another tool
    // wrote it).
    makeViewpoint(QStringLiteral("ArchEnd"), 6);
    database->execute(
        QStringLiteral("INSERT INTO Dataflow (name, description, parentID, parentType, targetID, "
                       "targetType) VALUES ('odd end', '', 'T3 ', 'T', '1.1.1', 'F')"));
    chooseFlows(QStringLiteral("ArchEnd"), {int(database->lastInsertRowId())});
    TerminatorsActorsStep step;
    step.open();
    ASSERT_NE(step.findOffered(QStringLiteral("g_T3 ")), nullptr);
    step.tickOffered(QStringLiteral("g_T3 "), true);
    step.add();
    ASSERT_EQ(step.saveSelection(), SaveOutcome::Saved);
    EXPECT_EQ(terminatorRows(QStringLiteral("ArchEnd")), QStringList({"T3 "}));

    // Opened again and saved again, the identifier is still the one that the Data Flow names.
    TerminatorsActorsStep again;
    again.open();
    EXPECT_EQ(textsOf(again.chosen()), QStringList({"T3 "}));
    ASSERT_EQ(again.saveSelection(), SaveOutcome::Saved);
    EXPECT_EQ(terminatorRows(QStringLiteral("ArchEnd")), QStringList({"T3 "}));
}

TEST_F(StepFaultsTest, AChosenEntryIsDescribedByTheRuleOfTheTreeWithoutRegardToCase) {
    makeViewpoint(QStringLiteral("ArchCase"), 7);
    choose(QStringLiteral("RelationArchitectureTerminator"), QStringLiteral("ArchCase"),
           {QStringLiteral("t2")});
    choose(QStringLiteral("RelationArchitectureActor"), QStringLiteral("ArchCase"),
           {QStringLiteral("t1.1 ")});
    TerminatorsActorsStep step;
    step.open();
    const QString terminator = database
                                   ->scalar(QStringLiteral("SELECT name || ' - ' || IFNULL(description, '') "
                                                           "FROM Terminator WHERE terminatorID = 'T2'"))
                                   .toString();
    const QString actor = database
                              ->scalar(QStringLiteral("SELECT name || ' - ' || IFNULL(description, '') "
                                                      "FROM Actor WHERE actorID = 'T1.1'"))
                              .toString();
    ASSERT_FALSE(terminator.isEmpty());
    ASSERT_FALSE(actor.isEmpty());
    // The tree finds a node's element whatever its case (the key columns compare so): so does the
    // chosen list, blanks around the identifier aside.
    ASSERT_EQ(textsOf(step.chosen()), QStringList({"t1.1 ", "t2"}));
    step.clickChosen(1);
    EXPECT_EQ(step.description(), terminator);
    step.clickChosen(0);
    EXPECT_EQ(step.description(), actor);
}

TEST_F(StepFaultsTest, AfterRemoveBothBoxesFollowTheCurrentEntry) {
    makeViewpoint(QStringLiteral("ArchBoxes"), 3);
    chooseFunctions(QStringLiteral("ArchBoxes"), {QStringLiteral("1.1.3"), QStringLiteral("1.2.9")});
    FunctionsStep step;
    step.open();
    step.tickAll(Side::Chosen, true); // also makes the first entry current and describes it
    ASSERT_FALSE(step.description().isEmpty());
    ASSERT_FALSE(step.secondBoxLines().isEmpty());
    step.remove();
    EXPECT_TRUE(step.chosen().isEmpty());
    EXPECT_EQ(step.currentChosen(), -1);
    EXPECT_TRUE(step.description().isEmpty());
    EXPECT_TRUE(step.secondBoxLines().isEmpty());
}
