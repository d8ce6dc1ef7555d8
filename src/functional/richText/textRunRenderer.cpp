#include "functional/richText/textRunRenderer.h"

#include <QFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextList>

#include <optional>
#include <utility>

namespace textRunRenderer {
namespace {

class Renderer {
public:
    Renderer(const QTextEdit& box, QTextDocument& document)
        : m_box(box), m_document(document), m_cursor(&m_document), m_ownSize(box.font().pointSizeF()) {}

    void write(const textRuns::TextRuns& runs) {
        m_cursor.beginEditBlock();
        for (const textRuns::TextRun& run : runs)
            write(run);
        if (m_blockPending && !runs.isEmpty())
            formatBlockOnce(runs.last());
        m_cursor.endEditBlock();
    }

private:
    // A paragraph end inserted by the cursor starts a paragraph with the paragraph format of the one
    // it ends, so the run's text goes in whole once the first paragraph of its own has its format.
    void write(const textRuns::TextRun& run) {
        QString text = run.text;
        text.replace(textRuns::lineEnd, QStringLiteral("\n"));
        if (text.isEmpty())
            return;
        const qsizetype firstEnd = text.indexOf(u'\n');
        const bool endsParagraph = text.endsWith(u'\n');
        // Each line end becomes a paragraph separator, which the cursor never joins with a carriage
        // return before it: such a return stays a paragraph end of its own.
        text.replace(u'\n', QChar::ParagraphSeparator);
        const QTextCharFormat& format = charFormat(run);
        if (!m_blockPending) {
            // The first paragraph was started by an earlier run and keeps its format.
            if (firstEnd < 0) {
                m_cursor.insertText(text, format);
                return;
            }
            m_cursor.insertText(text.left(firstEnd + 1), format);
            m_blockPending = true;
            text.remove(0, firstEnd + 1);
            if (text.isEmpty())
                return;
        }
        formatBlockOnce(run);
        m_blockPending = false;
        m_cursor.insertText(text, format);
        m_blockPending = endsParagraph;
    }

    // A report has few character formats and many runs: each is made once, and the document then
    // finds it again by its kept hash.
    const QTextCharFormat& charFormat(const textRuns::TextRun& run) {
        const CharKey key{run.bold, run.emphasised, run.fontSize};
        for (const auto& [known, format] : m_charFormats) {
            if (known == key)
                return format;
        }
        m_charFormats.append({key, makeCharFormat(run)});
        return m_charFormats.last().second;
    }

    QTextCharFormat makeCharFormat(const textRuns::TextRun& run) const {
        QTextCharFormat format;
        format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
        if (functional::secondEmphasis == functional::SecondEmphasis::Italic)
            format.setFontItalic(run.emphasised);
        else
            format.setFontUnderline(run.emphasised);
        const double size = run.fontSize > 0 ? run.fontSize : m_ownSize;
        if (size > 0)
            format.setFontPointSize(size);
        return format;
    }

    double pixels(int twips) const { return twips * m_box.logicalDpiX() / 1440.0; }

    // Paragraphs started since the last paragraph format was applied carry it already (and its
    // list, when it is a bulleted one): a run of that format again needs nothing more.
    void formatBlockOnce(const textRuns::TextRun& run) {
        const BlockKey key{run.bulleted, run.leftIndent, run.bulletIndent};
        if (m_lastBlock && *m_lastBlock == key)
            return;
        formatBlock(run);
        m_lastBlock = key;
    }

    // The paragraph at the cursor takes the run's paragraph format. A new paragraph starts inside the
    // list of the one before it, so a plain one is taken out of it.
    void formatBlock(const textRuns::TextRun& run) {
        QTextList* list = m_cursor.currentList();
        if (!run.bulleted && list)
            list->remove(m_cursor.block());
        QTextBlockFormat format = m_cursor.blockFormat();
        format.setIndent(0);
        format.setLeftMargin(pixels(run.leftIndent));
        format.setTextIndent(0);
        m_cursor.setBlockFormat(format);
        if (!run.bulleted || m_cursor.currentList())
            return;
        if (run.bulletIndent > 0)
            m_document.setIndentWidth(pixels(run.bulletIndent));
        QTextListFormat listFormat;
        listFormat.setStyle(QTextListFormat::ListDisc);
        listFormat.setIndent(run.bulletIndent > 0 ? 1 : 0);
        m_cursor.createList(listFormat);
    }

    struct CharKey {
        bool bold;
        bool emphasised;
        double fontSize;
        bool operator==(const CharKey&) const = default;
    };
    struct BlockKey {
        bool bulleted;
        int leftIndent;
        int bulletIndent;
        bool operator==(const BlockKey&) const = default;
    };

    QList<std::pair<CharKey, QTextCharFormat>> m_charFormats;
    std::optional<BlockKey> m_lastBlock;
    const QTextEdit& m_box;
    QTextDocument& m_document;
    QTextCursor m_cursor;
    double m_ownSize;
    bool m_blockPending = true;
};

} // namespace

void render(QTextEdit& box, const textRuns::TextRuns& runs) {
    // A report of many thousand paragraphs is written into a document of its own and handed to the
    // box whole: the box then lays out what is in view and the rest in steps, instead of the whole
    // text at once after the edit, and no undo history of the writing is kept.
    auto* document = new QTextDocument(&box);
    // What a report sets on the whole document stays until another sets it, as in one document.
    document->setDefaultFont(box.document()->defaultFont());
    document->setIndentWidth(box.document()->indentWidth());
    document->setUndoRedoEnabled(false);
    // Made first, as the box's own document has it, so that the lists get the same object numbers.
    document->rootFrame();
    Renderer(box, *document).write(runs);
    document->setUndoRedoEnabled(true);
    QTextDocument* previous = box.document();
    // The box deletes its own first document itself; one that an earlier report gave it is ours.
    const bool previousIsOurs = previous->parent() == &box;
    box.setReadOnly(false);
    box.setDocument(document);
    if (previousIsOurs)
        delete previous;
    QTextCursor start(box.document());
    start.setPosition(0);
    box.setTextCursor(start);
    box.ensureCursorVisible();
    box.setReadOnly(true);
}

} // namespace textRunRenderer
