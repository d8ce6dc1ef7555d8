/*
 * Works out where each control of a step window goes, as a map from control name to rectangle.
 * initialLayout takes the control names from the step definition, has designRects build the
 * starting rectangles and runs layOutStep over them twice, first at the step's minimum size and
 * then at the real one. layOutStep changes a copy of the map it gets and reads the control heights
 * from it, so the result of one pass is the input of the next.
 */
#include "functional/steps/stepLayout.h"

namespace functional {

using namespace controlRects;
using namespace stepMetrics;

QString offeredControlName(const StepDefinition& step) {
    return step.offered == OfferedKind::Tree ? QStringLiteral("treeUNs") : QStringLiteral("lstOrig");
}

// The empty name for SecondBox::None is what designRects and layOutStep test to leave out the
// second box and its Label4.
QString secondBoxControlName(const StepDefinition& step) {
    switch (step.secondBox) {
    case SecondBox::UserNeeds:
        return QStringLiteral("txtUserNeed");
    case SecondBox::Direction:
        return QStringLiteral("txtDirection");
    case SecondBox::None:
        break;
    }
    return QString();
}

namespace {

// These buttons share one left edge and one size. The order here does not decide which stands
// above which: layOutStep sets each top by itself, btnEnd lowest.
const QStringList buttonColumn = {QStringLiteral("btnAdd"), QStringLiteral("btnRemove"),
                                  QStringLiteral("btnOk"), QStringLiteral("btnEnd"),
                                  QStringLiteral("BackButton")};

} // namespace

ControlRects layOutStep(const StepLayoutInput& in, const ControlRects& current) {
    ControlRects rects = current;
    const QString offered = in.offeredName;
    const QString second = in.secondBoxName;
    // A box that is named but has no rectangle counts as absent, so no height is set aside for it.
    const bool hasSecond = !second.isEmpty() && rects.contains(second);

    if (in.outerWidth >= in.widthThreshold) {
        // 1615 is what the two equal sides do not get: margin, gap, button column, gap, margin
        // (120 + 80 + 1215 + 80 + 120). An inner width of 11805 gives w = 5095, the column at 5295
        // and the chosen side at 6590, which ends at 11685, one margin before the edge.
        const int w = roundHalfEven((in.innerWidth - 1615) / 2.0);
        setLeft(rects, offered, margin);
        setWidth(rects, offered, w);
        setLeft(rects, QStringLiteral("btnSelOrig"), margin);
        setLeft(rects, QStringLiteral("btnClrOrig"), margin + buttonWidth + gap);
        const int column = margin + w + gap;
        for (const QString& name : buttonColumn)
            setLeft(rects, name, column);
        const int chosenX = column + buttonWidth + gap;
        setLeft(rects, QStringLiteral("lstDest"), chosenX);
        setWidth(rects, QStringLiteral("lstDest"), w);
        setLeft(rects, QStringLiteral("Label2"), chosenX);
        setLeft(rects, QStringLiteral("btnSelectAll"), chosenX);
        // 1295 is buttonWidth + gap, the same step as from btnSelOrig to btnClrOrig.
        setLeft(rects, QStringLiteral("btnClearSel"), chosenX + 1295);
        setWidth(rects, QStringLiteral("txtDescr"), in.innerWidth - 2 * margin);
        if (hasSecond)
            setWidth(rects, second, in.innerWidth - 2 * margin);
        setWidth(rects, QStringLiteral("lblSubTitle"), in.innerWidth);
        setLeft(rects, QStringLiteral("cmdHelp"), in.innerWidth - widthOf(rects, QStringLiteral("cmdHelp")));
    }

    if (in.outerHeight >= in.heightThreshold) {
        const int subtitle = heightOf(rects, QStringLiteral("lblSubTitle"));
        const int label1 = heightOf(rects, QStringLiteral("Label1"));
        const int label3 = heightOf(rects, QStringLiteral("Label3"));
        const int descr = heightOf(rects, QStringLiteral("txtDescr"));
        const int y0 = subtitle + margin;
        setTop(rects, QStringLiteral("Label1"), y0);
        setTop(rects, QStringLiteral("Label2"), y0);
        const int y1 = y0 + label1 + gap;
        setTop(rects, offered, y1);
        setTop(rects, QStringLiteral("lstDest"), y1);
        setTop(rects, QStringLiteral("btnAdd"), y1);
        // The sides take the height that the fixed rows leave. Of the 600 taken off below, 480 are
        // the spaces between the rows (120 + 80 + 80 + 120 + 80) and 120 stays free at the bottom;
        // a second box adds one margin and one gap, which makes 800.
        int h = in.innerHeight - buttonHeight - label1 - label3 - descr - subtitle;
        if (hasSecond)
            h -= heightOf(rects, QStringLiteral("Label4")) + heightOf(rects, second) + 800;
        else
            h -= 600;
        setHeight(rects, offered, h);
        setHeight(rects, QStringLiteral("lstDest"), h);
        const int y2 = y1 + h + gap;
        for (const char* name : {"btnSelectAll", "btnClearSel", "btnSelOrig", "btnClrOrig"})
            setTop(rects, QString::fromLatin1(name), y2);
        setTop(rects, QStringLiteral("Label3"), y2 + buttonHeight + margin);
        setTop(rects, QStringLiteral("txtDescr"), bottomOf(rects, QStringLiteral("Label3")) + gap);
        if (hasSecond) {
            setTop(rects, QStringLiteral("Label4"), bottomOf(rects, QStringLiteral("txtDescr")) + margin);
            setTop(rects, second, bottomOf(rects, QStringLiteral("Label4")) + gap);
        }
        setTop(rects, QStringLiteral("btnRemove"), y1 + 430);
        // 430 is buttonHeight + gap. As y2 lies one gap under the sides, btnEnd ends level with
        // their lower edge, and btnOk and BackButton stack upwards from it.
        const int end = y2 - 430;
        setTop(rects, QStringLiteral("btnEnd"), end);
        setTop(rects, QStringLiteral("btnOk"), end - 430);
        setTop(rects, QStringLiteral("BackButton"), end - 860);
    }
    return rects;
}

// The zero places and the 4000 by 3000 sizes are mostly fillers that the first layOutStep
// overwrites. What lasts are the button sizes, the heights of labels and boxes, and the left edges
// of Label1, Label3, Label4, txtDescr and the second box, which layOutStep never sets.
ControlRects designRects(const StepDefinition& step, const LabelSizes& labels) {
    ControlRects rects;
    const QSize button(buttonWidth, buttonHeight);
    rects.insert(QStringLiteral("lblSubTitle"), QRect(0, 0, step.minimumWidth, step.subtitleHeight));
    rects.insert(QStringLiteral("cmdHelp"),
                 QRect(step.minimumWidth - helpWidth, 0, helpWidth, step.subtitleHeight));
    rects.insert(QStringLiteral("Label1"), QRect(QPoint(labelLeft, 0), labels.label1));
    rects.insert(QStringLiteral("Label2"), QRect(QPoint(0, 0), labels.label2));
    rects.insert(offeredControlName(step), QRect(margin, 0, 4000, 3000));
    rects.insert(QStringLiteral("lstDest"), QRect(0, 0, 4000, 3000));
    for (const QString& name : buttonColumn) {
        if (name == QLatin1String("BackButton") && !step.hasBackButton)
            continue;
        rects.insert(name, QRect(QPoint(0, 0), button));
    }
    rects.insert(QStringLiteral("btnSelectAll"), QRect(QPoint(0, 0), button));
    rects.insert(QStringLiteral("btnClearSel"), QRect(QPoint(0, 0), button));
    if (step.hasOfferedSelectButtons) {
        rects.insert(QStringLiteral("btnSelOrig"), QRect(QPoint(0, 0), button));
        rects.insert(QStringLiteral("btnClrOrig"), QRect(QPoint(0, 0), button));
    }
    rects.insert(QStringLiteral("Label3"), QRect(QPoint(labelLeft, 0), labels.label3));
    rects.insert(QStringLiteral("txtDescr"), QRect(margin, 0, 4000, step.descriptionHeight));
    const QString second = secondBoxControlName(step);
    if (!second.isEmpty()) {
        rects.insert(QStringLiteral("Label4"), QRect(QPoint(labelLeft, 0), labels.label4));
        rects.insert(second, QRect(margin, 0, 4000, step.secondBoxHeight));
    }
    return rects;
}

ControlRects initialLayout(const StepDefinition& step, const LabelSizes& labels, QSize inner, QSize outer) {
    StepLayoutInput in;
    in.offeredName = offeredControlName(step);
    in.secondBoxName = secondBoxControlName(step);
    in.widthThreshold = step.minimumWidth;
    in.heightThreshold = step.minimumHeight;
    // The design places are those of the window at its minimum size; the window's own size then
    // lays them out afresh where it reaches the thresholds.
    StepLayoutInput design = in;
    // Equal to the thresholds, so this pass lays out both directions whatever the real size is. A
    // window that is wide enough but too low then gets its real widths and keeps the tops and
    // heights of the minimum size.
    design.outerWidth = step.minimumWidth;
    design.outerHeight = step.minimumHeight;
    design.innerWidth = step.minimumWidth - 120;
    design.innerHeight = step.minimumHeight - 510;
    ControlRects rects = layOutStep(design, designRects(step, labels));
    in.innerWidth = inner.width();
    in.innerHeight = inner.height();
    in.outerWidth = outer.width();
    in.outerHeight = outer.height();
    return layOutStep(in, rects);
}

} // namespace functional
