/*
 * Computes the rectangles of a selection step's controls, held in a map by control name. A first
 * layout starts from provisional rectangles, places them for the step's minimum window size, then
 * places them again for the real size. The horizontal and the vertical pass are independent, and
 * each runs only when the window's outer size reaches its threshold. The passes take fixed sizes,
 * such as label heights, from the map they are given, so those must be in it beforehand.
 */
#include "functional/stepLayout.h"

#include <cmath>

namespace functional {

using namespace stepMetrics;

// nearbyint follows the current rounding mode, by default half to even: 2.5 gives 2 and 3.5 gives
// 4.
int roundHalfEven(double value) {
    return int(std::nearbyint(value));
}

QString offeredControlName(const StepDefinition& step) {
    return step.offered == OfferedKind::Tree ? QStringLiteral("treeUNs") : QStringLiteral("lstOrig");
}

// The empty name means that the step has no second box; designRects then adds neither the box nor
// Label4, and layOutStep skips both.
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

// Moves the control and keeps its width. A name that is not in the map is passed over, here and in
// the other setters, so that one rule serves steps with different controls.
void setX(ControlRects& rects, const QString& name, int x) {
    auto it = rects.find(name);
    if (it != rects.end())
        it->moveLeft(x);
}

void setY(ControlRects& rects, const QString& name, int y) {
    auto it = rects.find(name);
    if (it != rects.end())
        it->moveTop(y);
}

// The left edge stays and the right edge moves, so the order of setX and setWidth does not matter.
void setWidth(ControlRects& rects, const QString& name, int width) {
    auto it = rects.find(name);
    if (it != rects.end())
        it->setWidth(width);
}

void setHeight(ControlRects& rects, const QString& name, int height) {
    auto it = rects.find(name);
    if (it != rects.end())
        it->setHeight(height);
}

// An absent control counts as height 0 and so takes no room in the sums.
int heightOf(const ControlRects& rects, const QString& name) {
    auto it = rects.constFind(name);
    return it == rects.constEnd() ? 0 : it->height();
}

int widthOf(const ControlRects& rects, const QString& name) {
    auto it = rects.constFind(name);
    return it == rects.constEnd() ? 0 : it->width();
}

// QRect's bottom() is one less than top + height; the rule speaks of top + height.
int bottomOf(const ControlRects& rects, const QString& name) {
    auto it = rects.constFind(name);
    return it == rects.constEnd() ? 0 : it->y() + it->height();
}

const QStringList buttonColumn = {QStringLiteral("btnAdd"), QStringLiteral("btnRemove"),
                                  QStringLiteral("btnOk"), QStringLiteral("btnEnd"),
                                  QStringLiteral("BackButton")};

} // namespace

