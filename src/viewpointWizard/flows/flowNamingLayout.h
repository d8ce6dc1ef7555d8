#pragma once

#include "platform/controlRects.h"
#include "platform/windowPlacement.h"

// The layout of a flow-naming window (Physical Data Flows, Organisation Data Flows), in twips: the
// subtitle and the help button across the top, the flows grid, the description label and box under
// it, Back beside the box and Close at the bottom right.
namespace flowNamingLayout {

// The grid's name column; the two location columns share the rest.
inline constexpr int kNameColumnWidth = 1200;

struct Layout {
    controlRects::ControlRects rects;
    // Whether the layout ran across: the grid took a width that follows the window's.
    bool across = false;
};

controlRects::ControlRects designRects(const QString& gridName, windowPlacement::FormSize minimum);

// Across while the outer width is at least the minimum width, down while the outer height is at
// least the minimum height; below a minimum nothing moves in that direction.
Layout layOut(const controlRects::ControlRects& current, const QString& gridName,
              windowPlacement::FormSize minimum, int outerWidth, int outerHeight, int innerWidth,
              int innerHeight);

// Each location column of a grid whose viewport is that wide: half of what the name column and the
// margins leave (width - 1310), in whole twips. The viewport, not the grid: a vertical scroll bar
// takes its share first, and the columns still fit beside it.
int locationColumnWidth(int viewportWidthTwips);

} // namespace flowNamingLayout
