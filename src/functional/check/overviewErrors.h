#pragma once

#include "platform/controlRects.h"

#include <QHash>
#include <QList>
#include <QRect>
#include <QString>

// What the check window (frmFassOverviewErrors) is, without the window: its texts, the steps that its
// buttons lead back to, its layout rule in twips, and what its closing does to the wizard.
namespace overviewErrors {

inline const QString windowName = QStringLiteral("frmFassOverviewErrors");
inline const QString windowTitle = QStringLiteral("Sub-set Functional Viewpoint");
inline const QString subtitle = QStringLiteral(" Current consistency errors and warnings");
inline const QString groupCaption = QStringLiteral("Click to correct:");
inline const QString closeCaption = QStringLiteral("Close");
inline const QString quitCaption = QStringLiteral("&Quit");
inline const QString helpTopic = QStringLiteral("f_err");
// The group box holding the buttons back to the steps.
inline const QString groupName = QStringLiteral("Frame1");

// A button of the group box and the step window that it opens.
struct BackButton {
    QString name;
    QString caption;
    QString stepWindow;
};
// In the order in which the group box shows them.
const QList<BackButton>& backButtons();

// The places of the controls, in twips, by objectName. The group box's buttons are placed inside the
// group box.
using ControlRects = controlRects::ControlRects;
ControlRects designRects();

// The resize rule. Horizontal places follow the inner width only when the outer width is at least
// the window's minimum width, vertical places the inner height only when the outer height is at
// least its minimum height; below, that direction keeps the places of `current`.
ControlRects layOut(const ControlRects& current, int outerWidth, int outerHeight, int innerWidth,
                    int innerHeight);

// What closing the window does.
enum class CloseAction {
    Nothing,    // the program is ending
    KeepWizard, // a selection step is still open: the wizard goes on in it
    EndWizard,  // menus back, no current Functional Viewpoint
};
// A selection step that the window opened may still be open when the window closes. It needs the
// current Viewpoint to save its selection, so the wizard is kept alive until that step ends it
// through its own paths.
CloseAction closeActionFor(int exitMode, bool selectionStepsOpen);

} // namespace overviewErrors
