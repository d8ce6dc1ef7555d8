/*
 * Lists the stored Functional Viewpoints, shows the details of the chosen one and acts on OK. The
 * identifier kept as the data of each chooser entry is what showDetails and okClicked work with.
 * openViewpoint makes the decision and speaks to the user; okClicked only turns its outcome into
 * window changes: stay, fill the list again, or close and go on to the clone window or the User
 * Needs step. The menus are disabled while the window is open, and quitActions enables them again.
 */
#include "functional/management/frmFassOpen.h"

#include "data/sharedVars.h"
#include "functional/management/fassDialogFrame.h"
#include "functional/management/fassManagement.h"
#include "functional/steps/functionalWizard.h"
#include "platform/guard.h"
#include "platform/mainWindowPort.h"
#include "platform/ports.h"
#include "platform/wizard.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The client area, in twips.
constexpr int kWidth = 5640;
// btnOk ends at 4500 + 372 = 4872, which leaves 153 twips below it.
constexpr int kHeight = 5025;

} // namespace

frmFassOpen* frmFassOpen::instance() {
    return singleInstance<frmFassOpen>([] { return new frmFassOpen(); });
}

frmFassOpen::frmFassOpen()
    : viewpointDialog(QStringLiteral("frmFassOpen"), QStringLiteral("Sub-set Functional Viewpoint: Open")) {
    buildControls();
}

void frmFassOpen::buildControls() {
    QWidget* content = client();

    cmbSource = addViewpointChooser(4800);

    creationDate = new QLabel(content);
    creationDate->setObjectName(QStringLiteral("creationDate"));
    creationDate->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The font, like the palette below, is changed in a copy and then set again, because the label
    // gives out its own only for reading.
    QFont bold = creationDate->font();
    bold.setBold(true);
    creationDate->setFont(bold);
    QPalette blue = creationDate->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    creationDate->setPalette(blue);
    place(creationDate, 1800, 630, 3715, 255);

    txtDescr = addDescriptionBox(900, 5400, 1215);

    auto* label3 = new QLabel(QStringLiteral("Related Physical Viewpoints:"), content);
    label3->setObjectName(QStringLiteral("Label3"));
    place(label3, 120, 2475, 2640, 240);

    auto* label4 = new QLabel(QStringLiteral("Related Organisational Viewpoints:"), content);
    label4->setObjectName(QStringLiteral("Label4"));
    place(label4, 2880, 2475, 2640, 240);

    // Filled by showDetails with the Physical Viewpoints; List2 beside it takes the Organisational
    // ones, so the two must match the headings above them.
    List1 = new QListWidget(content);
    List1->setObjectName(QStringLiteral("List1"));
    place(List1, 120, 2715, 2640, 1530);

    List2 = new QListWidget(content);
    List2->setObjectName(QStringLiteral("List2"));
    place(List2, 2880, 2715, 2640, 1530);

    btnOk = new QPushButton(QStringLiteral("&OK"), content);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    place(btnOk, 1560, 4500, 1092, 372);

    btnExit = addQuitButton(3000, 4500);

    makeFixedDialog(kWidth, kHeight);

    connect(cmbSource, &QComboBox::activated, this, &frmFassOpen::sourceChosen);
    connect(btnOk, &QPushButton::clicked, this, &frmFassOpen::okClicked);
}

void frmFassOpen::initForm(const QString& coming) {
    (void)coming; // the main window passes "complete"; every Viewpoint is listed whatever it says
    placeAt(900, 1300);
    show();
    mainWindowPort::setViewpointMenusEnabled(false);
    // The focus is set only when there is a list, because the window has already closed otherwise.
    if (fillViewpointList())
        btnOk->setFocus();
}

// Runs when the window opens and again when okClicked learns that the chosen Viewpoint has gone,
// so it has to replace the old entries and details as well as fill an empty window.
bool frmFassOpen::fillViewpointList() {
    return fillChooserOrClose(
        cmbSource, [] { return fassDialogFrame::chooserEntries(fassManagement::viewpointsToOpen()); },
        [this](int index) { showDetails(index); }, fassDialogFrame::listed,
        QStringLiteral("No Functional Viewpoints to open"));
}

// Throws when a query fails, so callers need a guard. Both lists are emptied before either is read
// again: if reading the Physical names fails, no related names of the previous choice remain on
// show.
void frmFassOpen::showDetails(int index) {
    const QString id = cmbSource->itemData(index).toString();
    txtDescr->setPlainText(fassManagement::viewpointDescription(id));
    creationDate->setText(fassManagement::creationDateText(id));
    List1->clear();
    List2->clear();
    List1->addItems(fassManagement::physicalViewpointNames(id));
    List2->addItems(fassManagement::organisationalViewpointNames(id));
}

// Puts the guard around showDetails for a choice by the user, since an exception must not leave a
// slot and enter Qt's event loop.
void frmFassOpen::sourceChosen(int index) {
    guard::guarded(this, [&] { showDetails(index); });
}

void frmFassOpen::okClicked() {
    const int index = cmbSource->currentIndex();
    if (index < 0)
        return;
    // The entry's own identifier, not a look-up by name: names equal but for letter case (or holding
    // wildcard characters) each open their own Viewpoint.
    const QString id = cmbSource->itemData(index).toString();
    auto outcome = fassManagement::OpenOutcome::Nothing;
    // Once this returns, any refusal has been said and any clone question answered. A failure ends
    // here with the current Viewpoint as it was and the dialog open.
    if (!guard::guarded(this, [&] { outcome = fassManagement::openViewpoint(id, cmbSource->currentText()); }))
        return;
    switch (outcome) {
    case fassManagement::OpenOutcome::Nothing:
    case fassManagement::OpenOutcome::Refused:
    case fassManagement::OpenOutcome::Declined:
        // The dialog stays open for another choice, with the menus still disabled.
        return;
    case fassManagement::OpenOutcome::Gone:
        // It leaves the list; with nothing left, the window says so and closes.
        guard::guarded(this, [this] { fillViewpointList(); });
        return;
    case fassManagement::OpenOutcome::Clone:
        unload();
        // This window has been unloaded, so the guard gets no window, and id is a local copy that
        // does not depend on the chooser. If the clone window cannot be opened, the wizard is
        // ended, as no window of it is left to go on from.
        if (!guard::guarded(nullptr,
                            [&] { wizard::openRequiredWindow(QStringLiteral("frmFassClonation"), id); }))
            functionalWizard::endOfWizard();
        return;
    case fassManagement::OpenOutcome::Resume:
        unload();
        // Lets the pending events of the closing window be handled before the next window is
        // built.
        QCoreApplication::processEvents();
        // The status bar and the report menu follow only when the step has really opened.
        if (fassDialogFrame::openUserNeedsStep()) {
            sharedVars::showCurrentFass();
            mainWindowPort::setReportMenuEnabled(mainWindowPort::ReportMenu::Functional, true);
        }
        return;
    }
}

// The status bar goes back to the current Viewpoint, which looking through the list has not
// changed.
void frmFassOpen::quitActions() {
    sharedVars::showCurrentFass();
    mainWindowPort::setViewpointMenusEnabled(true);
}
