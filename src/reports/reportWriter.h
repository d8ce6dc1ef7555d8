#pragma once

#include "data/Recordset.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <stdexcept>

class QIODevice;

// The steps that every report shares: lines ended by CR LF in UTF-8 without a byte-order mark,
// appended to the chosen file, the file closed on every path. A report is a body that writes lines;
// the same body writes into any device, so a report can be read back byte for byte.
namespace reportWriter {

// A line that the device did not take whole, or a file that could not be finished: the system's text.
class ReportError : public std::runtime_error {
public:
    explicit ReportError(const QString& text);
    const QString& text() const { return m_text; }

private:
    QString m_text;
};

// Why a report file could not be opened: the system's number and text (with the path).
struct FileFailure {
    int number = 0;
    QString description;
};

// The lines of one report on an open device.
class ReportLines {
public:
    explicit ReportLines(QIODevice& device) : m_device(device) {}
    // Writes the line and CR LF; throws ReportError when the device takes less.
    void write(const QString& line);

private:
    QIODevice& m_device;
};

using Body = std::function<void(ReportLines&)>;

// Runs the body on a device that the caller has opened for writing.
void writeTo(QIODevice& device, const Body& body);

// The common steps on a file: the name passed through normalisePath, the file opened for appending
// (made when missing), the body written, the file closed. False, with the reason in failure, when
// the file cannot be opened; nothing is written then. A failure of the body, or a file that cannot
// be finished, closes the file and travels on (ReportError, db::Error); what was written stays.
bool appendToFile(const QString& fileName, const Body& body, FileFailure* failure = nullptr);

// --- Reports of one line per row --------------------------------------------------------------

enum class Quoting {
    // Every field in double quotes, a double quote inside a value doubled.
    Quoted,
    // Every field as it is, without quotes.
    Bare,
};

struct Field {
    QString column; // found by name, without regard to case
    // Every double quote of the value becomes an apostrophe before the value is written.
    bool quotesToApostrophes = false;
};

// A report that writes its header and then one line per row of its source, in the source's order.
// A Null value is written as an empty field.
struct RowReport {
    QString header;
    // Opens the rows; run before the file is touched, so that a source that cannot be opened leaves
    // the file as it was.
    std::function<db::Recordset()> source;
    QList<Field> fields;
    Quoting quoting = Quoting::Quoted;
    // A row whose value in this column is Null is left out (empty: every row is written).
    QString requiredColumn;
};

// Throws db::Error (errItemNotFound) when the rows have no column of that name.
void requireColumn(const db::Recordset& rows, const QString& column);
// The data line of the current row.
QString rowLine(const db::Recordset& rows, const RowReport& report);
// Opens the source and gives the body that writes the header and the rows.
Body rowReportBody(const RowReport& report);
void writeRowReport(const RowReport& report, QIODevice& device);
bool appendRowReport(const RowReport& report, const QString& fileName, FileFailure* failure = nullptr);

// The rows of a stored query run with its one parameter.
db::Recordset openStoredQuery(const QString& name, const QString& parameter, const QVariant& value);

} // namespace reportWriter
