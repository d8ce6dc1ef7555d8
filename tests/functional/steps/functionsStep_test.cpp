/*
 * Exercises the step that chooses the Functions of a Viewpoint, without any window, against the
 * sample database. Each test stores a Viewpoint, opens the step on it, and then ticks, clicks and
 * moves entries as a user would, reading back the offered tree, the chosen list, the description
 * and the box of User Needs. The step reads the current Viewpoint, so makeViewpoint must come
 * before open, and moves stay in the step until saveSelection writes them. Expected values are
 * often queried from the database, so they follow the sample data.
 */
#include "functional/steps/functionsStep.h"
#include "functional/steps/userNeedLines.h"
#include "functionalTestSupport.h"

using namespace functional;

namespace {

class FunctionsStepTest : public FunctionalDatabaseTest {
protected:
    // The 'u' picks the Function nodes out of the tree; Areas have keys with g_ and Sub-areas keys
    // with s_.
    QStringList offeredFunctions() { return nodeTexts(step.offered(), u'u'); }
    QStringList chosen() { return entryTexts(step.chosen()); }
    const StepNode* node(const QString& key) { return step.findOffered(key); }

    // Works out from the relation table itself, apart from the step, which Functions serve at
    // least one of the given User Needs. The result is the expected value for the restricted
    // offer.
    QStringList functionsServing(const QStringList& userNeeds) {
        QStringList ids;
        for (const QString& need : userNeeds) {
            db::Recordset rs = database->openRecordset(
                QStringLiteral("SELECT functionID FROM RelationUserNeedFunction WHERE userNeedID = ?"),
                db::RecordsetType::Snapshot, QVariantList{need});
            // A Function that serves two of the needs comes back from two of the queries, so it is
            // added just the first time.
            for (; !rs.eof(); rs.moveNext()) {
                if (!ids.contains(rs.text(QStringLiteral("functionID"))))
                    ids.append(rs.text(QStringLiteral("functionID")));
            }
        }
        // This is plain text order, where 1.2.10 precedes 1.2.9. That is enough here, because the
        // caller sorts the offered side the same way before comparing.
        ids.sort();
        return ids;
    }

    // The test framework builds a new fixture for each test, so no ticks or choices carry over
    // between tests; inside one test the same step may be opened again.
    FunctionsStep step;
};

} // namespace

// Up to status 6 a Viewpoint with User Needs is offered just the Functions that serve them; from 7
// on, or without User Needs, the whole Function table is offered. The caption has to change
// together with the content.
TEST_F(FunctionsStepTest, WhatIsOfferedFollowsTheChosenUserNeedsUntilStatusSeven) {
    const QStringList needs = {"1.1.1.2", "1.1.1.1"};
    // The status and the presence of User Needs are the input; the caption and the extent of the
    // offer are what the step must make of them.
    struct Case {
        int status;
        bool withNeeds;
        const char* caption;
        bool onlyServing;
    };
    // The rows 6 and 7 mark the border between the two offers. The last row shows that a low
    // status alone does not restrict anything.
    const Case cases[] = {
        {2, true, "Low Level Functions for Selected User Needs", true},
        {5, true, "Low Level Functions for Selected User Needs", true},
        {6, true, "Low Level Functions for Selected User Needs", true},
        {7, true, "Low Level Functions", false},
        {9, true, "Low Level Functions", false},
        {2, false, "Low Level Functions", false},
    };
    int n = 0;
    for (const Case& c : cases) {
        // The Viewpoints of earlier rounds stay in the database, so the counter gives each its own
        // identifier, ArchOffer1 to ArchOffer6.
        const QString id = QStringLiteral("ArchOffer%1").arg(++n);
        makeViewpoint(id, c.status, c.withNeeds ? needs : QStringList(), {"1.1.3"});
        step.open();
        EXPECT_EQ(step.offeredCaption(), QString::fromLatin1(c.caption)) << c.status;
        QStringList offered = offeredFunctions();
        EXPECT_FALSE(offered.contains(QStringLiteral("1.1.3"))) << "a chosen Function is not offered";
        EXPECT_EQ(chosen(), QStringList({"1.1.3"}));
        offered.sort();
        if (c.onlyServing) {
            QStringList serving = functionsServing(needs);
            // The relation table knows nothing of the choice, so the chosen Function has to leave
            // the expected list too; if it serves none of the needs, nothing is removed.
            serving.removeAll(QStringLiteral("1.1.3"));
            EXPECT_EQ(offered, serving) << c.status;
        } else {
            // The one Function missing from the offer is the chosen 1.1.3, hence the 1 added
            // before comparing with the size of the table.
            EXPECT_EQ(offered.size() + 1, rowCount(QStringLiteral("SELECT COUNT(*) FROM Function")))
                << c.status;
        }
    }
}

