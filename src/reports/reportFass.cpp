#include "reports/reportFass.h"

#include "data/lookups.h"
#include "data/sharedVars.h"
#include "data/tools.h"
#include "platform/ports.h"
#include "reports/reportPass.h"

#include <QList>
#include <QStringList>

#include <algorithm>
#include <memory>

namespace reportFass {

using reportWriter::Body;
using reportWriter::FileFailure;
using reportWriter::ReportLines;
using tools::DottedVariant;

namespace {

const QString kArchitectureSubsetID = QStringLiteral("Architecture Subset ID");
constexpr QChar kKeySeparator(0x1F);

db::Recordset openForCurrentFass(const QString& queryName) {
    return reportWriter::openStoredQuery(queryName, kArchitectureSubsetID, sharedVars::currentFassOid);
}

// A line of a sorting report with the text by which it is ordered.
struct SortedLine {
    QString key;
    QString line;
};

// Ascending by character codes, as the dotted orderings sort their keys; the lines of equal keys
// keep the order in which the rows came.
void sortByKey(QList<SortedLine>& lines) {
    std::stable_sort(lines.begin(), lines.end(),
                     [](const SortedLine& a, const SortedLine& b) { return a.key < b.key; });
}

// A body that writes a header and lines made before the file was opened.
Body fixedLines(const QString& header, QStringList lines) {
    return [header, lines = std::move(lines)](ReportLines& out) {
        out.write(header);
        for (const QString& line : lines)
            out.write(line);
    };
}

// An identifier as the reports show it: every dotted part without its filling zeros (a part of
// zeros alone as 0), the "/" tail of a copy as it was.
QString rebuiltId(const QString& id) {
    return tools::unpaddedId(tools::paddedId(id, DottedVariant::Functions), DottedVariant::Functions);
}

QString quoted(const QString& value) {
    return u'"' + tools::escapeForCSV(value, -1) + u'"';
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Selected User Needs

Body selectedUserNeedsBody() {
    db::Recordset rows = openForCurrentFass(QStringLiteral("qryRepSelectedUN"));
    reportWriter::requireColumn(rows, QStringLiteral("userNeedID"));
    reportWriter::requireColumn(rows, QStringLiteral("Description"));
    QList<SortedLine> entries;
    for (; !rows.eof(); rows.moveNext()) {
        const QString padded =
            tools::paddedId(rows.text(QStringLiteral("userNeedID")), DottedVariant::Functions);
        QString description = rows.text(QStringLiteral("Description"));
        description.replace(u'"', u'\'');
        // Ordered by the whole entry, identifier first, as the report has always been.
        const QString rest = QStringLiteral(",\"") + description + u'"';
        entries.append({padded + rest, tools::unpaddedId(padded, DottedVariant::Functions) + rest});
    }
    rows.close();
    sortByKey(entries);
    QStringList lines;
    for (const SortedLine& entry : entries)
        lines.append(entry.line);
    return fixedLines(QStringLiteral("Number,Description"), std::move(lines));
}

void writeSelectedUserNeedsReport(QIODevice& device) {
    reportWriter::writeTo(device, selectedUserNeedsBody());
}

bool writeSelectedUserNeedsReport(const QString& fileName, FileFailure* failure) {
    return reportWriter::appendToFile(fileName, selectedUserNeedsBody(), failure);
}

// ---------------------------------------------------------------------------------------------
// Selected Functions

Body selectedFunctionsBody() {
    db::Recordset rows = openForCurrentFass(QStringLiteral("qryRepSelectedFunctions"));
    reportWriter::requireColumn(rows, QStringLiteral("functionID"));
    reportWriter::requireColumn(rows, QStringLiteral("userNeedID"));
    // One entry per row. The key orders the Functions by their filled identifiers and the User Needs
    // of one Function as written with "|" for "." (a "|" sorts after every digit). A separator below
    // every other character stands between the two, so that the entries of one Function stay
    // together and come before those of its copies, whatever a copy's suffix holds; the shown number
    // and User Need are kept beside the key and never split again.
    struct Entry {
        QString key;
        QString number;
        QString userNeed;
    };
    QList<Entry> entries;
    for (; !rows.eof(); rows.moveNext()) {
        const QString padded =
            tools::paddedId(rows.text(QStringLiteral("functionID")), DottedVariant::Functions);
        const QString userNeed = rows.text(QStringLiteral("userNeedID"));
        QString sortedUserNeed = userNeed;
        sortedUserNeed.replace(u'.', u'|');
        entries.append({padded + kKeySeparator + sortedUserNeed,
                        tools::unpaddedId(padded, DottedVariant::Functions),
                        userNeed.isEmpty() ? QString() : rebuiltId(userNeed)});
    }
    rows.close();
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.key < b.key; });

