/*
 * Computes the places of an allocation step's two grids, description and buttons from the window's
 * size. layOut treats width and height separately and works on a copy of the current rectangles,
 * so a direction in which the window is below its minimum keeps its previous places. designRects
 * supplies the first set by running layOut at exactly the minimum size.
 */
#include "viewpointWizard/allocation/allocationLayout.h"

#include "viewpointWizard/wizard/stepFrame.h"

namespace allocationLayout {

namespace {

using namespace stepFrame;

using controlRects::ControlRects;
using controlRects::roundHalfEven;

constexpr int kLabelHeight = 240;
constexpr int kDescriptionHeight = 1215;

const QString kButtons[] = {QStringLiteral("btnModify"), QStringLiteral("btnDuplicate"),
                            QStringLiteral("BackButton"), QStringLiteral("btnSubmit"),
                            QStringLiteral("btnQuit")};

} // namespace

ControlRects designRects(windowPlacement::FormSize minimum) {
    ControlRects rects;
    stepFrame::insertTitle(rects, minimum);
    // The zeros are placeholders: layOut is called with the outer size equal to the minimum, so
    // both of its branches run and fill them in.
    rects.insert(QStringLiteral("dbgFunc"), QRect(120, 0, 0, 0));
    rects.insert(QStringLiteral("dbgDatastore"), QRect(0, 0, 0, 0));
    rects.insert(QStringLiteral("Label4"), QRect(120, 0, 1575, kLabelHeight));
    rects.insert(QStringLiteral("txtDescr"), QRect(120, 0, 0, kDescriptionHeight));
    for (const QString& button : kButtons)
        rects.insert(button, QRect(0, 0, kButtonWidth, kButtonHeight));
    return layOut(rects, minimum, minimum.width, minimum.height, minimum.width - kFrameWidth,
                  minimum.height - kFrameHeight)
        .rects;
}

Layout layOut(const ControlRects& current, windowPlacement::FormSize minimum, int outerWidth, int outerHeight,
              int innerWidth, int innerHeight) {
    Layout layout{current, 0, false};
    ControlRects& rects = layout.rects;
    QRect& functions = rects[QStringLiteral("dbgFunc")];
    QRect& datastores = rects[QStringLiteral("dbgDatastore")];
    QRect& description = rects[QStringLiteral("txtDescr")];
    QRect& label = rects[QStringLiteral("Label4")];
    QRect& subtitle = rects[QStringLiteral("lblSubTitle")];
    if (outerWidth >= minimum.width) {
        // An inner width of 9615 gives w = 4000: grids at 120 to 4120 and 4200 to 8200, the
        // description across both (8080 wide) and the buttons at 8280. w stays a double so that 2
        // * w loses no half.
        const double w = (innerWidth - 1615) / 2.0;
        const int gridWidth = roundHalfEven(w);
        functions.moveLeft(120);
        functions.setWidth(gridWidth);
        datastores.moveLeft(roundHalfEven(200 + w));
        datastores.setWidth(gridWidth);
        description.setWidth(roundHalfEven(2 * w + 80));
        for (const QString& button : kButtons)
            rects[button].moveLeft(roundHalfEven(280 + 2 * w));
        stepFrame::layTitleAcross(rects, innerWidth);
        layout.columnWidth = roundHalfEven((w - 100) / 2.0);
        layout.across = true;
    }
    if (outerHeight >= minimum.height) {
        const int top = subtitle.height() + 120;
        // The 320 is the 120 above the label, the 80 between label and description and 120 left at
        // the bottom, so a change to either gap below must be made here too.
        const int height = innerHeight - top - label.height() - description.height() - 320;
        functions.moveTop(top);
        functions.setHeight(height);
        datastores.moveTop(top);
        datastores.setHeight(height);
        rects[QStringLiteral("btnModify")].moveTop(top);
        rects[QStringLiteral("btnDuplicate")].moveTop(top + height - 350);
        label.moveTop(top + height + 120);
        description.moveTop(label.top() + label.height() + 80);
        const int quitTop = innerHeight - 470;
        rects[QStringLiteral("btnQuit")].moveTop(quitTop);
        rects[QStringLiteral("btnSubmit")].moveTop(quitTop - 430);
        rects[QStringLiteral("BackButton")].moveTop(quitTop - 860);
    }
    return layout;
}

} // namespace allocationLayout
