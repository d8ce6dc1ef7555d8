#pragma once

#include "reports/reportWriter.h"

#include <QString>

class QIODevice;

// The selected Terminators and Actors and the two Unselected Data Flows reports of the current
// Functional Viewpoint (sharedVars::currentFassOid), and the three reports of the current Physical
// Viewpoint (sharedVars::currentPassOid). Each report in two forms, as in reportFass: into a device,
// and appended to the named file (true when written; false, with the reason, when the file cannot be
// opened). A failure of the database or of the writing throws after the file has been closed.
namespace reportPass {

// Actors, two empty lines, Terminators. The stored queries are opened once the file is open.
void writeSelectedTerminatorsAndActorsReport(QIODevice& device);
bool writeSelectedTerminatorsAndActorsReport(const QString& fileName,
                                             reportWriter::FileFailure* failure = nullptr);
reportWriter::Body selectedTerminatorsAndActorsBody();

void writeUnselectedDataflowsOfSelectedFunctionsReport(QIODevice& device);
bool writeUnselectedDataflowsOfSelectedFunctionsReport(const QString& fileName,
                                                       reportWriter::FileFailure* failure = nullptr);
void writeUnselectedDataflowsOfSelectedDatastoresReport(QIODevice& device);
bool writeUnselectedDataflowsOfSelectedDatastoresReport(const QString& fileName,
                                                        reportWriter::FileFailure* failure = nullptr);

void writePhysicalFunctionsReport(QIODevice& device);
bool writePhysicalFunctionsReport(const QString& fileName, reportWriter::FileFailure* failure = nullptr);
void writePhysicalDatastoresReport(QIODevice& device);
bool writePhysicalDatastoresReport(const QString& fileName, reportWriter::FileFailure* failure = nullptr);
void writePhysicalDataflowsReport(QIODevice& device);
bool writePhysicalDataflowsReport(const QString& fileName, reportWriter::FileFailure* failure = nullptr);

// The reports of one line per row, as configured.
reportWriter::RowReport unselectedDataflowsOfSelectedFunctionsReport();
reportWriter::RowReport unselectedDataflowsOfSelectedDatastoresReport();
reportWriter::RowReport physicalFunctionsReport();
reportWriter::RowReport physicalDatastoresReport();
reportWriter::RowReport physicalDataflowsReport();

} // namespace reportPass
