/*
 * Lets the user pick a stored Organisational Viewpoint and starts its wizard. initForm fills the
 * chooser; the choice comes back through okChosen, which makes the Viewpoint current, sets the
 * menus, closes the dialog and opens the first step. The Viewpoint has to be current before that
 * step opens, since the wizard windows work on the shared current one.
 */
#include "organisational/dialogs/frmOrgOpen.h"

#include "organisational/dialogs/orgChooserDesign.h"
#include "organisational/dialogs/orgManagement.h"
#include "viewpointWizard/wizard/viewpointWizardWindow.h"
#include "platform/busyCursor.h"
#include "platform/guard.h"
#include "platform/mainWindowPort.h"
#include "platform/wizard.h"

#include <QPushButton>

frmOrgOpen* frmOrgOpen::instance() {
    return singleInstance<frmOrgOpen>([] { return new frmOrgOpen(); });
}

frmOrgOpen::frmOrgOpen()
    : viewpointChooserDialog(
          orgChooserDesign::design(windowName(), QStringLiteral("Sub-set Organisational Viewpoint: Open"),
                                   QStringLiteral("&OK"), orgManagement::nothingToOpenMessage)) {}

void frmOrgOpen::initForm() {
    guard::guarded(this, [this] {
        // The focus moves to OK only when showWith reports success, as an empty list closes the
        // dialog.
        if (showWith([] { return orgChooserDesign::entries(); }))
            okButton()->setFocus();
    });
}

void frmOrgOpen::okChosen(qint64 id, const QString& name) {
    // The entry's own identifier: the Viewpoint opened is the one chosen.
    orgManagement::makeCurrent(id, name);
    mainWindowPort::setViewpointMenusEnabled(false);
    mainWindowPort::setReportMenuEnabled(mainWindowPort::ReportMenu::Functional, true);
    mainWindowPort::setReportMenuEnabled(mainWindowPort::ReportMenu::Organisational, true);
    unload();
    busyCursor::show();
    // The dialog is already unloaded here, so the guard gets nullptr instead of this as its
    // window. If the step cannot be opened, endOfWizard ends the wizard that the lines above
    // prepared for.
    if (!guard::guarded(nullptr,
                        [] { wizard::openRequiredWindow(QStringLiteral("frmOrgDefineOrganisations")); }))
        viewpointWizardWindow::endOfWizard(ViewpointKind::Organisational);
}
