#pragma once

#include "functional/richText/textEmphasis.h"

#include <QList>
#include <QString>

#include <iosfwd>

// Formatted text as data: what a rich text box is to show, run by run, so that the logic can build
// a report and test it without a window, and one renderer draws it in the box.
namespace textRuns {

// The line end of the formatted texts; each one ends a paragraph.
inline const QString lineEnd = QStringLiteral("\r\n");

// A piece of text in one character format, standing in paragraphs of one paragraph format.
// A paragraph takes the paragraph format of the first run that puts characters into it (its line
// end counts); the last, empty paragraph after a final line end takes that of the last run.
struct TextRun {
    QString text;
    bool bold = false;
    bool emphasised = false; // the second emphasis (functional::secondEmphasis)
    double fontSize = 0;     // in points; 0 is the box's own size
    bool bulleted = false;
    int leftIndent = 0;   // twips, of the paragraph
    int bulletIndent = 0; // twips between a bullet and its text

    bool sameFormat(const TextRun& other) const;
    bool operator==(const TextRun& other) const = default;
};

using TextRuns = QList<TextRun>;

// The text of all runs, as the box holds it.
QString plainText(const TextRuns& runs);

// Builds runs as a rich text box takes text at its caret: formats are switched on and off, and
// appended text takes the format in force. Runs of one format are joined.
class TextRunWriter {
public:
    void setBold(bool on) { m_format.bold = on; }
    void setEmphasised(bool on) { m_format.emphasised = on; }
    void setFontSize(double points) { m_format.fontSize = points; }
    double fontSize() const { return m_format.fontSize; }
    void setBulleted(bool on) { m_format.bulleted = on; }
    void setLeftIndent(int twips) { m_format.leftIndent = twips; }
    void setBulletIndent(int twips) { m_format.bulletIndent = twips; }

    void append(const QString& text);
    // Room for this many runs, for a writer that knows about how many it will write.
    void reserve(qsizetype runs) { m_runs.reserve(runs); }
    void appendLine(const QString& text = QString()) { append(text + lineEnd); }

    const TextRuns& runs() const { return m_runs; }
    TextRuns takeRuns();

private:
    TextRun m_format;
    TextRuns m_runs;
};

// For readable test failures.
void PrintTo(const TextRun& run, std::ostream* out);

} // namespace textRuns
