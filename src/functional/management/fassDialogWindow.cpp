#include "functional/management/fassDialogWindow.h"

#include <QCloseEvent>

void fassDialogWindow::unload() {
    m_unloaded = true;
    close();
}

void fassDialogWindow::closeEvent(QCloseEvent* event) {
    // Quit and the close box end here; an unload by the window itself has done its own work.
    if (!m_unloaded) {
        m_unloaded = true;
        quitActions();
    }
    QMdiSubWindow::closeEvent(event);
}
