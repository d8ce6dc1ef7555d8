#pragma once

#include "platform/controlRects.h"
#include "platform/windowPlacement.h"

// The layout of a Duplicates step window, in twips: the subtitle and the help button across the top;
// three equal columns for the Functions, the Data Stores and the related Data Flows, each list under
// its label; the suffix row (label, box, Add) under the active list's column; the description box
// across the bottom, with OK and Quit to its right.
namespace duplicatesLayout {

// The list under whose column the suffix row stands.
enum class Column { Functions, Datastores, Dataflows };

// The left edges of the three columns as the last layout across placed them.
struct ColumnLefts {
    int functions = 120;
    int datastores = 0;
    int dataflows = 0;

    int leftOf(Column column) const;
    bool operator==(const ColumnLefts&) const = default;
};

struct Layout {
    controlRects::ControlRects rects;
    ColumnLefts columns;
};

// The places at the window's minimum size, the suffix row under the Functions column; the suffix
// label is as wide as its caption.
Layout designLayout(windowPlacement::FormSize minimum, int suffixLabelWidth);

// Across while the outer width is at least the minimum width (the columns are recorded and the
// suffix row follows the active column), down while the outer height is at least the minimum height;
// below a minimum nothing moves in that direction.
Layout layOut(const Layout& current, Column active, windowPlacement::FormSize minimum, int outerWidth,
              int outerHeight, int innerWidth, int innerHeight);

// The suffix row from left on: the label, 80 further the box, 80 further the Add button.
void moveSuffixControls(controlRects::ControlRects& rects, int left);

} // namespace duplicatesLayout
