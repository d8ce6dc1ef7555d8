/*
 * Gives a dialog its common controls and fills its chooser, closing the window when there is
 * nothing to choose from. The controls are children of client(), named and placed in twips.
 * fillChooserOrClose() gets the entries, hands them to fillViewpointChooser() and, if reading
 * fails or the list is empty, shows a message, turns the Viewpoint menus on and unloads. That path
 * does not go through queryUnload(), so it does not count on quitActions() for the menus.
 */
#include "platform/viewpointDialog.h"

#include "base/numberedError.h"
#include "platform/busyCursor.h"
#include "platform/guard.h"
#include "platform/mainWindowPort.h"
#include "platform/ports.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

const QString viewpointDialog::notListedMessage =
    QStringLiteral("The %1 could not be read from the database, so this window closes.");

viewpointDialog::viewpointDialog(const QString& windowName, const QString& title) : childWindow(windowName) {
    setWindowTitle(title);
}

// The close is agreed to only after quitActions() has returned; a failure thrown there leaves
// before the true and so keeps the window open.
bool viewpointDialog::queryUnload() {
    quitActions();
    return true;
}

QComboBox* viewpointDialog::addViewpointChooser(int widthTwips) {
    auto* label2 = new QLabel(QStringLiteral("Name:"), client());
    label2->setObjectName(QStringLiteral("Label2"));
    place(label2, 120, 240, 525, 315);

    auto* cmbSource = new QComboBox(client());
    cmbSource->setObjectName(QStringLiteral("cmbSource"));
    cmbSource->setEditable(false);
    place(cmbSource, 715, 240, widthTwips, 315);
    return cmbSource;
}

QPlainTextEdit* viewpointDialog::addDescriptionBox(int topTwips, int widthTwips, int heightTwips) {
    auto* label1 = new QLabel(QStringLiteral("Description:"), client());
    label1->setObjectName(QStringLiteral("Label1"));
    place(label1, 120, topTwips, 1575, 240);

    auto* txtDescr = new QPlainTextEdit(client());
    txtDescr->setObjectName(QStringLiteral("txtDescr"));
    txtDescr->setReadOnly(true);
    // The box starts where its label ends: with topTwips 600 the label covers 600 to 840 and the
    // box begins at 840.
    place(txtDescr, 120, topTwips + 240, widthTwips, heightTwips);
    return txtDescr;
}

QPushButton* viewpointDialog::addButton(const QString& name, const QString& caption, int left, int top,
                                        int width, int height) {
    auto* button = new QPushButton(caption, client());
    button->setObjectName(name);
    place(button, left, top, width, height);
    return button;
}

QPushButton* viewpointDialog::addQuitButton(int left, int top) {
    QPushButton* btnExit = addButton(QStringLiteral("btnExit"), QStringLiteral("&Quit"), left, top);
    // close() takes the same way as the close box, through queryUnload(), unlike unload().
    connect(btnExit, &QPushButton::clicked, this, &QWidget::close);
    return btnExit;
}

bool viewpointDialog::fillViewpointChooser(QComboBox* chooser, const QList<Entry>& entries,
                                           const std::function<void(int)>& showEntry) {
    chooser->clear();
    for (const Entry& entry : entries)
        chooser->addItem(entry.name, entry.id);
    if (chooser->count() == 0)
        return false;
    // Adding the first item to an empty box already made it current, so this normally emits no
    // change signal. The entry is therefore shown by a direct call.
    chooser->setCurrentIndex(0);
    try {
        showEntry(0);
    } catch (const std::exception&) {
        // Filling the list goes on past a failure.
    }
    return true;
}

// Rethrowing is the way to get at the type behind an exception_ptr. Only a missing table is
// reworded, "no such table: Parts" becoming "The database has no table Parts."; other failures
// fall through to guard::failureText().
QString viewpointDialog::failureReason(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const NumberedError& e) {
        // The engine's own words for a table that the file lacks (an architecture without the
        // Physical tables, say).
        static const QString noSuchTable = QStringLiteral("no such table: ");
        if (e.description().startsWith(noSuchTable))
            return QStringLiteral("The database has no table ") + e.description().mid(noSuchTable.size()) +
                   u'.';
    } catch (...) {
    }
    return guard::failureText(failure);
}

bool viewpointDialog::fillChooserOrClose(QComboBox* chooser, const std::function<QList<Entry>()>& list,
                                         const std::function<void(int)>& showEntry, const QString& listed,
                                         const QString& nothingToList) {
    QList<Entry> entries;
    // Only the reading is inside this try, so a failure to show the first entry is not reported as
    // an unreadable list.
    try {
        entries = list();
    } catch (...) {
        // A dialog without its list can do nothing: it is not left open with the menus off.
        chooser->clear();
        // The busy cursor comes down first, because the message below waits for the user.
        busyCursor::restore();
        // The name is filled in before the reason is appended, so a "%1" inside the failure's text
        // stays untouched.
        ports::message(notListedMessage.arg(listed) + u'\n' + failureReason(std::current_exception()),
                       ports::Buttons::Ok, ports::Icon::Critical);
        mainWindowPort::setViewpointMenusEnabled(true);
        unload();
        return false;
    }
    if (fillViewpointChooser(chooser, entries, showEntry))
        return true;
    ports::message(nothingToList, ports::Buttons::Ok, ports::Icon::Exclamation);
    mainWindowPort::setViewpointMenusEnabled(true);
    unload();
    // On false the window has been told to close, so the caller should not go on setting it up.
    return false;
}
