/*
 * Configures reports on the current Functional and Physical Viewpoints from stored queries, each
 * bound to one identifier from sharedVars. Small builders in the unnamed namespace set the
 * quoting, the required column and the fields; the public functions choose the query and titles,
 * then hand the result to reportWriter. In the file forms, reportWriter::written turns only
 * FileNotOpened into false, so database and writing errors still reach the caller.
 */
#include "reports/reportPass.h"

#include "data/sharedVars.h"

namespace reportPass {

using reportWriter::Field;
using reportWriter::FileFailure;
using reportWriter::Quoting;
using reportWriter::ReportLines;
using reportWriter::RowReport;

namespace {

// The value is bound by this name, so it has to agree with the parameter in the stored queries.
const QString kArchitectureSubsetID = QStringLiteral("Architecture Subset ID");
const QString kPhysicalSystemID = QStringLiteral("Physical System ID");

// Both the query's text and currentFassOid are fetched when the returned function is called, not
// when the report is configured, so the viewpoint current at that moment counts.
std::function<reportWriter::Source()> currentFassQuery(const QString& queryName) {
    return [queryName] {
        return reportWriter::storedQuery(queryName, kArchitectureSubsetID, sharedVars::currentFassOid);
    };
}

// Works with the same delay as currentFassQuery; the queries passed here must take the physical
// parameter instead.
std::function<reportWriter::Source()> currentPassQuery(const QString& queryName) {
    return [queryName] {
        return reportWriter::storedQuery(queryName, kPhysicalSystemID, sharedVars::currentPassOid);
    };
}

// The identifier and the name, unquoted and as they are.
RowReport selectedOutsideEnds(const QString& header, const QString& queryName, const QString& idColumn) {
    RowReport report;
    report.header = header;
    report.source = currentFassQuery(queryName);
    report.fields = {{idColumn}, {QStringLiteral("Name")}};
    // Bare still quotes a value that would split the line: Clerk stays Clerk, but a name such as
    // Clerk, Night is written as "Clerk, Night", because appendField checks for commas, double
    // quotes and line breaks.
    report.quoting = Quoting::Bare;
    return report;
}

// The Data Flows at selected elements that the Viewpoint left unselected: a description never holds
// a double quote (each becomes an apostrophe), and a flow without a name is left out.
RowReport unselectedDataflows(const QString& queryName) {
    RowReport report;
    report.header = QStringLiteral("Acronym,Description,Parent,Target");
    report.source = currentFassQuery(queryName);
    // The order follows the titles in the header. The true on the description turns on
    // quotesToApostrophes: 5" pipe comes out as 5' pipe, whereas a double quote in the name is
    // doubled.
    report.fields = {{QStringLiteral("Name")},
                     {QStringLiteral("Description"), true},
                     {QStringLiteral("parentId")},
                     {QStringLiteral("targetId")}};
    // Only a Null name drops the row; an empty text is not Null, so such a flow is still written
    // with an empty first field.
    report.requiredColumn = QStringLiteral("Name");
    return report;
}

RowReport physicalReport(const QString& header, const QString& queryName, const QStringList& columns) {
    RowReport report;
    report.header = header;
    report.source = currentPassQuery(queryName);
    // The columns must come in the order of the header's titles. No required column is set, so a
    // row with Null values is kept and shows empty fields.
    for (const QString& column : columns)
        report.fields.append(Field{column});
    return report;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Selected Terminators and Actors

reportWriter::Body selectedTerminatorsAndActorsBody() {
    // Each inner body is built and run at once on the same ReportLines, so the Terminators query
    // is opened after the Actors have been written. If it fails, appendToFile drops a replacement
    // file that is not yet committed, while a device keeps the blocks already flushed to it.
    return [](ReportLines& out) {
        reportWriter::rowReportBody(selectedOutsideEnds(QStringLiteral("Actor ID,Name"),
                                                        QStringLiteral("qrySelectedActors"),
                                                        QStringLiteral("actorID")))(out);
        // An empty text still gets its CR LF, so each of these calls makes one blank line.
        out.write(QString());
        out.write(QString());
        reportWriter::rowReportBody(selectedOutsideEnds(QStringLiteral("Terminator ID,Name"),
                                                        QStringLiteral("qrySelectedTerminators"),
                                                        QStringLiteral("terminatorID")))(out);
    };
}

void writeSelectedTerminatorsAndActorsReport(QIODevice& device) {
    reportWriter::writeTo(device, selectedTerminatorsAndActorsBody());
}

bool writeSelectedTerminatorsAndActorsReport(const QString& fileName, FileFailure* failure) {
    // Capturing by reference works because written calls the lambda before it returns.
    return reportWriter::written(
        [&] { reportWriter::appendToFile(fileName, selectedTerminatorsAndActorsBody()); }, failure);
}

// ---------------------------------------------------------------------------------------------
// Unselected Data Flows

RowReport unselectedDataflowsOfSelectedFunctionsReport() {
    return unselectedDataflows(QStringLiteral("qryUnselectedDataflowsOfSelectedFunctions"));
}

RowReport unselectedDataflowsOfSelectedDatastoresReport() {
    return unselectedDataflows(QStringLiteral("qryUnselectedDataflowsOfSelectedDatastores"));
}

void writeUnselectedDataflowsOfSelectedFunctionsReport(QIODevice& device) {
    reportWriter::writeRowReport(unselectedDataflowsOfSelectedFunctionsReport(), device);
}

bool writeUnselectedDataflowsOfSelectedFunctionsReport(const QString& fileName, FileFailure* failure) {
    // Here appendRowReport builds the body before it calls appendToFile, so a missing query or
    // column throws before the file is opened. That is not FileNotOpened, so it leaves this
    // function as an exception rather than as false.
    return reportWriter::written(
        [&] { reportWriter::appendRowReport(unselectedDataflowsOfSelectedFunctionsReport(), fileName); },
        failure);
}

void writeUnselectedDataflowsOfSelectedDatastoresReport(QIODevice& device) {
    reportWriter::writeRowReport(unselectedDataflowsOfSelectedDatastoresReport(), device);
}

bool writeUnselectedDataflowsOfSelectedDatastoresReport(const QString& fileName, FileFailure* failure) {
    return reportWriter::written(
        [&] { reportWriter::appendRowReport(unselectedDataflowsOfSelectedDatastoresReport(), fileName); },
        failure);
}

// ---------------------------------------------------------------------------------------------
// Physical Viewpoint

RowReport physicalFunctionsReport() {
    return physicalReport(
        QStringLiteral("Sub-system Name,Sub-system Location,Function Id,Function Name,Module"),
        QStringLiteral("qry_ReportFunctionsAllocatedToSubsystemAndModules"),
        {QStringLiteral("SubSystem_name"), QStringLiteral("SubSystem_location"),
         QStringLiteral("function_ID"), QStringLiteral("function_name"), QStringLiteral("module_name")});
}

RowReport physicalDatastoresReport() {
    return physicalReport(
        QStringLiteral("Sub-system Name,Sub-system Location,Data Store Id,Data Store Name,Module"),
        QStringLiteral("qry_ReportDatastoresAllocatedToSubsystemAndModules"),
        {QStringLiteral("SubSystem_name"), QStringLiteral("SubSystem_location"),
         QStringLiteral("datastore_ID"), QStringLiteral("datastore_name"), QStringLiteral("module_name")});
}

RowReport physicalDataflowsReport() {
    // The query has to return these seven names, in any letter case; a missing one throws
    // errItemNotFound before the header is written.
    return physicalReport(
        QStringLiteral(
            "Physical Data Flow,Parent,Target,Functional Data Flow,Source,Destination,Description"),
        QStringLiteral("qryRepPDF"),
        {QStringLiteral("pdName"), QStringLiteral("parentlocationname"), QStringLiteral("targetlocationname"),
         QStringLiteral("Name"), QStringLiteral("parentId"), QStringLiteral("targetId"),
         QStringLiteral("Description")});
}

void writePhysicalFunctionsReport(QIODevice& device) {
    reportWriter::writeRowReport(physicalFunctionsReport(), device);
}

bool writePhysicalFunctionsReport(const QString& fileName, FileFailure* failure) {
    return reportWriter::written([&] { reportWriter::appendRowReport(physicalFunctionsReport(), fileName); },
                                 failure);
}

void writePhysicalDatastoresReport(QIODevice& device) {
    reportWriter::writeRowReport(physicalDatastoresReport(), device);
}

bool writePhysicalDatastoresReport(const QString& fileName, FileFailure* failure) {
    return reportWriter::written([&] { reportWriter::appendRowReport(physicalDatastoresReport(), fileName); },
                                 failure);
}

void writePhysicalDataflowsReport(QIODevice& device) {
    // The columns are resolved before the first line, so a wrong query leaves the device without
    // output.
    reportWriter::writeRowReport(physicalDataflowsReport(), device);
}

bool writePhysicalDataflowsReport(const QString& fileName, FileFailure* failure) {
    return reportWriter::written([&] { reportWriter::appendRowReport(physicalDataflowsReport(), fileName); },
                                 failure);
}

} // namespace reportPass
