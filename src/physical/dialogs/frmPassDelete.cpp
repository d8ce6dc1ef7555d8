/*
 * Lists the stored Physical Viewpoints and passes the chosen one to
 * passManagement::deleteViewpoint. The texts come from passChooserDesign; deleteChosen of the base
 * class wraps the delete.
 */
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
    // The argument false lists Viewpoints of every status, including those that Open may leave
    // out.
    guard::guarded(this, [this] { showWith([] { return passChooserDesign::entries(false); }); });
}

void frmPassDelete::okChosen(qint64 id, const QString& name) {
    deleteChosen(name, QStringLiteral("Physical"), [&] { passManagement::deleteViewpoint(id, name); });
}
