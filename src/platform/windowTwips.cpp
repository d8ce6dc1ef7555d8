/*
 * Finds the resolution and screen that belong to a widget and leaves the arithmetic to the
 * conversions that take a dpi value.
 */
#include "platform/windowTwips.h"

#include "platform/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace twips {
namespace {

// The horizontal resolution serves both axes. Without a widget or any screen, 96 dpi is assumed.
double logicalDpi(const QWidget* widget) {
    if (widget)
        return widget->logicalDpiX();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchX() : 96.0;
}

} // namespace

int toPixels(const QWidget* widget, int twips) {
    return toPixels(twips, logicalDpi(widget));
}

int fromPixels(const QWidget* widget, int pixels) {
    return fromPixels(pixels, logicalDpi(widget));
}

QRect toPixels(const QWidget* widget, const QRect& twips) {
    return toPixels(twips, logicalDpi(widget));
}

QSize screenSize(const QWidget* widget) {
    // A widget without a screen is treated like none at all. With no screen either, 1280 x 800
    // pixels stand in, which at 96 dpi are 19200 x 12000 twips.
    const QScreen* screen = widget && widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->geometry().size() : QSize(1280, 800);
    return QSize(fromPixels(widget, size.width()), fromPixels(widget, size.height()));
}

} // namespace twips
