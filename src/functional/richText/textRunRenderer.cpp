#include "functional/richText/textRunRenderer.h"

#include <QFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextList>

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QPointer>
#include <QScrollBar>
#include <QTimerEvent>

#include <algorithm>
#include <optional>
#include <utility>

namespace textRunRenderer {
namespace {

class Renderer {
public:
    Renderer(const QTextEdit& box, QTextDocument& document)
        : m_box(box), m_document(document), m_cursor(&m_document), m_ownSize(box.font().pointSizeF()) {}

    void write(const textRuns::TextRuns& runs) { write(runs, 0, runs.size()); }

    // Writes runs [from, to) after those written before; the last run also formats the paragraph
    // that a final line end leaves open. The document lays the runs out together at the end.
    void write(const textRuns::TextRuns& runs, qsizetype from, qsizetype to) {
        m_cursor.beginEditBlock();
        for (qsizetype i = from; i < to; ++i)
            write(runs.at(i));
        if (to == runs.size() && m_blockPending && !runs.isEmpty())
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

// Writes a report into the box in steps: the first part at once, so that the top shows as the box
// opens, and the rest a part at a time from the event loop, which answers the user between parts.
// Scrolling to the end writes what is left at once. It belongs to the document that it writes,
// so a report that replaces it, or the box going away, ends it.
class StepWriter : public QObject {
public:
    StepWriter(QTextEdit& box, QTextDocument& document, textRuns::TextRuns runs)
        : QObject(&document), m_box(&box), m_runs(std::move(runs)), m_renderer(box, document) {
        setObjectName(objectNameOfWriter);
    }

    // The writer of a document, found among its children by this name.
    static inline const QString objectNameOfWriter = QStringLiteral("reportStepWriter");
    static StepWriter* of(const QTextDocument& document) {
        return static_cast<StepWriter*>(
            document.findChild<QObject*>(objectNameOfWriter, Qt::FindDirectChildrenOnly));
    }

    // Writes the first part; true when the report is written whole.
    bool start() {
        writeStep(firstStepRuns);
        return done();
    }

    // Follows the box and writes the rest from the event loop.
    void follow() {
        QScrollBar* bar = m_box->verticalScrollBar();
        connect(bar, &QAbstractSlider::actionTriggered, this, &StepWriter::onScroll);
        // The box takes the report's new length after its layout: the end stays in view.
        connect(bar, &QAbstractSlider::rangeChanged, this, [this, bar](int, int maximum) {
            if (m_followEnd)
                bar->setValue(maximum);
        });
        m_timer.start(0, this);
    }

    bool done() const { return m_next == m_runs.size(); }

    void finish() {
        m_timer.stop();
        writeStep(m_runs.size() - m_next);
        // The box takes back the undo history of edits it may hold later, as after a whole write.
        if (QTextDocument* document = qobject_cast<QTextDocument*>(parent()))
            document->setUndoRedoEnabled(true);
    }

protected:
    void timerEvent(QTimerEvent* event) override {
        if (event->timerId() != m_timer.timerId())
            return QObject::timerEvent(event);
        QElapsedTimer clock;
        clock.start();
        writeStep(m_stepRuns);
        // Each part is sized from the last one's time (writing and laying out), so that the box
        // never keeps the user waiting longer than about one part.
        const qint64 spent = std::max<qint64>(clock.nsecsElapsed(), 1);
        m_stepRuns = std::clamp<qsizetype>(qsizetype(double(m_stepRuns) * stepNs / double(spent)), 50, 20000);
        if (done())
            finish();
    }

private:
    // More than a screenful of a report, written in a few milliseconds; each later part takes about
    // stepNs, written and laid out.
    static constexpr qsizetype firstStepRuns = 250;
    static constexpr double stepNs = 8e6;

    void writeStep(qsizetype count) {
        const qsizetype to = std::min(m_runs.size(), m_next + std::max<qsizetype>(count, 0));
        if (to == m_next)
            return;
        m_renderer.write(m_runs, m_next, to);
        m_next = to;
    }

    // The user asked for the end of a report still being written: it is written now, and its end
    // stays in view while the box takes the new length, until the user scrolls elsewhere.
    void onScroll(int action) {
        const QScrollBar* bar = m_box->verticalScrollBar();
        m_followEnd = action == QAbstractSlider::SliderToMaximum || bar->sliderPosition() >= bar->maximum();
        if (m_followEnd && !done())
            finish();
    }

    QPointer<QTextEdit> m_box;
    textRuns::TextRuns m_runs;
    Renderer m_renderer;
    QBasicTimer m_timer;
    qsizetype m_next = 0;
    qsizetype m_stepRuns = firstStepRuns;
    bool m_followEnd = false;
};

// A new document of the box's settings, for a report written without an undo history and handed to
// the box once it holds text: the box then lays out what is in view and the rest in steps, instead
// of the whole text at once after the edit.
QTextDocument* newReportDocument(QTextEdit& box) {
    auto* document = new QTextDocument(&box);
    // What a report sets on the whole document stays until another sets it, as in one document.
    document->setDefaultFont(box.document()->defaultFont());
    document->setIndentWidth(box.document()->indentWidth());
    document->setUndoRedoEnabled(false);
    // Made first, as the box's own document has it, so that the lists get the same object numbers.
    document->rootFrame();
    return document;
}

void showReportDocument(QTextEdit& box, QTextDocument* document) {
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

} // namespace

void render(QTextEdit& box, const textRuns::TextRuns& runs) {
    QTextDocument* document = newReportDocument(box);
    Renderer(box, *document).write(runs);
    document->setUndoRedoEnabled(true);
    showReportDocument(box, document);
}

void renderInSteps(QTextEdit& box, const textRuns::TextRuns& runs) {
    QTextDocument* document = newReportDocument(box);
    auto* writer = new StepWriter(box, *document, runs);
    if (writer->start()) {
        writer->finish();
        delete writer;
        showReportDocument(box, document);
        return;
    }
    showReportDocument(box, document);
    writer->follow();
}

bool renderingInSteps(const QTextEdit& box) {
    const StepWriter* writer = StepWriter::of(*box.document());
    return writer && !writer->done();
}

void finishRendering(QTextEdit& box) {
    if (StepWriter* writer = StepWriter::of(*box.document()); writer && !writer->done())
        writer->finish();
}

} // namespace textRunRenderer
