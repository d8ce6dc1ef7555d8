#pragma once

#include <QMdiSubWindow>

class QCloseEvent;

// What the Open, Clone and Delete dialogs of Functional Viewpoints share in closing: a dialog closes
// either after its own work (unload) or by Quit and the close box, which run its quitActions first.
// Either way it is done with: its instance() builds a fresh one.
class fassDialogWindow : public QMdiSubWindow {
    Q_OBJECT
protected:
    bool isUnloaded() const { return m_unloaded; }
    // Closes the window after its own work; quitActions does not run.
    void unload();
    // What Quit and the close box do besides closing the window.
    virtual void quitActions() = 0;
    void closeEvent(QCloseEvent* event) override;

private:
    bool m_unloaded = false;
};
