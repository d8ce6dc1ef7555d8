#pragma once

#include "reports/reportWriter.h"

#include <QString>

class QIODevice;

// The three reports of the current Organisational Viewpoint (sharedVars::currentOrgOid): the
// Functions and the Data Stores allocated to each Organisation, and the Organisation Data Flows with
// the functional Data Flows that each carries. Each in two forms, as in reportPass: into a device, and
// appended to the named file. Every field is quoted with its double quotes doubled; a Null is an empty
// field. A source that cannot be opened throws before anything is written. In the file form, every
// failure from the opening of the file on ends the report with false (the reason in the failure), the
// file closed and the lines written so far kept; the device form throws it.
namespace reportOrg {

void writeOrganisationalFunctionsReport(QIODevice& device);
bool writeOrganisationalFunctionsReport(const QString& fileName,
                                        reportWriter::FileFailure* failure = nullptr);
void writeOrganisationalDatastoresReport(QIODevice& device);
bool writeOrganisationalDatastoresReport(const QString& fileName,
                                         reportWriter::FileFailure* failure = nullptr);
void writeOrganisationalDataflowsReport(QIODevice& device);
bool writeOrganisationalDataflowsReport(const QString& fileName,
                                        reportWriter::FileFailure* failure = nullptr);

// The reports as configured.
reportWriter::RowReport organisationalFunctionsReport();
reportWriter::RowReport organisationalDatastoresReport();
reportWriter::RowReport organisationalDataflowsReport();

} // namespace reportOrg
