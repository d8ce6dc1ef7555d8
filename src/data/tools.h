#pragma once

#include "data/toolsOrdering.h"
#include "platform/windowPlacement.h"

#include <QString>

#include <optional>

// Small shared helpers: the text cleaners, the ordering of dotted identifiers (toolsOrdering.h), and
// the placement arithmetic of dialogs and wizard windows (twips in, twips out; the window applies the
// result).
namespace tools {

// --- Text cleaners ------------------------------------------------------------------------------

// Leading and trailing blanks removed (blanks only: tabs and line breaks stay), as the cleaners trim.
QString trimBlanks(const QString& text);

// Cuts the caller's text to its first maxLen characters when 0 < maxLen < its length (the caller
// keeps the cut text; maxLen <= 0 cuts nothing), then returns it with leading and trailing blanks
// removed and every single quote doubled. For SQL text only: a value that is bound as a parameter
// is cleaned with cleanForSQL, which does not double the quotes.
QString escapeForSQL(QString& text, int maxLen);
// The cut and trim of escapeForSQL without the quote doubling: the form in which a typed value is
// bound and stored (a name with a quote is stored as typed).
QString cleanForSQL(QString& text, int maxLen);
QString cleanForSQL(const QString& text);
// The same cut as escapeForSQL (on a copy; every report passes -1), then every double quote doubled;
// no trimming.
QString escapeForCSV(const QString& text, int maxLen);

// text from its first character that differs from ch; ch itself when text is empty or all ch.
QString stripLeadingChar(const QString& text, QChar ch);

// --- Window placement (twips) -------------------------------------------------------------------
// The arithmetic lives with the child windows that use it; the system calls it from tools.
using windowPlacement::FormPosition;
using windowPlacement::FormSize;
using windowPlacement::minimumSizeFor;
using windowPlacement::placeForm;
using windowPlacement::sizeToMainForm;
using windowPlacement::WizardGeometry;

} // namespace tools
