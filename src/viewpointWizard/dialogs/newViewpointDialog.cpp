/*
 * Builds the naming window, lists the complete Functional Viewpoints and hands what was typed and
 * chosen to the design's create function, whose Outcome decides what happens next. A refusal keeps
 * the window open with its entries, a base that has gone refills the list, and a stored Viewpoint
 * closes the window and opens the wizard's first step. initForm has to follow construction, since
 * it switches the menus off and fills the list. The ways out that store nothing switch the menus
 * on again, while after a stored Viewpoint onOk leaves them to the wizard.
 */
#include "viewpointWizard/dialogs/newViewpointDialog.h"

#include "platform/busyCursor.h"
#include "platform/guard.h"
#include "platform/mainWindowPort.h"
#include "platform/ports.h"
#include "platform/wizard.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// The client area, in twips.
constexpr int kWidth = 5640;
constexpr int kHeight = 4515;

} // namespace

// The base class is initialised before m_design, so it reads the window name and title before the
// move empties them.
newViewpointDialog::newViewpointDialog(NewViewpointDesign design)
    : viewpointDialog(design.windowName, design.title), m_design(std::move(design)) {
    buildControls();
}

void newViewpointDialog::buildControls() {
    auto label = [this](const QString& name, const QString& text, int left, int top, int width) {
        auto* l = new QLabel(text, client());
        l->setObjectName(name);
        place(l, left, top, width, 255);
    };
    label(m_design.nameLabel, QStringLiteral("Name:"), 120, 120, 1500);
    m_txtName = new QLineEdit(client());
    m_txtName->setObjectName(m_design.nameBox);
    place(m_txtName, 120, 375, 5400, 315);

    label(m_design.descriptionLabel, QStringLiteral("Description:"), 120, 780, 1500);
    m_txtDescription = new QPlainTextEdit(client());
    m_txtDescription->setObjectName(m_design.descriptionBox);
    place(m_txtDescription, 120, 1035, 5400, 660);

    label(QStringLiteral("lblSource"), QStringLiteral("Sub-set Functional Viewpoint:"), 120, 1815, 3000);
    m_cmbSource = new QComboBox(client());
    m_cmbSource->setObjectName(QStringLiteral("cmbSource"));
    m_cmbSource->setEditable(false);
    place(m_cmbSource, 120, 2070, 5400, 315);

    m_txtDescr = addDescriptionBox(2475, 5400, 1080);
    m_btnOk = addButton(QStringLiteral("btnOk"), QStringLiteral("&OK"), 3228, 3975, 1092, 372);
    QPushButton* btnExit = addQuitButton(4428, 3975);
    m_btnOk->setAutoDefault(false);
    btnExit->setAutoDefault(false);
    // The boxes span 120 + 5400 = 5520 of the 5640 width, leaving a right margin of 120. The
    // buttons end at 3975 + 372 = 4347, 168 above the bottom.
    makeFixedDialog(kWidth, kHeight);

    // activated fires for a choice by the user, not for an index set in code, so fillOrClose
    // passes showFunctionalViewpoint along for the entry that the fill selects.
    connect(m_cmbSource, &QComboBox::activated, this,
            [this](int index) { guard::guarded(this, [&] { showFunctionalViewpoint(index); }); });
    connect(m_txtName, &QLineEdit::textChanged, this, [this] { nameChanged(); });
    connect(m_txtDescription, &QPlainTextEdit::textChanged, this, [this] { limitDescription(); });
    connect(m_btnOk, &QPushButton::clicked, this, [this] { onOk(); });
}

void newViewpointDialog::initForm() {
    guard::guarded(this, [this] {
        m_btnOk->setEnabled(true);
        // Has to precede the fill: with nothing to list, fillOrClose closes the window and
        // switches the menus on, and switching them off afterwards would leave them off with no
        // window.
        mainWindowPort::setViewpointMenusEnabled(false);
        placeAt(900, 1300);
        show();
        if (fillOrClose())
            m_txtName->setFocus();
    });
}

