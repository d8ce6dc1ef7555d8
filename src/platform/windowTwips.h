#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// Twips at a window's boundary, at the window's logical resolution (the primary screen's when no
// window is given).
namespace twips {

int toPixels(const QWidget* widget, int twips);
int fromPixels(const QWidget* widget, int pixels);
QRect toPixels(const QWidget* widget, const QRect& twips);
// The size in twips of the screen that shows the widget, or of the primary screen.
QSize screenSize(const QWidget* widget);

} // namespace twips