TEST_F(FunctionsStepTest, TheTreeHoldsAreasSubAreasAndFunctionsInIdentifierOrder) {
    // Two awkward identifiers: one with a suffix after its last number, which must follow 1.2.3
    // directly, and one whose Area 99 has no row to take a name from.
    database->execute(QStringLiteral("INSERT INTO Function (functionID, name, subAreaId) VALUES ('1.2.3/X', "
                                     "'Copy of 1.2.3', '1.2'), ('99.1.1', 'Lonely', '99.1')"));
    // Status 7 offers the whole table, so both new Functions appear without being tied to a User
    // Need.
    makeViewpoint(QStringLiteral("ArchTree"), 7);
    step.open();
    const StepNode& area = step.offered().first();
    EXPECT_EQ(area.key, QStringLiteral("g_Area 1"));
    EXPECT_EQ(area.text, QStringLiteral("Area 1 (Manage traffic)"));
    // Areas start unfolded and their Sub-areas folded, so the tree opens showing two levels.
    EXPECT_TRUE(area.expanded);
    EXPECT_EQ(area.children.first().key, QStringLiteral("s_1.1"));
    EXPECT_EQ(area.children.first().text, QStringLiteral("1.1"));
    EXPECT_FALSE(area.children.first().expanded);
    EXPECT_EQ(area.children.first().children.first().key, QStringLiteral("u_1.1.1"));
    // An Area without a row shows only the parentheses; Areas follow their numbers.
    EXPECT_EQ(step.offered().last().text, QStringLiteral("Area 99 ()"));
    EXPECT_NE(node(QStringLiteral("g_Area 10")), nullptr);
    const QStringList functions = offeredFunctions();
    // As text 1.2.10 would come before 1.2.9, so this holds only if the parts are compared as
    // numbers. If both were missing, -1 would be compared with 0 and the check would still fail.
    EXPECT_EQ(functions.indexOf(QStringLiteral("1.2.10")), functions.indexOf(QStringLiteral("1.2.9")) + 1);
    EXPECT_EQ(functions.indexOf(QStringLiteral("1.2.3/X")), functions.indexOf(QStringLiteral("1.2.3")) + 1);
    EXPECT_NE(node(QStringLiteral("u_1.2.3/X")), nullptr);
    // The first Area is described, not made current.
    EXPECT_EQ(
        step.description(),
        QStringLiteral("Manage traffic - Monitoring and control of urban and inter-urban road traffic."));
    // With no current node there is no Function to list User Needs for, so the second box is empty
    // although the description is filled.
    EXPECT_TRUE(step.currentOffered().isEmpty());
    EXPECT_TRUE(step.secondBoxLines().isEmpty());
}

