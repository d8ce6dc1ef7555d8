/*
 * Edits and reads QRect entries held by control name. Lookups use find and constFind, so an
 * unknown name never adds an entry.
 */
#include "platform/controlRects.h"

#include <cmath>

namespace controlRects {

void setLeft(ControlRects& rects, const QString& name, int left) {
    auto it = rects.find(name);
    // moveLeft shifts the rectangle and keeps its width; QRect's setLeft would hold the right edge
    // and change the width.
    if (it != rects.end())
        it->moveLeft(left);
}

void setTop(ControlRects& rects, const QString& name, int top) {
    auto it = rects.find(name);
    if (it != rects.end())
        it->moveTop(top);
}

void setWidth(ControlRects& rects, const QString& name, int width) {
    auto it = rects.find(name);
    if (it != rects.end())
        it->setWidth(width);
}

void setHeight(ControlRects& rects, const QString& name, int height) {
    auto it = rects.find(name);
    if (it != rects.end())
        it->setHeight(height);
}

int widthOf(const ControlRects& rects, const QString& name) {
    auto it = rects.constFind(name);
    return it == rects.constEnd() ? 0 : it->width();
}

int heightOf(const ControlRects& rects, const QString& name) {
    auto it = rects.constFind(name);
    return it == rects.constEnd() ? 0 : it->height();
}

int bottomOf(const ControlRects& rects, const QString& name) {
    auto it = rects.constFind(name);
    return it == rects.constEnd() ? 0 : it->y() + it->height();
}

int roundHalfEven(double value) {
    // Relies on the default floating-point rounding mode: 2.5 gives 2 and 3.5 gives 4.
    return int(std::nearbyint(value));
}

} // namespace controlRects
