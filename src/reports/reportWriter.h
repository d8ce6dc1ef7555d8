#pragma once

#include "base/numberedError.h"
#include "data/Database.h"
#include "data/QueryDef.h"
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

// A report file that could not be opened: the system's number and text (with the path). Nothing was
// written.
class FileNotOpened : public NumberedError {
public:
    FileNotOpened(int number, const QString& description);
};

// Why a report file could not be opened, as a writer's result hands it to the dispatch.
struct FileFailure {
    int number = 0;
    QString description;
};

// The lines of one report on an open device, handed to it in large blocks: each block is checked
// as the device takes it, so that a disk that takes part of one is never mistaken for a written
// report, however the device buffers.
class ReportLines {
public:
    explicit ReportLines(QIODevice& device) : m_device(device) {}
    // Adds the line and CR LF; throws ReportError when the device takes less of a block. A NUL
    // character, which the database may hold in any text, is written as U+FFFD: a report file
    // never holds a NUL byte, so that it stays a text file to which the next report can be added.
    void write(const QString& line);
    // The same for a line already in UTF-8.
    void writeUtf8(QByteArrayView line);
    // Hands what is left to the device (writeTo does so after the body).
    void flush();

private:
    QIODevice& m_device;
    QByteArray m_pending;
};

// A block of lines that a file took only in part, without an error of its own.
extern const QString textNotWholeBlock;

using Body = std::function<void(ReportLines&)>;

// Runs the body on a device that the caller has opened for writing, and hands the device its last
// lines.
void writeTo(QIODevice& device, const Body& body);

// The common steps on a file: the name passed through normalisePath, the file opened for appending
// (made when missing), the body written, the file closed. Throws FileNotOpened when the file cannot
// be opened; nothing is written then. A failure of the body, or a file that cannot be finished (a
// full disk), travels on (ReportError, db::Error) and leaves the file as it was.
// The report appears whole or not at all: the old content and the report are written to a new file
// beside it, which takes the file's name only when complete, so that a program killed half-way
// leaves the file as it was. Where no file can be made beside it (a folder that cannot be written
// to, while the file itself can), the report is added to the file in one write, and the file cut
// back to its old length when that write fails. A device (such as a terminal or /dev/null) is
// written to directly.
void appendToFile(const QString& fileName, const Body& body);

// A writer's result from its file form: true once `append` has run; false, with the reason in
// failure, when it threw FileNotOpened. Every other failure travels on.
bool written(const std::function<void()>& append, FileFailure* failure);

// A field written without quotes as it is, unless that would split it: a value that holds a comma,
// a double quote or a line break is put in double quotes after all, its double quotes doubled, so
// that every field stays one field.
QString bareField(const QString& value);

// --- Reports of one line per row --------------------------------------------------------------

enum class Quoting {
    // Every field in double quotes, a double quote inside a value doubled.
    Quoted,
    // Every field as it is, without quotes (bareField).
    Bare,
};

struct Field {
    QString column; // found by name, without regard to case
    // Every double quote of the value becomes an apostrophe before the value is written.
    bool quotesToApostrophes = false;
};

// The rows of a report: an SQL text (a stored query's own, or one built by the report) with its
// named parameters ("{Name}"), read once front to back as the engine gives them.
struct Source {
    QString sql;
    db::NamedParams params;
};

// A report that writes its header and then one line per row of its source, in the source's order.
// A Null value is written as an empty field. The rows go straight from the engine into the lines,
// each value as the engine holds its text.
struct RowReport {
    QString header;
    // Gives the rows' SQL text; the text is checked, and its columns found, before the file is
    // touched, so that a source that cannot be opened leaves the file as it was.
    std::function<Source()> source;
    QList<Field> fields;
    Quoting quoting = Quoting::Quoted;
    // A row whose value in this column is Null is left out (empty: every row is written).
    QString requiredColumn;
};

// Throws db::Error (errItemNotFound) when the rows have no column of that name.
void requireColumn(const db::Recordset& rows, const QString& column);
// The numbers of a source's columns, found by name without regard to case: db::Error
// (errItemNotFound) when one is missing, and as running the text would fail when it cannot run.
QList<int> columnsOf(const Source& source, const QStringList& columns);
// A column of the current row as text, as a Recordset gives it (a Null as the empty text).
QString valueText(const db::RowReader& row, int column);
// Checks the source and gives the body that writes the header and the rows.
Body rowReportBody(const RowReport& report);
void writeRowReport(const RowReport& report, QIODevice& device);
void appendRowReport(const RowReport& report, const QString& fileName);

// The rows of a stored query run with its one parameter.
db::Recordset openStoredQuery(const QString& name, const QString& parameter, const QVariant& value);
// The same rows as a source: the stored query's text (db::Error errQueryNotFound when it is missing).
Source storedQuery(const QString& name, const QString& parameter, const QVariant& value);

} // namespace reportWriter
