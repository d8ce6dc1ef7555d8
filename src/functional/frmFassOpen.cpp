/*
 * Lets the user pick a stored Functional Viewpoint, shows its details and makes it the program's
 * current one. initForm shows the window, fills the list and shows the first entry; sourceChosen
 * shows the details of another. okClicked writes the choice to sharedVars, then starts the clone
 * dialog or the User Needs step, or puts the former values back when the choice falls through. The
 * window closes in two ways, told apart by m_unloaded: its own unload, or the user's Quit, which
 * also turns the Viewpoint menus on again.
 */
#include "functional/frmFassOpen.h"

#include "data/sharedVars.h"
#include "functional/fassDialogFrame.h"
#include "functional/fassManagement.h"
#include "functional/frmFassClonation.h"
#include "functional/functionalWizard.h"
#include "platform/guard.h"
#include "platform/ports.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

QPointer<frmFassOpen> frmFassOpen::s_instance;

namespace {

const QString kCloneQuestion = QStringLiteral(
    "This Functional Viewpoint is already associated with a Physical System.\nDo you want to clone it?");

// The client area, in twips.
constexpr int kWidth = 5640;
constexpr int kHeight = 5025;

} // namespace

// A closed window can still exist, so m_unloaded is tested beside the pointer; the next caller
// then gets a new window, not the closed one. As a QPointer, s_instance turns null by itself once
// the window is destroyed.
frmFassOpen* frmFassOpen::instance() {
    if (!s_instance || s_instance->m_unloaded)
        s_instance = new frmFassOpen();
    return s_instance;
}

frmFassOpen::frmFassOpen() {
    setObjectName(QStringLiteral("frmFassOpen"));
    setWindowTitle(QStringLiteral("Sub-set Functional Viewpoint: Open"));
    buildControls();
}

// The numbers share the unit of kWidth: the two lists span 120 to 2760 and 2880 to 5520, which
// leaves a margin of 120 in the client width of 5640.
void frmFassOpen::buildControls() {
    QWidget* content = fassDialogFrame::newDialogClient();
    using fassDialogFrame::place;

    auto* label2 = new QLabel(QStringLiteral("Name:"), content);
    label2->setObjectName(QStringLiteral("Label2"));
    place(label2, 120, 240, 525, 315);

    cmbSource = new QComboBox(content);
    cmbSource->setObjectName(QStringLiteral("cmbSource"));
    cmbSource->setEditable(false);
    place(cmbSource, 715, 240, 4800, 315);

    creationDate = new QLabel(content);
    creationDate->setObjectName(QStringLiteral("creationDate"));
    creationDate->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont bold = creationDate->font();
    bold.setBold(true);
    creationDate->setFont(bold);
    QPalette blue = creationDate->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    creationDate->setPalette(blue);
    place(creationDate, 1800, 630, 3715, 255);

    auto* label1 = new QLabel(QStringLiteral("Description:"), content);
    label1->setObjectName(QStringLiteral("Label1"));
    place(label1, 120, 900, 1575, 240);

    txtDescr = new QPlainTextEdit(content);
    txtDescr->setObjectName(QStringLiteral("txtDescr"));
    txtDescr->setReadOnly(true);
    txtDescr->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    place(txtDescr, 120, 1140, 5400, 1215);

    auto* label3 = new QLabel(QStringLiteral("Related Physical Viewpoints:"), content);
    label3->setObjectName(QStringLiteral("Label3"));
    place(label3, 120, 2475, 2640, 240);

    auto* label4 = new QLabel(QStringLiteral("Related Organisational Viewpoints:"), content);
    label4->setObjectName(QStringLiteral("Label4"));
    place(label4, 2880, 2475, 2640, 240);

    List1 = new QListWidget(content);
    List1->setObjectName(QStringLiteral("List1"));
    place(List1, 120, 2715, 2640, 1530);

    List2 = new QListWidget(content);
    List2->setObjectName(QStringLiteral("List2"));
    place(List2, 2880, 2715, 2640, 1530);

    btnOk = new QPushButton(QStringLiteral("&OK"), content);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    place(btnOk, 1560, 4500, 1092, 372);

    btnExit = new QPushButton(QStringLiteral("&Quit"), content);
    btnExit->setObjectName(QStringLiteral("btnExit"));
    place(btnExit, 3000, 4500, 972, 372);

    fassDialogFrame::setUpFixedDialog(this, content, kWidth, kHeight);

    // Qt sends activated when the user picks an entry, not when code sets the index, so
    // fillViewpointList has to call showDetails itself.
    connect(cmbSource, &QComboBox::activated, this, &frmFassOpen::sourceChosen);
    connect(btnOk, &QPushButton::clicked, this, &frmFassOpen::okClicked);
    connect(btnExit, &QPushButton::clicked, this, &QWidget::close);
}

