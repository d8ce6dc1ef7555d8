/*
 * Finds the HTML help pages on disk and hands pages and addresses to the desktop's browser through
 * ports::launcher(). A topic code becomes a page name by way of a fixed table, helpFolder picks
 * the folder from up to three places, and helpPagePath joins the two for showHelpTopic. The
 * functions that open something first ask whether the launcher is available and show a message if
 * it is not. The last function stands apart: it asks the desktop, through xdg-mime, which program
 * is registered for a file extension.
 */
#include "data/help.h"

#include "data/sharedVars.h"
#include "platform/ports.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QMimeDatabase>
#include <QPair>
#include <QProcess>
#include <QStandardPaths>

namespace help {
namespace {

const QString notAvailableLine = QStringLiteral("Receiving this message suggests that it is not available.");

// The table is built on the first call and then shared by reference. Its order is what topicCodes
// hands out.
const QList<QPair<QString, QString>>& topicTable() {
    static const QList<QPair<QString, QString>> table{
        {QStringLiteral("index"), QStringLiteral("index")},
        {QStringLiteral("f_un"), QStringLiteral("funct_userneeds")},
        {QStringLiteral("f_f"), QStringLiteral("funct_functions")},
        {QStringLiteral("f_df"), QStringLiteral("funct_dataflows")},
        {QStringLiteral("f_df4ds"), QStringLiteral("funct_dataflows_for_datastores")},
        {QStringLiteral("f_ds"), QStringLiteral("funct_datastores")},
        {QStringLiteral("f_ta"), QStringLiteral("funct_terminators")},
        {QStringLiteral("f_err"), QStringLiteral("funct_errors")},
        {QStringLiteral("p_am"), QStringLiteral("physical_allocation_modules")},
        {QStringLiteral("p_ass"), QStringLiteral("physical_allocation_subsystems")},
        {QStringLiteral("p_df"), QStringLiteral("physical_dataflows")},
        {QStringLiteral("p_m"), QStringLiteral("physical_modules")},
        {QStringLiteral("p_ss"), QStringLiteral("physical_subsystems")},
        {QStringLiteral("p_dup"), QStringLiteral("physical_duplication")},
        {QStringLiteral("o_ass"), QStringLiteral("organisational_allocation_subsystems")},
        {QStringLiteral("o_df"), QStringLiteral("organisational_dataflows")},
        {QStringLiteral("o_org"), QStringLiteral("organisational_subsystems")},
        {QStringLiteral("o_dup"), QStringLiteral("organisational_duplication")},
    };
    return table;
}

QString programFolder() {
    // The path is read anew at each call, so a later change of sharedVars::appPath moves the help
    // folder too.
    return sharedVars::appPath.isEmpty() ? QCoreApplication::applicationDirPath() : sharedVars::appPath;
}

void notAvailable(const QString& firstLine) {
    ports::message(firstLine + u'\n' + notAvailableLine, ports::Buttons::Ok, ports::Icon::Exclamation);
}

} // namespace

QString helpPageName(const QString& topic) {
    // A linear search with a case-sensitive comparison: "f_ta" is found, "F_TA" is not.
    for (const auto& [code, page] : topicTable())
        if (code == topic)
            return page;
    return QString();
}

QStringList topicCodes() {
    QStringList codes;
    for (const auto& entry : topicTable())
        codes.append(entry.first);
    return codes;
}

// The first folder that exists wins. When none does, the path beside the program is returned all
// the same, so callers get a path but no promise that it exists.
QString helpFolder() {
    const QString besideProgram = QDir(programFolder()).filePath(QStringLiteral("help"));
    if (QFileInfo(besideProgram).isDir())
        return besideProgram;
    const QString relativeData = QStringLiteral("tavik-selection-tool/help");
    // cleanPath removes the "..": a program in /usr/bin gives
    // /usr/share/tavik-selection-tool/help.
    const QString installed =
        QDir::cleanPath(QDir(programFolder()).filePath(QStringLiteral("../share/") + relativeData));
    if (QFileInfo(installed).isDir())
        return installed;
    // Searches the user's and the system's data folders, which covers data installed under another
    // prefix than the program.
    const QString located = QStandardPaths::locate(QStandardPaths::GenericDataLocation, relativeData,
                                                   QStandardPaths::LocateDirectory);
    if (!located.isEmpty())
        return QDir::cleanPath(located);
    return besideProgram;
}

QString helpPagePath(const QString& topic) {
    return helpFolder() + u'/' + helpPageName(topic) + QStringLiteral(".html");
}

void showHelpTopic(const QString& topic) {
    const QString page = helpPagePath(topic);
    // Asked before the launch, because the launch itself reports nothing back here.
    if (!ports::launcher().available()) {
        notAvailable(QStringLiteral("The Help system uses the web browser to display information."));
        return;
    }
    ports::launcher().open(page); // a browser that does not start is not reported
}

void openBrowsingTool() {
    try {
        ports::FileDialogRequest request;
        request.mode = ports::FileDialogRequest::Mode::Open;
        request.title = QStringLiteral("Browsing Tool Home Page");
        // The home page is delivered with the help pages, so the dialog starts where it is.
        request.startFolder = helpFolder();
        request.proposedName = sharedVars::browsingToolHomePage.isEmpty()
                                   ? QStringLiteral("HomePage - new.htm")
                                   : sharedVars::browsingToolHomePage;
        request.filter = QStringLiteral("Web pages (*.htm *.html)");
        QString chosen = ports::fileDialogs().ask(request);
        if (chosen.isEmpty())
            return;
        // A bare file name belongs to the folder the dialog started in, not to the process's
        // working folder: "page.htm" becomes the help folder's page.htm.
        if (QFileInfo(chosen).isRelative())
            chosen = QDir(request.startFolder).filePath(chosen);
        if (!ports::launcher().available()) {
            notAvailable(QStringLiteral("The Browsing Tool uses the web browser to display information."));
            return;
        }
        ports::launcher().open(chosen);
    } catch (...) {
        // Every failure up to the launch ends the operation without a message.
    }
}

// Uses the same launcher port as the help pages, so the desktop's setting decides which browser
// opens.
void openInInternetExplorer(const QString& target) {
    if (!ports::launcher().available()) {
        ports::message(QStringLiteral("Failed to open the web browser"), ports::Buttons::Ok,
                       ports::Icon::Exclamation);
        return;
    }
    ports::launcher().open(target);
}

QString getOpenCommandForExtension(QString& extension) {
    // Changes the caller's variable: "pdf" comes back as ".pdf".
    if (!extension.startsWith(u'.'))
        extension.prepend(u'.');
    const QMimeDatabase mimeTypes;
    // The type is looked up by file name, hence the made-up "file.pdf". MatchExtension looks at
    // the name alone, so no such file has to exist.
    const QMimeType type =
        mimeTypes.mimeTypeForFile(QStringLiteral("file") + extension, QMimeDatabase::MatchExtension);
    // An unknown extension yields the default type, application/octet-stream, which says nothing
    // about the extension and so counts as no result.
    if (!type.isValid() || type.isDefault())
        return QString();
    // The desktop's own query, run with an argument list: no shell sees the type's name.
    const QString query = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (query.isEmpty())
        return QString();
    QProcess process;
    process.start(query, {QStringLiteral("query"), QStringLiteral("default"), type.name()});
    // Blocks the caller for up to 5 seconds. A process that did not start, ran too long, crashed
    // or returned an error code gives the empty text.
    if (!process.waitForFinished(5000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        process.kill();
        return QString();
    }
    // The tool ends its output with a line break, which trimmed removes; blank output gives the
    // empty text.
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

} // namespace help