TEST_F(FunctionsStepTest, AddAndRemoveMoveFunctionsAndKeepBothSidesInOrder) {
    // The chosen side starts with 1.2.10 in row 0 and 2.1.1 in row 1; the rows used below count on
    // that.
    makeViewpoint(QStringLiteral("ArchMoves"), 7, {}, {"1.2.10", "2.1.1"});
    step.open();
    // A tick on an Area reaches its Sub-areas and Functions.
    step.tickOffered(QStringLiteral("g_Area 1"), true);
    EXPECT_TRUE(node(QStringLiteral("s_1.2"))->ticked);
    EXPECT_TRUE(node(QStringLiteral("u_1.2.9"))->ticked);
    // Clearing a Sub-area takes the ticks off its Functions again, so 1.3.1 must stay behind while
    // the rest of Area 1 moves.
    step.tickOffered(QStringLiteral("s_1.3"), false);
    // This tick on 2.1.1 has no part in the move; it is there to show that a successful add clears
    // the chosen side's ticks as well.
    step.tickChosen(1, true);
    step.add();
    const QStringList chosenNow = chosen();
    EXPECT_TRUE(chosenNow.contains(QStringLiteral("1.1.1")));
    EXPECT_FALSE(chosenNow.contains(QStringLiteral("1.3.1")));
    // 1.2.10 was chosen before 1.2.9 arrived, so new entries must be merged into the order and not
    // appended.
    EXPECT_EQ(chosenNow.indexOf(QStringLiteral("1.2.10")), chosenNow.indexOf(QStringLiteral("1.2.9")) + 1);
    EXPECT_EQ(chosenNow.last(), QStringLiteral("2.1.1"));
    // The rebuilt chosen side has no ticks; its first entry is current and described with its User Needs.
    EXPECT_FALSE(step.hasUnmovedTicks());
    EXPECT_EQ(step.currentChosen(), 0);
    // The expected text is built by the database from whichever Function now stands first, in the
    // form of name, dash and description.
    EXPECT_EQ(
        step.description(),
        database
            ->scalar(QStringLiteral("SELECT name || ' - ' || description FROM Function WHERE functionID = ?"),
                     {chosenNow.first()})
            .toString());
    EXPECT_EQ(step.secondBoxLines().size(),
              rowCount(QStringLiteral("SELECT COUNT(*) FROM RelationUserNeedFunction WHERE functionID = ?"),
                       {chosenNow.first()}));
    // Areas and Sub-areas stay, without their Functions.
    ASSERT_NE(node(QStringLiteral("s_1.2")), nullptr);
    // Nothing is left under 1.2: 1.2.10 was chosen from the start and the others moved with the
    // tick on Area 1.
    EXPECT_TRUE(node(QStringLiteral("s_1.2"))->children.isEmpty());

    // Both 1.2.9 and 1.2.10 go back: the rebuilt tree has them in identifier order.
    const int at9 = int(chosen().indexOf(QStringLiteral("1.2.9")));
    step.tickChosen(at9, true);
    step.tickChosen(at9 + 1, true);
    step.remove();
    const QStringList functions = offeredFunctions();
    EXPECT_EQ(functions.indexOf(QStringLiteral("1.2.10")), functions.indexOf(QStringLiteral("1.2.9")) + 1);
    // Empty Sub-areas are gone after the rebuild; Sub-area 1.2 is there again with its two Functions.
    EXPECT_EQ(node(QStringLiteral("s_1.1")), nullptr);
    EXPECT_EQ(node(QStringLiteral("s_1.2"))->children.size(), 2);
    // A remove leaves no entry current on the chosen side, unlike an add, which makes the first
    // one current.
    EXPECT_TRUE(step.description().isEmpty());
    EXPECT_EQ(step.currentChosen(), -1);
}

