/*
 * Checks the rules behind the step windows as plain function calls, with no window opened and
 * nothing written to a database. The first tests cover what closing does, when a status is raised,
 * which identifiers count, and whether the step table agrees with itself. For the layout, a
 * definition from that table supplies thresholds and control names, designRects gives the starting
 * rectangles, and layOutStep turns both into new ones, which some tests feed into a further call.
 * The last test changes a step's offered nodes between lookups to see that they are still found by
 * key.
 */
#include "data/sharedVars.h"
#include "functional/steps/selectionStep.h"
#include "functional/steps/stepLayout.h"
#include "functional/steps/stepTable.h"

#include <gtest/gtest.h>

using namespace functional;

TEST(StepRules, UnloadFollowsTheExitMode) {
    struct Case {
        int mode;
        UnloadAction action;
    };
    // Of these modes, exitNavigate alone saves without a question, and exitSessionEnd alone
    // neither asks nor saves.
    const Case cases[] = {
        {sharedVars::exitClosed, UnloadAction::AskQuitQuestion},
        {sharedVars::exitQuit, UnloadAction::AskQuitQuestion},
        {sharedVars::exitNavigate, UnloadAction::SaveSilently},
        {sharedVars::exitSessionEnd, UnloadAction::Nothing},
        // A mode that no window sets asks rather than losing or writing anything silently.
        {7, UnloadAction::AskQuitQuestion},
    };
    for (const Case& c : cases)
        EXPECT_EQ(unloadActionFor(c.mode), c.action) << "exit mode " << c.mode;
}

TEST(StepRules, StatusIsRaisedOnlyFromBelow) {
    struct Case {
        int read;
        int step;
        bool raise;
    };
    // The status is raised when the one read is lower than the step's own. Equal values (2, 2)
    // need no write, and a higher one (5 at step value 2) is kept, so passing through an earlier
    // step again does not lower it. An unread -1 counts as lower.
    const Case cases[] = {{-1, 2, true}, {1, 2, true},  {2, 2, false}, {5, 2, false}, {2, 3, true},
                          {3, 3, false}, {9, 7, false}, {6, 7, true},  {8, 7, false}};
    for (const Case& c : cases)
        EXPECT_EQ(statusNeedsRaise(c.read, c.step), c.raise) << c.read << " -> " << c.step;
}

// Blanks alone count as empty. The last identifier contains hyphens and is accepted, so "-1" is
// refused as a whole value and not for its hyphen.
TEST(StepRules, EmptyAndDeletedViewpointsAreNoViewpoint) {
    EXPECT_FALSE(isViewpointIdentifier(QString()));
    EXPECT_FALSE(isViewpointIdentifier(QStringLiteral("   ")));
    EXPECT_FALSE(isViewpointIdentifier(QStringLiteral("-1")));
    EXPECT_TRUE(isViewpointIdentifier(QStringLiteral("Arch20/12/2012-14:05:09-517")));
}

TEST(StepTable, EveryStepHasItsValuesAndTheFlowLinksUp) {
    const QList<StepDefinition>& steps = stepDefinitions();
    ASSERT_EQ(steps.size(), 6);
    for (const StepDefinition& step : steps) {
        EXPECT_TRUE(step.subtitle.startsWith(u' ')) << step.windowName.toStdString();
        // Every window that OK or Back names is a step of the table, or the check window.
        for (const QString& target : {step.okOpens, step.backOpens}) {
            // An empty target means that the button opens no window, so there is nothing to look
            // up.
            if (target.isEmpty() || target == checkWindowName)
                continue;
            bool found = false;
            for (const StepDefinition& other : steps)
                found = found || other.windowName == target;
            EXPECT_TRUE(found) << target.toStdString();
        }
        // The flag and the target are separate values in the table and must agree: a Back button
        // needs a window to open, and a target needs a button.
        EXPECT_EQ(step.hasBackButton, !step.backOpens.isEmpty());
    }
    const StepDefinition& userNeeds = stepDefinition(StepId::UserNeeds);
    EXPECT_EQ(userNeeds.statusValue, 2);
    EXPECT_EQ(userNeeds.statusReading, StatusReading::AtOk);
    EXPECT_FALSE(userNeeds.hasBackButton);
    EXPECT_EQ(stepDefinition(StepId::Functions).statusValue, 3);
    EXPECT_EQ(stepDefinition(StepId::TerminatorsActors).okOpens, checkWindowName);
}

