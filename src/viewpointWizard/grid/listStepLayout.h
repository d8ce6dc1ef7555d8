#pragma once

#include "platform/controlRects.h"
#include "platform/windowPlacement.h"

#include <QString>

// The layout of a list step window (Sub-systems, Organisations), in twips: the subtitle and the help
// button across the top, the list grid on the left and the button column on the right (Modify, New
// and Delete at the top, OK and Quit at the bottom).
namespace listStepLayout {

struct Layout {
    controlRects::ControlRects rects;
    // Whether the layout ran across, so that the grid's visible columns share its new width.
    bool across = false;
};

// The places at the window's minimum size.
controlRects::ControlRects designRects(const QString& gridName, windowPlacement::FormSize minimum);

// The places for a window of that outer and inner size: across while the outer width is at least the
// minimum width, down while the outer height is at least the minimum height; below a minimum nothing
// moves in that direction.
Layout layOut(const controlRects::ControlRects& current, const QString& gridName,
              windowPlacement::FormSize minimum, int outerWidth, int outerHeight, int innerWidth,
              int innerHeight);

} // namespace listStepLayout
