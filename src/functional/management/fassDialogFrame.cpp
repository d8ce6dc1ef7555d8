/*
 * Builds chooser entries, blanks the status panel and starts the User Needs step for the dialogs
 * of Functional Viewpoints.
 */
#include "functional/management/fassDialogFrame.h"

#include "data/sharedVars.h"
#include "functional/steps/functionalWizard.h"
#include "platform/busyCursor.h"
#include "platform/guard.h"
#include "platform/wizard.h"

namespace fassDialogFrame {

QList<viewpointDialog::Entry> chooserEntries(const QList<fassManagement::ViewpointEntry>& viewpoints) {
    return viewpointDialog::entriesOf(viewpoints);
}

void clearStatusPanel() {
    // Both values are copied first, since setCurrentFass replaces them; the name is blank just
    // while the panel is redrawn, and the identifier never changes.
    const QString oid = sharedVars::currentFassOid;
    const QString name = sharedVars::currentFassName;
    sharedVars::setCurrentFass(oid, QString());
    sharedVars::showCurrentFass();
    sharedVars::setCurrentFass(oid, name);
}

bool openUserNeedsStep() {
    busyCursor::show();
    if (guard::guarded(nullptr, [] { wizard::openRequiredWindow(QStringLiteral("frmFassSelUN")); }))
        return true;
    functionalWizard::endOfWizard();
    return false;
}

} // namespace fassDialogFrame
