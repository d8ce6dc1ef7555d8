/*
 * Builds the program's fonts and adjusts the list width and palette of widgets that callers pass
 * in, keeping no state between calls.
 */
#include "platform/look.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPalette>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace look {

QFont arial(double points, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void widenOpenList(QComboBox* box) {
    QAbstractItemView* view = box->view();
    // The view's own hint is the start; each text is then measured in the list's font and in the
    // box's, because the two can differ.
    int widest = view->sizeHintForColumn(0);
    for (int i = 0; i < box->count(); ++i) {
        widest = std::max(widest, view->fontMetrics().horizontalAdvance(box->itemText(i)));
        widest = std::max(widest, box->fontMetrics().horizontalAdvance(box->itemText(i)));
    }
    // The entry's own margins, the list's frame and the scroll bar that a long list shows.
    const QStyle* style = view->style();
    const int margins = 2 * style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 8 +
                        2 * view->frameWidth() +
                        style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
    // The box's width is the floor. With a box of 200 pixels and margins of 30, a widest text of
    // 150 leaves the list at 200, and one of 190 makes it 220.
    view->setMinimumWidth(std::max(box->width(), widest + margins));
}

void useTooltipBackground(QWidget* client) {
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::ToolTipBase));
    palette.setColor(QPalette::WindowText, palette.color(QPalette::ToolTipText));
    client->setPalette(palette);
    // A plain child widget does not paint its own Window colour unless auto-fill is on, so the
    // palette alone would not show.
    client->setAutoFillBackground(true);
}

} // namespace look