    // Consecutive entries of one Function make one line, their User Needs joined by ", ".
    QStringList lines;
    auto writeGroup = [&lines](const QString& number, const QString& userNeeds) {
        lines.append(tools::escapeForCSV(number, -1) + u',' + quoted(lookups::getFunctionName(number)) +
                     u',' + quoted(lookups::getFunctionDescription(number)) + u',' + quoted(userNeeds));
    };
    QString groupNumber;
    QString groupUserNeeds;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const Entry& entry = entries.at(i);
        if (i > 0 && entry.number == groupNumber) {
            groupUserNeeds += QStringLiteral(", ") + entry.userNeed;
            continue;
        }
        if (i > 0)
            writeGroup(groupNumber, groupUserNeeds);
        groupNumber = entry.number;
        groupUserNeeds = entry.userNeed;
    }
    if (!entries.isEmpty())
        writeGroup(groupNumber, groupUserNeeds);
    return fixedLines(QStringLiteral("Number,Name,Description,User Needs"), std::move(lines));
}

void writeSelectedFunctionsReport(QIODevice& device) {
    reportWriter::writeTo(device, selectedFunctionsBody());
}

bool writeSelectedFunctionsReport(const QString& fileName, FileFailure* failure) {
    FileFailure reason;
    if (reportWriter::appendToFile(fileName, selectedFunctionsBody(), &reason))
        return true;
    ports::message(QString::number(reason.number) + u'\n' + reason.description, ports::Buttons::Ok,
                   ports::Icon::Critical);
    if (failure)
        *failure = reason;
    return false;
}

// ---------------------------------------------------------------------------------------------
// Selected Data Stores

Body selectedDatastoresBody() {
    db::Recordset rows = openForCurrentFass(QStringLiteral("qryRepSelectedDS"));
    reportWriter::requireColumn(rows, QStringLiteral("datastoreID"));
    QList<SortedLine> entries;
    for (; !rows.eof(); rows.moveNext()) {
        QString id = rows.text(QStringLiteral("datastoreID"));
        // The letter D goes before the key is made and comes back in front of the shown number; only
        // the dotted part loses it, a copy's suffix keeps every letter.
        const qsizetype slash = id.indexOf(u'/');
        const qsizetype letter = id.indexOf(u'D', 0, Qt::CaseInsensitive);
        if (letter >= 0 && (slash < 0 || letter < slash))
            id.remove(letter, 1);
        const QString padded = tools::paddedId(id, DottedVariant::Functions);
        entries.append({padded, u'D' + tools::unpaddedId(padded, DottedVariant::Functions)});
    }
    rows.close();
    sortByKey(entries);
    QStringList lines;
    for (const SortedLine& entry : entries) {
        const QString& number = entry.line;
        lines.append(tools::escapeForCSV(number, -1) + u',' + quoted(lookups::getDatastoreName(number)) +
                     u',' + quoted(lookups::getDatastoreDescription(number)));
    }
    return fixedLines(QStringLiteral("Number,Name,Description"), std::move(lines));
}

void writeSelectedDatastoresReport(QIODevice& device) {
    reportWriter::writeTo(device, selectedDatastoresBody());
}

bool writeSelectedDatastoresReport(const QString& fileName, FileFailure* failure) {
    return reportWriter::appendToFile(fileName, selectedDatastoresBody(), failure);
}

// ---------------------------------------------------------------------------------------------
// Selected Data Flows

