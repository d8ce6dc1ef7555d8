#pragma once

#include "platform/ports.h"
#include "reports/reportWriter.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>

// The report dispatch behind the fourteen report items of the Tools menu: the save dialog with its
// proposed name, the writer of the report type, then "Report Saved" or the failure message.
namespace frmRep {

using Writer = bool (*)(const QString& fileName, reportWriter::FileFailure* failure);

struct ReportKind {
    QString key;    // as the menu item passes it; compared without regard to case
    QString prefix; // of the proposed file name
    Writer writer;  // nullptr while the report is not there yet
};

// The report types in the order of the menu.
const QList<ReportKind>& reportKinds();
// The type of that key (any case), or nullptr.
const ReportKind* findReportKind(const QString& reportType);

// prefix, the date as 20-Dec-12 (English month names), "-" and the time as 14-05-09.
QString proposedFileName(const QString& prefix, const QDateTime& at);
// The save dialog of a report with that proposed-name prefix, starting in the database's folder.
ports::FileDialogRequest saveDialogRequest(const QString& prefix);
// The name with ".csv" added when it has no extension.
QString withDefaultExtension(const QString& fileName);
// Why a chosen file cannot receive a report (the open database or a file that the engine keeps
// beside it, a file that is not text); empty
// when it can.
QString refusalOf(const QString& fileName);
// The save dialog, asked again after a refused file: the chosen name with its default extension,
// or the empty text when the user cancels.
QString askReportFileName(const QString& prefix);

// Writes the report of that type. Every outcome is shown: "Report Saved" for the written file, or
// a message; the dialog's Cancel ends silently. A report on a Viewpoint that another instance of
// the program has deleted meanwhile is refused and writes nothing. The report reads the database
// once, as it stood when the report began. Never throws.
void SaveTheReport(const QString& reportType);

// Shows "Report Saved" for a written file and returns when it is closed; installed by the window
// layer (frmReportSaved::install). Without one, a saved report shows nothing.
void setReportSavedWindow(std::function<void(const QString& reportFileName)> show);

extern const QString textInvalidReportType;   // "Invalid report-type selection"
extern const QString textSaveProblem;         // "A problem occurred whilst saving the report"
extern const QString textRefusedDatabase;     // the open database chosen as the report file
extern const QString textRefusedDatabaseFile; // a journal, -wal or -shm file of the open database
extern const QString textRefusedNotText;      // a file that is not text chosen as the report file
extern const QString textViewpointGone;       // with the kind (%1) and the name (%2) of the Viewpoint
extern const QString saveDialogTitle;         // "Select a file to save report"
extern const QString saveDialogFilter;        // "CSV Files(*.csv)"

} // namespace frmRep
