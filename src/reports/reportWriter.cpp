#include "reports/reportWriter.h"

#include "data/Database.h"
#include "data/QueryDef.h"
#include "data/connection.h"
#include "data/sharedVars.h"
#include "data/tools.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QSaveFile>

#include <cstring>

namespace reportWriter {

ReportError::ReportError(const QString& text) : std::runtime_error(text.toStdString()), m_text(text) {}

FileNotOpened::FileNotOpened(int number, const QString& description)
    : NumberedError(number, description, QStringLiteral("report file")) {}

const QString textNotWholeBlock =
    QStringLiteral("Not all of the report could be written; the disk may be full.");

namespace {
constexpr qsizetype kBlock = 256 * 1024;

// In UTF-8 a zero byte is never part of another character, so each one is a NUL of its own.
void appendWithoutNul(QByteArray& to, QByteArrayView line) {
    static constexpr char kReplacement[] = "\xEF\xBF\xBD"; // U+FFFD
    const char* from = line.data();
    const char* const end = from + line.size();
    while (const void* nul = std::memchr(from, 0, size_t(end - from))) {
        const char* at = static_cast<const char*>(nul);
        to.append(from, at - from);
        to.append(kReplacement, 3);
        from = at + 1;
    }
    to.append(from, end - from);
}

} // namespace

void ReportLines::write(const QString& line) {
    writeUtf8(line.toUtf8());
}

void ReportLines::writeUtf8(QByteArrayView line) {
    appendWithoutNul(m_pending, line);
    m_pending.append("\r\n", 2);
    if (m_pending.size() >= kBlock)
        flush();
}

void ReportLines::flush() {
    if (m_pending.isEmpty())
        return;
    const qint64 written = m_device.write(m_pending);
    if (written != m_pending.size()) {
        // A file that took part of a block has seen no error of its own: the disk is full.
        const auto* file = qobject_cast<const QFileDevice*>(&m_device);
        const QString reason = written >= 0 && file && file->error() == QFileDevice::NoError
                                   ? textNotWholeBlock
                                   : m_device.errorString();
        throw ReportError(reason.isEmpty() ? QStringLiteral("The report could not be written.") : reason);
    }
    m_pending.clear();
}

void writeTo(QIODevice& device, const Body& body) {
    ReportLines lines(device);
    body(lines);
    lines.flush();
}

namespace {

QString fileText(const QString& path, const QString& reason) {
    return QDir::toNativeSeparators(path) + QStringLiteral(": ") + reason;
}

// The file that the name stands for once its links are followed; a link to a file that is not there
// yet stands for the file that it names.
QString resolvedPath(const QString& path) {
    const QFileInfo info(path);
    if (info.exists())
        return info.canonicalFilePath();
    if (info.isSymLink())
        return info.symLinkTarget();
    return path;
}

// The report is made in memory and added in one write, so that a failing body leaves the file
// untouched; a write that fails half-way is cut off again (a device cannot be cut and keeps it).
void appendInPlace(const QString& path, const QString& target, const Body& body) {
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        throw FileNotOpened(int(file.error()), fileText(path, file.errorString()));
    const bool regular = QFileInfo(target).isFile();
    const qint64 before = regular ? file.size() : 0;
    QBuffer report;
    report.open(QIODevice::WriteOnly);
    writeTo(report, body);
    const QByteArray& bytes = report.data();
    if (file.write(bytes) != bytes.size()) {
        const QString reason = fileText(path, file.errorString());
        if (regular)
            file.resize(before);
        throw ReportError(reason);
    }
    file.close();
}

// The file's old content, first in the new file.
void copyContent(QFile& from, QIODevice& to, const QString& path) {
    constexpr qint64 kChunk = 1 << 20;
    while (!from.atEnd()) {
        const QByteArray chunk = from.read(kChunk);
        if (chunk.isEmpty() && from.error() != QFileDevice::NoError)
            throw ReportError(fileText(path, from.errorString()));
        if (to.write(chunk) != chunk.size())
            throw ReportError(fileText(path, to.errorString()));
    }
}

} // namespace

void appendToFile(const QString& fileName, const Body& body) {
    const QString path = connection::normalisePath(fileName);
    const QString target = resolvedPath(path);
    const QFileInfo info(target);
    // A device or a pipe is no file that another could replace.
    if (info.exists() && !info.isFile())
        return appendInPlace(path, target, body);
    QSaveFile save(target);
    QFile old(target);
    // Unbuffered: every block that the lines hand over is written, or said not to be, at once.
    if (!save.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
        (info.exists() && !old.open(QIODevice::ReadOnly)))
        return appendInPlace(path, target, body);
    // The new file is dropped by QSaveFile when a failure leaves here; the file keeps its content.
    if (info.exists())
        copyContent(old, save, path);
    old.close();
    try {
        writeTo(save, body);
    } catch (const ReportError& error) {
        // Lines that the disk did not take: said with the file's name.
        throw ReportError(fileText(path, error.text()));
    }
    if (!save.commit())
        throw ReportError(fileText(path, save.errorString()));
}

bool written(const std::function<void()>& append, FileFailure* failure) {
    try {
        append();
        return true;
    } catch (const FileNotOpened& notOpened) {
        if (failure)
            *failure = FileFailure{notOpened.number(), notOpened.description()};
    }
    return false;
}

QString bareField(const QString& value) {
    static const QString splitting = QStringLiteral(",\"\r\n");
    for (const QChar c : value) {
        if (splitting.contains(c))
            return u'"' + tools::escapeForCSV(value, -1) + u'"';
    }
    return value;
}

// ---------------------------------------------------------------------------------------------
// Reports of one line per row

void requireColumn(const db::Recordset& rows, const QString& column) {
    if (!rows.hasField(column))
        throw db::Error(db::errItemNotFound,
                        QStringLiteral("Item '%1' not found in this collection.").arg(column));
}

namespace {

bool splitsABareField(QByteArrayView value) {
    for (const char c : value) {
        if (c == ',' || c == '"' || c == '\r' || c == '\n')
            return true;
    }
    return false;
}

void appendQuoted(QByteArray& line, QByteArrayView value) {
    line += '"';
    qsizetype from = 0;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value.at(i) == '"') {
            line += value.sliced(from, i + 1 - from);
            line += '"';
            from = i + 1;
        }
    }
    line += value.sliced(from);
    line += '"';
}

