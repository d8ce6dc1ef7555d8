#pragma once

#include <QString>

#include <exception>
#include <functional>

class QWidget;

// The catch at an event handler: a failure that reaches a menu command or a button is shown, and the
// program runs on.
namespace guard {

// Runs action. When a failure escapes it, the busy cursor is taken down (and window's own cursor reset,
// when a window is given), a critical message with the failure's text is shown with the application
// title, and false is returned. Whatever the action was writing must roll itself back
// (db::Transaction); the caller restores its own menus and buttons when guarded returns false.
bool guarded(QWidget* window, const std::function<void()>& action);

// The text shown for a failure: "number - description" for a database or settings-file failure, the
// message of any other exception, or a fixed text for an unknown one.
QString failureText(const std::exception_ptr& failure);

} // namespace guard