reportWriter::RowReport selectedDataflowsReport() {
    reportWriter::RowReport report;
    report.header = QStringLiteral("Acronym,Description,Parent,Target");
    report.source = [] {
        return sharedVars::database().openRecordset(
            QStringLiteral("SELECT Dataflow.name, Dataflow.description, Dataflow.parentID, Dataflow.targetID "
                           "FROM Dataflow INNER JOIN RelationArchitectureDataflow "
                           "ON Dataflow.dataflowID = RelationArchitectureDataflow.dataflowID "
                           "WHERE RelationArchitectureDataflow.architectureSubsetID = ? "
                           "ORDER BY Dataflow.name"),
            db::RecordsetType::ForwardOnly, QVariantList{sharedVars::currentFassOid});
    };
    report.fields = {{QStringLiteral("name")},
                     {QStringLiteral("description")},
                     {QStringLiteral("parentID")},
                     {QStringLiteral("targetID")}};
    report.requiredColumn = QStringLiteral("name");
    return report;
}

void writeSelectedDataflowsReport(QIODevice& device) {
    reportWriter::writeRowReport(selectedDataflowsReport(), device);
}

bool writeSelectedDataflowsReport(const QString& fileName, FileFailure* failure) {
    return reportWriter::appendRowReport(selectedDataflowsReport(), fileName, failure);
}

// ---------------------------------------------------------------------------------------------
// All selected elements

bool appendReportLine(const QString& fileName, const QString& line, FileFailure* failure) {
    return reportWriter::appendToFile(
        fileName, [&line](ReportLines& out) { out.write(line); }, failure);
}

namespace {

const QString kSeparator = QStringLiteral(",,");

struct Section {
    QString title;
    Body (*body)();
    bool (*append)(const QString&, FileFailure*);
};

Body dataflowsBody() {
    return reportWriter::rowReportBody(selectedDataflowsReport());
}
bool appendDataflows(const QString& fileName, FileFailure* failure) {
    return writeSelectedDataflowsReport(fileName, failure);
}
bool appendUserNeeds(const QString& fileName, FileFailure* failure) {
    return writeSelectedUserNeedsReport(fileName, failure);
}
bool appendFunctions(const QString& fileName, FileFailure* failure) {
    return writeSelectedFunctionsReport(fileName, failure);
}
bool appendDatastores(const QString& fileName, FileFailure* failure) {
    return writeSelectedDatastoresReport(fileName, failure);
}
bool appendTerminatorsAndActors(const QString& fileName, FileFailure* failure) {
    return reportPass::writeSelectedTerminatorsAndActorsReport(fileName, failure);
}

// The sections in their order; every one but the last is followed by the separator line.
const QList<Section>& sections() {
    static const QList<Section> list{
        {QStringLiteral("Selected User Needs:"), &selectedUserNeedsBody, &appendUserNeeds},
        {QStringLiteral("Selected Functions:"), &selectedFunctionsBody, &appendFunctions},
        {QStringLiteral("Selected Data Stores:"), &selectedDatastoresBody, &appendDatastores},
        {QStringLiteral("Selected Data Flows:"), &dataflowsBody, &appendDataflows},
        {QStringLiteral("Selected Terminators And Actors:"), &reportPass::selectedTerminatorsAndActorsBody,
         &appendTerminatorsAndActors},
    };
    return list;
}

} // namespace

void writeAllSelectedElementsReport(QIODevice& device) {
    ReportLines out(device);
    const QList<Section>& all = sections();
    for (qsizetype i = 0; i < all.size(); ++i) {
        out.write(all.at(i).title);
        all.at(i).body()(out);
        if (i + 1 < all.size())
            out.write(kSeparator);
    }
}

bool writeAllSelectedElementsReport(const QString& fileName, FileFailure* failure) {
    const QList<Section>& all = sections();
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (!appendReportLine(fileName, all.at(i).title, failure) || !all.at(i).append(fileName, failure))
            return false;
        if (i + 1 < all.size() && !appendReportLine(fileName, kSeparator, failure))
            return false;
    }
    return true;
}

} // namespace reportFass