bool newViewpointDialog::fillOrClose() {
    return fillChooserOrClose(
        m_cmbSource, [] { return entriesOf(viewpointManagement::completeFunctionalViewpoints()); },
        [this](int index) { showFunctionalViewpoint(index); },
        QStringLiteral("complete Functional Viewpoints"), m_design.noCompleteFunctionalMessage);
}

void newViewpointDialog::showFunctionalViewpoint(int index) {
    // Cleared first, so that a look-up that throws does not leave the previous Viewpoint's
    // description under the new choice.
    m_txtDescr->clear();
    m_txtDescr->setPlainText(
        viewpointManagement::functionalViewpointDescription(m_cmbSource->itemData(index).toString()));
}

void newViewpointDialog::nameChanged() {
    // The generated description stands in for one that the user has not typed; a typed one is kept.
    if (!viewpointManagement::descriptionIsGenerated(m_txtDescription->toPlainText(), m_generatedDescription))
        return;
    // Made from today's date, not from the name, and remembered so that the next change of the
    // name can tell this text from a typed one.
    m_generatedDescription = viewpointManagement::generatedDescription(ports::clock().now().date());
    m_txtDescription->setPlainText(m_generatedDescription);
}

void newViewpointDialog::limitDescription() {
    // The box takes at most 255 characters, as typed or pasted.
    const QString text = m_txtDescription->toPlainText();
    // With 250 characters in the box, pasting 10 at the front gives 260: the first 255 stay, and
    // the last 5 of the old text are lost, not the pasted ones.
    if (text.size() <= viewpointManagement::maximumDescriptionLength)
        return;
    // Keeps setPlainText from emitting textChanged and so calling this method again from within
    // itself.
    const QSignalBlocker blocker(m_txtDescription);
    m_txtDescription->setPlainText(text.left(viewpointManagement::maximumDescriptionLength));
    // setPlainText puts the cursor at the start, where further typing would otherwise go.
    m_txtDescription->moveCursor(QTextCursor::End);
}

void newViewpointDialog::onOk() {
    guard::guarded(this, [this] {
        const int index = m_cmbSource->currentIndex();
        // The index is -1 when the list has no current entry; without a base nothing is created.
        if (index < 0)
            return;
        // The entry's own identifier: the base is the Viewpoint chosen.
        bool descriptionRefused = false;
        const viewpointManagement::Outcome outcome = m_design.create(
            m_txtName->text(), m_txtDescription->toPlainText(), m_cmbSource->itemData(index).toString(),
            m_cmbSource->itemText(index), &descriptionRefused);
        if (outcome == viewpointManagement::Outcome::Refused) {
            // Back to the box to mend, as typed.
            if (descriptionRefused) {
                m_txtDescription->setFocus();
            } else {
                // The whole name is selected, so typing replaces it.
                m_txtName->setFocus();
                m_txtName->selectAll();
            }
            return;
        }
        if (outcome == viewpointManagement::Outcome::BaseGone) {
            // The name and description stay as typed for another base.
            fillOrClose();
            return;
        }
        // If the design keeps the window open, the entries stay and OK can be tried again with the
        // menus still off.
        if (outcome == viewpointManagement::Outcome::NotStored) {
            if (m_design.closeWhenNotStored) {
                mainWindowPort::setViewpointMenusEnabled(true);
                unload();
            }
            return;
        }
        mainWindowPort::setReportMenuEnabled(mainWindowPort::ReportMenu::Functional, true);
        mainWindowPort::setReportMenuEnabled(m_design.reportMenu, true);
        unload();
        busyCursor::show();
        // Copied to locals because m_design goes with the closing window, while opening the step
        // still needs the name and a failure needs the kind. The guard gets no owner window for
        // the same reason.
        const QString firstStep = m_design.firstStep;
        const ViewpointKind kind = m_design.kind;
        // This window is closing: nothing of it may be touched below.
        if (!guard::guarded(nullptr, [&firstStep] { wizard::openRequiredWindow(firstStep); }))
            viewpointWizardWindow::endOfWizard(kind);
    });
}

// showCurrent may be unset: calling an empty std::function throws, and the menus would then stay
// off.
void newViewpointDialog::quitActions() {
    if (m_design.showCurrent)
        m_design.showCurrent();
    mainWindowPort::setViewpointMenusEnabled(true);
}
