/*
 * Runs a dialog that deletes the Viewpoint picked in a combo box, once the user has confirmed.
 * initForm() fills the box, showDescription() follows the choice, and deleteClicked() looks the
 * Viewpoint up again, asks, deletes and closes. The Viewpoint menus are off from initForm() until
 * a way out of the window turns them on again. m_unloaded tells the two kinds of closing apart:
 * unload() sets it so that closeEvent() leaves out quitActions(), while Quit and the close box run
 * them.
 */
#include "functional/frmFassDelete.h"

#include "data/dbError.h"
#include "data/sharedVars.h"
#include "functional/fassDialogFrame.h"
#include "functional/fassManagement.h"
#include "functional/functionalWizard.h"
#include "platform/guard.h"
#include "platform/ports.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

// Refers to the window without owning it; a QPointer turns null when its object is destroyed, and
// instance() relies on that.
QPointer<frmFassDelete> frmFassDelete::s_instance;

namespace {

// The client area, in twips: the design width, and the height that holds the buttons.
constexpr int kWidth = 4485;
// The buttons end at 1800 + 372 = 2172, which leaves 120 twips below them.
constexpr int kHeight = 2292;

} // namespace

frmFassDelete* frmFassDelete::instance() {
    // A closed window can still exist until Qt deletes it, so the flag is tested as well as the
    // pointer.
    if (!s_instance || s_instance->m_unloaded)
        s_instance = new frmFassDelete();
    return s_instance;
}

frmFassDelete::frmFassDelete() {
    setObjectName(QStringLiteral("frmFassDelete"));
    setWindowTitle(QStringLiteral("Sub-set Functional Viewpoint: Delete"));
    buildControls();
}

void frmFassDelete::buildControls() {
    QWidget* content = fassDialogFrame::newDialogClient();
    using fassDialogFrame::place;

    auto* label2 = new QLabel(QStringLiteral("Name:"), content);
    label2->setObjectName(QStringLiteral("Label2"));
    place(label2, 120, 240, 525, 315);

    cmbSource = new QComboBox(content);
    cmbSource->setObjectName(QStringLiteral("cmbSource"));
    cmbSource->setEditable(false);
    place(cmbSource, 715, 240, 3735, 315);

    auto* label1 = new QLabel(QStringLiteral("Description:"), content);
    label1->setObjectName(QStringLiteral("Label1"));
    place(label1, 120, 600, 1575, 240);

    txtDescr = new QPlainTextEdit(content);
    txtDescr->setObjectName(QStringLiteral("txtDescr"));
    txtDescr->setReadOnly(true);
    txtDescr->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    place(txtDescr, 120, 840, 4335, 855);

    btnOk = new QPushButton(QStringLiteral("&Delete"), content);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    place(btnOk, 1080, 1800, 972, 372);

    btnExit = new QPushButton(QStringLiteral("&Quit"), content);
    btnExit->setObjectName(QStringLiteral("btnExit"));
    place(btnExit, 2520, 1800, 972, 372);

    fassDialogFrame::setUpFixedDialog(this, content, kWidth, kHeight);

    // Qt sends activated only for a choice made by the user, not for setCurrentIndex(), so
    // initForm() has to call showDescription() itself.
    connect(cmbSource, &QComboBox::activated, this,
            [this](int index) { guard::guarded(this, [&] { showDescription(index); }); });
    connect(btnOk, &QPushButton::clicked, this, &frmFassDelete::deleteClicked);
    connect(btnExit, &QPushButton::clicked, this, &QWidget::close);
}

void frmFassDelete::initForm() {
    fassDialogFrame::placeWindow(this, 900, 1300);
    show();
    functionalWizard::setViewpointMenusEnabled(false);
    cmbSource->clear();
    // Each entry carries its own identifier, so that the Viewpoint deleted is the one chosen even
    // when another one's name differs from it only in letter case.
    for (const fassManagement::ViewpointEntry& entry : fassManagement::viewpointsToDelete())
        cmbSource->addItem(entry.name, entry.id);
    if (cmbSource->count() == 0) {
        btnOk->setEnabled(false);
        ports::message(QStringLiteral("No Functional Viewpoints to delete"), ports::Buttons::Ok,
                       ports::Icon::Exclamation);
        // The menus are turned on here because unload() makes closeEvent() skip quitActions().
        functionalWizard::setViewpointMenusEnabled(true);
        unload();
        return;
    }
    cmbSource->setCurrentIndex(0);
    try {
        showDescription(0);
    } catch (const std::exception&) {
        // The filling goes on past a failure; the box stays empty.
    }
}

void frmFassDelete::showDescription(int index) {
    // Cleared before the read, so that a failure leaves the box empty and not with the text of the
    // previous choice.
    txtDescr->clear();
    txtDescr->setPlainText(fassManagement::viewpointDescription(cmbSource->itemData(index).toString()));
}

void frmFassDelete::deleteClicked() {
    const int index = cmbSource->currentIndex();
    const QString name = cmbSource->currentText();
    QString id;
    QList<fassManagement::PhysicalViewpoint> physicals;
    // The id stays empty when no entry is current or the lookup yields none, and physicals is then
    // empty too. If either read fails, the method returns before the question and the window stays
    // open.
    if (!guard::guarded(this, [&] {
            id = index < 0 ? QString()
                           : fassManagement::existingViewpointID(cmbSource->itemData(index).toString());
            if (!id.isEmpty())
                physicals = fassManagement::physicalViewpointsOf(id);
        }))
        return;
    // With an answer other than Yes nothing is deleted, and the window stays open with the menus
    // still off.
    if (ports::message(fassManagement::deleteQuestion(name, physicals), ports::Buttons::YesNo,
                       ports::Icon::Question) != ports::Answer::Yes)
        return;
    guard::guarded(this, [&] {
        try {
            fassManagement::deleteViewpoint(id, physicals);
            if (!id.isEmpty()) {
                // Set before showCurrentFass(), so that the display is renewed after the change.
                // If deleteViewpoint() throws, both lines are skipped and the current Viewpoint
                // stays as it was.
                sharedVars::currentFassOid = QStringLiteral("-1");
                sharedVars::showCurrentFass();
            }
        } catch (const db::Error& e) {
            // Database errors get a message with the Viewpoint's name; other exceptions pass on to
            // guarded().
            ports::message(fassManagement::textDeleteFailed(name, e.numberAndDescription()),
                           ports::Buttons::Ok, ports::Icon::Critical);
        }
    });
    // The result of guarded() is not looked at, so the window closes after a reported database
    // error just as after a deletion.
    functionalWizard::setViewpointMenusEnabled(true);
    unload();
}

void frmFassDelete::quitActions() {
    sharedVars::showCurrentFass();
    functionalWizard::setViewpointMenusEnabled(true);
}

void frmFassDelete::unload() {
    // Must be set before close(), because closeEvent() reads it to decide about quitActions().
    m_unloaded = true;
    close();
}

void frmFassDelete::closeEvent(QCloseEvent* event) {
    // Quit and the close box end here.
    if (!m_unloaded) {
        // Set before the actions run, so a further close event does not repeat them.
        m_unloaded = true;
        quitActions();
    }
    QMdiSubWindow::closeEvent(event);
}
