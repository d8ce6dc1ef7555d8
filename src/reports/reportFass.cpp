#include "reports/reportFass.h"

#include "data/Database.h"
#include "data/sharedVars.h"
#include "data/tools.h"
#include "platform/ports.h"
#include "reports/reportPass.h"

#include <QJsonArray>
#include <QJsonDocument>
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

// Each row of a stored query of the current Functional Viewpoint with the texts of its columns, in
// the query's order; a query without one of the columns fails before any row is read.
void forEachRowOf(const QString& queryName, const QStringList& columns,
                  const std::function<void(const db::RowReader&, const QList<int>&)>& row) {
    const reportWriter::Source source =
        reportWriter::storedQuery(queryName, kArchitectureSubsetID, sharedVars::currentFassOid);
    const QList<int> numbers = reportWriter::columnsOf(source, columns);
    sharedVars::database().forEachRow(source.sql, source.params,
                                      [&](const db::RowReader& reader) { row(reader, numbers); });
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

// The name and the description under each number, in the order of the numbers, read in one
// statement for all of them: as a look-up of each number by itself would find them (the identifier
// column's own comparison; the key holds each at most once), the empty text where no row has it.
struct NameAndDescription {
    QString name;
    QString description;
};

QList<NameAndDescription> namesAndDescriptions(const QString& table, const QString& idColumn,
                                               const QStringList& numbers) {
    QList<NameAndDescription> found;
    if (numbers.isEmpty())
        return found;
    found.reserve(numbers.size());
    const QString sql = QStringLiteral("SELECT ") + table + QStringLiteral(".name, ") + table +
                        QStringLiteral(".description FROM json_each({Numbers}) AS Numbers LEFT JOIN ") +
                        table + QStringLiteral(" ON ") + table + u'.' + idColumn +
                        QStringLiteral(" = Numbers.value ORDER BY Numbers.key");
    const QByteArray list = QJsonDocument(QJsonArray::fromStringList(numbers)).toJson(QJsonDocument::Compact);
    sharedVars::database().forEachRow(sql,
                                      db::NamedParams{{QStringLiteral("Numbers"), QString::fromUtf8(list)}},
                                      [&found](const db::RowReader& row) {
                                          found.append(NameAndDescription{reportWriter::valueText(row, 0),
                                                                          reportWriter::valueText(row, 1)});
                                      });
    if (found.size() != numbers.size())
        throw db::Error(db::errItemNotFound,
                        QStringLiteral("The names of the report's elements could not be read."));
    return found;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Selected User Needs

Body selectedUserNeedsBody() {
    QList<SortedLine> entries;
    forEachRowOf(
        QStringLiteral("qryRepSelectedUN"), {QStringLiteral("userNeedID"), QStringLiteral("Description")},
        [&entries](const db::RowReader& row, const QList<int>& columns) {
            const QString padded =
                tools::paddedId(reportWriter::valueText(row, columns.at(0)), DottedVariant::Functions);
            QString description = reportWriter::valueText(row, columns.at(1));
            description.replace(u'"', u'\'');
            // Ordered by the whole entry, identifier first, as the report has always been.
            const QString rest = QStringLiteral(",\"") + description + u'"';
            entries.append(
                {padded + rest,
                 reportWriter::bareField(tools::unpaddedId(padded, DottedVariant::Functions)) + rest});
        });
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
    return reportWriter::written([&] { reportWriter::appendToFile(fileName, selectedUserNeedsBody()); },
                                 failure);
}

// ---------------------------------------------------------------------------------------------
// Selected Functions

Body selectedFunctionsBody() {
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
    forEachRowOf(QStringLiteral("qryRepSelectedFunctions"),
                 {QStringLiteral("functionID"), QStringLiteral("userNeedID")},
                 [&entries](const db::RowReader& row, const QList<int>& columns) {
                     const QString padded = tools::paddedId(reportWriter::valueText(row, columns.at(0)),
                                                            DottedVariant::Functions);
                     const QString userNeed = reportWriter::valueText(row, columns.at(1));
                     QString sortedUserNeed = userNeed;
                     sortedUserNeed.replace(u'.', u'|');
                     entries.append({padded + kKeySeparator + sortedUserNeed,
                                     tools::unpaddedId(padded, DottedVariant::Functions),
                                     userNeed.isEmpty() ? QString() : rebuiltId(userNeed)});
                 });
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.key < b.key; });

    // Consecutive entries of one Function make one line, their User Needs joined by ", ".
    QStringList numbers;
    QStringList userNeeds;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const Entry& entry = entries.at(i);
        if (i > 0 && entry.number == numbers.last()) {
            userNeeds.last() += QStringLiteral(", ") + entry.userNeed;
            continue;
        }
        numbers.append(entry.number);
        userNeeds.append(entry.userNeed);
    }
    const QList<NameAndDescription> functions =
        namesAndDescriptions(QStringLiteral("Function"), QStringLiteral("functionID"), numbers);
    QStringList lines;
    lines.reserve(numbers.size());
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        const NameAndDescription& function = functions.at(i);
        lines.append(reportWriter::bareField(numbers.at(i)) + u',' + quoted(function.name) + u',' +
                     quoted(function.description) + u',' + quoted(userNeeds.at(i)));
    }
    return fixedLines(QStringLiteral("Number,Name,Description,User Needs"), std::move(lines));
}

