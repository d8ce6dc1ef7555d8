/*
 * Fills a text box with formatted runs of text. render empties the box and gives its document to a
 * Renderer, whose cursor writes one run after another inside a single edit block. Line ends inside
 * a run split it into paragraphs, and a paragraph takes its indent and bullet from the first run
 * that puts text or a line end in it. m_blockPending carries that open choice from one run to the
 * next.
 */
#include "functional/textRunRenderer.h"

#include <QFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>

namespace textRunRenderer {
namespace {

class Renderer {
public:
    explicit Renderer(QTextEdit& box)
        : m_box(box), m_document(*box.document()), m_cursor(&m_document), m_ownSize(box.font().pointSizeF()) {
    }

    void write(const textRuns::TextRuns& runs) {
        m_cursor.beginEditBlock();
        for (const textRuns::TextRun& run : runs)
            write(run);
        // When the text ends with a line end, the last, empty paragraph is still waiting for a
        // format and takes that of the last run.
        if (m_blockPending && !runs.isEmpty())
            formatBlock(runs.last());
        m_cursor.endEditBlock();
    }

private:
    void write(const textRuns::TextRun& run) {
        QString text = run.text;
        text.replace(textRuns::lineEnd, QStringLiteral("\n"));
        const QStringList paragraphs = text.split(u'\n');
        const QTextCharFormat format = charFormat(run);
        for (int k = 0; k < paragraphs.size(); ++k) {
            const bool endsParagraph = k + 1 < paragraphs.size();
            // "A\n" splits into "A" and "": the empty last piece neither writes nor formats, so
            // the next run decides how the new paragraph looks. An empty piece that ends a
            // paragraph is a blank line and is formatted at once.
            if (m_blockPending && (endsParagraph || !paragraphs.at(k).isEmpty())) {
                formatBlock(run);
                m_blockPending = false;
            }
            if (!paragraphs.at(k).isEmpty())
                m_cursor.insertText(paragraphs.at(k), format);
            if (endsParagraph) {
                m_cursor.insertBlock(m_cursor.blockFormat(), format);
                m_blockPending = true;
            }
        }
    }

    QTextCharFormat charFormat(const textRuns::TextRun& run) const {
        QTextCharFormat format;
        format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
        if (functional::secondEmphasis == functional::SecondEmphasis::Italic)
            format.setFontItalic(run.emphasised);
        else
            format.setFontUnderline(run.emphasised);
        // A font sized in pixels reports a point size of -1; no size is set then.
        const double size = run.fontSize > 0 ? run.fontSize : m_ownSize;
        if (size > 0)
            format.setFontPointSize(size);
        return format;
    }

    // A twip is 1/1440 inch: at 96 dots per inch, 720 twips give 48 pixels.
    double pixels(int twips) const { return twips * m_box.logicalDpiX() / 1440.0; }

    // The paragraph at the cursor takes the run's paragraph format. A new paragraph starts inside the
    // list of the one before it, so a plain one is taken out of it.
    void formatBlock(const textRuns::TextRun& run) {
        QTextList* list = m_cursor.currentList();
        if (!run.bulleted && list)
            list->remove(m_cursor.block());
        // Read after the removal above, because the block format also carries the list membership:
        // an earlier copy would put the paragraph back into the list.
        QTextBlockFormat format = m_cursor.blockFormat();
        format.setIndent(0);
        format.setLeftMargin(pixels(run.leftIndent));
        format.setTextIndent(0);
        m_cursor.setBlockFormat(format);
        // A bulleted paragraph after another bulleted one already stands in its list and stays
        // there; a new list starts only when there is none.
        if (!run.bulleted || m_cursor.currentList())
            return;
        if (run.bulletIndent > 0)
            m_document.setIndentWidth(pixels(run.bulletIndent));
        QTextListFormat listFormat;
        listFormat.setStyle(QTextListFormat::ListDisc);
        listFormat.setIndent(run.bulletIndent > 0 ? 1 : 0);
        m_cursor.createList(listFormat);
    }

    QTextEdit& m_box;
    QTextDocument& m_document;
    QTextCursor m_cursor;
    double m_ownSize;
    // True while the paragraph at the cursor has no format of its own yet, as is the first one of
    // an emptied document.
    bool m_blockPending = true;
};

} // namespace

void render(QTextEdit& box, const textRuns::TextRuns& runs) {
    box.setReadOnly(false);
    box.clear();
    Renderer(box).write(runs);
    QTextCursor start(box.document());
    // Back to the start, so that a long text is shown from its first line.
    start.setPosition(0);
    box.setTextCursor(start);
    box.ensureCursorVisible();
    box.setReadOnly(true);
}

} // namespace textRunRenderer
