/*
 * Runs an action under a catch-all, so that an exception escaping it ends as a message box and a
 * false result.
 */
#include "platform/guard.h"

#include "base/numberedError.h"
#include "platform/ports.h"

#include <QApplication>
#include <QWidget>

namespace guard {

QString failureText(const std::exception_ptr& failure) {
    try {
        // An exception_ptr cannot be inspected directly, so the failure is thrown again and sorted
        // by the catch clauses; NumberedError comes first so that its number is kept.
        std::rethrow_exception(failure);
    } catch (const NumberedError& e) {
        return e.numberAndDescription();
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("An unknown failure stopped the operation.");
    }
}

bool guarded(QWidget* window, const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (...) {
        const QString text = failureText(std::current_exception());
        // Override cursors form a stack: a single restore could uncover another busy cursor, so
        // the stack is emptied before the box opens.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        if (window)
            window->unsetCursor();
        try {
            ports::message(text, ports::Buttons::Ok, ports::Icon::Critical);
        } catch (...) {
            // Nothing more can be told.
        }
        return false;
    }
}

} // namespace guard
