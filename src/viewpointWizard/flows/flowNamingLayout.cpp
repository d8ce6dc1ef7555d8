/*
 * Computes the rectangles of a window with one grid above a description box and two buttons, and
 * the width of the grid's location columns. designRects enters the controls with their fixed sizes
 * and lets layOut place them at the minimum window size; layOut then serves every later size from
 * the current rectangles.
 */
#include "viewpointWizard/flows/flowNamingLayout.h"

#include "viewpointWizard/wizard/stepFrame.h"

#include <algorithm>

namespace flowNamingLayout {

namespace {

using namespace stepFrame;

using controlRects::ControlRects;

constexpr int kLabelWidth = 1575;
constexpr int kLabelHeight = 240;
constexpr int kDescriptionHeight = 1215;

} // namespace

// The zero positions and sizes are filled in by layOut, whose two branches both run at exactly the
// minimum size.
ControlRects designRects(const QString& gridName, windowPlacement::FormSize minimum) {
    ControlRects rects;
    stepFrame::insertTitle(rects, minimum);
    rects.insert(gridName, QRect(kMargin, 0, 0, 0));
    rects.insert(QStringLiteral("Label4"), QRect(kMargin, 0, kLabelWidth, kLabelHeight));
    rects.insert(QStringLiteral("txtDescr"), QRect(kMargin, 0, 0, kDescriptionHeight));
    rects.insert(QStringLiteral("BackButton"), QRect(0, 0, kButtonWidth, kButtonHeight));
    rects.insert(QStringLiteral("btnSubmit"), QRect(0, 0, kButtonWidth, kButtonHeight));
    return layOut(rects, gridName, minimum, minimum.width, minimum.height, minimum.width - kFrameWidth,
                  minimum.height - kFrameHeight)
        .rects;
}

Layout layOut(const ControlRects& current, const QString& gridName, windowPlacement::FormSize minimum,
              int outerWidth, int outerHeight, int innerWidth, int innerHeight) {
    Layout layout{current, false};
    ControlRects& rects = layout.rects;
    QRect& grid = rects[gridName];
    QRect& label = rects[QStringLiteral("Label4")];
    QRect& description = rects[QStringLiteral("txtDescr")];
    QRect& back = rects[QStringLiteral("BackButton")];
    QRect& close = rects[QStringLiteral("btnSubmit")];
    QRect& subtitle = rects[QStringLiteral("lblSubTitle")];
    if (outerWidth >= minimum.width) {
        grid.setWidth(innerWidth - 240);
        // With an inner width of 9000 and a Back button 1000 wide, the box is 7680 wide and both
        // buttons run from 7880 to 8880.
        description.setWidth(innerWidth - back.width() - 320);
        // Back and Close end 120 twips from the right edge.
        back.moveLeft(description.width() + 200);
        close.moveLeft(description.width() + 200);
        stepFrame::layTitleAcross(rects, innerWidth);
        layout.across = true;
    }
    if (outerHeight >= minimum.height) {
        const int top = subtitle.height() + 120;
        grid.moveTop(top);
        // The 320 covers the gaps of 120 above the label, 80 between label and box, and 120 under
        // the box. The box therefore ends level with Close, 120 above the bottom.
        grid.setHeight(innerHeight - top - label.height() - description.height() - 320);
        label.moveTop(grid.top() + grid.height() + 120);
        description.moveTop(label.top() + label.height() + 80);
        back.moveTop(description.top());
        close.moveTop(innerHeight - 120 - close.height());
    }
    return layout;
}

int locationColumnWidth(int viewportWidthTwips) {
    // A viewport of 6310 gives 2500 for each column. One narrower than 1310 would give a negative
    // width, so it is held at 0.
    return std::max(0, controlRects::roundHalfEven((viewportWidthTwips - 1310) / 2.0));
}

} // namespace flowNamingLayout
