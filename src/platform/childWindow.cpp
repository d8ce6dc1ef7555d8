/*
 * Gives the program's inner windows a common base: a client widget that holds the controls, sizes
 * given in twips, and one path for closing. Derived windows fill in the empty hooks; layOut runs
 * whenever the client is resized and after sizeToMainForm. Every close passes through closeEvent,
 * which asks queryUnload unless unload started it.
 */
#include "platform/childWindow.h"

#include "platform/guard.h"
#include "platform/look.h"
#include "platform/mainWindowPort.h"
#include "platform/windowTwips.h"

#include <QCloseEvent>
#include <QEvent>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextEdit>

#include <optional>

childWindow::childWindow(const QString& windowName) {
    setObjectName(windowName);
    // A successful close also destroys the window, so pointers to it must not be kept beyond that.
    setAttribute(Qt::WA_DeleteOnClose);
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    look::useTooltipBackground(m_client);
    m_client->setFont(look::arial(8.25));
    setWidget(m_client);
    m_client->installEventFilter(this);
}

void childWindow::load() {}

void childWindow::layOut() {}

bool childWindow::queryUnload() {
    return true;
}

// Closes without asking queryUnload. The flag can still be reset after close() because Qt defers
// the deletion to the event loop.
bool childWindow::unload() {
    m_unloading = true;
    const bool closed = close();
    m_unloading = false;
    return closed;
}

void childWindow::setControlRects(const controlRects::ControlRects& rects) {
    m_rects = rects;
    applyControlRects();
}

// Names are looked up among the client's children; a name without a control is skipped.
void childWindow::applyControlRects() {
    for (auto it = m_rects.cbegin(); it != m_rects.cend(); ++it) {
        if (QWidget* control = m_client->findChild<QWidget*>(it.key()))
            control->setGeometry(twips::toPixels(this, it.value()));
    }
}

void childWindow::place(QWidget* control, int left, int top, int width, int height) const {
    control->setGeometry(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

// A twip is 1/1440 inch, so at 96 dots per inch 15 twips make one pixel.
int childWindow::toPixels(int twips) const {
    return twips::toPixels(this, twips);
}

int childWindow::fromPixels(int pixels) const {
    return twips::fromPixels(this, pixels);
}

// The flags are set before adjustSize because the frame they choose counts in the window's size.
// Only then is the resulting size fixed.
void childWindow::makeFixedDialog(int widthTwips, int heightTwips) {
    m_client->setFixedSize(toPixels(widthTwips), toPixels(heightTwips));
    mainWindowPort::addChildWindow(this);
    setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setOption(QMdiSubWindow::RubberBandResize, false);
    adjustSize();
    // A fixed dialog border: the user cannot resize the window.
    setFixedSize(size());
}

void childWindow::makeWizardWindow() {
    setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    mainWindowPort::addChildWindow(this);
}

void childWindow::placeAt(int leftTwips, int topTwips) {
    int screenWidth = 0;
    int screenHeight = 0;
    mainWindowPort::screenSizeTwips(screenWidth, screenHeight);
    const windowPlacement::FormPosition at =
        windowPlacement::placeForm(leftTwips, topTwips, windowPlacement::FormSize{screenWidth, screenHeight});
    move(toPixels(at.left), toPixels(at.top));
}

// When the main window gives no size, main stays empty and the placement is worked out without it.
void childWindow::sizeToMainForm(windowPlacement::FormSize minimum) {
    std::optional<windowPlacement::FormSize> main;
    int width = 0;
    int height = 0;
    if (mainWindowPort::sizeTwips(width, height))
        main = windowPlacement::FormSize{width, height};
    const windowPlacement::WizardGeometry geometry =
        windowPlacement::sizeToMainForm(main, minimum, isMaximized());
    move(toPixels(geometry.left), toPixels(geometry.top));
    if (!geometry.keepSize)
        resize(toPixels(geometry.width), toPixels(geometry.height));
    // Called directly because no resize event comes when the size is kept or does not change.
    layOut();
}

// Once a close has been agreed, m_unloaded lets later close events through without asking again.
// If guarded returns false, that counts as a refusal and the window stays open.
void childWindow::closeEvent(QCloseEvent* event) {
    if (m_unloaded) {
        QMdiSubWindow::closeEvent(event);
        return;
    }
    bool accepted = true;
    if (!m_unloading && !guard::guarded(this, [&] { accepted = queryUnload(); }))
        accepted = false;
    if (!accepted) {
        event->ignore();
        return;
    }
    m_unloaded = true;
    QMdiSubWindow::closeEvent(event);
}

// The event is only observed, then passed on, so the client still handles its own resize.
bool childWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_client && event->type() == QEvent::Resize)
        layOut();
    return QMdiSubWindow::eventFilter(watched, event);
}

// Runs at each showing and reaches only boxes that exist by then, so controls have to be created
// before the window is shown.
void childWindow::showEvent(QShowEvent* event) {
    QMdiSubWindow::showEvent(event);
    // Tab and Shift+Tab leave a multi-line box as they leave every other box: a name or a description
    // has no use for a tab character, and a keyboard user would be caught in the box.
    // The text sits a pixel in from the border, as in the system's text boxes, so that a box
    // designed three lines high shows three lines without a scroll bar.
    for (QPlainTextEdit* box : m_client->findChildren<QPlainTextEdit*>()) {
        box->setTabChangesFocus(true);
        box->document()->setDocumentMargin(1);
    }
    // QTextEdit needs its own loop, since QPlainTextEdit does not derive from it.
    for (QTextEdit* box : m_client->findChildren<QTextEdit*>())
        box->setTabChangesFocus(true);
}
