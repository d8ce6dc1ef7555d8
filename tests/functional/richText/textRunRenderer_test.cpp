/*
 * Checks how TextRunWriter builds formatted runs and how textRunRenderer draws them in a
 * QTextEdit, either whole with render() or bit by bit with renderInSteps(). A box written whole
 * serves as the model for one written in steps, and describe() turns both documents into lines
 * that can be compared. Writing in steps goes on from the event loop, so what must hold at once is
 * checked before the tests turn that loop. Runs end their lines with "\r\n" while the box gives
 * "\n", so expected texts are converted first.
 */
#include "functional/richText/textRunRenderer.h"

#include "functional/richText/textRuns.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>

#include <gtest/gtest.h>

namespace {

// A small report in the check's shape: a heading, an element with two bulleted flows, a plain
// line with a bold part, and an emphasised summary.
textRuns::TextRuns sampleRuns() {
    // The writer's settings are state: each one holds for the text appended after it until it is
    // set again, so the order of these calls decides the format of every line.
    textRuns::TextRunWriter w;
    w.setBulletIndent(150);
    w.setFontSize(10);
    w.setBold(true);
    w.appendLine(QStringLiteral("Looking for errors:"));
    w.setBold(false);
    // Size 0 stands for the box's own font size, which the drawing test expects for the lines
    // after the heading.
    w.setFontSize(0);
    w.append(textRuns::lineEnd);
    w.setBold(true);
    w.appendLine(QStringLiteral("Function  1.2.9 - \"Log\"  has no Data Flows"));
    w.setBold(false);
    w.setBulleted(true);
    w.setLeftIndent(300);
    w.appendLine(QStringLiteral("implemented_stage_timings"));
    w.appendLine(QStringLiteral("signal_timing_log"));
    w.setLeftIndent(0);
    w.setBulleted(false);
    w.setBold(true);
    // No line end yet: the bold part and the plain part below are two runs that form one
    // paragraph.
    w.append(QStringLiteral("Data Flow  \"x\" "));
    w.setBold(false);
    w.appendLine(QStringLiteral("needs Function 2.3.9"));
    w.setBold(true);
    w.setEmphasised(true);
    w.append(textRuns::lineEnd);
    w.appendLine(QStringLiteral("Found 2 errors"));
    return w.takeRuns();
}

QTextCharFormat formatAt(QTextEdit& box, const QString& text) {
    const int at = int(box.toPlainText().indexOf(text));
    EXPECT_GE(at, 0) << text.toStdString();
    QTextCursor cursor(box.document());
    // QTextCursor::charFormat() gives the format of the character before the cursor, so the cursor
    // goes one place past the start to read the first character of the text. At the start itself
    // it would read the character before it.
    cursor.setPosition(at + 1);
    return cursor.charFormat();
}

// Finds the first paragraph whose whole text is the given one. If there is none, the test is
// marked as failed and the block returned is invalid.
QTextBlock blockOf(QTextEdit& box, const QString& text) {
    for (QTextBlock b = box.document()->begin(); b.isValid(); b = b.next()) {
        if (b.text() == text)
            return b;
    }
    ADD_FAILURE() << "no paragraph " << text.toStdString();
    return {};
}

TEST(TextRunWriter, joinsNeighboursOfOneFormatAndKeepsTheRest) {
    textRuns::TextRunWriter w;
    w.append(QStringLiteral("a"));
    w.append(QStringLiteral("b"));
    w.setBold(true);
    // An empty text makes no run, even though bold has just been switched on. The three runs are
    // thus "ab", "c" in bold, and "d" in bold with a bullet.
    w.append(QString());
    w.append(QStringLiteral("c"));
    w.setBulleted(true);
    w.append(QStringLiteral("d"));
    const textRuns::TextRuns runs = w.takeRuns();
    ASSERT_EQ(runs.size(), 3);
    EXPECT_EQ(runs.at(0).text, QStringLiteral("ab"));
    EXPECT_EQ(runs.at(1).text, QStringLiteral("c"));
    EXPECT_TRUE(runs.at(2).bulleted && runs.at(2).bold);
    EXPECT_EQ(textRuns::plainText(runs), QStringLiteral("abcd"));
    // takeRuns() hands the runs over and leaves the writer empty, whereas runs() just shows them.
    EXPECT_TRUE(w.runs().isEmpty());
}

TEST(TextRunRenderer, drawsParagraphsFormatsAndBullets) {
    QTextEdit box;
    // Read before rendering, as the measure for text whose size is given as 0.
    const double ownSize = box.font().pointSizeF();
    const textRuns::TextRuns runs = sampleRuns();
    textRunRenderer::render(box, runs);

    QString expected = textRuns::plainText(runs);
    expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_EQ(box.toPlainText(), expected);

    const QTextCharFormat title = formatAt(box, QStringLiteral("Looking for errors:"));
    EXPECT_EQ(title.fontWeight(), QFont::Bold);
    EXPECT_DOUBLE_EQ(title.fontPointSize(), 10);
    const QTextCharFormat flow = formatAt(box, QStringLiteral("signal_timing_log"));
    EXPECT_EQ(flow.fontWeight(), QFont::Normal);
    EXPECT_DOUBLE_EQ(flow.fontPointSize(), ownSize);
    EXPECT_EQ(formatAt(box, QStringLiteral("Data Flow")).fontWeight(), QFont::Bold);
    EXPECT_EQ(formatAt(box, QStringLiteral("needs Function")).fontWeight(), QFont::Normal);
    const QTextCharFormat total = formatAt(box, QStringLiteral("Found 2 errors"));
    EXPECT_EQ(total.fontWeight(), QFont::Bold);
    // A setting decides whether emphasis appears as italic or underline, so the test follows it.
    // The title is bold but not emphasised and must show neither.
    if (functional::secondEmphasis == functional::SecondEmphasis::Italic) {
        EXPECT_TRUE(total.fontItalic());
        EXPECT_FALSE(title.fontItalic());
    } else {
        EXPECT_TRUE(total.fontUnderline());
        EXPECT_FALSE(title.fontUnderline());
    }

    // The flows are one bulleted list indented by 300 twips; the lines around it are plain.
    const double indent = 300 * box.logicalDpiX() / 1440.0;
    const QTextBlock first = blockOf(box, QStringLiteral("implemented_stage_timings"));
    const QTextBlock second = blockOf(box, QStringLiteral("signal_timing_log"));
    ASSERT_NE(first.textList(), nullptr);
    // The same list object, not merely two lists that look alike: neighbouring bulleted paragraphs
    // have to share one.
    EXPECT_EQ(first.textList(), second.textList());
    EXPECT_EQ(first.textList()->format().style(), QTextListFormat::ListDisc);
    EXPECT_EQ(first.textList()->count(), 2);
    EXPECT_DOUBLE_EQ(first.blockFormat().leftMargin(), indent);
    EXPECT_DOUBLE_EQ(box.document()->indentWidth(), 150 * box.logicalDpiX() / 1440.0);
    for (const QString& line :
         {QStringLiteral("Function  1.2.9 - \"Log\"  has no Data Flows"),
          QStringLiteral("Data Flow  \"x\" needs Function 2.3.9"), QStringLiteral("Found 2 errors")}) {
        const QTextBlock b = blockOf(box, line);
        EXPECT_EQ(b.textList(), nullptr) << line.toStdString();
        EXPECT_DOUBLE_EQ(b.blockFormat().leftMargin(), 0) << line.toStdString();
    }
    // The text ends with a line end, which leaves an empty last paragraph. It must not carry on a
    // bulleted list.
    EXPECT_EQ(box.document()->lastBlock().textList(), nullptr);

    EXPECT_TRUE(box.isReadOnly());
    EXPECT_EQ(box.textCursor().position(), 0);
}

TEST(TextRunRenderer, replacesWhatTheBoxHeld) {
    QTextEdit box;
    box.setPlainText(QStringLiteral("typed by hand"));
    // Puts bulleted lists into the box first, so that the second rendering has lists as well as
    // text to remove.
    textRunRenderer::render(box, sampleRuns());
    textRuns::TextRunWriter w;
    w.appendLine(QStringLiteral("None found"));
    textRunRenderer::render(box, w.runs());
    EXPECT_EQ(box.toPlainText(), QStringLiteral("None found\n"));
    // Covers the empty paragraph after the line end too, where a list from the earlier report
    // could have survived.
    for (QTextBlock b = box.document()->begin(); b.isValid(); b = b.next())
        EXPECT_EQ(b.textList(), nullptr);
    EXPECT_TRUE(box.isReadOnly());
}

TEST(TextRunRenderer, aParagraphTakesTheFormatOfTheRunThatStartedIt) {
    // The second run ends the first run's paragraph and then starts two bulleted ones of its own;
    // the third ends the last of them and starts a plain one.
    textRuns::TextRunWriter w;
    w.append(QStringLiteral("lead "));
    w.setBulleted(true);
    w.setLeftIndent(300);
    // "tail" joins the paragraph begun by "lead " and so stays without a bullet, although its own
    // run has one. "first" and "second" start inside this run and take its bullet and its indent
    // of 300.
    w.append(QStringLiteral("tail\r\nfirst\r\nsecond"));
    w.setBulleted(false);
    w.setLeftIndent(0);
    // The leading line end closes "second", which keeps its bullet; "after" and the two empty
    // paragraphs behind it are plain.
    w.append(QStringLiteral("\r\nafter\r\n\r\n"));
    QTextEdit box;
    textRunRenderer::render(box, w.runs());
    EXPECT_EQ(box.toPlainText(), QStringLiteral("lead tail\nfirst\nsecond\nafter\n\n"));
    const double indent = 300 * box.logicalDpiX() / 1440.0;
    const QTextBlock lead = blockOf(box, QStringLiteral("lead tail"));
    EXPECT_EQ(lead.textList(), nullptr);
    EXPECT_DOUBLE_EQ(lead.blockFormat().leftMargin(), 0);
    const QTextBlock first = blockOf(box, QStringLiteral("first"));
    const QTextBlock second = blockOf(box, QStringLiteral("second"));
    ASSERT_NE(first.textList(), nullptr);
    EXPECT_EQ(first.textList(), second.textList());
    EXPECT_EQ(first.textList()->count(), 2);
    EXPECT_DOUBLE_EQ(second.blockFormat().leftMargin(), indent);
    // Looks at the three paragraphs after "second": "after" and two empty ones.
    for (QTextBlock b = second.next(); b.isValid(); b = b.next()) {
        EXPECT_EQ(b.textList(), nullptr) << b.text().toStdString();
        EXPECT_DOUBLE_EQ(b.blockFormat().leftMargin(), 0) << b.text().toStdString();
    }
    // Five line ends separate six paragraphs.
    EXPECT_EQ(box.document()->blockCount(), 6);
}

} // namespace