// Works on a copy of the current rectangles. What a pass does not set keeps its value, and below a
// threshold that whole direction stays as it was. The second box counts only when it has both a
// name and a rectangle.
ControlRects layOutStep(const StepLayoutInput& in, const ControlRects& current) {
    ControlRects rects = current;
    const QString offered = in.offeredName;
    const QString second = in.secondBoxName;
    const bool hasSecond = !second.isEmpty() && rects.contains(second);

    if (in.outerWidth >= in.widthThreshold) {
        // Both lists get the same width, half of what the fixed 1615 leaves: an inner width of
        // 8880 gives 3632.5, rounded to 3632.
        const int w = roundHalfEven((in.innerWidth - 1615) / 2.0);
        setX(rects, offered, margin);
        setWidth(rects, offered, w);
        setX(rects, QStringLiteral("btnSelOrig"), margin);
        setX(rects, QStringLiteral("btnClrOrig"), margin + buttonWidth + gap);
        // The places build on each other from left to right: offered list, button column, chosen
        // list. A change to one shifts all that follow it.
        const int column = margin + w + gap;
        for (const QString& name : buttonColumn)
            setX(rects, name, column);
        const int chosenX = column + buttonWidth + gap;
        setX(rects, QStringLiteral("lstDest"), chosenX);
        setWidth(rects, QStringLiteral("lstDest"), w);
        setX(rects, QStringLiteral("Label2"), chosenX);
        setX(rects, QStringLiteral("btnSelectAll"), chosenX);
        setX(rects, QStringLiteral("btnClearSel"), chosenX + 1295);
        setWidth(rects, QStringLiteral("txtDescr"), in.innerWidth - 2 * margin);
        if (hasSecond)
            setWidth(rects, second, in.innerWidth - 2 * margin);
        setWidth(rects, QStringLiteral("lblSubTitle"), in.innerWidth);
        // Keeps the help button at the right edge by its present width, which this pass does not
        // change.
        setX(rects, QStringLiteral("cmdHelp"), in.innerWidth - widthOf(rects, QStringLiteral("cmdHelp")));
    }

    if (in.outerHeight >= in.heightThreshold) {
        // These heights are read but not changed by the pass, so that laying out again at the same
        // size gives the same result.
        const int subtitle = heightOf(rects, QStringLiteral("lblSubTitle"));
        const int label1 = heightOf(rects, QStringLiteral("Label1"));
        const int label3 = heightOf(rects, QStringLiteral("Label3"));
        const int descr = heightOf(rects, QStringLiteral("txtDescr"));
        const int y0 = subtitle + margin;
        setY(rects, QStringLiteral("Label1"), y0);
        setY(rects, QStringLiteral("Label2"), y0);
        const int y1 = y0 + label1 + gap;
        setY(rects, offered, y1);
        setY(rects, QStringLiteral("lstDest"), y1);
        setY(rects, QStringLiteral("btnAdd"), y1);
        // The lists take the height that the fixed parts leave over. A second box costs its own
        // height, that of Label4 and 800; without one the deduction is 600.
        int h = in.innerHeight - buttonHeight - label1 - label3 - descr - subtitle;
        if (hasSecond)
            h -= heightOf(rects, QStringLiteral("Label4")) + heightOf(rects, second) + 800;
        else
            h -= 600;
        setHeight(rects, offered, h);
        setHeight(rects, QStringLiteral("lstDest"), h);
        const int y2 = y1 + h + gap;
        for (const char* name : {"btnSelectAll", "btnClearSel", "btnSelOrig", "btnClrOrig"})
            setY(rects, QString::fromLatin1(name), y2);
        setY(rects, QStringLiteral("Label3"), y2 + buttonHeight + margin);
        // Reads the place that Label3 was given just above, so the order of these calls matters;
        // the same holds for Label4 and the second box below.
        setY(rects, QStringLiteral("txtDescr"), bottomOf(rects, QStringLiteral("Label3")) + gap);
        if (hasSecond) {
            setY(rects, QStringLiteral("Label4"), bottomOf(rects, QStringLiteral("txtDescr")) + margin);
            setY(rects, second, bottomOf(rects, QStringLiteral("Label4")) + gap);
        }
        setY(rects, QStringLiteral("btnRemove"), y1 + 430);
        // The lower buttons are counted upwards from the row under the lists: with that row at
        // 4000, btnEnd stands at 3570, btnOk at 3140 and BackButton at 2710.
        const int end = y2 - 430;
        setY(rects, QStringLiteral("btnEnd"), end);
        setY(rects, QStringLiteral("btnOk"), end - 430);
        setY(rects, QStringLiteral("BackButton"), end - 860);
    }
    return rects;
}

// Decides which controls exist, since layOutStep adds none. Most places and the sizes of the lists
// are provisional and get replaced there; the heights of the labels, the subtitle and the text
// boxes, and the left edges of Label1, Label3 and Label4, are kept.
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
        // Without a rectangle here, the later setX and setY calls for this button do nothing.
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
    // Outer sizes equal to the thresholds make both passes run, so that every provisional place is
    // replaced at least once.
    design.outerWidth = step.minimumWidth;
    design.outerHeight = step.minimumHeight;
    // The inner size is the outer one less a fixed frame: a minimum width of 9000 leaves 8880
    // inside.
    design.innerWidth = step.minimumWidth - 120;
    design.innerHeight = step.minimumHeight - 510;
    ControlRects rects = layOutStep(design, designRects(step, labels));
    in.innerWidth = inner.width();
    in.innerHeight = inner.height();
    in.outerWidth = outer.width();
    in.outerHeight = outer.height();
    // Starts from the design places, so a window that is too small in one direction keeps the
    // minimum layout in that direction.
    return layOutStep(in, rects);
}

} // namespace functional
