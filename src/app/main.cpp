#include "app/wiring.h"
#include "platform/qtPorts.h"
#include "shell/frmMain.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TavikSelectionTool"));
    QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                            .arg(TAVIK_VERSION_MAJOR)
                                            .arg(TAVIK_VERSION_MINOR)
                                            .arg(TAVIK_VERSION_PATCH));
    qtPorts::install();

    frmMain window;
    wireMenus(window);
    // Start-up's boxes and dialogs come before the main window shows, so they sit in the middle of the
    // screen; later ones sit over the main window.
    window.initForm();
    // "End session?" answered Yes during start-up ends the program before its event loop runs.
    if (window.sessionEnded())
        return 0;
    qtPorts::setDialogParent(&window);
    window.showMaximized();
    return QApplication::exec();
}
