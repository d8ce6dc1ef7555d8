#pragma once

#include "functional/richText/textRuns.h"

class QTextEdit;

// Draws formatted text runs into a rich text box through its cursor: character formats, bulleted
// paragraphs as lists, indents converted from twips at the box's resolution.
namespace textRunRenderer {

// Replaces the whole text of `box` by `runs`; the box ends read-only with its caret at the start,
// the top of the text in view.
void render(QTextEdit& box, const textRuns::TextRuns& runs);

} // namespace textRunRenderer
