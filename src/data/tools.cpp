/*
 * Cleans text on its way into the database or a CSV report. The SQL cleaners cut first, then trim,
 * and double quotes last.
 */
#include "data/tools.h"

namespace tools {

namespace {

// Cuts to maxLen characters (never through the middle of a surrogate pair).
void cutTo(QString& text, int maxLen) {
    // Past this test keep is below the length, so text.at(keep) below stays in range.
    if (maxLen <= 0 || maxLen >= text.size())
        return;
    qsizetype keep = maxLen;
    // When the cut would split a pair, the whole pair goes: a four-unit text of "ab" and one
    // emoji, cut to 3, keeps "ab".
    if (text.at(keep - 1).isHighSurrogate() && text.at(keep).isLowSurrogate())
        --keep;
    text.truncate(keep);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Text cleaners

QString trimBlanks(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == u' ')
        ++first;
    while (last > first && text.at(last - 1) == u' ')
        --last;
    // For a text of blanks only, first has reached last and the result is empty.
    return text.mid(first, last - first);
}

QString escapeForSQL(QString& text, int maxLen) {
    QString result = cleanForSQL(text, maxLen);
    // Doubling after the cut never splits a doubled quote, but the result can exceed maxLen:
    // "it's" cut to 3 becomes "it''", four characters.
    result.replace(u'\'', QStringLiteral("''"));
    return result;
}

QString cleanForSQL(QString& text, int maxLen) {
    cutTo(text, maxLen);
    // The caller's text is cut but not trimmed: "  ab" with maxLen 3 leaves "  a" there and
    // returns "a".
    return trimBlanks(text);
}

QString cleanForSQL(const QString& text) {
    return trimBlanks(text);
}

QString escapeForCSV(const QString& text, int maxLen) {
    QString result = text;
    cutTo(result, maxLen);
    result.replace(u'"', QStringLiteral("\"\""));
    return result;
}

QString stripLeadingChar(const QString& text, QChar ch) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != ch)
            return text.mid(i);
    }
    // Keeps one character, so the result is never empty: stripping '0' turns "007" into "7" and
    // "000" into "0".
    return QString(ch);
}

// ---------------------------------------------------------------------------------------------
// Window placement

} // namespace tools
