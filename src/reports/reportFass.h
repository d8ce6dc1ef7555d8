#pragma once

#include "reports/reportWriter.h"

#include <QString>

class QIODevice;

// The Functional Viewpoint reports on the current Functional Viewpoint (sharedVars::currentFassOid):
// the selected User Needs, Functions, Data Stores and Data Flows, and all selected elements in one
// file. Each report comes in two forms: its lines written into a device, and appended to the file
// that the save dialog named (true when written; false, with the reason, when the file cannot be
// opened). A failure of the database or of the writing throws (db::Error, reportWriter::ReportError)
// after the file has been closed.
namespace reportFass {

void writeSelectedUserNeedsReport(QIODevice& device);
bool writeSelectedUserNeedsReport(const QString& fileName, reportWriter::FileFailure* failure = nullptr);

// When the file cannot be opened, this report first shows the system's number and text.
void writeSelectedFunctionsReport(QIODevice& device);
bool writeSelectedFunctionsReport(const QString& fileName, reportWriter::FileFailure* failure = nullptr);

void writeSelectedDatastoresReport(QIODevice& device);
bool writeSelectedDatastoresReport(const QString& fileName, reportWriter::FileFailure* failure = nullptr);

void writeSelectedDataflowsReport(QIODevice& device);
bool writeSelectedDataflowsReport(const QString& fileName, reportWriter::FileFailure* failure = nullptr);

// The five selection reports one after the other, each under its title. The file form writes them
// into the file as one report: whole, or not at all and reported as failed.
void writeAllSelectedElementsReport(QIODevice& device);
bool writeAllSelectedElementsReport(const QString& fileName, reportWriter::FileFailure* failure = nullptr);

// Appends one line (and CR LF) to the file; false, writing nothing, when it cannot be opened.
bool appendReportLine(const QString& fileName, const QString& line,
                      reportWriter::FileFailure* failure = nullptr);

// The body of each report: its source is read (and the names looked up) at once, the lines are
// written when the body runs.
reportWriter::Body selectedUserNeedsBody();
reportWriter::Body selectedFunctionsBody();
reportWriter::Body selectedDatastoresBody();
reportWriter::RowReport selectedDataflowsReport();

} // namespace reportFass