TEST(StepTable, SubtitlesChangeFromStatusSevenWhereTheStepSaysSo) {
    const StepDefinition& stores = stepDefinition(StepId::DataStores);
    // 6 and 7 lie on either side of the change: the wording about selected Data Flows goes once
    // the status reaches 7.
    EXPECT_EQ(subtitleFor(stores, 6),
              QStringLiteral(" Selection of Data Stores related to selected Data Flows"));
    EXPECT_EQ(subtitleFor(stores, 7), QStringLiteral(" Selection of Data Stores"));
    const StepDefinition& functions = stepDefinition(StepId::Functions);
    EXPECT_EQ(subtitleFor(functions, 9), QStringLiteral(" Selection of low level Functions"));
    EXPECT_EQ(captions::selectAll(stepDefinition(StepId::DataFlows)), QStringLiteral("Select all"));
    // The ampersand marks a keyboard shortcut in Qt, so the two captions differ in more than
    // looks.
    EXPECT_EQ(captions::selectAll(functions), QStringLiteral("&Select all"));
}

// ---------------------------------------------------------------------------------------------
// The layout rule

namespace {

// Each label is 240 high, and the expected heights below build on that: Label2 at 400 ends at 640,
// and the sides start 80 lower, at 720.
LabelSizes labels() {
    return {QSize(1000, 240), QSize(1500, 240), QSize(1100, 240), QSize(4000, 240)};
}

StepLayoutInput inputFor(const StepDefinition& step, int sw, int sh, int w, int h) {
    StepLayoutInput in;
    in.innerWidth = sw;
    in.innerHeight = sh;
    in.outerWidth = w;
    in.outerHeight = h;
    in.widthThreshold = step.minimumWidth;
    in.heightThreshold = step.minimumHeight;
    in.offeredName = offeredControlName(step);
    in.secondBoxName = secondBoxControlName(step);
    return in;
}

} // namespace

TEST(StepLayout, PlacesEveryControlByTheRuleWithoutASecondBox) {
    const StepDefinition& step = stepDefinition(StepId::UserNeeds);
    // The 1615 is what the two sides leave free across: 120 margin, 80 gap, 1295 for the button
    // column and 120 margin. Down the window, the sides end at 720 + 4715 = 5435, the buttons
    // under them start at 5515 and end at 5865, Label3 stands at 5985, and the description runs
    // from 6305 to 7880.
    const ControlRects r = layOutStep(inputFor(step, 13000, 8000, 13120, 8510), designRects(step, labels()));
    // w = (13000 - 1615) / 2 = 5692.5, rounded half to even.
    EXPECT_EQ(r[QStringLiteral("treeUNs")], QRect(120, 720, 5692, 4715));
    // The column starts at 5892 and the chosen list at 7187, ending at 12879. Rounding 5692.5 down
    // leaves one unit spare at the right; rounding up would overrun the margin.
    const int column = 120 + 5692 + 80;
    for (const char* name : {"btnAdd", "btnRemove", "btnOk", "btnEnd"})
        EXPECT_EQ(r[QString::fromLatin1(name)].x(), column) << name;
    EXPECT_FALSE(r.contains(QStringLiteral("BackButton")));
    EXPECT_EQ(r[QStringLiteral("lstDest")], QRect(column + 1295, 720, 5692, 4715));
    EXPECT_EQ(r[QStringLiteral("Label2")].topLeft(), QPoint(column + 1295, 400));
    EXPECT_EQ(r[QStringLiteral("btnSelectAll")].topLeft(), QPoint(column + 1295, 5515));
    EXPECT_EQ(r[QStringLiteral("btnClearSel")].topLeft(), QPoint(column + 1295 + 1295, 5515));
    // Buttons stand 430 apart. Add and Remove count down from the top of the sides, Quit and OK up
    // from their bottom: 5435 - 350 = 5085, then 4655.
    EXPECT_EQ(r[QStringLiteral("btnAdd")].y(), 720);
    EXPECT_EQ(r[QStringLiteral("btnRemove")].y(), 1150);
    EXPECT_EQ(r[QStringLiteral("btnEnd")].y(), 5085);
    EXPECT_EQ(r[QStringLiteral("btnOk")].y(), 4655);
    EXPECT_EQ(r[QStringLiteral("Label3")].y(), 5985);
    EXPECT_EQ(r[QStringLiteral("txtDescr")], QRect(120, 6305, 12760, 1575));
    // The last box ends 120 above the inner bottom, the Quit button level with the sides' bottom.
    EXPECT_EQ(r[QStringLiteral("txtDescr")].y() + r[QStringLiteral("txtDescr")].height(), 8000 - 120);
    EXPECT_EQ(r[QStringLiteral("btnEnd")].y() + 350, 720 + 4715);
    EXPECT_EQ(r[QStringLiteral("lblSubTitle")].width(), 13000);
    EXPECT_EQ(r[QStringLiteral("cmdHelp")].x(), 13000 - stepMetrics::helpWidth);
}

