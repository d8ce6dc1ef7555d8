#pragma once

#include "functional/management/fassManagement.h"
#include "platform/viewpointDialog.h"

#include <QList>

// What the Open, Clone and Delete dialogs of Functional Viewpoints share beyond the dialog frame:
// their chooser's entries, the status panel, and the hand-over to the first selection step.
namespace fassDialogFrame {

// What the Open and Delete dialogs list, as their message names it when the list cannot be read.
inline const QString listed = QStringLiteral("Functional Viewpoints");

// The Viewpoints as entries of the dialog frame's chooser, each carrying its identifier.
QList<viewpointDialog::Entry> chooserEntries(const QList<fassManagement::ViewpointEntry>& viewpoints);

// Status-bar panel 1 := the empty text, through the show procedure of the current Viewpoint, so
// that the current Functional Viewpoint itself stays as it is.
void clearStatusPanel();

// The hand-over to the first selection step: the hourglass, then the User Needs step opens. When the
// step cannot open, the failure is shown and the wizard ends at once (menus back, no current
// Viewpoint), so that the program is not left with its Viewpoint menus disabled; false then.
bool openUserNeedsStep();

} // namespace fassDialogFrame
