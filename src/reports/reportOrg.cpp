/*
 * Configures three comma-separated reports on the current Organisational Viewpoint as RowReport
 * values: a header line, a source and the columns to print. The SQL text is composed here and
 * takes one named parameter, the identifier held in sharedVars. The device functions pass the
 * configured report to reportWriter and let its exceptions through. The file functions go through
 * appendReport, which builds the body first and then turns the known failures of the append into a
 * false result.
 */
#include "reports/reportOrg.h"

#include "data/Database.h"
#include "data/sharedVars.h"

namespace reportOrg {

using reportWriter::Field;
using reportWriter::FileFailure;
using reportWriter::RowReport;

namespace {

// The rows of an SQL text over the Organisational tables, for the current Organisational Viewpoint.
std::function<reportWriter::Source()> currentOrgRows(const QString& sql) {
    // The lambda holds a copy of the SQL but reads currentOrgOid when it is called, which
    // rowReportBody does. A report configured before the viewpoint changes therefore follows the
    // new one. The parameter name has to match the name in braces in the SQL.
    return [sql] {
        return reportWriter::Source{
            sql, db::NamedParams{{QStringLiteral("Organisation System ID"), sharedVars::currentOrgOid}}};
    };
}

// The header and the columns are tied by position alone, and nothing compares their number or
// order. A column added to one list needs its counterpart at the same place in the other.
RowReport organisationalReport(const QString& header, const QString& sql, const QStringList& columns) {
    RowReport report;
    report.header = header;
    report.source = currentOrgRows(sql);
    for (const QString& column : columns)
        report.fields.append(Field{column});
    return report;
}

// The Organisations' allocations of one kind of element, by the Organisation's name; the lines of
// one name by Organisation, then by element.
QString allocationsSql(const QString& table, const QString& idColumn, const QString& idAlias,
                       const QString& nameAlias) {
    // For Function, functionID, functionID and FunctionName the text starts "SELECT
    // Organisation.name AS OrgName, Function.functionID AS functionID, Function.name AS
    // FunctionName". The arguments go into the SQL unescaped, so they must be fixed identifiers.
    // The inner joins leave out an Organisation with no element of this kind, and an allocation
    // whose elementID is not in the table.
    return QStringLiteral("SELECT Organisation.name AS OrgName, ") + table + u'.' + idColumn +
           QStringLiteral(" AS ") + idAlias + QStringLiteral(", ") + table + QStringLiteral(".name AS ") +
           nameAlias + QStringLiteral(" FROM Organisation INNER JOIN RelationOrganisationElement ") +
           QStringLiteral("ON Organisation.organisationID = RelationOrganisationElement.organisationID ") +
           QStringLiteral("INNER JOIN ") + table +
           QStringLiteral(" ON RelationOrganisationElement.elementID = ") + table + u'.' + idColumn +
           QStringLiteral(" WHERE Organisation.organisationSystemID = {Organisation System ID} ") +
           QStringLiteral("ORDER BY Organisation.name, Organisation.organisationID, ") + table + u'.' +
           idColumn;
}

// From the opening of the file on, a failure is the report's result, not a throw.
bool appendReport(const RowReport& report, const QString& fileName, FileFailure* failure) {
    // The source is opened first: a failure there travels on and leaves the file untouched.
    const reportWriter::Body body = reportWriter::rowReportBody(report);
    try {
        reportWriter::appendToFile(fileName, body);
        return true;
    } catch (const reportWriter::FileNotOpened& notOpened) {
        // A null failure means that the caller wants only the result; the reason is then dropped
        // in each of the three handlers.
        if (failure)
            *failure = FileFailure{notOpened.number(), notOpened.description()};
    } catch (const reportWriter::ReportError& error) {
        // A ReportError carries a text but no number, so the number is given as 0.
        if (failure)
            *failure = FileFailure{0, error.text()};
    } catch (const db::Error& error) {
        // Rows are read while the body runs, so a query that breaks part-way arrives here, after
        // the columns were already checked.
        if (failure)
            *failure = FileFailure{error.number(), error.numberAndDescription()};
    }
    // Reached only from one of the handlers above; an exception of another type passes through to
    // the caller.
    return false;
}

} // namespace

RowReport organisationalFunctionsReport() {
    // The column orgName finds the alias OrgName because columnOf compares names without regard to
    // case.
    return organisationalReport(
        QStringLiteral("Organisation Name, Function Id, Function Name"),
        allocationsSql(QStringLiteral("Function"), QStringLiteral("functionID"), QStringLiteral("functionID"),
                       QStringLiteral("FunctionName")),
        {QStringLiteral("orgName"), QStringLiteral("functionID"), QStringLiteral("FunctionName")});
}

RowReport organisationalDatastoresReport() {
    return organisationalReport(
        QStringLiteral("Organisation Name,Data Store Id,Data Store Name"),
        allocationsSql(QStringLiteral("DataStore"), QStringLiteral("datastoreID"),
                       QStringLiteral("datastoreID"), QStringLiteral("DatastoreName")),
        {QStringLiteral("orgName"), QStringLiteral("datastoreID"), QStringLiteral("DatastoreName")});
}

RowReport organisationalDataflowsReport() {
    // By the flow's name; the Data Flows of one flow by their name.
    return organisationalReport(
        QStringLiteral(
            "Organisational Data Flow,Parent,Target,Functional Data Flow,Source,Destination,Description"),
        QStringLiteral(
            "SELECT OrganisationDataflow.pdName, OrganisationDataflow.parentLocationName, "
            "OrganisationDataflow.targetLocationName, Dataflow.name, Dataflow.description, "
            "Dataflow.parentID, Dataflow.targetID FROM OrganisationDataflow "
            "INNER JOIN RelationDataflowOrganisationDataflow "
            "ON OrganisationDataflow.organisationDataflowID = "
            "RelationDataflowOrganisationDataflow.organisationDataflowID "
            "INNER JOIN Dataflow ON Dataflow.dataflowID = RelationDataflowOrganisationDataflow.dataflowID "
            "WHERE OrganisationDataflow.organisationSystemID = {Organisation System ID} "
            "ORDER BY OrganisationDataflow.pdName, OrganisationDataflow.organisationDataflowID, "
            "Dataflow.name, Dataflow.dataflowID"),
        {QStringLiteral("pdName"), QStringLiteral("parentlocationname"), QStringLiteral("targetlocationname"),
         QStringLiteral("Name"), QStringLiteral("parentId"), QStringLiteral("targetId"),
         QStringLiteral("Description")});
}

void writeOrganisationalFunctionsReport(QIODevice& device) {
    reportWriter::writeRowReport(organisationalFunctionsReport(), device);
}

bool writeOrganisationalFunctionsReport(const QString& fileName, FileFailure* failure) {
    // The body begins with the header line, so running the report twice on one file gives a second
    // header and its rows after the first.
    return appendReport(organisationalFunctionsReport(), fileName, failure);
}

void writeOrganisationalDatastoresReport(QIODevice& device) {
    reportWriter::writeRowReport(organisationalDatastoresReport(), device);
}

bool writeOrganisationalDatastoresReport(const QString& fileName, FileFailure* failure) {
    return appendReport(organisationalDatastoresReport(), fileName, failure);
}

void writeOrganisationalDataflowsReport(QIODevice& device) {
    reportWriter::writeRowReport(organisationalDataflowsReport(), device);
}

bool writeOrganisationalDataflowsReport(const QString& fileName, FileFailure* failure) {
    return appendReport(organisationalDataflowsReport(), fileName, failure);
}

} // namespace reportOrg
