/*
 * Computes where the controls of a list-step window go: a subtitle bar with the help button, a
 * grid, and a column of five buttons to its right. designRects sets the fixed sizes and lets
 * layOut place everything at the minimum size; layOut can then be given the current rectangles and
 * a new window size. Width and height are handled separately, so a window too small in one
 * direction keeps its old positions in that direction only.
 */
#include "physical/grid/listStepLayout.h"

#include "platform/controlRects.h"

namespace listStepLayout {

namespace {

using controlRects::ControlRects;

constexpr int kButtonWidth = 1215;
constexpr int kButtonHeight = 350;
constexpr int kMargin = 120;
constexpr int kSubtitleHeight = 280;
constexpr int kHelpWidth = 600;
// The window's border and title bar around its inner area.
constexpr int kFrameWidth = 120;
constexpr int kFrameHeight = 420;

const QString kButtons[] = {QStringLiteral("btnModify"), QStringLiteral("cmdNew"),
                            QStringLiteral("btnDelete"), QStringLiteral("btnSubmit"),
                            QStringLiteral("btnQuit")};

} // namespace

ControlRects designRects(const QString& gridName, windowPlacement::FormSize minimum) {
    ControlRects rects;
    rects.insert(QStringLiteral("lblSubTitle"), QRect(0, 0, minimum.width - kFrameWidth, kSubtitleHeight));
    rects.insert(QStringLiteral("cmdHelp"), QRect(0, 0, kHelpWidth, kSubtitleHeight));
    // Only the left edge counts here: layOut sets the grid's width, top and height but never moves
    // it sideways.
    rects.insert(gridName, QRect(kMargin, 0, 0, 0));
    for (const QString& button : kButtons)
        rects.insert(button, QRect(0, 0, kButtonWidth, kButtonHeight));
    // Passing the minimum as the outer size satisfies both >= tests in layOut, so both directions
    // are laid out.
    return layOut(rects, gridName, minimum, minimum.width, minimum.height, minimum.width - kFrameWidth,
                  minimum.height - kFrameHeight)
        .rects;
}

Layout layOut(const ControlRects& current, const QString& gridName, windowPlacement::FormSize minimum,
              int outerWidth, int outerHeight, int innerWidth, int innerHeight) {
    Layout layout{current, false};
    ControlRects& rects = layout.rects;
    QRect& grid = rects[gridName];
    QRect& subtitle = rects[QStringLiteral("lblSubTitle")];
    QRect& help = rects[QStringLiteral("cmdHelp")];
    if (outerWidth >= minimum.width) {
        // With innerWidth 6000 the buttons start at 6000 - 120 - 1215 = 4665, and the grid becomes
        // 4465 wide, ending 80 before them.
        const int buttonsLeft = innerWidth - kMargin - kButtonWidth;
        for (const QString& button : kButtons)
            rects[button].moveLeft(buttonsLeft);
        grid.setWidth(buttonsLeft - 80 - kMargin);
        subtitle.setWidth(innerWidth);
        help.moveLeft(innerWidth - help.width());
        layout.across = true;
    }
    if (outerHeight >= minimum.height) {
        const int top = subtitle.height() + 120;
        grid.moveTop(top);
        grid.setHeight(innerHeight - top - 120);
        rects[QStringLiteral("btnModify")].moveTop(top);
        rects[QStringLiteral("cmdNew")].moveTop(top + 430);
        rects[QStringLiteral("btnDelete")].moveTop(top + 860);
        QRect& quit = rects[QStringLiteral("btnQuit")];
        // With innerHeight 5000 Quit runs from 4530 to 4880, level with the grid's bottom. Submit
        // is placed from Quit's new top, so Quit must move first.
        quit.moveTop(innerHeight - 120 - 350);
        rects[QStringLiteral("btnSubmit")].moveTop(quit.top() - 430);
    }
    return layout;
}

} // namespace listStepLayout
