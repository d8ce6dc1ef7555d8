#include "shell/accessKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMdiSubWindow>

namespace accessKeys {
namespace {

QMdiSubWindow* enclosingChildWindow(QObject* object) {
    for (auto* widget = qobject_cast<QWidget*>(object); widget; widget = widget->parentWidget()) {
        if (auto* child = qobject_cast<QMdiSubWindow*>(widget))
            return child;
    }
    return nullptr;
}

// The button of the child window that the key presses: shown, enabled, its caption's access key.
QAbstractButton* buttonFor(QMdiSubWindow* window, const QKeyEvent& key) {
    if (key.modifiers() != Qt::AltModifier || key.key() < Qt::Key_0 || key.key() > Qt::Key_Z)
        return nullptr;
    const QKeySequence pressed(QKeyCombination(Qt::AltModifier, Qt::Key(key.key())));
    const QList<QAbstractButton*> buttons = window->findChildren<QAbstractButton*>();
    for (QAbstractButton* button : buttons) {
        if (button->isVisible() && button->isEnabled() && QKeySequence::mnemonic(button->text()) == pressed)
            return button;
    }
    return nullptr;
}

// Asked first whether a key is a shortcut, the filter keeps a child window's access key from the
// menus (the key then comes as a key press to the focused control), and presses the button.
class ChildWindowFirst : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
            return false;
        QMdiSubWindow* window = enclosingChildWindow(watched);
        if (!window)
            return false;
        QAbstractButton* button = buttonFor(window, *static_cast<QKeyEvent*>(event));
        if (!button)
            return false;
        event->accept();
        if (event->type() == QEvent::KeyPress) {
            button->setFocus(Qt::ShortcutFocusReason);
            button->click();
        }
        return true;
    }
};

} // namespace

void giveChildWindowsPriority(QObject* owner) {
    qApp->installEventFilter(new ChildWindowFirst(owner));
}

} // namespace accessKeys
