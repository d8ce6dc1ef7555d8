/*
 * Computes the rectangles of a window with a tree, a grid, a description box and a button column,
 * without touching a widget. designRects enters every control with its fixed sizes and passes the
 * set through layOut at the minimum window size, so the first placement and each later one follow
 * the same arithmetic. layOut treats width and height separately and returns a changed copy of the
 * rectangles it was given.
 */
#include "viewpointWizard/elementTree/treeGridLayout.h"

#include "viewpointWizard/wizard/stepFrame.h"

namespace treeGridLayout {

namespace {

using namespace stepFrame;

using controlRects::ControlRects;
using controlRects::roundHalfEven;

constexpr int kButtonStep = 430;
constexpr int kLabelHeight = 240;
constexpr int kLabelWidth = 4000;
constexpr int kDescriptionHeight = 1215;

} // namespace

// The zeros are placeholders: at exactly the minimum size both branches of layOut run and
// overwrite them. What layOut never sets has to be right here, namely the label and button sizes,
// the box height and the left edges at kMargin.
ControlRects designRects(const Names& names, windowPlacement::FormSize minimum) {
    ControlRects rects;
    stepFrame::insertTitle(rects, minimum);
    rects.insert(names.treeLabel, QRect(kMargin, 0, kLabelWidth, kLabelHeight));
    if (!names.gridLabel.isEmpty())
        rects.insert(names.gridLabel, QRect(0, 0, kLabelWidth, kLabelHeight));
    rects.insert(tree, QRect(kMargin, 0, 0, 0));
    rects.insert(names.grid, QRect(0, 0, 0, 0));
    rects.insert(descriptionLabel, QRect(kMargin, 0, 1575, kLabelHeight));
    rects.insert(description, QRect(kMargin, 0, 0, kDescriptionHeight));
    for (const QStringList& buttons : {names.topButtons, names.bottomButtons}) {
        for (const QString& button : buttons)
            rects.insert(button, QRect(0, 0, kButtonWidth, kButtonHeight));
    }
    return layOut(rects, names, minimum, minimum.width, minimum.height, minimum.width - kFrameWidth,
                  minimum.height - kFrameHeight)
        .rects;
}

Layout layOut(const ControlRects& current, const Names& names, windowPlacement::FormSize minimum,
              int outerWidth, int outerHeight, int innerWidth, int innerHeight) {
    // Starting from a copy of the current rectangles is what keeps a direction unchanged when its
    // branch is skipped.
    Layout layout{current, false};
    ControlRects& rects = layout.rects;
    QRect& treeRect = rects[tree];
    QRect& grid = rects[names.grid];
    QRect& treeLabel = rects[names.treeLabel];
    QRect& descriptionLabelRect = rects[descriptionLabel];
    QRect& descriptionRect = rects[description];
    QRect& subtitle = rects[QStringLiteral("lblSubTitle")];
    if (outerWidth >= minimum.width) {
        // For an inner width of 9535, w is 8000: the tree is 2400 wide, the grid starts at 2600
        // and is 5600 wide, and the buttons start at 8200, which leaves 1335 for the button and
        // the space to its right.
        const int w = innerWidth - 1535;
        const double treeWidth = 0.3 * w;
        treeRect.setWidth(roundHalfEven(treeWidth));
        grid.moveLeft(roundHalfEven(treeWidth + 200));
        grid.setWidth(roundHalfEven(w - treeWidth));
        if (!names.gridLabel.isEmpty())
            rects[names.gridLabel].moveLeft(grid.left());
        descriptionRect.setWidth(w);
        for (const QStringList& buttons : {names.topButtons, names.bottomButtons}) {
            for (const QString& button : buttons)
                rects[button].moveLeft(w + 200);
        }
        stepFrame::layTitleAcross(rects, innerWidth);
        layout.across = true;
    }
    if (outerHeight >= minimum.height) {
        // The 520 is the sum of the vertical gaps: 120 above the tree's label, 80 below it, 120
        // above the description label, 80 below it and 120 under the box. A new gap or a changed
        // one below must change this number too.
        const int h = innerHeight - subtitle.height() - treeLabel.height() - descriptionLabelRect.height() -
                      descriptionRect.height() - 520;
        treeLabel.moveTop(subtitle.height() + 120);
        if (!names.gridLabel.isEmpty())
            rects[names.gridLabel].moveTop(treeLabel.top());
        // Read only after the tree's label has moved, since the tree, the grid and the top buttons
        // all hang from this value.
        const int top = treeLabel.top() + treeLabel.height() + 80;
        treeRect.moveTop(top);
        treeRect.setHeight(h);
        grid.moveTop(top);
        grid.setHeight(h);
        for (qsizetype i = 0; i < names.topButtons.size(); ++i)
            rects[names.topButtons.at(i)].moveTop(top + int(i) * kButtonStep);
        descriptionLabelRect.moveTop(top + h + 120);
        descriptionRect.moveTop(descriptionLabelRect.top() + descriptionLabelRect.height() + 80);
        // Runs from the last name to the first, so the last button stays lowest however many there
        // are: three buttons get their tops at inner height minus 1330, 900 and 470.
        int buttonTop = innerHeight - 470;
        for (qsizetype i = names.bottomButtons.size() - 1; i >= 0; --i, buttonTop -= kButtonStep)
            rects[names.bottomButtons.at(i)].moveTop(buttonTop);
    }
    return layout;
}

} // namespace treeGridLayout