TEST(StepLayout, StepsWithASecondBoxStackItUnderTheDescription) {
    const StepDefinition& step = stepDefinition(StepId::Functions);
    // This width divides evenly, so no rounding is involved. The height comes to 9000 - 350 - 3384
    // - 800 = 4466, where 1192 is the height of each of the two boxes.
    const ControlRects r = layOutStep(inputFor(step, 12001, 9000, 12121, 9510), designRects(step, labels()));
    // w = (12001 - 1615) / 2 = 5193.
    const int h = 9000 - 350 - (240 + 240 + 240 + 1192 + 1192 + 280) - 800;
    EXPECT_EQ(r[QStringLiteral("treeUNs")], QRect(120, 720, 5193, h));
    const int y2 = 720 + h + 80;
    // y2 is 5266. Quit stands 430 above it and OK 430 higher, so Back, the third from the bottom,
    // is at 3976.
    EXPECT_EQ(r[QStringLiteral("BackButton")].y(), y2 - 430 - 860);
    // QRect::bottom() is the last row inside the rectangle, y + height - 1, hence the added 1.
    EXPECT_EQ(r[QStringLiteral("Label4")].y(), r[QStringLiteral("txtDescr")].bottom() + 1 + 120);
    const QRect box = r[QStringLiteral("txtUserNeed")];
    EXPECT_EQ(box.y(), r[QStringLiteral("Label4")].y() + 240 + 80);
    EXPECT_EQ(box.width(), 12001 - 240);
    EXPECT_EQ(box.y() + box.height(), 9000 - 120);
}

TEST(StepLayout, BelowAThresholdADirectionKeepsItsPlaces) {
    const StepDefinition& step = stepDefinition(StepId::UserNeeds);
    const ControlRects laidOut =
        layOutStep(inputFor(step, 13000, 8000, 13120, 8510), designRects(step, labels()));

    // Narrower than 11925: the horizontal places stay, the vertical ones follow the new height.
    const ControlRects narrow = layOutStep(inputFor(step, 11000, 9000, 11120, 9510), laidOut);
    EXPECT_EQ(narrow[QStringLiteral("lstDest")].x(), laidOut[QStringLiteral("lstDest")].x());
    EXPECT_EQ(narrow[QStringLiteral("lstDest")].width(), laidOut[QStringLiteral("lstDest")].width());
    EXPECT_NE(narrow[QStringLiteral("lstDest")].height(), laidOut[QStringLiteral("lstDest")].height());

    // Lower than 7200: the vertical places stay.
    const ControlRects low = layOutStep(inputFor(step, 14000, 6500, 14120, 7010), laidOut);
    EXPECT_EQ(low[QStringLiteral("txtDescr")].y(), laidOut[QStringLiteral("txtDescr")].y());
    EXPECT_EQ(low[QStringLiteral("treeUNs")].height(), laidOut[QStringLiteral("treeUNs")].height());
    // The two directions are judged apart: the width still follows, 14000 - 240 = 13760.
    EXPECT_EQ(low[QStringLiteral("txtDescr")].width(), 14000 - 240);

    // Growing past the thresholds again lays it out afresh.
    EXPECT_EQ(layOutStep(inputFor(step, 13000, 8000, 13120, 8510), low), laidOut);
}

