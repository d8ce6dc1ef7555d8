#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

// Text helpers of the settings file: the remark rule shared by sections and keys, and the conversion
// between the file's bytes and the text held in memory.
namespace settingsText {

// CR LF, the only line end of a settings file.
inline const QString lineEnd = QStringLiteral("\r\n");

// Splits the text at CR LF, puts remarkChar directly in front of every line that is not empty and does
// not already begin with it, and joins the lines again with CR LF.
QString markRemarkLines(const QString& text, QChar remarkChar);

// The file is UTF-8. A byte that does not belong to a well-formed UTF-8 sequence becomes the lone
// surrogate U+DC00 + byte, so that a file holding stray bytes (another code page, binary junk) is
// read without loss and written back byte for byte. NUL bytes are ordinary characters.
QString decodeFileBytes(const QByteArray& bytes);

// The reverse of decodeFileBytes: UTF-8, with U+DC80..U+DCFF written back as the single byte that they
// stand for; any other lone surrogate becomes U+FFFD.
QByteArray encodeFileText(const QString& text);

} // namespace settingsText
