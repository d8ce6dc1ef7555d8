#pragma once

#include "functional/richText/textRuns.h"

class QTextEdit;

// Draws formatted text runs into a rich text box through its cursor: character formats, bulleted
// paragraphs as lists, indents converted from twips at the box's resolution.
namespace textRunRenderer {

// Replaces the whole text of `box` by `runs`; the box ends read-only with its caret at the start,
// the top of the text in view.
void render(QTextEdit& box, const textRuns::TextRuns& runs);

// The same for a report that may be long: the box shows the same text in the same formats, but
// only its first part is written at once; the rest follows in parts from the event loop, which
// answers the user between them, and at once when the user scrolls to the end. A report that
// replaces it ends the writing.
void renderInSteps(QTextEdit& box, const textRuns::TextRuns& runs);

// Whether the box's report is still being written in steps.
bool renderingInSteps(const QTextEdit& box);

// Writes at once what is left of the box's report.
void finishRendering(QTextEdit& box);

} // namespace textRunRenderer
