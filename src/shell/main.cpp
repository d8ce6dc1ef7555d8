/*
 * Starts the Qt application, installs the ports before any window exists, and shows an empty
 * maximised main window.
 */
#include "platform/qtPorts.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TavikSelectionTool"));
    qtPorts::install();
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("TAVIK Selection Tool"));
    window.showMaximized();
    return QApplication::exec();
}
