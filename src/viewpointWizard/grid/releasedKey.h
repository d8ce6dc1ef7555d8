#pragma once

#include <QKeyEvent>

// A key that acts on its release acts only when it also went down here. The press of a key that
// closes a message box is the box's; its release then reaches the window below, which must not take
// it as a key of its own (it would raise the same message again, and again).
class releasedKey {
public:
    // Remembers the key going down (not its repeats).
    void pressed(const QKeyEvent* event) {
        if (!event->isAutoRepeat())
            m_key = event->key();
    }
    // Whether this release ends the press remembered; the press is used up either way it ends.
    bool released(const QKeyEvent* event) {
        if (event->isAutoRepeat() || m_key == 0 || event->key() != m_key)
            return false;
        m_key = 0;
        return true;
    }

private:
    int m_key = 0;
};
