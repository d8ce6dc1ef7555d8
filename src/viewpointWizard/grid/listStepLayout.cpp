/*
 * Computes where a list step window's grid and buttons go, working only on named rectangles.
 * designRects seeds them with the sizes and the grid's left edge, then runs them through layOut at
 * the minimum size. layOut works on a copy of the rectangles it is given, so what it does not move
 * keeps its place.
 */
#include "viewpointWizard/grid/listStepLayout.h"

#include "viewpointWizard/wizard/stepFrame.h"

#include "platform/controlRects.h"

namespace listStepLayout {

namespace {

using namespace stepFrame;

using controlRects::ControlRects;

const QString kButtons[] = {QStringLiteral("btnModify"), QStringLiteral("cmdNew"),
                            QStringLiteral("btnDelete"), QStringLiteral("btnSubmit"),
                            QStringLiteral("btnQuit")};

} // namespace

ControlRects designRects(const QString& gridName, windowPlacement::FormSize minimum) {
    ControlRects rects;
    stepFrame::insertTitle(rects, minimum);
    rects.insert(gridName, QRect(kMargin, 0, 0, 0));
    for (const QString& button : kButtons)
        rects.insert(button, QRect(0, 0, kButtonWidth, kButtonHeight));
    // An outer size equal to the minimum passes both tests in layOut, so each 0 inserted above is
    // replaced there.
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
    if (outerWidth >= minimum.width) {
        const int buttonsLeft = innerWidth - kMargin - kButtonWidth;
        for (const QString& button : kButtons)
            rects[button].moveLeft(buttonsLeft);
        // The grid ends 80 twips short of the buttons, provided its left edge is still kMargin.
        grid.setWidth(buttonsLeft - 80 - kMargin);
        stepFrame::layTitleAcross(rects, innerWidth);
        layout.across = true;
    }
    // With an inner height of 5000 and a subtitle 300 high, top is 420, the grid is 4460 high and
    // ends at 4880, btnQuit starts at 4530 and btnSubmit at 4100.
    if (outerHeight >= minimum.height) {
        const int top = subtitle.height() + 120;
        grid.moveTop(top);
        grid.setHeight(innerHeight - top - 120);
        rects[QStringLiteral("btnModify")].moveTop(top);
        rects[QStringLiteral("cmdNew")].moveTop(top + 430);
        rects[QStringLiteral("btnDelete")].moveTop(top + 860);
        QRect& quit = rects[QStringLiteral("btnQuit")];
        quit.moveTop(innerHeight - 120 - 350);
        rects[QStringLiteral("btnSubmit")].moveTop(quit.top() - 430);
    }
    return layout;
}

} // namespace listStepLayout
