/*
 * Joins the text of runs, gathers appended text into runs by comparing the format in force with
 * that of the last run, and prints a run for tests.
 */
#include "functional/richText/textRuns.h"

#include <ostream>

namespace textRuns {

// Leaves out the text, which operator== does compare.
bool TextRun::sameFormat(const TextRun& other) const {
    return bold == other.bold && emphasised == other.emphasised && fontSize == other.fontSize &&
           bulleted == other.bulleted && leftIndent == other.leftIndent && bulletIndent == other.bulletIndent;
}

QString plainText(const TextRuns& runs) {
    QString text;
    for (const TextRun& run : runs)
        text += run.text;
    return text;
}

void TextRunWriter::append(const QString& text) {
    if (text.isEmpty())
        return;
    // Only the last run is compared, so bold, plain and bold text gives three runs.
    if (!m_runs.isEmpty() && m_runs.last().sameFormat(m_format)) {
        m_runs.last().text += text;
        return;
    }
    m_runs.append(m_format);
    m_runs.last().text = text;
}

// The format in force survives the hand-over; the clear makes the moved-from list surely empty for
// the next append.
TextRuns TextRunWriter::takeRuns() {
    TextRuns runs = std::move(m_runs);
    m_runs.clear();
    return runs;
}

void PrintTo(const TextRun& run, std::ostream* out) {
    QString text = run.text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\\r\\n"));
    *out << '"' << text.toStdString() << '"' << (run.bold ? " bold" : "")
         << (run.emphasised ? " emphasised" : "");
    if (run.fontSize != 0)
        *out << " size " << run.fontSize;
    if (run.bulleted)
        *out << " bulleted";
    if (run.leftIndent != 0)
        *out << " indent " << run.leftIndent;
    if (run.bulletIndent != 0)
        *out << " bulletIndent " << run.bulletIndent;
}

} // namespace textRuns
