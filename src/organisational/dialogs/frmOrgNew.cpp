#include "organisational/dialogs/frmOrgNew.h"

#include "data/sharedVars.h"
#include "organisational/dialogs/orgManagement.h"
#include "physical/wizard/viewpointWizardWindow.h"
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

// The client area, in twips: the Physical twin's.
constexpr int kWidth = 5640;
constexpr int kHeight = 4515;

} // namespace

frmOrgNew* frmOrgNew::instance() {
    return singleInstance<frmOrgNew>([] { return new frmOrgNew(); });
}

frmOrgNew::frmOrgNew()
    : viewpointDialog(windowName(), QStringLiteral("Sub-set Organisation Viewpoint: New")) {
    buildControls();
}

void frmOrgNew::buildControls() {
    auto label = [this](const QString& name, const QString& text, int left, int top, int width) {
        auto* l = new QLabel(text, client());
        l->setObjectName(name);
        place(l, left, top, width, 255);
    };
    label(QStringLiteral("lblOrgName"), QStringLiteral("Name:"), 120, 120, 1500);
    m_txtOrgName = new QLineEdit(client());
    m_txtOrgName->setObjectName(QStringLiteral("txtOrgName"));
    place(m_txtOrgName, 120, 375, 5400, 315);

    label(QStringLiteral("lblOrgDescr"), QStringLiteral("Description:"), 120, 780, 1500);
    m_txtOrgDescr = new QPlainTextEdit(client());
    m_txtOrgDescr->setObjectName(QStringLiteral("txtOrgDescr"));
    m_txtOrgDescr->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    place(m_txtOrgDescr, 120, 1035, 5400, 660);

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
    makeFixedDialog(kWidth, kHeight);

    connect(m_cmbSource, &QComboBox::activated, this,
            [this](int index) { guard::guarded(this, [&] { showFunctionalViewpoint(index); }); });
    connect(m_txtOrgName, &QLineEdit::textChanged, this, [this] { nameChanged(); });
    connect(m_txtOrgDescr, &QPlainTextEdit::textChanged, this, [this] { limitDescription(); });
    connect(m_btnOk, &QPushButton::clicked, this, &frmOrgNew::onOk);
}

void frmOrgNew::initForm() {
    guard::guarded(this, [this] {
        m_btnOk->setEnabled(true);
        mainWindowPort::setViewpointMenusEnabled(false);
        placeAt(900, 1300);
        show();
        QList<Entry> entries;
        for (const passManagement::ViewpointEntry& viewpoint : passManagement::completeFunctionalViewpoints())
            entries.append({viewpoint.id, viewpoint.name});
        if (!fillViewpointChooser(m_cmbSource, entries,
                                  [this](int index) { showFunctionalViewpoint(index); })) {
            ports::message(orgManagement::noCompleteFunctionalMessage, ports::Buttons::Ok,
                           ports::Icon::Exclamation);
            mainWindowPort::setViewpointMenusEnabled(true);
            unload();
            return;
        }
        m_txtOrgName->setFocus();
    });
}

void frmOrgNew::showFunctionalViewpoint(int index) {
    m_txtDescr->clear();
    m_txtDescr->setPlainText(
        passManagement::functionalViewpointDescription(m_cmbSource->itemData(index).toString()));
}

void frmOrgNew::nameChanged() {
    // The generated description stands in for one that the user has not typed; a typed one is kept.
    if (!passManagement::descriptionIsGenerated(m_txtOrgDescr->toPlainText(), m_generatedDescription))
        return;
    m_generatedDescription = passManagement::generatedDescription(ports::clock().now().date());
    m_txtOrgDescr->setPlainText(m_generatedDescription);
}

void frmOrgNew::limitDescription() {
    // The box takes at most 255 characters, as typed or pasted.
    const QString text = m_txtOrgDescr->toPlainText();
    if (text.size() <= passManagement::maximumDescriptionLength)
        return;
    const QSignalBlocker blocker(m_txtOrgDescr);
    m_txtOrgDescr->setPlainText(text.left(passManagement::maximumDescriptionLength));
    m_txtOrgDescr->moveCursor(QTextCursor::End);
}

void frmOrgNew::onOk() {
    guard::guarded(this, [this] {
        const int index = m_cmbSource->currentIndex();
        if (index < 0)
            return;
        // The entry's own identifier: the base is the Viewpoint chosen.
        const orgManagement::Outcome outcome =
            orgManagement::create(m_txtOrgName->text(), m_txtOrgDescr->toPlainText(),
                                  m_cmbSource->itemData(index).toString(), m_cmbSource->itemText(index));
        if (outcome == orgManagement::Outcome::Refused)
            return;
        if (outcome == orgManagement::Outcome::NotStored) {
            mainWindowPort::setViewpointMenusEnabled(true);
            unload();
            return;
        }
        mainWindowPort::setReportMenuEnabled(mainWindowPort::ReportMenu::Functional, true);
        mainWindowPort::setReportMenuEnabled(mainWindowPort::ReportMenu::Organisational, true);
        unload();
        busyCursor::show();
        if (!guard::guarded(nullptr,
                            [] { wizard::openRequiredWindow(QStringLiteral("frmOrgDefineOrganisations")); }))
            viewpointWizardWindow::endOfWizard(ViewpointKind::Organisational);
    });
}

void frmOrgNew::quitActions() {
    sharedVars::showCurrentOrg();
    mainWindowPort::setViewpointMenusEnabled(true);
}