namespace {

// A report of many elements, each a bold heading with bulleted flows, then plain lines with a bold
// part, and an emphasised summary: long enough to be written in several steps.
textRuns::TextRuns longRuns(int elements) {
    textRuns::TextRunWriter w;
    w.setBulletIndent(150);
    w.setFontSize(10);
    w.setBold(true);
    w.appendLine(QStringLiteral("Looking for errors:"));
    w.setBold(false);
    w.setFontSize(0);
    w.append(textRuns::lineEnd);
    for (int i = 0; i < elements; ++i) {
        w.setBold(true);
        // One arg() call fills both places marked %1, so element 7 is named "F7".
        w.appendLine(QStringLiteral("Function  %1 - \"F%1\"  has no Data Flows").arg(i));
        w.setBold(false);
        w.setBulleted(true);
        w.setLeftIndent(300);
        // One, two or three flows in turn, so the lists differ in length and breaks between steps
        // can fall at different places within them.
        for (int k = 0; k < 1 + i % 3; ++k)
            w.appendLine(QStringLiteral("flow_%1_%2").arg(i).arg(k));
        w.setLeftIndent(0);
        w.setBulleted(false);
        w.setBold(true);
        w.append(QStringLiteral("Data Flow  \"d%1\" ").arg(i));
        w.setBold(false);
        w.appendLine(QStringLiteral("needs Function %1").arg(i + 1));
    }
    w.setBold(true);
    w.setEmphasised(true);
    w.append(textRuns::lineEnd);
    // Each element reports two errors, a missing flow and a needed function, so 2000 elements give
    // 4000.
    w.appendLine(QStringLiteral("Found %1 errors").arg(2 * elements));
    return w.takeRuns();
}

// Everything the box shows of its document: per paragraph its list (by order of first use), its
// left margin and its pieces of text with their character formats.
QStringList describe(const QTextDocument& document) {
    QStringList lines;
    // List objects of two documents have different addresses, so each list is known by its place
    // in the order of first use. Equal documents then give equal numbers, and a list wrongly split
    // in two shifts the numbers after it.
    QList<const QTextList*> lists;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        const QTextList* list = b.textList();
        if (list && !lists.contains(list))
            lists.append(list);
        // A paragraph without a list gets -1 for both list and indent, which keeps it apart from
        // list 0.
        QString line = QStringLiteral("list %1 margin %2 indent %3 |")
                           .arg(list ? lists.indexOf(list) : -1)
                           .arg(b.blockFormat().leftMargin())
                           .arg(list ? list->format().indent() : -1);
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat c = f.charFormat();
            // The text is filled in first, so it must not itself contain marks such as %2, which
            // the next arg() calls would replace. The reports built here contain no percent signs.
            line += QStringLiteral(" [%1 w%2 i%3 u%4 s%5]")
                        .arg(f.text())
                        .arg(c.fontWeight())
                        .arg(c.fontItalic())
                        .arg(c.fontUnderline())
                        .arg(c.fontPointSize());
        }
        lines.append(line);
    }
    // The indent width belongs to the document and not to a paragraph, so it is added once at the
    // end.
    lines.append(QStringLiteral("indent width %1").arg(document.indentWidth()));
    return lines;
}

