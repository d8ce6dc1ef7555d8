#include "functional/management/frmNewFASS.h"

#include "data/sharedVars.h"
#include "data/tools.h"
#include "functional/management/newFunctionalViewpoint.h"
#include "platform/guard.h"
#include "platform/busyCursor.h"
#include "platform/mainWindowPort.h"
#include "platform/windowTwips.h"
#include "platform/wizard.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

QPointer<frmNewFASS>& openWindow() {
    static QPointer<frmNewFASS> window;
    return window;
}

// The design of the window, in twips: the client area and the places of its controls.
constexpr int clientWidth = 4185;
constexpr int clientHeight = 2265;

QFont arial(double points) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    return font;
}

} // namespace

frmNewFASS* frmNewFASS::instance() {
    if (!openWindow())
        openWindow() = new frmNewFASS();
    return openWindow();
}

frmNewFASS::frmNewFASS() {
    setObjectName(QStringLiteral("frmNewFASS"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Sub-set Functional Viewpoint: New"));
    // A fixed dialog border, without minimise and maximise buttons.
    setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setAutoFillBackground(true);
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::ToolTipBase));
    client->setPalette(palette);
    client->setFont(arial(8.25));
    auto px = [this](int twips) { return twips::toPixels(this, twips); };
    auto place = [&](QWidget* widget, const QString& name, int x, int y, int w, int h) {
        widget->setObjectName(name);
        widget->setGeometry(px(x), px(y), px(w), px(h));
    };

    place(new QLabel(QStringLiteral("Name:"), client), QStringLiteral("Label2"), 120, 120, 1500, 255);
    m_txtFassName = new QLineEdit(client);
    place(m_txtFassName, QStringLiteral("txtFassName"), 120, 375, clientWidth - 240, 315);
    place(new QLabel(QStringLiteral("Description:"), client), QStringLiteral("Label1"), 120, 780, 1500, 255);
    m_txtFassDescr = new QPlainTextEdit(client);
    m_txtFassDescr->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    place(m_txtFassDescr, QStringLiteral("txtFassDescr"), 120, 1035, clientWidth - 240, 660);
    m_btnOk = new QPushButton(QStringLiteral("&OK"), client);
    place(m_btnOk, QStringLiteral("btnOk"), clientWidth - 2 * 1215 - 200, 1815, 1215, 350);
    m_btnExit = new QPushButton(QStringLiteral("&Quit"), client);
    place(m_btnExit, QStringLiteral("btnExit"), clientWidth - 1215 - 120, 1815, 1215, 350);
    m_btnOk->setAutoDefault(false);
    m_btnExit->setAutoDefault(false);
    client->setFixedSize(px(clientWidth), px(clientHeight));
    setWidget(client);

    connect(m_btnOk, &QPushButton::clicked, this, [this] { onOk(); });
    connect(m_btnExit, &QPushButton::clicked, this, [this] { onQuit(); });
    connect(m_txtFassDescr, &QPlainTextEdit::textChanged, this, [this] { limitDescription(); });
    mainWindowPort::addChildWindow(this);
}

void frmNewFASS::limitDescription() {
    // The box takes at most 255 characters, as typed or pasted.
    const QString text = m_txtFassDescr->toPlainText();
    if (text.size() <= functional::newFunctionalViewpoint::maximumDescriptionLength)
        return;
    const QSignalBlocker blocker(m_txtFassDescr);
    m_txtFassDescr->setPlainText(text.left(functional::newFunctionalViewpoint::maximumDescriptionLength));
    m_txtFassDescr->moveCursor(QTextCursor::End);
}

void frmNewFASS::initForm() {
    guard::guarded(this, [this] {
        m_btnOk->setEnabled(true);
        mainWindowPort::setViewpointMenusEnabled(false);
        int screenWidth = 0;
        int screenHeight = 0;
        mainWindowPort::screenSizeTwips(screenWidth, screenHeight);
        const tools::FormPosition position =
            tools::placeForm(0, 0, tools::FormSize{screenWidth, screenHeight});
        move(twips::toPixels(this, position.left),
             twips::toPixels(this, position.top));
        show();
        // A fixed border: the frame and title bar, known once the window is shown, around the client area.
        const QMargins frame = contentsMargins();
        setFixedSize(widget()->width() + frame.left() + frame.right(),
                     widget()->height() + frame.top() + frame.bottom());
        raise();
        if (mdiArea())
            mdiArea()->setActiveSubWindow(this);
        m_txtFassName->setFocus();
    });
}

void frmNewFASS::onOk() {
    guard::guarded(this, [this] {
        using functional::newFunctionalViewpoint::Outcome;
        const Outcome outcome =
            functional::newFunctionalViewpoint::create(m_txtFassName->text(), m_txtFassDescr->toPlainText());
        if (outcome != Outcome::Created)
            return;
        mainWindowPort::setReportMenuEnabled(mainWindowPort::ReportMenu::Functional, true);
        m_handedOver = true;
        close();
        busyCursor::show();
        wizard::openWindow(QStringLiteral("frmFassSelUN"));
    });
}

void frmNewFASS::onQuit() {
    close();
}

void frmNewFASS::closeEvent(QCloseEvent* event) {
    // The close box does what Quit does; after OK the wizard has taken over the menus.
    if (!m_handedOver) {
        sharedVars::showCurrentFass();
        mainWindowPort::setViewpointMenusEnabled(true);
    }
    if (openWindow() == this)
        openWindow().clear();
    QMdiSubWindow::closeEvent(event);
}
