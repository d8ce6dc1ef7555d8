/*
 * Supplies the check window's fixed data and its two rules without touching a widget. designRects
 * gives the starting rectangles in twips, and layOut takes such a set and returns a moved and
 * stretched copy for a new window size. The buttons inside the group box come from one list, which
 * designRects also uses to place them. closeActionFor is independent of the layout and decides
 * only from its two arguments.
 */
#include "functional/check/overviewErrors.h"

#include "data/sharedVars.h"
#include "data/tools.h"

namespace overviewErrors {

const QList<BackButton>& backButtons() {
    static const QList<BackButton> buttons = {
        {QStringLiteral("BackToFunctions"), QStringLiteral("Functions"),
         QStringLiteral("frmFassSelectionFunctions")},
        {QStringLiteral("BackToDataFlows"), QStringLiteral("Data Flows"),
         QStringLiteral("frmFassSelDataFlows")},
        {QStringLiteral("BackToDataStores"), QStringLiteral("Data Stores"),
         QStringLiteral("frmFassSelDataStores")},
        {QStringLiteral("BackToTerminatorsAndActors"), QStringLiteral("Terminators/Actors"),
         QStringLiteral("frmFassSelTerminsActors")},
    };
    return buttons;
}

ControlRects designRects() {
    ControlRects rects;
    rects.insert(QStringLiteral("lblSubTitle"), QRect(0, 0, 12255, 280));
    rects.insert(QStringLiteral("cmdHelp"), QRect(11640, 0, 600, 280));
    rects.insert(QStringLiteral("rtxtErrors"), QRect(120, 480, 9855, 4950));
    rects.insert(groupName, QRect(10080, 360, 2055, 2655));
    // One top per entry of backButtons, so the two lists must keep the same length. The tops are
    // relative to the group box: the last button ends at 2160 + 350 = 2510, inside its height of
    // 2655.
    const int tops[] = {400, 960, 1560, 2160};
    for (int i = 0; i < backButtons().size(); ++i)
        rects.insert(backButtons().at(i).name, QRect(120, tops[i], 1815, 350));
    rects.insert(QStringLiteral("btnSaveAndExit"), QRect(10560, 5040, 1575, 350));
    rects.insert(QStringLiteral("btnEnd"), QRect(10560, 3960, 1575, 350));
    return rects;
}

ControlRects layOut(const ControlRects& current, int outerWidth, int outerHeight, int innerWidth,
                    int innerHeight) {
    ControlRects rects = current;
    const tools::FormSize minimum = tools::minimumSizeFor(windowName);
    // `current` must hold all six names: operator[] would insert a missing one, and an insertion
    // can move the entries that the earlier references point to.
    QRect& group = rects[groupName];
    QRect& box = rects[QStringLiteral("rtxtErrors")];
    QRect& close = rects[QStringLiteral("btnSaveAndExit")];
    QRect& quit = rects[QStringLiteral("btnEnd")];
    QRect& subtitleRect = rects[QStringLiteral("lblSubTitle")];
    QRect& help = rects[QStringLiteral("cmdHelp")];
    if (outerWidth >= minimum.width) {
        group.moveLeft(innerWidth - group.width() - 120);
        // The group box keeps its width and the error box takes the rest: an inner width of 12255
        // gives 12255 - 2055 - 345 = 9855, the design width.
        box.setWidth(innerWidth - group.width() - 345);
        close.moveLeft(innerWidth - close.width() - 120);
        quit.moveLeft(close.left());
        subtitleRect.setWidth(innerWidth);
        help.moveLeft(innerWidth - help.width());
    }
    if (outerHeight >= minimum.height) {
        box.setHeight(innerHeight - box.top() - 120);
        close.moveTop(innerHeight - close.height() - 120);
        quit.moveTop(close.top() - 480);
    }
    return rects;
}

CloseAction closeActionFor(int exitMode, bool selectionStepsOpen) {
    // The session's end is tested first, so it wins even while a selection step is open.
    if (exitMode == sharedVars::exitSessionEnd)
        return CloseAction::Nothing;
    return selectionStepsOpen ? CloseAction::KeepWizard : CloseAction::EndWizard;
}

} // namespace overviewErrors
