// The logic of the Sub-area exploring window: what it lists, and its layout rule.
#include "functional/exploring/subAreaExploring.h"

#include "management/managementFixture.h"

using namespace subAreaExploring;
using managementTest::ManagementTest;

// The closing space after the last quote belongs to the expected text, so trimming the subtitle
// would fail here.
TEST_F(ManagementTest, SubtitleNamesTheSubArea) {
    EXPECT_EQ(subtitle(QStringLiteral("1.1")),
              QStringLiteral("Exploring Sub-Area 1.1 \"Monitor traffic conditions\" "));
    // An identifier that names no Sub-area still gives a full subtitle, with nothing between the
    // quotes, and does not fail.
    EXPECT_EQ(subtitle(QStringLiteral("99.9")), QStringLiteral("Exploring Sub-Area 99.9 \"\" "));
}

TEST_F(ManagementTest, UnassociatedFunctionsServeNoChosenUserNeed) {
    // The chosen User Needs 1.1.1.1 and 1.1.1.2 are served by 1.1.3 and 1.1.4 of Sub-area 1.1.
    addViewpoint(kCreated, QStringLiteral("Alpha"), 2);
    // The result is sorted before it is compared, so the test fixes which Functions are listed and
    // leaves their order open.
    QStringList ids = unassociatedFunctions(kCreated, QStringLiteral("1.1"));
    ids.sort();
    // Of the four Functions of Sub-area 1.1, 1.1.3 and 1.1.4 serve a chosen User Need and drop
    // out, which leaves these two.
    EXPECT_EQ(ids, (QStringList{QStringLiteral("1.1.1"), QStringLiteral("1.1.2")}));
    // Without chosen User Needs every Function of the Sub-area is unassociated.
    ids = unassociatedFunctions(QStringLiteral("Arch-none"), QStringLiteral("1.1"));
    ids.sort();
    EXPECT_EQ(ids, (QStringList{QStringLiteral("1.1.1"), QStringLiteral("1.1.2"), QStringLiteral("1.1.3"),
                                QStringLiteral("1.1.4")}));
    // An unknown Sub-area gives an empty list even for a Viewpoint that has chosen User Needs.
    EXPECT_TRUE(unassociatedFunctions(kCreated, QStringLiteral("99.9")).isEmpty());
}

TEST(SubAreaDistribution, HandedOverAreLeftOutChosenGoRight) {
    const QStringList ids{QStringLiteral("1.1.1"), QStringLiteral("1.1.2"), QStringLiteral("1.1.3"),
                          QStringLiteral("1.1.4/X")};
    // The second argument holds the Functions already handed over, the third the chosen ones.
    // "1.1.4/x" removes "1.1.4/X" from both sides. "1.1.3 " with its closing space does not match
    // "1.1.3", so that Function stays on the offered side.
    const Sides sides =
        distribute(ids, {QStringLiteral("1.1.4/x")}, {QStringLiteral("1.1.2"), QStringLiteral("1.1.3 ")});
    // Keys compare without case; the chosen list compares exactly.
    EXPECT_EQ(sides.offered, (QStringList{QStringLiteral("1.1.1"), QStringLiteral("1.1.3")}));
    EXPECT_EQ(sides.chosen, QStringList{QStringLiteral("1.1.2")});
}

TEST_F(ManagementTest, FunctionDescriptionJoinsNameAndDescription) {
    EXPECT_EQ(
        functionDescription(QStringLiteral("1.1.1")),
        QStringLiteral("Collect traffic detector data - Gathers the measurements of the road-side detectors "
                       "and of probe vehicles."));
    // For an unknown Function the result is empty, without the " - " that joins the two parts.
    EXPECT_EQ(functionDescription(QStringLiteral("no.such")), QString());
}

