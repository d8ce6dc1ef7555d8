/*
 * Opens windows by name through a table of registered functions, so that a caller needs only the
 * name and not the window's class. setOpener() fills the table, and openWindow() and
 * openRequiredWindow() differ only in how they report a missing name: false or an exception.
 * endOfWizard() resets the main window's menus.
 */
#include "platform/wizard.h"

#include "platform/mainWindowPort.h"

#include <QHash>

#include <stdexcept>

namespace wizard {
namespace {

QHash<QString, Opener>& openers() {
    static QHash<QString, Opener> table;
    return table;
}

} // namespace

bool openWindow(const QString& windowName, const QString& argument) {
    const auto it = openers().constFind(windowName);
    if (it == openers().constEnd() || !*it)
        return false;
    // A copy: the opener may replace itself while it runs.
    const Opener opener = *it;
    opener(argument);
    return true;
}

void openRequiredWindow(const QString& windowName, const QString& argument) {
    if (!openWindow(windowName, argument))
        throw std::logic_error("The window " + windowName.toStdString() + " is not part of the program.");
}

Opener setOpener(const QString& windowName, Opener opener) {
    // An unknown name gives an empty Opener. Passing the returned value back to setOpener()
    // therefore restores the earlier state, as an empty one removes the entry.
    Opener previous = openers().value(windowName);
    if (opener)
        openers().insert(windowName, std::move(opener));
    else
        openers().remove(windowName);
    return previous;
}

bool hasOpener(const QString& windowName) {
    return openers().contains(windowName);
}

void endOfWizard(const std::function<void()>& clearAndShowCurrentViewpoint) {
    // The menus are set before the callback, so whatever it changes in them stands, and they are
    // already reset if it throws.
    mainWindowPort::setViewpointMenusEnabled(true);
    mainWindowPort::setReportMenusEnabled(false, false, false);
    if (clearAndShowCurrentViewpoint)
        clearAndShowCurrentViewpoint();
}

} // namespace wizard
