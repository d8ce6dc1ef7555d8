#include "organisational/dialogs/frmOrgDelete.h"

#include "organisational/dialogs/orgChooserDesign.h"
#include "organisational/dialogs/orgManagement.h"
#include "platform/guard.h"

frmOrgDelete* frmOrgDelete::instance() {
    return singleInstance<frmOrgDelete>([] { return new frmOrgDelete(); });
}

frmOrgDelete::frmOrgDelete()
    : viewpointChooserDialog(
          orgChooserDesign::design(windowName(), QStringLiteral("Sub-set Organisational Viewpoint: Delete"),
                                   QStringLiteral("&Delete"), orgManagement::nothingToDeleteMessage)) {}

void frmOrgDelete::initForm() {
    guard::guarded(this, [this] { showWith(orgChooserDesign::entries()); });
}

void frmOrgDelete::okChosen(const QVariant& id, const QString&) {
    // Asked and done (or not) by the delete; the dialog closes either way, a failure shown first.
    guard::guarded(this, [&] { orgManagement::deleteViewpoint(id.toLongLong()); });
    closeWithMenusOn();
}
