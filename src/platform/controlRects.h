#pragma once

#include <QHash>
#include <QRect>
#include <QString>

// The places of a window's controls in twips, by objectName, and the small edits and reads that the
// resize rules of the selection step and Sub-area exploring windows make on them. Pure arithmetic: a
// control missing from the places is passed over (a read gives 0).
namespace controlRects {

using ControlRects = QHash<QString, QRect>;

void setLeft(ControlRects& rects, const QString& name, int left);
void setTop(ControlRects& rects, const QString& name, int top);
void setWidth(ControlRects& rects, const QString& name, int width);
void setHeight(ControlRects& rects, const QString& name, int height);

int widthOf(const ControlRects& rects, const QString& name);
int heightOf(const ControlRects& rects, const QString& name);
// Top + height: QRect's bottom() is one less, the rules speak of top + height.
int bottomOf(const ControlRects& rects, const QString& name);

// Rounds half to even, as the twips arithmetic of the system does.
int roundHalfEven(double value);

} // namespace controlRects
