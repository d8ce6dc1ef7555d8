/*
 * Builds Arial fonts and recolours a widget through a changed copy of its palette.
 */
#include "platform/look.h"

#include <QPalette>
#include <QWidget>

namespace look {

QFont arial(double points, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void useTooltipBackground(QWidget* client) {
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::ToolTipBase));
    palette.setColor(QPalette::WindowText, palette.color(QPalette::ToolTipText));
    client->setPalette(palette);
    // A child widget does not fill its own background by default, so without this the new Window
    // colour would not show.
    client->setAutoFillBackground(true);
}

} // namespace look
