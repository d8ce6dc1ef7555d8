#pragma once

#include "platform/controlRects.h"
#include "platform/windowPlacement.h"

#include <QMdiSubWindow>
#include <QPointer>

class QCloseEvent;

// The base of the program's child windows, the wizard windows and the fixed dialogs alike: a child
// window of the main window's client area with a client widget in the program's look, its controls
// placed in twips, a new layout whenever the client area changes size, and the unload decision of a
// close that the window did not start itself. Each window class has one instance at a time, reached
// through singleInstance(), which builds a fresh window once the previous one has closed.
class childWindow : public QMdiSubWindow {
    Q_OBJECT
public:
    QWidget* client() const { return m_client; }
    // The places of the controls in twips, as the layout last set them.
    const controlRects::ControlRects& controlRects() const { return m_rects; }
    // True once the window has agreed to close: it is going, and a fresh one will be built.
    bool isUnloaded() const { return m_unloaded; }

protected:
    // Builds the client widget; the window is named windowName (its objectName).
    explicit childWindow(const QString& windowName);

    // The one instance of a window class: the open one, or a fresh one made by `make` (a lambda of the
    // class, which may use its private constructor) and loaded.
    template <class Window, class Make> static Window* singleInstance(Make make) {
        QPointer<Window>& slot = instanceSlot<Window>();
        if (!slot || slot->isUnloaded()) {
            slot = make();
            static_cast<childWindow*>(slot.data())->load();
        }
        return slot.data();
    }
    // The open instance of a window class, or nullptr.
    template <class Window> static Window* openInstance() {
        QPointer<Window>& slot = instanceSlot<Window>();
        return slot && !slot->isUnloaded() ? slot.data() : nullptr;
    }

    // What a fresh window does once it is built, where virtual calls are needed (its own controls,
    // its place in the main window).
    virtual void load();
    // Lays the controls out for the client area's size; called whenever it changes.
    virtual void layOut();
    // The decision of a close that the window did not start itself (its close box, Quit, the end
    // of the program): false keeps the window open. A failure inside is shown and keeps it open.
    virtual bool queryUnload();
    // Closes the window after its own work, without asking queryUnload. False when the window
    // could not close.
    bool unload();

    // Places in twips: stored, then applied to the client's controls of those names.
    void setControlRects(const controlRects::ControlRects& rects);
    void applyControlRects();
    // Puts a control of the client at a place given in twips.
    void place(QWidget* control, int left, int top, int width, int height) const;
    int toPixels(int twips) const;
    int fromPixels(int pixels) const;

    // A fixed dialog: client area widthTwips x heightTwips, a border that does not resize, no
    // minimise or maximise button; added to the main window.
    void makeFixedDialog(int widthTwips, int heightTwips);
    // A wizard window: a resizable child window without a minimise button, added to the main window.
    void makeWizardWindow();
    // At (left, top) twips of the client area, or at a dialog's default place for (0, 0).
    void placeAt(int leftTwips, int topTwips);
    // At the top-left corner of the main window's client area, 70% of the main window's size but no
    // smaller than the minimum; then laid out.
    void sizeToMainForm(windowPlacement::FormSize minimum);

    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    template <class Window> static QPointer<Window>& instanceSlot() {
        static QPointer<Window> slot;
        return slot;
    }

    QWidget* m_client = nullptr;
    controlRects::ControlRects m_rects;
    bool m_unloaded = false;
    bool m_unloading = false;
};