TEST_F(FunctionsStepTest, AddWithOnlyAreaTicksMovesNothingAndClearsTheTicks) {
    makeViewpoint(QStringLiteral("ArchNoMove"), 7, {}, {"2.1.1"});
    step.open();
    // Ticking and clearing the same Area must leave none of its Functions ticked, or the add below
    // would move them.
    step.tickOffered(QStringLiteral("g_Area 1"), true);
    step.tickOffered(QStringLiteral("g_Area 1"), false);
    step.tickOffered(QStringLiteral("g_Area 3"), true);
    // Takes the ticks off the Functions one at a time, so that any tick left in Area 3 sits on the
    // Area or a Sub-area, which add cannot move. The loop walks the step's own nodes, so
    // tickOffered must not restructure the tree.
    for (const StepNode& sub : node(QStringLiteral("g_Area 3"))->children) {
        for (const StepNode& function : sub.children)
            step.tickOffered(function.key, false);
    }
    // A tick on the chosen side tells a rebuilt list from an untouched one, since rebuilding would
    // drop it.
    step.tickChosen(0, true);
    step.add();
    EXPECT_EQ(chosen(), QStringList({"2.1.1"}));
    // The chosen side keeps its ticks when nothing moved; the tree has none.
    EXPECT_TRUE(step.chosen().first().ticked);
    EXPECT_FALSE(node(QStringLiteral("g_Area 3"))->ticked);
}

TEST_F(FunctionsStepTest, TheUserNeedsBoxEmphasisesTheChosenUserNeeds) {
    database->execute(QStringLiteral("INSERT INTO Function (functionID, name, description, subAreaId) "
                                     "VALUES ('1.1.90', 'Test function', 'For the box', '1.1')"));
    database->execute(QStringLiteral("INSERT INTO RelationUserNeedFunction VALUES ('1.1.1.10', '1.1.90'), "
                                     "('1.1.1.2', '1.1.90')"));
    makeViewpoint(QStringLiteral("ArchBox"), 7, {"1.1.1.2"});
    step.open();
    step.clickOffered(QStringLiteral("u_1.1.90"));
    EXPECT_EQ(step.description(), QStringLiteral("Test function - For the box"));
    const QList<RichLine> lines = step.secondBoxLines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.at(0).text,
              QStringLiteral("1.1.1.2 : ") + getUserNeedDescription(QStringLiteral("1.1.1.2")));
    EXPECT_TRUE(lines.at(0).emphasised);
    EXPECT_TRUE(lines.at(1).text.startsWith(QStringLiteral("1.1.1.10 : ")));
    EXPECT_FALSE(lines.at(1).emphasised);
    // Guards the comparison of the first line: with an empty description it would have matched on
    // the bare identifier and colon.
    EXPECT_FALSE(getUserNeedDescription(QStringLiteral("1.1.1.2")).isEmpty());

    // An Area node empties the box; the chosen list loses its current entry.
    step.tickOffered(QStringLiteral("u_1.1.90"), true);
    // The Viewpoint had no Function yet, so 1.1.90 becomes row 0 and the current entry, which the
    // click on the Area then has to take away.
    step.add();
    EXPECT_EQ(step.currentChosen(), 0);
    step.clickOffered(QStringLiteral("g_Area 2"));
    EXPECT_EQ(step.currentChosen(), -1);
    EXPECT_TRUE(step.secondBoxLines().isEmpty());
    EXPECT_TRUE(step.description().startsWith(QStringLiteral("Manage public transport operations - ")));
    // A Function without User Needs leaves the box empty; without a row the description is empty.
    EXPECT_TRUE(userNeedsOfFunction(QStringLiteral("no such function")).isEmpty());
}

// Ticking the whole chosen side also makes its first entry current, so 1.1.3 is described and its
// User Needs are listed without a click.
TEST_F(FunctionsStepTest, SelectAllTicksEveryChosenEntryAndDescribesTheFirst) {
    makeViewpoint(QStringLiteral("ArchAll"), 3, {}, {"1.1.3", "1.2.9"});
    step.open();
    step.tickAll(Side::Chosen, true);
    EXPECT_TRUE(step.chosen().at(0).ticked && step.chosen().at(1).ticked);
    EXPECT_EQ(step.currentChosen(), 0);
    EXPECT_EQ(
        step.description(),
        QStringLiteral("Estimate current traffic state - Computes speeds, travel times and levels of service "
                       "for every link."));
    EXPECT_FALSE(step.secondBoxLines().isEmpty());
}

