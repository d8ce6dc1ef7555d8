/*
 * Takes the name and description of a new Functional Viewpoint and hands them to create, which
 * checks them, stores the row and tells the user the result. The window itself only keeps the
 * description within its length while it is edited. When create reports success, onOk closes the
 * window and opens the next wizard window; otherwise the window stays as it is for another try.
 */
#include "functional/management/frmNewFASS.h"

#include "data/sharedVars.h"
#include "data/tools.h"
#include "functional/management/newFunctionalViewpoint.h"
#include "platform/busyCursor.h"
#include "platform/guard.h"
#include "platform/mainWindowPort.h"
#include "platform/wizard.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// The design of the window, in twips: the client area and the places of its controls.
constexpr int clientWidth = 4185;
// The buttons end at 1815 + 350 = 2165, which leaves 100 twips below them.
constexpr int clientHeight = 2265;

} // namespace

frmNewFASS* frmNewFASS::instance() {
    return singleInstance<frmNewFASS>([] { return new frmNewFASS(); });
}

frmNewFASS::frmNewFASS()
    : viewpointDialog(QStringLiteral("frmNewFASS"), QStringLiteral("Sub-set Functional Viewpoint: New")) {
    QWidget* const client = this->client();
    // Names and places a control in one step. The base class's place has to be qualified inside,
    // because the bare name means this lambda here.
    auto place = [this](QWidget* widget, const QString& name, int x, int y, int w, int h) {
        widget->setObjectName(name);
        viewpointDialog::place(widget, x, y, w, h);
    };

    place(new QLabel(QStringLiteral("Name:"), client), QStringLiteral("Label2"), 120, 120, 1500, 255);
    m_txtFassName = new QLineEdit(client);
    place(m_txtFassName, QStringLiteral("txtFassName"), 120, 375, clientWidth - 240, 315);
    place(new QLabel(QStringLiteral("Description:"), client), QStringLiteral("Label1"), 120, 780, 1500, 255);
    m_txtFassDescr = new QPlainTextEdit(client);
    place(m_txtFassDescr, QStringLiteral("txtFassDescr"), 120, 1035, clientWidth - 240, 660);
    m_btnOk = new QPushButton(QStringLiteral("&OK"), client);
    // The buttons are placed from the right edge: OK starts at 4185 - 2430 - 200 = 1555 and ends
    // at 2770, Quit starts at 4185 - 1215 - 120 = 2850, so 80 twips lie between them.
    place(m_btnOk, QStringLiteral("btnOk"), clientWidth - 2 * 1215 - 200, 1815, 1215, 350);
    m_btnExit = new QPushButton(QStringLiteral("&Quit"), client);
    place(m_btnExit, QStringLiteral("btnExit"), clientWidth - 1215 - 120, 1815, 1215, 350);
    m_btnOk->setAutoDefault(false);
    m_btnExit->setAutoDefault(false);
    makeFixedDialog(clientWidth, clientHeight);

    connect(m_btnOk, &QPushButton::clicked, this, [this] { onOk(); });
    // Quit closes the window just as the close box does, so both take the same way out.
    connect(m_btnExit, &QPushButton::clicked, this, &QWidget::close);
    connect(m_txtFassDescr, &QPlainTextEdit::textChanged, this, [this] { limitDescription(); });
}

void frmNewFASS::limitDescription() {
    // The box takes at most 255 characters, as typed or pasted.
    const QString text = m_txtFassDescr->toPlainText();
    // A text of exactly 255 characters passes; one of 300 loses its last 45. Typing in the middle
    // of a full box therefore pushes characters off the end.
    if (text.size() <= functional::newFunctionalViewpoint::maximumDescriptionLength)
        return;
    // Without the blocker, setPlainText would emit textChanged and call this method again from
    // within itself.
    const QSignalBlocker blocker(m_txtFassDescr);
    m_txtFassDescr->setPlainText(text.left(functional::newFunctionalViewpoint::maximumDescriptionLength));
    // setPlainText puts the cursor at the start, so it is moved to the end for typing to continue
    // there.
    m_txtFassDescr->moveCursor(QTextCursor::End);
}

// Does not empty the boxes, so a call on a window that is already open brings it to the front with
// its typed text kept.
void frmNewFASS::initForm() {
    guard::guarded(this, [this] {
        m_btnOk->setEnabled(true);
        mainWindowPort::setViewpointMenusEnabled(false);
        placeAt(0, 0);
        show();
        raise();
        // mdiArea() is null when the window is not inside an MDI area, and there is then nothing
        // to activate.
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
        // Refused and NotStored have already been explained to the user by create, so no message
        // is needed here.
        if (outcome != Outcome::Created)
            return;
        mainWindowPort::setReportMenuEnabled(mainWindowPort::ReportMenu::Functional, true);
        unload();
        busyCursor::show();
        wizard::openWindow(QStringLiteral("frmFassSelUN"));
    });
}

void frmNewFASS::quitActions() {
    sharedVars::showCurrentFass();
    mainWindowPort::setViewpointMenusEnabled(true);
}