void writeSelectedFunctionsReport(QIODevice& device) {
    reportWriter::writeTo(device, selectedFunctionsBody());
}

bool writeSelectedFunctionsReport(const QString& fileName, FileFailure* failure) {
    FileFailure reason;
    if (reportWriter::written([&] { reportWriter::appendToFile(fileName, selectedFunctionsBody()); },
                              &reason))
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
    QList<SortedLine> entries;
    forEachRowOf(QStringLiteral("qryRepSelectedDS"), {QStringLiteral("datastoreID")},
                 [&entries](const db::RowReader& row, const QList<int>& columns) {
                     QString id = reportWriter::valueText(row, columns.at(0));
                     // The letter D goes before the key is made and comes back in front of the shown number;
                     // only the dotted part loses it, a copy's suffix keeps every letter.
                     const qsizetype slash = id.indexOf(u'/');
                     const qsizetype letter = id.indexOf(u'D', 0, Qt::CaseInsensitive);
                     if (letter >= 0 && (slash < 0 || letter < slash))
                         id.remove(letter, 1);
                     const QString padded = tools::paddedId(id, DottedVariant::Functions);
                     entries.append({padded, u'D' + tools::unpaddedId(padded, DottedVariant::Functions)});
                 });
    sortByKey(entries);
    QStringList numbers;
    numbers.reserve(entries.size());
    for (const SortedLine& entry : entries)
        numbers.append(entry.line);
    const QList<NameAndDescription> datastores =
        namesAndDescriptions(QStringLiteral("Datastore"), QStringLiteral("datastoreID"), numbers);
    QStringList lines;
    lines.reserve(numbers.size());
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        const QString& number = numbers.at(i);
        const NameAndDescription& datastore = datastores.at(i);
        lines.append(reportWriter::bareField(number) + u',' + quoted(datastore.name) + u',' +
                     quoted(datastore.description));
    }
    return fixedLines(QStringLiteral("Number,Name,Description"), std::move(lines));
}

void writeSelectedDatastoresReport(QIODevice& device) {
    reportWriter::writeTo(device, selectedDatastoresBody());
}

bool writeSelectedDatastoresReport(const QString& fileName, FileFailure* failure) {
    return reportWriter::written([&] { reportWriter::appendToFile(fileName, selectedDatastoresBody()); },
                                 failure);
}

// ---------------------------------------------------------------------------------------------
// Selected Data Flows

reportWriter::RowReport selectedDataflowsReport() {
    reportWriter::RowReport report;
    report.header = QStringLiteral("Acronym,Description,Parent,Target");
    report.source = [] {
        return reportWriter::Source{
            QStringLiteral(
                "SELECT Dataflow.name, Dataflow.description, Dataflow.parentID, Dataflow.targetID "
                "FROM Dataflow INNER JOIN RelationArchitectureDataflow "
                "ON Dataflow.dataflowID = RelationArchitectureDataflow.dataflowID "
                "WHERE RelationArchitectureDataflow.architectureSubsetID = {Architecture Subset ID} "
                "ORDER BY Dataflow.name"),
            db::NamedParams{{kArchitectureSubsetID, sharedVars::currentFassOid}}};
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
    return reportWriter::written([&] { reportWriter::appendRowReport(selectedDataflowsReport(), fileName); },
                                 failure);
}

// ---------------------------------------------------------------------------------------------
// All selected elements

bool appendReportLine(const QString& fileName, const QString& line, FileFailure* failure) {
    return reportWriter::written(
        [&] { reportWriter::appendToFile(fileName, [&line](ReportLines& out) { out.write(line); }); },
        failure);
}

namespace {

const QString kSeparator = QStringLiteral(",,");

struct Section {
    QString title;
    Body (*body)();
};

Body dataflowsBody() {
    return reportWriter::rowReportBody(selectedDataflowsReport());
}

// The sections in their order; every one but the last is followed by the separator line.
const QList<Section>& sections() {
    static const QList<Section> list{
        {QStringLiteral("Selected User Needs:"), &selectedUserNeedsBody},
        {QStringLiteral("Selected Functions:"), &selectedFunctionsBody},
        {QStringLiteral("Selected Data Stores:"), &selectedDatastoresBody},
        {QStringLiteral("Selected Data Flows:"), &dataflowsBody},
        {QStringLiteral("Selected Terminators And Actors:"), &reportPass::selectedTerminatorsAndActorsBody},
    };
    return list;
}

// Each section's source is read when its turn comes, after the title before it.
void writeSections(ReportLines& out) {
    const QList<Section>& all = sections();
    for (qsizetype i = 0; i < all.size(); ++i) {
        out.write(all.at(i).title);
        all.at(i).body()(out);
        if (i + 1 < all.size())
            out.write(kSeparator);
    }
}

} // namespace

void writeAllSelectedElementsReport(QIODevice& device) {
    reportWriter::writeTo(device, &writeSections);
}

bool writeAllSelectedElementsReport(const QString& fileName, FileFailure* failure) {
    // One file made once: the five sections arrive together or not at all.
    return reportWriter::written([&] { reportWriter::appendToFile(fileName, &writeSections); }, failure);
}

} // namespace reportFass
