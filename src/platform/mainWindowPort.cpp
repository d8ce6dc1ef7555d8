/*
 * Keeps a list of the installed main windows and passes each request on to the last of them.
 * Without one, commands do nothing, queries give an empty list or false, and the screen size is
 * still worked out without a widget. The list holds plain pointers and owns no window.
 */
#include "platform/mainWindowPort.h"

#include "platform/windowTwips.h"

#include <QMdiSubWindow>
#include <QWidget>

namespace mainWindowPort {
namespace {

QList<MainWindow*>& installed() {
    static QList<MainWindow*> windows;
    return windows;
}

} // namespace

MainWindow::~MainWindow() {
    // Taking itself off the list keeps current() from returning a dead window. With A and then B
    // installed, destroying B makes A current again.
    remove(this);
}

MainWindow* current() {
    return installed().isEmpty() ? nullptr : installed().constLast();
}

void install(MainWindow* window) {
    // Removing first keeps each window in the list once; installing a window again moves it to the
    // end and so makes it current.
    installed().removeAll(window);
    installed().append(window);
}

void remove(MainWindow* window) {
    installed().removeAll(window);
}

void setViewpointMenusEnabled(bool enabled) {
    if (MainWindow* main = current())
        main->setViewpointMenusEnabled(enabled);
}

void setReportMenusEnabled(bool functional, bool physical, bool organisational) {
    if (MainWindow* main = current()) {
        main->setReportMenuEnabled(ReportMenu::Functional, functional);
        main->setReportMenuEnabled(ReportMenu::Physical, physical);
        main->setReportMenuEnabled(ReportMenu::Organisational, organisational);
    }
}

void setReportMenuEnabled(ReportMenu menu, bool enabled) {
    if (MainWindow* main = current())
        main->setReportMenuEnabled(menu, enabled);
}

void addChildWindow(QMdiSubWindow* window) {
    if (MainWindow* main = current())
        main->addChildWindow(window);
}

QList<QMdiSubWindow*> childWindows() {
    MainWindow* main = current();
    return main ? main->childWindows() : QList<QMdiSubWindow*>();
}

bool sizeTwips(int& width, int& height) {
    MainWindow* main = current();
    if (!main)
        return false;
    // frameGeometry() counts the title bar and borders, which size() would leave out.
    const QWidget* widget = main->widget();
    width = twips::fromPixels(widget, widget->frameGeometry().width());
    height = twips::fromPixels(widget, widget->frameGeometry().height());
    return true;
}

void screenSizeTwips(int& width, int& height) {
    MainWindow* main = current();
    const QSize size = twips::screenSize(main ? main->widget() : nullptr);
    width = size.width();
    height = size.height();
}

} // namespace mainWindowPort
