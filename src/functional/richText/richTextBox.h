#pragma once

#include "functional/richText/richLine.h"

#include <QList>
#include <QString>

class QTextCharFormat;
class QTextEdit;

// Formatted text in a read-only rich-text box, written through a QTextCursor.
namespace richTextBox {

// Switches bold and the second emphasis (textEmphasis.h) of a character format on or off together.
void setEmphasised(QTextCharFormat& format, bool emphasised);

// Replaces the box's text by the lines, each followed by a line end; an emphasised line is bold
// with the second emphasis. No lines leave the box empty.
void showLines(QTextEdit* box, const QList<functional::RichLine>& lines);

} // namespace richTextBox
