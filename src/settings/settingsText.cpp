/*
 * Converts a settings file between its raw bytes and the text in memory, and marks blocks of text
 * as remarks. decodeFileBytes walks the bytes once and asks wellFormedSequence about every
 * position outside ASCII; a sequence becomes UTF-16, a stray byte becomes one escape unit.
 * encodeFileText walks the text the other way, so both directions must agree on escapeBase and on
 * which units are escapes. Nothing is remembered between calls.
 */
#include "settings/settingsText.h"

#include <QStringList>

namespace settingsText {

QString markRemarkLines(const QString& text, QChar remarkChar) {
    QStringList lines = text.split(lineEnd);
    for (QString& line : lines) {
        // A second run adds nothing, because a marked line already begins with the character. With
        // ";" the lines "a", "" and ";b" become ";a", "" and ";b".
        if (!line.isEmpty() && line.front() != remarkChar)
            line.prepend(remarkChar);
    }
    return lines.join(lineEnd);
}

namespace {

// Bytes 0x80 to 0xFF land on low surrogates, which well-formed UTF-8 never yields alone, so an
// escape cannot be mistaken for decoded text.
constexpr char16_t escapeBase = 0xDC00;

void appendCodePoint(QString& out, char32_t codePoint) {
    if (codePoint < 0x10000) {
        out.append(QChar(char16_t(codePoint)));
    } else {
        out.append(QChar(QChar::highSurrogate(codePoint)));
        out.append(QChar(QChar::lowSurrogate(codePoint)));
    }
}

// Length of the well-formed UTF-8 sequence starting at bytes[i] and its code point; 0 when the byte
// does not start one (overlong forms, surrogates and values above U+10FFFF are not well-formed).
int wellFormedSequence(const unsigned char* bytes, qsizetype size, qsizetype i, char32_t& codePoint) {
    const unsigned lead = bytes[i];
    int length = 0;
    // Four lead bytes narrow the range of the second byte; every later byte may be 0x80 to 0xBF.
    unsigned secondLow = 0x80;
    unsigned secondHigh = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        if (lead == 0xE0)
            secondLow = 0xA0;
        if (lead == 0xED)
            secondHigh = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        if (lead == 0xF0)
            secondLow = 0x90;
        if (lead == 0xF4)
            secondHigh = 0x8F;
    }
    // The length is checked before any following byte is read, so a sequence cut off by the end of
    // the data counts as stray bytes.
    if (length == 0 || size - i < length)
        return 0;
    for (int k = 1; k < length; ++k) {
        const unsigned next = bytes[i + k];
        const unsigned low = k == 1 ? secondLow : 0x80;
        const unsigned high = k == 1 ? secondHigh : 0xBF;
        if (next < low || next > high)
            return 0;
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    return length;
}

} // namespace

QString decodeFileBytes(const QByteArray& bytes) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype size = bytes.size();
    QString out;
    out.reserve(size);
    qsizetype i = 0;
    while (i < size) {
        if (data[i] < 0x80) {
            out.append(QChar(char16_t(data[i])));
            ++i;
            continue;
        }
        char32_t codePoint = 0;
        const int length = wellFormedSequence(data, size, i, codePoint);
        if (length == 0) {
            // Only this byte is consumed and decoding resumes at the next one: E2 41 gives U+DCE2
            // and then "A".
            out.append(QChar(char16_t(escapeBase + data[i])));
            ++i;
        } else {
            appendCodePoint(out, codePoint);
            i += length;
        }
    }
    return out;
}

QByteArray encodeFileText(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = text.at(i).unicode();
        char32_t codePoint = unit;
        // Pairs are tested before escapes, because the second half of a real character can lie in
        // the escape range: U+1F480 is D83D DC80.
        if (QChar::isHighSurrogate(unit) && i + 1 < size && text.at(i + 1).isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(unit, text.at(i + 1).unicode());
            ++i;
        } else if (unit >= escapeBase + 0x80 && unit <= escapeBase + 0xFF) {
            out.append(char(unit - escapeBase));
            continue;
        } else if (QChar::isSurrogate(unit)) {
            codePoint = 0xFFFD;
        }
        if (codePoint < 0x80) {
            out.append(char(codePoint));
        } else if (codePoint < 0x800) {
            // U+00E9 gives C3 (0xC0 | 3) and A9 (0x80 | 0x29).
            out.append(char(0xC0 | (codePoint >> 6)));
            out.append(char(0x80 | (codePoint & 0x3F)));
        } else if (codePoint < 0x10000) {
            out.append(char(0xE0 | (codePoint >> 12)));
            out.append(char(0x80 | ((codePoint >> 6) & 0x3F)));
            out.append(char(0x80 | (codePoint & 0x3F)));
        } else {
            out.append(char(0xF0 | (codePoint >> 18)));
            out.append(char(0x80 | ((codePoint >> 12) & 0x3F)));
            out.append(char(0x80 | ((codePoint >> 6) & 0x3F)));
            out.append(char(0x80 | (codePoint & 0x3F)));
        }
    }
    return out;
}

} // namespace settingsText