void frmFassOpen::initForm(const QString& coming) {
    (void)coming; // the main window passes "complete"; every Viewpoint is listed whatever it says
    fassDialogFrame::placeWindow(this, 900, 1300);
    show();
    // Disabled before the list is filled, because the empty-list branch of fillViewpointList
    // enables them again; the other order would leave them disabled with no window open.
    functionalWizard::setViewpointMenusEnabled(false);
    if (fillViewpointList())
        btnOk->setFocus();
}

// False means that there was nothing to open and that the window is already unloaded, so the
// caller must not go on using it.
bool frmFassOpen::fillViewpointList() {
    cmbSource->clear();
    // Each entry carries its own identifier: names equal but for letter case stay apart.
    for (const fassManagement::ViewpointEntry& entry : fassManagement::viewpointsToOpen())
        cmbSource->addItem(entry.name, entry.id);
    if (cmbSource->count() == 0) {
        ports::message(QStringLiteral("No Functional Viewpoints to open"), ports::Buttons::Ok,
                       ports::Icon::Exclamation);
        // unload makes closeEvent skip quitActions, so the menus have to be enabled here.
        functionalWizard::setViewpointMenusEnabled(true);
        unload();
        return false;
    }
    cmbSource->setCurrentIndex(0);
    try {
        showDetails(0);
    } catch (const std::exception&) {
        // Filling the list goes on past a failure; the details show what was read.
    }
    return true;
}

// The fields are filled in order, and a throw leaves the later ones as they are: if
// physicalViewpointNames throws, the description and date are new and both lists are empty.
void frmFassOpen::showDetails(int index) {
    const QString id = cmbSource->itemData(index).toString();
    txtDescr->setPlainText(fassManagement::viewpointDescription(id));
    creationDate->setText(fassManagement::creationDateText(id));
    List1->clear();
    List2->clear();
    List1->addItems(fassManagement::physicalViewpointNames(id));
    List2->addItems(fassManagement::organisationalViewpointNames(id));
}

void frmFassOpen::sourceChosen(int index) {
    // Qt does not support exceptions that leave a slot through its event loop, hence the guard.
    guard::guarded(this, [&] { showDetails(index); });
}

void frmFassOpen::okClicked() {
    const int index = cmbSource->currentIndex();
    const QString name = cmbSource->currentText();
    // An empty combo box has the index -1.
    if (index < 0 || name.isEmpty())
        return;
    // Kept before the guarded block changes them; the ways out that leave the dialog open after
    // that put them back.
    const QString previousOid = sharedVars::currentFassOid;
    const QString previousName = sharedVars::currentFassName;
    const auto restoreCurrent = [&] {
        sharedVars::currentFassOid = previousOid;
        sharedVars::currentFassName = previousName;
    };
    // The entry's own identifier, not a look-up by name: names equal but for letter case (or holding
    // wildcard characters) each open their own Viewpoint.
    const QString id = cmbSource->itemData(index).toString();
    bool clone = false;
    if (!guard::guarded(this, [&] {
            sharedVars::currentFassOid = id;
            sharedVars::currentFassName = name;
            clone = fassManagement::offersClone(id);
        })) {
        restoreCurrent();
        return;
    }
    if (clone) {
        if (ports::message(kCloneQuestion, ports::Buttons::YesNo, ports::Icon::Question) !=
            ports::Answer::Yes) {
            // The dialog stays open for another choice, with the menus still disabled and the current
            // Viewpoint as it was before OK.
            restoreCurrent();
            return;
        }
        // id is a copy held by this method, so it does not depend on the list of the window being
        // closed.
        unload();
        // The guard gets nullptr, not this, because this window is closed by now. Its quitActions
        // will not run either, so a failed start of the clone dialog goes to endOfWizard.
        if (!guard::guarded(nullptr, [&] { frmFassClonation::instance()->initForm(id); }))
            functionalWizard::endOfWizard();
        return;
    }
    unload();
    // Lets pending events, such as repaints after the close, run before the next window opens.
    // Nothing below uses a member of this window.
    QCoreApplication::processEvents();
    if (fassDialogFrame::openUserNeedsStep()) {
        sharedVars::showCurrentFass();
        functionalWizard::setFunctionalReportMenuEnabled(true);
    }
}

void frmFassOpen::quitActions() {
    sharedVars::showCurrentFass();
    functionalWizard::setViewpointMenusEnabled(true);
}

void frmFassOpen::unload() {
    // Must be set before close, which calls closeEvent at once; otherwise the unload would run
    // quitActions like a Quit by the user.
    m_unloaded = true;
    close();
}

void frmFassOpen::closeEvent(QCloseEvent* event) {
    // Quit and the close box end here; an unload by the window itself has done its own work.
    if (!m_unloaded) {
        // Set before quitActions, so that a further close does not run it twice and instance no
        // longer hands out this window.
        m_unloaded = true;
        quitActions();
    }
    QMdiSubWindow::closeEvent(event);
}
