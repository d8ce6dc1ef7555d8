/*
 * Lets the user pick a Functional Viewpoint, shows its description and deletes it once a question
 * has been answered with Yes. The chooser holds the identifier as the data of each entry, and both
 * the description and the deletion go by that identifier, not by the name. deleteClicked reads the
 * Physical Viewpoints afresh and gives deleteViewpoint the same list from which the question was
 * built. After a Yes the window closes, whether the deletion succeeded or failed.
 */
#include "functional/management/frmFassDelete.h"

#include "data/dbError.h"
#include "data/sharedVars.h"
#include "functional/management/fassDialogFrame.h"
#include "functional/management/fassManagement.h"
#include "platform/guard.h"
#include "platform/mainWindowPort.h"
#include "platform/ports.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The client area, in twips: the design width, and the height that holds the buttons.
constexpr int kWidth = 4485;
// btnOk ends at 1800 + 372 = 2172, which leaves 120 twips below it.
constexpr int kHeight = 2292;

} // namespace

frmFassDelete* frmFassDelete::instance() {
    return singleInstance<frmFassDelete>([] { return new frmFassDelete(); });
}

frmFassDelete::frmFassDelete()
    : viewpointDialog(QStringLiteral("frmFassDelete"),
                      QStringLiteral("Sub-set Functional Viewpoint: Delete")) {
    buildControls();
}

void frmFassDelete::buildControls() {
    QWidget* content = client();

    cmbSource = addViewpointChooser(3735);
    txtDescr = addDescriptionBox(600, 4335, 855);

    btnOk = new QPushButton(QStringLiteral("&Delete"), content);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    place(btnOk, 1080, 1800, 972, 372);

    btnExit = addQuitButton(2520, 1800);

    makeFixedDialog(kWidth, kHeight);

    // activated is emitted for a choice by the user, not for a change made in code, so initForm
    // passes showDescription to fillChooserOrClose separately.
    connect(cmbSource, &QComboBox::activated, this,
            [this](int index) { guard::guarded(this, [&] { showDescription(index); }); });
    connect(btnOk, &QPushButton::clicked, this, &frmFassDelete::deleteClicked);
}

void frmFassDelete::initForm() {
    placeAt(900, 1300);
    show();
    mainWindowPort::setViewpointMenusEnabled(false);
    if (!fillChooserOrClose(
            cmbSource, [] { return fassDialogFrame::chooserEntries(fassManagement::viewpointsToDelete()); },
            [this](int index) { showDescription(index); }, fassDialogFrame::listed,
            QStringLiteral("No Functional Viewpoints to delete")))
        btnOk->setEnabled(false);
}

// The box is emptied before the database is read, so a failed read cannot leave the description of
// the previous choice beside the new name.
void frmFassDelete::showDescription(int index) {
    txtDescr->clear();
    txtDescr->setPlainText(fassManagement::viewpointDescription(cmbSource->itemData(index).toString()));
}

void frmFassDelete::deleteClicked() {
    const int index = cmbSource->currentIndex();
    const QString name = cmbSource->currentText();
    QString id;
    QList<fassManagement::PhysicalViewpoint> physicals;
    if (!guard::guarded(this, [&] {
            // No choice (index -1) and a Viewpoint that has gone since the list was filled both
            // give an empty id, for which deleteViewpoint deletes nothing.
            id = index < 0 ? QString()
                           : fassManagement::existingViewpointID(cmbSource->itemData(index).toString());
            if (!id.isEmpty())
                physicals = fassManagement::physicalViewpointsOf(id);
        }))
        return;
    if (ports::message(fassManagement::deleteQuestion(name, physicals), ports::Buttons::YesNo,
                       ports::Icon::Question) != ports::Answer::Yes)
        return;
    // The db::Error is caught inside the guard so that the message can name the Viewpoint; the
    // guard is left with other failures.
    guard::guarded(this, [&] {
        try {
            fassManagement::deleteViewpoint(id, physicals);
        } catch (const db::Error& e) {
            ports::message(fassManagement::textDeleteFailed(name, e.numberAndDescription()),
                           ports::Buttons::Ok, ports::Icon::Critical);
        }
    });
    mainWindowPort::setViewpointMenusEnabled(true);
    unload();
}

void frmFassDelete::quitActions() {
    sharedVars::showCurrentFass();
    mainWindowPort::setViewpointMenusEnabled(true);
}
