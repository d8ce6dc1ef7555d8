// The layout rules of the list and allocation step windows, the list grid's refusals, and the sizing
// of a wizard window in the real main window.
#include "../physical/physicalFixture.h"
#include "physical/subsystems/frmPassOverviewSubSys.h"
#include "platform/windowTwips.h"
#include "viewpointWizard/allocation/allocationLayout.h"
#include "viewpointWizard/grid/listGridTable.h"
#include "viewpointWizard/grid/listStepLayout.h"

using physicalTest::PhysicalWindowTest;

namespace {

// In twips, as are the other sizes here. It serves both as the size the design rectangles are
// asked for and as the limit under which a direction stops following the window. The sizing test
// at the end repeats the same two numbers as literals, so change them together.
const windowPlacement::FormSize kMinimum{11925, 7200};

// The size arguments are outer width and height, then inner width and height. The outer pair is
// compared with the minimum, and the inner pair places the controls.
TEST(ListStepLayout, ButtonsGridAndSubtitleFollowTheInnerSize) {
    const QString grid = QStringLiteral("dbgSubSys");
    const auto design = listStepLayout::designRects(grid, kMinimum);
    const listStepLayout::Layout layout =
        listStepLayout::layOut(design, grid, kMinimum, 15000, 9000, 14880, 8580);
    EXPECT_TRUE(layout.across);
    const auto& r = layout.rects;
    // The right margin of 120 and the button width of 1215 come off the inner width: 14880 - 120 -
    // 1215 = 13545. The grid then ends 80 before the buttons, which makes it 13545 - 80 - 120 =
    // 13345 wide.
    const int left = 14880 - 120 - 1215;
    for (const char* button : {"btnModify", "cmdNew", "btnDelete", "btnSubmit", "btnQuit"})
        EXPECT_EQ(r.value(QString::fromLatin1(button)).left(), left) << button;
    EXPECT_EQ(r.value(grid), QRect(120, 400, left - 80 - 120, 8580 - 400 - 120));
    EXPECT_EQ(r.value(QStringLiteral("lblSubTitle")).width(), 14880);
    EXPECT_EQ(r.value(QStringLiteral("cmdHelp")).left(), 14880 - 600);
    EXPECT_EQ(r.value(QStringLiteral("btnModify")).top(), 400);
    EXPECT_EQ(r.value(QStringLiteral("cmdNew")).top(), 830);
    EXPECT_EQ(r.value(QStringLiteral("btnDelete")).top(), 1260);
    // The lower buttons hang from the bottom edge, 430 apart like the upper ones: Quit at 8110 and
    // Submit at 7680.
    EXPECT_EQ(r.value(QStringLiteral("btnQuit")).top(), 8580 - 470);
    EXPECT_EQ(r.value(QStringLiteral("btnSubmit")).top(), 8580 - 900);
}

TEST(ListStepLayout, BelowAMinimumNothingMovesInThatDirection) {
    const QString grid = QStringLiteral("dbgSubSys");
    const auto design = listStepLayout::designRects(grid, kMinimum);
    // The outer width is one twip short of 11925 while the inner width is a generous 20000, so a
    // layout that tested the wrong pair would widen the grid and fail. The height still follows,
    // because each direction is judged by itself.
    const listStepLayout::Layout narrow =
        listStepLayout::layOut(design, grid, kMinimum, 11924, 9000, 20000, 8580);
    EXPECT_FALSE(narrow.across);
    EXPECT_EQ(narrow.rects.value(grid).width(), design.value(grid).width());
    EXPECT_EQ(narrow.rects.value(grid).height(), 8580 - 520);
    // The reverse case: 7199 is one below the minimum height, and the larger inner height of 9000
    // must have no effect on the grid or on Quit.
    const listStepLayout::Layout low =
        listStepLayout::layOut(design, grid, kMinimum, 15000, 7199, 14880, 9000);
    EXPECT_EQ(low.rects.value(grid).height(), design.value(grid).height());
    EXPECT_EQ(low.rects.value(QStringLiteral("btnQuit")).top(),
              design.value(QStringLiteral("btnQuit")).top());
}

TEST(AllocationLayout, TwoGridsShareTheWidthAndTheDescriptionBoxSitsBelow) {
    const auto design = allocationLayout::designRects(kMinimum);
    const allocationLayout::Layout layout =
        allocationLayout::layOut(design, kMinimum, 15000, 9000, 14615, 8580);
    ASSERT_TRUE(layout.across);
    const auto& r = layout.rects;
    // The 1615 is everything across that is not grid: 120 left, 80 between the grids, 80 before
    // the buttons, 1215 for the buttons and 120 right. That leaves 13000, so w is 6500.
    const int w = (14615 - 1615) / 2;
    const int top = 280 + 120;
    // Here h is 8580 - 400 - 240 - 1215 - 320 = 6405. The last 320 is the sum of the gaps: 120
    // under the grids, 80 between label and box, and 120 at the bottom.
    const int h = 8580 - top - 240 - 1215 - 320;
    EXPECT_EQ(r.value(QStringLiteral("dbgFunc")), QRect(120, top, w, h));
    EXPECT_EQ(r.value(QStringLiteral("dbgDatastore")), QRect(200 + w, top, w, h));
    EXPECT_EQ(r.value(QStringLiteral("txtDescr")).width(), 2 * w + 80);
    EXPECT_EQ(r.value(QStringLiteral("Label4")).top(), top + h + 120);
    EXPECT_EQ(r.value(QStringLiteral("txtDescr")).top(), top + h + 120 + 240 + 80);
    // Top plus height is used because QRect::bottom() gives one less than that sum. The box runs
    // from 7245 to 8460.
    EXPECT_EQ(r.value(QStringLiteral("txtDescr")).top() + r.value(QStringLiteral("txtDescr")).height(),
              8580 - 120);
    for (const char* button : {"btnModify", "btnDuplicate", "BackButton", "btnSubmit", "btnQuit"})
        EXPECT_EQ(r.value(QString::fromLatin1(button)).left(), 280 + 2 * w) << button;
    EXPECT_EQ(r.value(QStringLiteral("btnModify")).top(), top);
    EXPECT_EQ(r.value(QStringLiteral("btnDuplicate")).top(), top + h - 350);
    EXPECT_EQ(r.value(QStringLiteral("btnQuit")).top(), 8580 - 470);
    EXPECT_EQ(r.value(QStringLiteral("btnSubmit")).top(), 8580 - 900);
    EXPECT_EQ(r.value(QStringLiteral("BackButton")).top(), 8580 - 1330);
    EXPECT_EQ(layout.columnWidth, (w - 100) / 2);
    // The button column ends 120 twips inside the window.
    EXPECT_EQ(r.value(QStringLiteral("btnQuit")).left() + 1215, 14615 - 120);
}

TEST(ListGridTable, RefusalsAndColumnWidths) {
    // Two of the four columns carry the true flag and no title; the expected widths below share
    // the space between the other two.
    listGridTable::Table table;
    table.columns = {{QString(), true},
                     {QString(), true},
                     {QStringLiteral("Name"), false},
                     {QStringLiteral("Loc"), false}};
    table.noRowToModify = QStringLiteral("none to modify");
    table.noRowToDelete = QStringLiteral("none to delete");
    table.invalidRow = QStringLiteral("invalid");
    using listGridTable::Action;
    struct Case {
        Action action;
        int rows;
        int current;
        QString refusal;
    };
    // With no rows the refusal depends on the action. With rows but no current one (-1) it is the
    // invalid row text, and with a valid current row it is an empty string, which lets the action
    // go on.
    for (const Case& c : {Case{Action::Modify, 0, -1, QStringLiteral("none to modify")},
                          Case{Action::Delete, 0, -1, QStringLiteral("none to delete")},
                          Case{Action::Modify, 2, -1, QStringLiteral("invalid")},
                          Case{Action::Delete, 2, 1, QString()}, Case{Action::Modify, 1, 0, QString()}})
        EXPECT_EQ(listGridTable::refusal(table, c.action, c.rows, c.current), c.refusal);
    // Each visible column gets (5101 - 100) / 2 = 2500.5, and the tie goes to the even 2500. A
    // width of 50 would come out negative and is held at 0.
    EXPECT_EQ(listGridTable::visibleColumnWidth(table, 5101), 2500);
    EXPECT_EQ(listGridTable::visibleColumnWidth(table, 5103), 2502); // 2501.5 to even
    EXPECT_EQ(listGridTable::visibleColumnWidth(table, 50), 0);
}

class WizardSizingTest : public PhysicalWindowTest {};

TEST_F(WizardSizingTest, AWizardWindowTakesSeventyPercentOfTheMainWindowButNoLessThanItsMinimum) {
    makeCurrent(addPhysical(QStringLiteral("Depot")), QStringLiteral("Depot"));
    // At 96 dpi a pixel is 15 twips. The large window gives about 16800 by 10500, so the
    // percentage decides; the small one gives about 9450 by 6300, so the minimum decides in both
    // directions.
    for (const QSize mainSize : {QSize(1600, 1000), QSize(900, 600)}) {
        main->resize(mainSize);
        mainWindowHost::flush();
        frmPassOverviewSubSys::instance()->initForm();
        QMdiSubWindow* step = window("frmPassOverviewSubSys");
        ASSERT_NE(step, nullptr);
        const int mainWidth = twips::fromPixels(main.get(), main->frameGeometry().width());
        const int mainHeight = twips::fromPixels(main.get(), main->frameGeometry().height());
        const int width = twips::fromPixels(step, step->width());
        const int height = twips::fromPixels(step, step->height());
        // Within one pixel of the rule.
        EXPECT_NEAR(width, std::max(int(std::lround(mainWidth * 0.7)), 11925), 15) << mainSize.width();
        // std::lround returns a long and std::max needs two arguments of one type, hence the int
        // casts.
        EXPECT_NEAR(height, std::max(int(std::lround(mainHeight * 0.7)), 7200), 15) << mainSize.height();
        EXPECT_EQ(step->pos(), QPoint(0, 0));
        // A bare close() counts as the close box and would bring up the quit question, so the mode
        // is set first to mark the close as navigation. The second round then opens the window
        // again at the smaller size.
        sharedVars::exitMode = sharedVars::exitNavigate;
        step->close();
    }
}

} // namespace