// Turns the event loop until the box is fully written. The limit on turns makes a rendering that
// does not finish a failed test instead of an endless one.
void untilWritten(const QTextEdit& box) {
    for (int turn = 0; turn < 100000 && textRunRenderer::renderingInSteps(box); ++turn)
        QCoreApplication::processEvents();
    ASSERT_FALSE(textRunRenderer::renderingInSteps(box));
}

} // namespace

TEST(TextRunRendererInSteps, showsTheTopAtOnceAndEndsWithWhatAWholeWriteGives) {
    const textRuns::TextRuns runs = longRuns(2000);
    QTextEdit whole;
    textRunRenderer::render(whole, runs);
    QTextEdit box;
    // The box gets a fixed size and is shown, so that there is a visible area to fill and a scroll
    // range to check.
    box.resize(600, 400);
    box.show();
    textRunRenderer::renderInSteps(box, runs);

    // At once: the top of the report, read-only, the caret at the start.
    const QString full = whole.toPlainText();
    const QString first = box.toPlainText();
    // Asked before any event is processed, while the remaining steps are still waiting.
    EXPECT_TRUE(textRunRenderer::renderingInSteps(box));
    EXPECT_TRUE(full.startsWith(first));
    // The first part must be shorter than the whole, or the report would not have been written in
    // steps at all.
    EXPECT_LT(first.size(), full.size());
    EXPECT_TRUE(first.startsWith(QStringLiteral("Looking for errors:\n\nFunction  0")));
    EXPECT_TRUE(box.isReadOnly());
    EXPECT_EQ(box.textCursor().position(), 0);

    untilWritten(box);
    EXPECT_EQ(box.toPlainText(), full);
    // Equal text is not enough: paragraphs, lists, margins and character formats must match too,
    // also where one step ended and the next began.
    EXPECT_EQ(describe(*box.document()), describe(*whole.document()));
    EXPECT_TRUE(box.isReadOnly());
    EXPECT_EQ(box.textCursor().position(), 0);
    // Text added later must move neither the caret nor the view away from the top.
    EXPECT_EQ(box.verticalScrollBar()->value(), 0);
}

