#pragma once

#include "platform/controlRects.h"
#include "platform/windowPlacement.h"

// The layout of an allocation step window (Sub-systems, Organisations), in twips: the subtitle and
// the help button across the top, the Functions grid and the Data Stores grid side by side, the
// description box under both, and the button column on the right (Modify and Add Duplicates beside
// the grids, Back, OK and Quit at the bottom).
namespace allocationLayout {

struct Layout {
    controlRects::ControlRects rects;
    // Set when the layout ran across: the width of each grid's two columns.
    int columnWidth = 0;
    bool across = false;
};

controlRects::ControlRects designRects(windowPlacement::FormSize minimum);

// Across while the outer width is at least the minimum width, down while the outer height is at least
// the minimum height; below a minimum nothing moves in that direction.
Layout layOut(const controlRects::ControlRects& current, windowPlacement::FormSize minimum, int outerWidth,
              int outerHeight, int innerWidth, int innerHeight);

} // namespace allocationLayout
