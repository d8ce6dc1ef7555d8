/*
 * Pushes wait cursors onto Qt's override stack and pops the whole stack on restore.
 */
#include "platform/busyCursor.h"

#include <QApplication>

namespace busyCursor {

void show() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void restore() {
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

} // namespace busyCursor