TEST(TextRunRendererInSteps, goingToTheEndWritesTheRestAtOnceAndShowsTheEnd) {
    const textRuns::TextRuns runs = longRuns(2000);
    QTextEdit box;
    box.resize(600, 400);
    box.show();
    textRunRenderer::renderInSteps(box, runs);
    ASSERT_TRUE(textRunRenderer::renderingInSteps(box));

    // Acts like a user sending the scroll bar to its end. The rest has to be written within this
    // call, as the next line checks without turning the event loop.
    box.verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_FALSE(textRunRenderer::renderingInSteps(box));
    QString expected = textRuns::plainText(runs);
    expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_EQ(box.toPlainText(), expected);
    // A few turns let the layout and the scroll range settle before the position is read.
    for (int turn = 0; turn < 20; ++turn)
        QCoreApplication::processEvents();
    // Without a range to scroll, the comparison below would hold trivially as 0 equals 0.
    EXPECT_GT(box.verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(box.verticalScrollBar()->value(), box.verticalScrollBar()->maximum());
}

TEST(TextRunRendererInSteps, aShortReportIsWrittenWholeAndALaterOneReplacesOneBeingWritten) {
    QTextEdit box;
    textRunRenderer::renderInSteps(box, sampleRuns());
    // A report this short is finished within the call, so no step is left waiting.
    EXPECT_FALSE(textRunRenderer::renderingInSteps(box));
    QTextEdit whole;
    textRunRenderer::render(whole, sampleRuns());
    EXPECT_EQ(describe(*box.document()), describe(*whole.document()));

    textRunRenderer::renderInSteps(box, longRuns(2000));
    // Makes sure that the long report is still being written, as otherwise nothing would be
    // interrupted below.
    ASSERT_TRUE(textRunRenderer::renderingInSteps(box));
    textRuns::TextRunWriter w;
    w.appendLine(QStringLiteral("None found"));
    textRunRenderer::renderInSteps(box, w.runs());
    EXPECT_FALSE(textRunRenderer::renderingInSteps(box));
    // Gives any step left over from the long report the chance to run; its text would then show up
    // after "None found".
    for (int turn = 0; turn < 50; ++turn)
        QCoreApplication::processEvents();
    EXPECT_EQ(box.toPlainText(), QStringLiteral("None found\n"));
    EXPECT_TRUE(box.isReadOnly());
}