// One field of the current row into the line: the value's text as a Recordset would give it, in
// UTF-8 (a text in valid UTF-8 as the engine holds it, without a copy).
void appendField(QByteArray& line, const db::RowReader& row, int column, const Field& field, bool quoted,
                 QByteArray& scratch) {
    QByteArrayView value;
    if (row.isText(column) && row.utf8(column).isValidUtf8()) {
        value = row.utf8(column);
    } else {
        const QVariant v = row.value(column);
        scratch = v.isNull() ? QByteArray() : v.toString().toUtf8();
        value = scratch;
    }
    if (field.quotesToApostrophes && value.contains('"')) {
        if (value.data() != scratch.data())
            scratch = value.toByteArray();
        scratch.replace('"', '\'');
        value = scratch;
    }
    if (quoted || splitsABareField(value))
        appendQuoted(line, value);
    else
        line += value;
}

int columnOf(const QStringList& names, const QString& column) {
    for (int i = 0; i < names.size(); ++i) {
        if (names.at(i).compare(column, Qt::CaseInsensitive) == 0)
            return i;
    }
    throw db::Error(db::errItemNotFound,
                    QStringLiteral("Item '%1' not found in this collection.").arg(column));
}

} // namespace

QList<int> columnsOf(const Source& source, const QStringList& columns) {
    const QStringList names = sharedVars::database().columnNames(source.sql, source.params);
    QList<int> numbers;
    numbers.reserve(columns.size());
    for (const QString& column : columns)
        numbers.append(columnOf(names, column));
    return numbers;
}

QString valueText(const db::RowReader& row, int column) {
    if (row.isText(column))
        return row.text(column);
    const QVariant value = row.value(column);
    return value.isNull() ? QString() : value.toString();
}

Body rowReportBody(const RowReport& report) {
    const Source source = report.source();
    // A text that cannot run, or without one of the columns, fails here, before the file is touched.
    QStringList wanted;
    for (const Field& field : report.fields)
        wanted.append(field.column);
    if (!report.requiredColumn.isEmpty())
        wanted.append(report.requiredColumn);
    QList<int> columns = columnsOf(source, wanted);
    const int required = report.requiredColumn.isEmpty() ? -1 : columns.takeLast();
    return [source, report, columns, required](ReportLines& lines) {
        lines.write(report.header);
        const bool quoted = report.quoting == Quoting::Quoted;
        QByteArray line;
        QByteArray scratch;
        sharedVars::database().forEachRow(source.sql, source.params, [&](const db::RowReader& row) {
            if (required >= 0 && !row.isText(required) && row.value(required).isNull())
                return;
            line.clear();
            for (qsizetype i = 0; i < columns.size(); ++i) {
                if (i > 0)
                    line += ',';
                appendField(line, row, columns.at(i), report.fields.at(i), quoted, scratch);
            }
            lines.writeUtf8(line);
        });
    };
}

void writeRowReport(const RowReport& report, QIODevice& device) {
    writeTo(device, rowReportBody(report));
}

void appendRowReport(const RowReport& report, const QString& fileName) {
    appendToFile(fileName, rowReportBody(report));
}

Source storedQuery(const QString& name, const QString& parameter, const QVariant& value) {
    return Source{sharedVars::database().queryDef(name).sql(), db::NamedParams{{parameter, value}}};
}

db::Recordset openStoredQuery(const QString& name, const QString& parameter, const QVariant& value) {
    return sharedVars::database().openQuery(name, db::NamedParams{{parameter, value}},
                                            db::RecordsetType::ForwardOnly);
}

} // namespace reportWriter