TEST(StepLayout, TheLowerStepsHaveTheirOwnHeightThreshold) {
    const StepDefinition& stores = stepDefinition(StepId::DataStores);
    const ControlRects design = designRects(stores, labels());
    // These heights would be too low for User Needs, whose threshold is 7200, yet Data Stores is
    // laid out. Ten units less, in the second call, keeps the design height.
    const ControlRects r = layOutStep(inputFor(stores, 11900, 6000, 12020, 6500), design);
    EXPECT_NE(r[QStringLiteral("lstOrig")].height(), design[QStringLiteral("lstOrig")].height());
    EXPECT_EQ(r[QStringLiteral("btnSelOrig")].x(), 120);
    EXPECT_EQ(r[QStringLiteral("btnClrOrig")].x(), 1415);
    const ControlRects below = layOutStep(inputFor(stores, 11900, 5990, 12020, 6490), design);
    EXPECT_EQ(below[QStringLiteral("lstOrig")].height(), design[QStringLiteral("lstOrig")].height());
}

namespace {

// A step whose sides the test sets by hand, as the steps change theirs between two lookups.
class HandFilledStep : public SelectionStep {
public:
    HandFilledStep() : SelectionStep(StepId::UserNeeds) {}
    // Hands out the list itself, so the test can change it without the base class being told. A
    // lookup must therefore not trust a place found earlier without checking the key there.
    QList<StepNode>& offeredSide() { return m_offered; }
    void add() override {}
    void remove() override {}

protected:
    void fill() override {}
    void describeOffered(const QString&) override {}
    void describeChosen(int) override {}
    void writeSelection(db::Database&, const QString&) override {}
};

// The text is made from the key, so a test can tell that the node it got is the one it asked for.
StepNode node(const QString& key, QList<StepNode> children = {}) {
    return StepNode{key, key + QStringLiteral(" text"), false, false, std::move(children)};
}

} // namespace

TEST(StepRules, AnOfferedNodeIsFoundWhereverTheSideHasMovedIt) {
    HandFilledStep step;
    step.offeredSide() = {
        node(QStringLiteral("g_1")),
        node(QStringLiteral("g_2"), {node(QStringLiteral("u_2.1")), node(QStringLiteral("u_2.2"))}),
        node(QStringLiteral("g_3"))};
    // This lookup comes before any change, so a place remembered from it is wrong for the calls
    // that follow.
    ASSERT_NE(step.findOffered(QStringLiteral("u_2.2")), nullptr);
    EXPECT_EQ(step.findOffered(QStringLiteral("u_2.2"))->text, QStringLiteral("u_2.2 text"));

    // The rows before it go: the node stands one row higher.
    step.offeredSide().removeFirst();
    // Together the two removals shift the node at both levels: from the second child of the second
    // row to the first child of the first.
    step.offeredSide()[0].children.removeFirst();
    step.tickOffered(QStringLiteral("u_2.2"), true);
    EXPECT_TRUE(step.offeredSide().at(0).children.at(0).ticked);

    // Another node takes its place, and it goes elsewhere.
    StepNode moved = step.offeredSide()[0].children.takeFirst();
    step.offeredSide()[0].children.append(node(QStringLiteral("u_2.3")));
    // The node is now held by the test alone, and u_2.3 stands where it was. The lookup must give
    // nullptr, not the newcomer.
    EXPECT_EQ(step.findOffered(QStringLiteral("u_2.2")), nullptr);
    step.offeredSide()[1].children.append(moved);
    const StepNode* found = step.findOffered(QStringLiteral("u_2.2"));
    ASSERT_NE(found, nullptr);
    // The lookup returns a pointer into the side itself, not to a copy, so it must not be kept
    // across a change to the lists. The tick set earlier has travelled with the node.
    EXPECT_EQ(found, &step.offeredSide().at(1).children.at(0));
    EXPECT_TRUE(found->ticked);
    EXPECT_EQ(step.findOffered(QStringLiteral("u_2.3"))->text, QStringLiteral("u_2.3 text"));

    // An emptied side has no node.
    step.offeredSide().clear();
    EXPECT_EQ(step.findOffered(QStringLiteral("u_2.2")), nullptr);
}
