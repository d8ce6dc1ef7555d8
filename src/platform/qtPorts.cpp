/*
 * Puts Qt's dialogs and the desktop's opener behind the port interfaces. After install(), calls
 * made through ports reach the classes here; the clock and the random numbers keep the ports they
 * had. Message boxes and file dialogs block until they are answered and share one parent window,
 * which setDialogParent() may set before or after install(). openAndWatch() returns once the
 * opener has started and reports a later failure through its callback, so it needs a running event
 * loop.
 */
#include "platform/qtPorts.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace qtPorts {
namespace {

const QString kOpener = QStringLiteral("xdg-open");
// The opener's exit status when it finds no program for the file.
constexpr int kOpenerFoundNoProgram = 3;

// A QPointer turns null when its window is destroyed, so a dialog shown after that opens without a
// parent instead of using a dangling pointer.
QPointer<QWidget>& dialogParent() {
    static QPointer<QWidget> parent;
    return parent;
}

QMessageBox::Icon toQt(ports::Icon icon) {
    switch (icon) {
    case ports::Icon::Question:
        return QMessageBox::Question;
    case ports::Icon::Exclamation:
        return QMessageBox::Warning;
    case ports::Icon::Critical:
        return QMessageBox::Critical;
    case ports::Icon::Information:
        return QMessageBox::Information;
    case ports::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// show() translates each button offered here back into an Answer, with Ok handled by its default
// branch. A new button needs a case there as well.
QMessageBox::StandardButtons toQt(ports::Buttons buttons) {
    switch (buttons) {
    case ports::Buttons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case ports::Buttons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case ports::Buttons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case ports::Buttons::RetryCancel:
        return QMessageBox::Retry | QMessageBox::Cancel;
    case ports::Buttons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

} // namespace

ports::Answer QtMessages::show(const QString& text, ports::Buttons buttons, ports::Icon icon,
                               const QString& title) {
    // A box without a title of its own would show the program's file name; it shows the program's.
    const QString shownTitle = title.isEmpty() ? ports::applicationTitle : title;
    QMessageBox box(toQt(icon), shownTitle, text, toQt(buttons), dialogParent());
    // A short question ("End session?") would make a box so narrow that the window manager cuts its
    // title; keep the box at least as wide as the title needs.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        // The 160 pixels are a flat allowance on top of the title measured in the box's font: a
        // title of 140 pixels asks for a width of 300.
        const int titleWidth = box.fontMetrics().horizontalAdvance(shownTitle) + 160;
        // The spacer has no height of its own and spans all columns of a new last row, so it
        // pushes the box wider without moving the text or the buttons. The grid takes ownership of
        // it.
        grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    switch (box.exec()) {
    case QMessageBox::Yes:
        return ports::Answer::Yes;
    case QMessageBox::No:
        return ports::Answer::No;
    case QMessageBox::Cancel:
        return ports::Answer::Cancel;
    case QMessageBox::Retry:
        return ports::Answer::Retry;
    default:
        // Closing a Yes/No box by its close button counts as No.
        return buttons == ports::Buttons::YesNo ? ports::Answer::No : ports::Answer::Ok;
    }
}

QString QtFileDialogs::ask(const ports::FileDialogRequest& request) {
    QString proposed = request.proposedName;
    // A relative name is joined to the start folder: "report.csv" with "/data" gives
    // "/data/report.csv". A full path is kept and the folder ignored; without a name the folder
    // alone is proposed.
    if (!proposed.isEmpty() && QFileInfo(proposed).isRelative() && !request.startFolder.isEmpty())
        proposed = QDir(request.startFolder).filePath(proposed);
    else if (proposed.isEmpty())
        proposed = request.startFolder;
    // Saving uses a dialog object because the static getSaveFileName() has no parameter for a
    // default suffix.
    if (request.mode == ports::FileDialogRequest::Mode::Save) {
        QFileDialog dialog(dialogParent(), request.title, proposed, request.filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        if (!request.confirmOverwrite)
            dialog.setOption(QFileDialog::DontConfirmOverwrite);
        if (!request.defaultSuffix.isEmpty())
            dialog.setDefaultSuffix(request.defaultSuffix);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().constFirst();
    }
    return QFileDialog::getOpenFileName(dialogParent(), request.title, proposed, request.filter);
}

bool DesktopLauncher::available() {
    return !QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty();
}

bool DesktopLauncher::open(const QString& fileOrAddress) {
    // A relative name is resolved against the current folder and taken as a file even if it does
    // not exist, where fromUserInput() could otherwise guess a web address from it. Text with a
    // scheme of its own stays an address.
    const QUrl url = QUrl::fromUserInput(fileOrAddress, QDir::currentPath(), QUrl::AssumeLocalFile);
    return QDesktopServices::openUrl(url);
}

bool DesktopLauncher::openAndWatch(const QString& fileOrAddress,
                                   std::function<void(ports::LaunchFailure)> failed) {
    const QString opener = QStandardPaths::findExecutable(kOpener);
    if (opener.isEmpty())
        return false;
    const QUrl url = QUrl::fromUserInput(fileOrAddress, QDir::currentPath(), QUrl::AssumeLocalFile);
    // Without a parent: the opener may still run (and wait for its program) after every window has
    // gone, and a process object that is destroyed would kill it.
    auto* process = new QProcess;
    process->setProgram(opener);
    // A file goes over as a plain path, so "my file.pdf" keeps its space; an address goes over
    // percent-encoded. As a list entry it is a single argument, and no shell splits it.
    process->setArguments({url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
    // The opener's output goes straight to the program's own, so nothing collects unread in the
    // process object.
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    // Reading from the null device gives end of file at once, so the opener cannot wait for input.
    process->setStandardInputFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process,
                     [process, failed = std::move(failed)](int code, QProcess::ExitStatus status) {
                         // This runs inside a signal of the process, so the object may only be
                         // deleted once control is back in the event loop.
                         process->deleteLater();
                         if (status == QProcess::NormalExit && code == 0)
                             return;
                         // The exit code counts only after a normal exit: 3 then means NoProgram,
                         // while 4, or a crash with whatever code, means ProgramFailed. An empty
                         // callback is skipped, since calling it would throw.
                         if (failed)
                             failed(status == QProcess::NormalExit && code == kOpenerFoundNoProgram
                                        ? ports::LaunchFailure::NoProgram
                                        : ports::LaunchFailure::ProgramFailed);
                     });
    process->start();
    // A process that fails to start does not emit finished, so the handler above would not free
    // it. It is deleted here and the callback stays uncalled.
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    return true;
}

void install() {
    ports::setMessagePort(std::make_shared<QtMessages>());
    ports::setFileDialogPort(std::make_shared<QtFileDialogs>());
    ports::setLauncherPort(std::make_shared<DesktopLauncher>());
}

void setDialogParent(QWidget* parent) {
    dialogParent() = parent;
}

} // namespace qtPorts