TEST_F(FunctionsStepTest, TheSaveGoesThroughTheStoredQueryAndTouchesNoOtherViewpoint) {
    // The last argument keeps this Viewpoint from becoming the current one. It holds the same two
    // Functions that ArchSave ends with, so a delete that ignored the Viewpoint would show up as
    // missing rows.
    makeViewpoint(QStringLiteral("ArchOther"), 3, {}, {"1.1.3", "4.1.2"}, false);
    makeViewpoint(QStringLiteral("ArchSave"), 2, {"1.1.1.2"}, {"1.1.3", "1.2.9"});
    step.open();
    step.tickChosen(1, true); // 1.2.9
    step.remove();
    // ArchSave has status 2 and a User Need, so 4.1.2 can be ticked here because it serves
    // 1.1.1.2. The choice goes from 1.1.3 and 1.2.9 to 1.1.3 and 4.1.2.
    step.tickOffered(QStringLiteral("u_4.1.2"), true);
    step.add();
    ASSERT_EQ(step.saveSelection(), SaveOutcome::Saved);
    EXPECT_EQ(rows(QStringLiteral("RelationArchitectureFunction"), QStringLiteral("functionID"),
                   QStringLiteral("ArchSave")),
              QStringList({"1.1.3", "4.1.2"}));
    EXPECT_EQ(rows(QStringLiteral("RelationArchitectureFunction"), QStringLiteral("functionID"),
                   QStringLiteral("ArchOther")),
              QStringList({"1.1.3", "4.1.2"}));
}

// The status is raised to 3 but never lowered: 1 and 2 become 3, while 7 and 9 stay, so going back
// to this step does not undo later progress.
TEST_F(FunctionsStepTest, OkRaisesTheStatusReadAtOpeningToThree) {
    struct Case {
        int before;
        int after;
    };
    const Case cases[] = {{1, 3}, {2, 3}, {3, 3}, {7, 7}, {9, 9}};
    for (const Case& c : cases) {
        const QString id = QStringLiteral("ArchRaise%1").arg(c.before);
        makeViewpoint(id, c.before);
        step.open();
        // Called without a save before it, so the stored status changes through raiseStatus alone.
        step.raiseStatus();
        EXPECT_EQ(status(id), c.after) << c.before;
    }
}

TEST_F(FunctionsStepTest, IdentifiersWithQuotesAreDescribedAndSavedLikeAnyOther) {
    // The doubled quotes are SQL's way of writing one quote, so the stored name is Drivers' area
    // with a single one.
    database->execute(
        QStringLiteral("INSERT INTO FunctionalArea VALUES ('Area 12', 'Drivers'' area', 'It''s here')"));
    // Besides quotes, the name carries % and _, which are wildcards in a LIKE pattern, and the
    // description has letters outside ASCII; all of them must come back unchanged.
    database->execute(QStringLiteral("INSERT INTO Function (functionID, name, description, subAreaId) "
                                     "VALUES ('12.1.1', 'O''Brien''s 100% _check_', 'Ünïcödé', '12.1')"));
    makeViewpoint(QStringLiteral("ArchQuote"), 7);
    step.open();
    EXPECT_EQ(node(QStringLiteral("g_Area 12"))->text, QStringLiteral("Area 12 (Drivers' area)"));
    step.clickOffered(QStringLiteral("u_12.1.1"));
    EXPECT_EQ(step.description(), QStringLiteral("O'Brien's 100% _check_ - Ünïcödé"));
    step.tickOffered(QStringLiteral("u_12.1.1"), true);
    step.add();
    ASSERT_EQ(step.saveSelection(), SaveOutcome::Saved);
    EXPECT_EQ(rows(QStringLiteral("RelationArchitectureFunction"), QStringLiteral("functionID"),
                   QStringLiteral("ArchQuote")),
              QStringList({"12.1.1"}));
}
