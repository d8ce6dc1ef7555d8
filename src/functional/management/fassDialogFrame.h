#pragma once

#include "functional/management/fassManagement.h"

#include <QList>

#include <functional>

class QComboBox;
class QMdiSubWindow;
class QPlainTextEdit;
class QPushButton;
class QString;
class QWidget;

// What the Open, Clone, Delete and Sub-area exploring windows of Functional Viewpoints share: they
// are child windows of the main window, laid out in twips, placed by tools::placeForm, and two of
// them hand over to the User Needs step.
namespace fassDialogFrame {

// The client area of a dialog: the dialogs' font (Arial 8.25) and the tooltip background colour.
QWidget* newDialogClient();
// Makes `window` a child window with a fixed dialog border and no minimise or maximise button,
// whose client area `content` (from newDialogClient) is widthTwips x heightTwips, and adds it to the
// main window's client area.
void setUpFixedDialog(QMdiSubWindow* window, QWidget* content, int widthTwips, int heightTwips);
// Puts a control at a place given in twips (left, top, width, height) of its window's client area.
void place(QWidget* control, int left, int top, int width, int height);
// Places the window with tools::placeForm: at (left, top) twips, or at the default place for (0, 0).
void placeWindow(QMdiSubWindow* window, int left, int top);
// Paints a window's client area in the tooltip background colour.
void useTooltipBackground(QWidget* content);

// The controls that the Open and Delete dialogs share, built in the client area in their tab order.
// The "Name:" label (Label2) and beside it the list of Viewpoints (cmbSource), widthTwips wide.
QComboBox* addViewpointChooser(QWidget* content, int widthTwips);
// The "Description:" label (Label1) at topTwips and under it the read-only description box (txtDescr).
QPlainTextEdit* addDescriptionBox(QWidget* content, int topTwips, int widthTwips, int heightTwips);
// The "&Quit" button (btnExit) at (left, top) twips; it closes `window`. The Clone dialog has it too.
QPushButton* addQuitButton(QWidget* content, QMdiSubWindow* window, int left, int top);

// Empties the chooser and lists in it the Viewpoints that readEntries gives. Each entry carries its own
// identifier, so that the Viewpoint acted on is the one chosen even when another one's name differs
// from it only in letter case. The first entry becomes current and showEntry(0) shows it; a failure
// there is passed over (the details show what was read). False when there is nothing to list.
bool fillViewpointChooser(QComboBox* chooser,
                          const std::function<QList<fassManagement::ViewpointEntry>()>& readEntries,
                          const std::function<void(int)>& showEntry);

// Status-bar panel 1 := the empty text, through the show procedure of the current Viewpoint, so
// that the current Functional Viewpoint itself stays as it is.
void clearStatusPanel();

// The hand-over to the first selection step: the hourglass, then the User Needs step opens. When the
// step cannot open, the failure is shown and the wizard ends at once (menus back, no current
// Viewpoint), so that the program is not left with its Viewpoint menus disabled; false then.
bool openUserNeedsStep();

} // namespace fassDialogFrame
