/*
 * Lists the Physical Viewpoints that the open mode allows, makes the chosen one current and starts
 * its wizard at the Sub-systems window. The order in okChosen matters: the shared current
 * Viewpoint is set before the next window opens, and this dialog is unloaded in between.
 */
#include "physical/dialogs/frmPassOpen.h"

#include "physical/dialogs/passChooserDesign.h"
#include "physical/dialogs/passManagement.h"
#include "viewpointWizard/wizard/viewpointWizardWindow.h"
#include "platform/busyCursor.h"
#include "platform/guard.h"
#include "platform/mainWindowPort.h"
#include "platform/wizard.h"

#include <QPushButton>

frmPassOpen* frmPassOpen::instance() {
    return singleInstance<frmPassOpen>([] { return new frmPassOpen(); });
}

frmPassOpen::frmPassOpen()
    : viewpointChooserDialog(
          passChooserDesign::design(windowName(), QStringLiteral("Sub-set Physical Viewpoint: Open"),
                                    QStringLiteral("&OK"), passManagement::nothingToOpenMessage)) {}

void frmPassOpen::initForm(const QString& openMode) {
    guard::guarded(this, [&] {
        if (showWith([onlyOpenable = passManagement::listsOnlyOpenable(openMode)] {
                return passChooserDesign::entries(onlyOpenable);
            }))
            okButton()->setFocus();
    });
}

void frmPassOpen::okChosen(qint64 id, const QString& name) {
    // The entry's own identifier: the Viewpoint opened is the one chosen.
    passManagement::makeCurrent(id, name);
    // Reached only when makeCurrent has not thrown, so a Viewpoint that has gone leaves the menus
    // as they were.
    mainWindowPort::setViewpointMenusEnabled(false);
    mainWindowPort::setReportMenuEnabled(mainWindowPort::ReportMenu::Functional, true);
    mainWindowPort::setReportMenuEnabled(mainWindowPort::ReportMenu::Physical, true);
    unload();
    busyCursor::show();
    // The dialog is already unloaded, so guarded gets no owner window. If the wizard window fails
    // to open, endOfWizard closes the wizard state begun above.
    if (!guard::guarded(nullptr, [] { wizard::openRequiredWindow(QStringLiteral("frmPassOverviewSubSys")); }))
        viewpointWizardWindow::endOfWizard(ViewpointKind::Physical);
}