TEST(SubAreaLayout, ResizeRuleMovesWhatItNamesAboveTheDesignSize) {
    // The numbers given with w and h below follow from an inner size of 6885 by 7290 twips. The
    // window and its inner area are passed to layOut separately, and both must grow by the same
    // amount to describe one resize.
    const int innerWidth = designInnerWidth;
    const int innerHeight = designInnerHeight;
    const ControlRects design = designRects(innerWidth, innerHeight);
    // At the design size the rule changes nothing.
    EXPECT_EQ(layOut(design, designWidth, designHeight, innerWidth, innerHeight), design);

    // 3000 twips wider and 1000 higher.
    const ControlRects wide =
        layOut(design, designWidth + 3000, designHeight + 1000, innerWidth + 3000, innerHeight + 1000);
    // Both lists share what is left after two side margins of 120, the button column of 1215 and
    // 200 of space around it: (9885 - 1655) / 2 = 4115. The dividend 8230 is even, so rounding
    // plays no part in this test.
    const int w = (innerWidth + 3000 - 240 - 200 - 1215) / 2; // 4115
    const int h = innerHeight + 1000 - 350 - 4120;            // 3820
    EXPECT_EQ(wide.value(QStringLiteral("lstOrig")), QRect(120, 720, w, h));
    // The right list is placed from the right edge: 9885 - 120 - 4115 = 5650. The left list ends
    // at 120 + 4115 = 4235, so 1415 remain between them, the 1215 of a button and 100 on each
    // side.
    EXPECT_EQ(wide.value(QStringLiteral("lstDest")), QRect(innerWidth + 3000 - 120 - w, 720, w, h));
    EXPECT_EQ(wide.value(QStringLiteral("Label2")).left(), innerWidth + 3000 - 120 - w);
    // The buttons below the lists keep 180 twips of distance: the lists end at 720 + 3820 = 4540
    // and the buttons start at 3820 + 900 = 4720.
    EXPECT_EQ(wide.value(QStringLiteral("btnSelectAll")).topLeft(),
              QPoint(innerWidth + 3000 - 120 - w, h + 900));
    // This button ends flush with the right list: 8550 + 1215 = 9765, which is also 5650 + 4115.
    EXPECT_EQ(wide.value(QStringLiteral("btnClearSel")).topLeft(),
              QPoint(innerWidth + 3000 - 120 - 1215, h + 900));
    EXPECT_EQ(wide.value(QStringLiteral("btnClrOrig")).topLeft(), QPoint(120 + w - 1215, h + 900));
    // Centring gives (9885 - 1215) / 2 = 4335, that is 100 twips after the left list ends at 4235
    // and 100 before the right one starts at 5650.
    EXPECT_EQ(wide.value(QStringLiteral("btnAdd")).left(), (innerWidth + 3000 - 1215) / 2);
    EXPECT_EQ(wide.value(QStringLiteral("btnOk")).topLeft(), QPoint((innerWidth + 3000 - 1215) / 2, h + 60));
    // The lower boxes follow the height of the lists: this one runs from 5560 to 6640, Label4
    // starts at 6760, and txtUserNeed runs from 7120 to 8170, which leaves 120 below it in an
    // inner height of 8290.
    EXPECT_EQ(wide.value(QStringLiteral("txtDescr")), QRect(120, h + 1740, innerWidth + 3000 - 240, 1080));
    EXPECT_EQ(wide.value(QStringLiteral("Label4")).top(), h + 2940);
    EXPECT_EQ(wide.value(QStringLiteral("txtUserNeed")), QRect(120, h + 3300, innerWidth + 3000 - 240, 1050));
    // The subtitle runs across the top, "?" at the top right corner.
    EXPECT_EQ(wide.value(QStringLiteral("cmdHelp")), QRect(innerWidth + 3000 - 375, 0, 375, 300));
    EXPECT_EQ(wide.value(QStringLiteral("lblSubTitle")), QRect(0, 0, innerWidth + 3000 - 375, 300));

    // Below the design width only the vertical places follow; below the height, only the horizontal.
    const ControlRects narrow =
        layOut(design, designWidth - 1, designHeight + 1000, innerWidth - 1, innerHeight + 1000);
    // One twip below the design width is enough to switch the horizontal part off, while the
    // height of the list still becomes h. The two directions are therefore decided separately.
    EXPECT_EQ(narrow.value(QStringLiteral("lstDest")).left(), design.value(QStringLiteral("lstDest")).left());
    EXPECT_EQ(narrow.value(QStringLiteral("lstDest")).height(), h);
    const ControlRects low =
        layOut(design, designWidth + 3000, designHeight - 1, innerWidth + 3000, innerHeight - 1);
    // The mirror case: one twip below the design height keeps the designed height, while the width
    // still becomes w.
    EXPECT_EQ(low.value(QStringLiteral("lstDest")).height(),
              design.value(QStringLiteral("lstDest")).height());
    EXPECT_EQ(low.value(QStringLiteral("lstDest")).width(), w);
}

TEST(SubAreaLayout, HalvesRoundToEven) {
    // (6886 - 1655) / 2 = 2615.5 rounds to 2616; (6884 - 1655) / 2 = 2614.5 to 2614.
    EXPECT_EQ(designRects(6886, 7290).value(QStringLiteral("lstOrig")).width(), 2616);
    // This case tells rounding to even from rounding halves up, which would give 2615. The case
    // above tells it from cutting the fraction off, which would also give 2615.
    EXPECT_EQ(designRects(6884, 7290).value(QStringLiteral("lstOrig")).width(), 2614);
}
