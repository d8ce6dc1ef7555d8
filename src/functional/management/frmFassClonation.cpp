/*
 * Asks for a name and description and stores a copy of the Functional Viewpoint whose identifier
 * initForm received. initForm keeps that identifier in m_source and okClicked reads it later, so
 * initForm has to run before OK can copy the right Viewpoint. OK puts the typed texts to
 * namingRefusal, lets cloneViewpoint store the copy, and only then closes the window and opens the
 * User Needs step. A refusal or a database failure leaves the window open with the typed texts
 * still in place.
 */
#include "functional/management/frmFassClonation.h"

#include "data/dbError.h"
#include "data/sharedVars.h"
#include "functional/management/fassDialogFrame.h"
#include "functional/management/fassManagement.h"
#include "platform/busyCursor.h"
#include "platform/guard.h"
#include "platform/mainWindowPort.h"
#include "platform/ports.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The client area, in twips: the design width, and the height that holds the buttons.
constexpr int kWidth = 5025;
// btnOk starts at 2760 and is 372 high, so it ends at 3132 and 120 twips stay free below it.
constexpr int kHeight = 3252;

} // namespace

frmFassClonation* frmFassClonation::instance() {
    return singleInstance<frmFassClonation>([] { return new frmFassClonation(); });
}

frmFassClonation::frmFassClonation()
    : viewpointDialog(QStringLiteral("frmFassClonation"),
                      QStringLiteral("Sub-set Functional Viewpoint: [clonation]")) {
    buildControls();
}

void frmFassClonation::buildControls() {
    QWidget* content = client();

    auto* label3 =
        new QLabel(QStringLiteral("Save with a different name (it is already used by one of the existing "
                                  "Sub-set Physical Viewpoints)"),
                   content);
    label3->setObjectName(QStringLiteral("Label3"));
    label3->setWordWrap(true);
    label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(label3, 120, 240, 4815, 480);

    auto* label2 = new QLabel(QStringLiteral("New name:"), content);
    label2->setObjectName(QStringLiteral("Label2"));
    place(label2, 120, 840, 825, 255);

    txtFassName = new QLineEdit(content);
    txtFassName->setObjectName(QStringLiteral("txtFassName"));
    place(txtFassName, 960, 840, 3990, 288);

    auto* label1 = new QLabel(QStringLiteral("Description:"), content);
    label1->setObjectName(QStringLiteral("Label1"));
    place(label1, 120, 1200, 1575, 240);

    txtFassDescr = new QPlainTextEdit(content);
    txtFassDescr->setObjectName(QStringLiteral("txtFassDescr"));
    place(txtFassDescr, 117, 1440, 4815, 1144);

    btnOk = new QPushButton(QStringLiteral("&OK"), content);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    place(btnOk, 1320, 2760, 1092, 372);

    btnExit = addQuitButton(2760, 2760);

    makeFixedDialog(kWidth, kHeight);

    connect(btnOk, &QPushButton::clicked, this, &frmFassClonation::okClicked);
}

// Each call replaces the source and empties both boxes, so a call on a window that is already open
// drops what was typed there.
void frmFassClonation::initForm(const QString& fassOidProClonation) {
    m_source = fassOidProClonation;
    placeAt(0, 0);
    mainWindowPort::setViewpointMenusEnabled(false);
    txtFassName->clear();
    txtFassDescr->clear();
    show();
    busyCursor::restore();
    txtFassName->setFocus();
}

void frmFassClonation::okClicked() {
    const QString typedName = txtFassName->text();
    const QString typedDescription = txtFassDescr->toPlainText();
    QString refusal;
    // The check reads the database too, so it has its own guard: when it fails, no answer about
    // the name exists and nothing may be stored.
    if (!guard::guarded(this, [&] { refusal = fassManagement::namingRefusal(typedName, typedDescription); }))
        return;
    if (!refusal.isEmpty()) {
        ports::message(refusal, ports::Buttons::Ok, ports::Icon::Exclamation);
        return;
    }
    // Set only after cloneViewpoint has returned. The inner catch deals with a db::Error itself,
    // so the result of guarded could not tell an undone copy from a stored one.
    bool stored = false;
    guard::guarded(this, [&] {
        try {
            fassManagement::cloneViewpoint(m_source, typedName, typedDescription);
            stored = true;
        } catch (const db::Error& e) {
            // The copy was undone as a whole; the window stays open for another name or Quit.
            ports::message(fassManagement::textCloneFailed(e.numberAndDescription()), ports::Buttons::Ok,
                           ports::Icon::Critical);
        }
    });
    if (!stored)
        return;
    // cloneViewpoint has made the copy current by now, so this shows the name as cleaned and
    // stored, not the raw text of the box.
    ports::message(QStringLiteral("Added new Functional Viewpoint ") + sharedVars::currentFassName);
    sharedVars::showCurrentFass();
    mainWindowPort::setReportMenuEnabled(mainWindowPort::ReportMenu::Functional, true);
    unload();
    fassDialogFrame::openUserNeedsStep();
}

// Gives back the menus that initForm disabled; without this they would stay disabled after the
// user quits.
void frmFassClonation::quitActions() {
    fassDialogFrame::clearStatusPanel();
    mainWindowPort::setViewpointMenusEnabled(true);
}
