#include "physical/dialogs/frmPassDelete.h"

#include "physical/dialogs/passChooserDesign.h"
#include "physical/dialogs/passManagement.h"
#include "platform/guard.h"

frmPassDelete* frmPassDelete::instance() {
    return singleInstance<frmPassDelete>([] { return new frmPassDelete(); });
}

frmPassDelete::frmPassDelete()
    : viewpointChooserDialog(
          passChooserDesign::design(windowName(), QStringLiteral("Sub-set Physical Viewpoint: Delete"),
                                    QStringLiteral("&Delete"), passManagement::nothingToDeleteMessage)) {}

void frmPassDelete::initForm() {
    guard::guarded(this, [this] { showWith(passChooserDesign::entries(false)); });
}

void frmPassDelete::okChosen(const QVariant& id, const QString&) {
    // Asked and done (or not) by the delete; the dialog closes either way, a failure shown first.
    guard::guarded(this, [&] { passManagement::deleteViewpoint(id.toLongLong()); });
    closeWithMenusOn();
}
