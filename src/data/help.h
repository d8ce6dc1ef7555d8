#pragma once

#include <QString>
#include <QStringList>

// Help pages, the Browsing Tool and the other programs of the desktop: pages and addresses open in the
// desktop's web browser through the launcher port.
namespace help {

// The page name of a topic code ("f_ta" gives "funct_terminators"); codes are matched exactly, and an
// unknown code gives the empty text.
QString helpPageName(const QString& topic);
// Every topic code, in the order of the topic table.
QStringList topicCodes();

// The folder that holds the help pages and the Browsing Tool's home page: "help" beside the program
// (sharedVars::appPath, else the executable's folder) when it exists, else the installed data folder
// (share/tavik-selection-tool/help), else "help" beside the program.
QString helpFolder();
// The help folder, "/", the topic's page name and ".html".
QString helpPagePath(const QString& topic);

// Opens the topic's help page in the web browser.
void showHelpTopic(const QString& topic);
// Lets the user pick a web page, starting at the Browsing Tool's home page in the help folder, and opens
// it in the web browser. Cancelling, or a failure to start the browser, ends it without a message.
void openBrowsingTool();
// Opens an address or a file in the web browser.
void openInInternetExplorer(const QString& target);

// The desktop's registered program for files of this extension (a ".desktop" identifier such as
// "org.example.Calc.desktop"), or the empty text when there is none. A missing leading "." is added to
// the caller's text.
QString getOpenCommandForExtension(QString& extension);

} // namespace help
