#include "reports/reportWriter.h"

#include "data/Database.h"
#include "data/QueryDef.h"
#include "data/connection.h"
#include "data/sharedVars.h"
#include "data/tools.h"

#include <QDir>
#include <QFile>
#include <QIODevice>

namespace reportWriter {

ReportError::ReportError(const QString& text) : std::runtime_error(text.toStdString()), m_text(text) {}

void ReportLines::write(const QString& line) {
    QByteArray bytes = line.toUtf8();
    bytes.append("\r\n", 2);
    const qint64 written = m_device.write(bytes);
    if (written != bytes.size()) {
        const QString reason = m_device.errorString();
        throw ReportError(reason.isEmpty() ? QStringLiteral("The report could not be written.") : reason);
    }
}

void writeTo(QIODevice& device, const Body& body) {
    ReportLines lines(device);
    body(lines);
}

namespace {

QString fileText(const QString& path, const QString& reason) {
    return QDir::toNativeSeparators(path) + QStringLiteral(": ") + reason;
}

} // namespace

bool appendToFile(const QString& fileName, const Body& body, FileFailure* failure) {
    const QString path = connection::normalisePath(fileName);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        if (failure)
            *failure = FileFailure{int(file.error()), fileText(path, file.errorString())};
        return false;
    }
    // QFile closes itself when a failure leaves here; the lines written so far stay in the file.
    writeTo(file, body);
    // Written lines may wait in the buffer: a full disk shows only now.
    if (!file.flush() || file.error() != QFileDevice::NoError)
        throw ReportError(fileText(path, file.errorString()));
    file.close();
    if (file.error() != QFileDevice::NoError)
        throw ReportError(fileText(path, file.errorString()));
    return true;
}

// ---------------------------------------------------------------------------------------------
// Reports of one line per row

void requireColumn(const db::Recordset& rows, const QString& column) {
    if (!rows.hasField(column))
        throw db::Error(db::errItemNotFound,
                        QStringLiteral("Item '%1' not found in this collection.").arg(column));
}

QString rowLine(const db::Recordset& rows, const RowReport& report) {
    QString line;
    const bool quoted = report.quoting == Quoting::Quoted;
    for (qsizetype i = 0; i < report.fields.size(); ++i) {
        const Field& field = report.fields.at(i);
        QString value = rows.text(field.column);
        if (field.quotesToApostrophes)
            value.replace(u'"', u'\'');
        if (i > 0)
            line += u',';
        if (quoted)
            line += u'"' + tools::escapeForCSV(value, -1) + u'"';
        else
            line += value;
    }
    return line;
}

Body rowReportBody(const RowReport& report) {
    auto rows = std::make_shared<db::Recordset>(report.source());
    // A source without one of the columns fails here, before the file is touched.
    for (const Field& field : report.fields)
        requireColumn(*rows, field.column);
    return [rows, report](ReportLines& lines) {
        lines.write(report.header);
        for (; !rows->eof(); rows->moveNext()) {
            if (!report.requiredColumn.isEmpty() && rows->isNull(report.requiredColumn))
                continue;
            lines.write(rowLine(*rows, report));
        }
        rows->close();
    };
}

void writeRowReport(const RowReport& report, QIODevice& device) {
    writeTo(device, rowReportBody(report));
}

bool appendRowReport(const RowReport& report, const QString& fileName, FileFailure* failure) {
    return appendToFile(fileName, rowReportBody(report), failure);
}

db::Recordset openStoredQuery(const QString& name, const QString& parameter, const QVariant& value) {
    return sharedVars::database().openQuery(name, db::NamedParams{{parameter, value}},
                                            db::RecordsetType::ForwardOnly);
}

} // namespace reportWriter
