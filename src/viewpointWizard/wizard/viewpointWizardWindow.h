#pragma once

#include "viewpointWizard/wizard/viewpointWrite.h"
#include "platform/childWindow.h"

#include <QString>

#include <functional>

class QLabel;
class QPushButton;

// The kind of Viewpoint whose wizard a window belongs to: it decides which current Viewpoint the
// end of the wizard clears.
enum class ViewpointKind { Physical, Organisational };

// The base of the Physical and Organisational wizard windows, which write every change at once and
// so have nothing to save when they close:
// - sizing: on loading, a resizable child window at the top-left corner of the main window's client
//   area, 70% of the main window's size but no smaller than the window's own minimum;
// - the hand-over: initForm sets exitMode 0; a move to another window sets 2, closes this one and
//   only then opens the next;
// - the quit rule: Quit (mode 1) and the close box (mode 0) ask the plain quit question; Yes ends the
//   wizard (Viewpoint and database menus on, report menus off, the kind's current Viewpoint cleared
//   and shown), No keeps the window open; in modes 2 and 3 the window closes without asking.
class viewpointWizardWindow : public childWindow {
    Q_OBJECT
public:
    // The end of the wizard of that kind; the current Functional Viewpoint stays as it is.
    static void endOfWizard(ViewpointKind kind);

protected:
    viewpointWizardWindow(const QString& windowName, ViewpointKind kind);

    ViewpointKind kind() const { return m_kind; }

    // Builds the window's controls (once, before the first layout).
    virtual void buildControls() = 0;
    void load() override;
    bool queryUnload() override;

    // The start of initForm: exitMode 0.
    void beginInitForm();
    // A step that cannot be filled cannot be worked in: it closes without a question and the wizard
    // ends, so that the program is not left with no window and its Viewpoint menus off.
    void cannotOpen();
    // The end of initForm: the window shows in front, the pointer back to normal.
    void showPrepared();
    // Quit: exitMode 1, then the close, which asks.
    void quit();
    // OK, Back and the like: the next window must be part of the program (a failure shown while this
    // window stays open); then exitMode 2, this window closes, the hourglass shows and the next window
    // opens. When the next window fails to open, the failure is shown and the wizard ends, so that the
    // program is not left with its Viewpoint menus off.
    void moveTo(const QString& windowName);

    // What a step's write came to.
    enum class Written { Yes, Failed, RowGone, WindowClosed };
    // Runs one write of the logic and shows what it came to. The write itself makes sure of its
    // Viewpoint and its rows in its own transaction (viewpointWrite) and says which has gone with a
    // rowGone; the window only tells the user: a refusal by the engine (a lock held too long, a full
    // disk) is shown as failedMessage with its number and description (Failed), and a row that
    // another window of the program has deleted is shown (RowGone), the window staying as it is; a
    // Viewpoint that has gone is shown and the wizard ends (WindowClosed).
    Written writeStep(const std::function<void()>& write,
                      const QString& failedMessage = viewpointWrite::writeFailedMessage);
    // The current Viewpoint of the window's kind, with its name.
    viewpointWrite::Viewpoint currentViewpoint() const;

    // The controls that every wizard window has: the subtitle across the top (lblSubTitle) and
    // buttons in the wizard's look, which Enter never presses by default.
    QLabel* addSubtitle(const QString& text);
    QPushButton* addButton(const QString& name, const QString& caption);

private:
    ViewpointKind m_kind;
};
