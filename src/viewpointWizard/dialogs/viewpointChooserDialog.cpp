/*
 * Lists Viewpoints, shows the description and base of the current one, and passes its number and
 * name to okChosen, which the derived dialog supplies. showWith starts it all and keeps the
 * lister, because onOk runs the same listing again when okChosen reports a row that has gone. The
 * menus go off in showWith, and closeWithMenusOn or quitActions switches them on again.
 */
#include "viewpointWizard/dialogs/viewpointChooserDialog.h"

#include "platform/guard.h"
#include "platform/mainWindowPort.h"
#include "platform/ports.h"
#include "viewpointWizard/dialogs/viewpointManagement.h"
#include "viewpointWizard/wizard/rowGone.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <exception>

namespace {

// The client area, in twips.
constexpr int kWidth = 5640;
constexpr int kHeight = 3015;

} // namespace

viewpointChooserDialog::viewpointChooserDialog(viewpointChooserDesign design)
    : viewpointDialog(design.windowName, design.caption), m_design(std::move(design)) {
    m_cmbSource = addViewpointChooser(4800);

    m_associatedFvp = new QLabel(client());
    m_associatedFvp->setObjectName(QStringLiteral("AssociatedFVP"));
    m_associatedFvp->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont bold = m_associatedFvp->font();
    bold.setBold(true);
    m_associatedFvp->setFont(bold);
    QPalette blue = m_associatedFvp->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    m_associatedFvp->setPalette(blue);
    place(m_associatedFvp, 715, 630, 4800, 255);

    m_txtDescr = addDescriptionBox(900, 5400, 1215);
    m_btnOk = addButton(QStringLiteral("btnOk"), m_design.okCaption, 3228, 2520, 1092, 372);
    addQuitButton(4428, 2520);
    makeFixedDialog(kWidth, kHeight);

    connect(m_cmbSource, &QComboBox::activated, this,
            [this](int index) { guard::guarded(this, [&] { showEntry(index); }); });
    connect(m_btnOk, &QPushButton::clicked, this, &viewpointChooserDialog::onOk);
}

bool viewpointChooserDialog::showWith(const Lister& list) {
    // Kept as a copy, since a refill can come long after this call has returned; anything the
    // lister captures by reference must live as long as the dialog.
    m_list = list;
    placeAt(900, 1300);
    show();
    mainWindowPort::setViewpointMenusEnabled(false);
    return fillOrClose();
}

bool viewpointChooserDialog::fillOrClose() {
    // On a refill this label still names the base of the Viewpoint that has gone.
    m_associatedFvp->clear();
    return fillChooserOrClose(
        m_cmbSource, m_list, [this](int index) { showEntry(index); }, m_design.listed,
        m_design.nothingToListMessage);
}

// An index without data, such as -1, gives 0 and no error, so onOk tests the index before asking
// for the number.
qint64 viewpointChooserDialog::idAt(int index) const {
    return m_cmbSource->itemData(index).toLongLong();
}

void viewpointChooserDialog::showEntry(int index) {
    const qint64 id = idAt(index);
    // Both are emptied before either look-up, and each look-up has its own try, so one failing
    // neither leaves old text behind nor stops the other.
    m_txtDescr->clear();
    m_associatedFvp->clear();
    // A look-up that fails leaves its box empty.
    try {
        m_txtDescr->setPlainText(m_design.description(id));
    } catch (const std::exception&) {
    }
    try {
        m_associatedFvp->setText(m_design.basedOn(id));
    } catch (const std::exception&) {
    }
}

void viewpointChooserDialog::onOk() {
    const int index = m_cmbSource->currentIndex();
    if (index < 0)
        return;
    // Number and name are read before okChosen runs, because the list may be refilled or the
    // dialog closed from there on.
    const qint64 id = idAt(index);
    const QString name = m_cmbSource->itemText(index);
    // rowGone is caught inside the guard, which would otherwise receive it like any other error
    // and the list would keep the dead entry.
    guard::guarded(this, [&] {
        try {
            okChosen(id, name);
        } catch (const rowGone& gone) {
            // Deleted in another window since the list was filled: it leaves the list.
            ports::message(gone.description(), ports::Buttons::Ok, ports::Icon::Exclamation);
            fillOrClose();
        }
    });
}

void viewpointChooserDialog::closeWithMenusOn() {
    mainWindowPort::setViewpointMenusEnabled(true);
    unload();
}

void viewpointChooserDialog::quitActions() {
    if (m_design.showCurrentViewpoint)
        m_design.showCurrentViewpoint();
    mainWindowPort::setViewpointMenusEnabled(true);
}

void viewpointChooserDialog::deleteChosen(const QString& name, const QString& kind,
                                          const std::function<void()>& remove) {
    try {
        remove();
    } catch (const rowGone&) {
        // Passed on ahead of the db::Error clause, so that onOk shows it and refills the list;
        // closeWithMenusOn is skipped and the user can choose another entry.
        throw;
    } catch (const db::Error& error) {
        ports::message(viewpointManagement::deleteFailedMessage(name, kind) + u'\n' +
                           error.numberAndDescription(),
                       ports::Buttons::Ok, ports::Icon::Critical);
    }
    // Reached after a removal, after one the user declined and after a db::Error was shown. Other
    // exceptions skip it and leave the dialog open.
    closeWithMenusOn();
}
