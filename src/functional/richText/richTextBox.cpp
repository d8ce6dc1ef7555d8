/*
 * Writes the lines through a separate cursor on the box's document, each with a fresh character
 * format set by one helper.
 */
#include "functional/richText/richTextBox.h"

#include "functional/richText/textEmphasis.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

namespace richTextBox {

void setEmphasised(QTextCharFormat& format, bool emphasised) {
    format.setFontWeight(emphasised ? QFont::Bold : QFont::Normal);
    if constexpr (functional::secondEmphasis == functional::SecondEmphasis::Italic)
        format.setFontItalic(emphasised);
    else
        format.setFontUnderline(emphasised);
}

void showLines(QTextEdit* box, const QList<functional::RichLine>& lines) {
    box->clear();
    QTextCursor cursor(box->document());
    cursor.movePosition(QTextCursor::End);
    for (const functional::RichLine& line : lines) {
        QTextCharFormat format;
        setEmphasised(format, line.emphasised);
        cursor.insertText(line.text, format);
        // The line end is inserted unemphasised, so the empty paragraph after a bold last line is
        // not bold.
        QTextCharFormat plain;
        setEmphasised(plain, false);
        cursor.insertText(QStringLiteral("\n"), plain);
    }
    // Text inserted at the box's own caret pushes it along, so it is put back at the top.
    box->moveCursor(QTextCursor::Start);
}

} // namespace richTextBox
