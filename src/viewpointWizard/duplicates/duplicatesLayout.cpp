/*
 * Computes the places of a Duplicates step window's controls as plain rectangles keyed by control
 * name, without touching a widget. designLayout seeds the fixed sizes and passes them to layOut,
 * which works out the rest at the minimum size. Each later layOut starts from the previous result,
 * so a direction that it skips keeps its earlier places. The pass across sets lefts and widths and
 * records the columns; the pass down sets tops and list heights. moveSuffixControls also serves
 * alone, when just the active column changes.
 */
#include "viewpointWizard/duplicates/duplicatesLayout.h"

#include "viewpointWizard/wizard/stepFrame.h"

namespace duplicatesLayout {

namespace {

using namespace stepFrame;

using controlRects::ControlRects;
using controlRects::roundHalfEven;

constexpr int kListLabelHeight = 240;
constexpr int kSuffixLabelHeight = 195;
constexpr int kSuffixBoxWidth = 1335;
constexpr int kSuffixBoxHeight = 285;
constexpr int kAddWidth = 975;
constexpr int kAddHeight = 315;
constexpr int kDescriptionLabelWidth = 1575;
constexpr int kDescriptionLabelHeight = 240;
constexpr int kDescriptionHeight = 1215;

// kLists, kListLabels and the lefts array in layOut share one index per column, so a change of
// order must be made in all three.
const QString kLists[] = {QStringLiteral("FunctionList"), QStringLiteral("DatastoreList"),
                          QStringLiteral("DataflowList")};
const QString kListLabels[] = {QStringLiteral("FunctionListLab"), QStringLiteral("DatastoreListLab"),
                               QStringLiteral("DataflowListLab")};

} // namespace

int ColumnLefts::leftOf(Column column) const {
    switch (column) {
    case Column::Functions:
        return functions;
    case Column::Datastores:
        return datastores;
    case Column::Dataflows:
        return dataflows;
    }
    // Reached only by a value outside the enumeration, which then counts as the Functions column.
    return functions;
}

Layout designLayout(windowPlacement::FormSize minimum, int suffixLabelWidth) {
    Layout design;
    ControlRects& rects = design.rects;
    stepFrame::insertTitle(rects, minimum);
    // The zeros in the list, label, suffix and description rectangles are filled in by layOut
    // below; the other sizes are inputs that it reads.
    for (const QString& label : kListLabels)
        rects.insert(label, QRect(120, 0, 0, kListLabelHeight));
    for (const QString& list : kLists)
        rects.insert(list, QRect(120, 0, 0, 0));
    rects.insert(QStringLiteral("NewSuffixLab"), QRect(120, 0, suffixLabelWidth, kSuffixLabelHeight));
    rects.insert(QStringLiteral("NewSuffix"), QRect(0, 0, kSuffixBoxWidth, kSuffixBoxHeight));
    rects.insert(QStringLiteral("NewSuffixButton"), QRect(0, 0, kAddWidth, kAddHeight));
    rects.insert(QStringLiteral("DescriptionLab"),
                 QRect(120, 0, kDescriptionLabelWidth, kDescriptionLabelHeight));
    rects.insert(QStringLiteral("Description"), QRect(120, 0, 0, kDescriptionHeight));
    rects.insert(QStringLiteral("btnSubmit"), QRect(0, 0, kButtonWidth, kButtonHeight));
    rects.insert(QStringLiteral("btnQuit"), QRect(0, 0, kButtonWidth, kButtonHeight));
    moveSuffixControls(rects, design.columns.functions);
    // The outer size equals the minimum, so both conditions in layOut hold and both directions are
    // laid out.
    return layOut(design, Column::Functions, minimum, minimum.width, minimum.height,
                  minimum.width - kFrameWidth, minimum.height - kFrameHeight);
}

Layout layOut(const Layout& current, Column active, windowPlacement::FormSize minimum, int outerWidth,
              int outerHeight, int innerWidth, int innerHeight) {
    Layout layout = current;
    ControlRects& rects = layout.rects;
    if (outerWidth >= minimum.width) {
        // Margins of 120 at both sides and two gaps of 80 come off first. An inner width of 9400
        // gives w = 3000 and lefts of 120, 3200 and 6280, so the last column ends at 9280, 120
        // short of the edge.
        const int w = roundHalfEven((innerWidth - 240 - 160) / 3.0);
        layout.columns = {120, 200 + w, 280 + 2 * w};
        const int lefts[] = {layout.columns.functions, layout.columns.datastores, layout.columns.dataflows};
        for (int i = 0; i < 3; ++i) {
            QRect& list = rects[kLists[i]];
            list.moveLeft(lefts[i]);
            list.setWidth(w);
            QRect& label = rects[kListLabels[i]];
            label.moveLeft(lefts[i]);
            label.setWidth(w);
        }
        stepFrame::layTitleAcross(rects, innerWidth);
        // With an inner width of 9400 the box is 7865 wide and ends at 7985; the buttons start 80
        // further, at 8065, which leaves them 1215 before the right margin.
        const int descriptionWidth = innerWidth - 240 - 1215 - 80;
        rects[QStringLiteral("Description")].setWidth(descriptionWidth);
        rects[QStringLiteral("btnSubmit")].moveLeft(descriptionWidth + 200);
        rects[QStringLiteral("btnQuit")].moveLeft(descriptionWidth + 200);
        moveSuffixControls(rects, layout.columns.leftOf(active));
    }
    if (outerHeight >= minimum.height) {
        const int labelTop = rects.value(QStringLiteral("lblSubTitle")).height() + 120;
        const int listTop = labelTop + rects.value(kListLabels[0]).height() + 80;
        QRect& suffix = rects[QStringLiteral("NewSuffix")];
        QRect& descriptionLabel = rects[QStringLiteral("DescriptionLab")];
        QRect& description = rects[QStringLiteral("Description")];
        // The lists take the height that the other rows leave. Of the 480 taken off at the end,
        // 280 are the gaps of 80, 120 and 80 below the lists, and 200 stay free under the
        // description box. With innerHeight 9000 and listTop 1000 the lists are 5780 high.
        const int listHeight = innerHeight - listTop - suffix.height() - descriptionLabel.height() -
                               description.height() - 240 - 240;
        for (int i = 0; i < 3; ++i) {
            rects[kListLabels[i]].moveTop(labelTop);
            QRect& list = rects[kLists[i]];
            list.moveTop(listTop);
            list.setHeight(listHeight);
        }
        const int suffixTop = listTop + listHeight + 80;
        suffix.moveTop(suffixTop);
        rects[QStringLiteral("NewSuffixButton")].moveTop(suffixTop);
        rects[QStringLiteral("NewSuffixLab")].moveTop(suffixTop + 30);
        descriptionLabel.moveTop(suffixTop + suffix.height() + 120);
        description.moveTop(descriptionLabel.top() + descriptionLabel.height() + 80);
        QRect& quit = rects[QStringLiteral("btnQuit")];
        quit.moveTop(innerHeight - 120 - quit.height());
        QRect& ok = rects[QStringLiteral("btnSubmit")];
        // OK is placed from Quit's new top, so Quit must be moved first.
        ok.moveTop(quit.top() - 80 - ok.height());
    }
    return layout;
}

// Each control is placed from the one before it, so the order counts: with left 120 and a label
// 900 wide, the box goes to 1100 and the button to 2515.
void moveSuffixControls(ControlRects& rects, int left) {
    QRect& label = rects[QStringLiteral("NewSuffixLab")];
    label.moveLeft(left);
    QRect& box = rects[QStringLiteral("NewSuffix")];
    box.moveLeft(label.left() + label.width() + 80);
    rects[QStringLiteral("NewSuffixButton")].moveLeft(box.left() + box.width() + 80);
}

} // namespace duplicatesLayout
