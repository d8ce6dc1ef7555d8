#include "physical/dialogs/frmPassDelete.h"

#include "physical/dialogs/passChooserDesign.h"
#include "physical/dialogs/passManagement.h"
#include "physical/wizard/rowGone.h"
#include "platform/guard.h"
#include "platform/ports.h"

frmPassDelete* frmPassDelete::instance() {
    return singleInstance<frmPassDelete>([] { return new frmPassDelete(); });
}

frmPassDelete::frmPassDelete()
    : viewpointChooserDialog(
          passChooserDesign::design(windowName(), QStringLiteral("Sub-set Physical Viewpoint: Delete"),
                                    QStringLiteral("&Delete"), passManagement::nothingToDeleteMessage)) {}

void frmPassDelete::initForm() {
    guard::guarded(this, [this] { showWith([] { return passChooserDesign::entries(false); }); });
}

void frmPassDelete::okChosen(const QVariant& id, const QString& name) {
    // Asked and done (or not) by the delete; the dialog closes either way, a failure shown first. A
    // Viewpoint gone meanwhile is told by the chooser, which lists the others again.
    try {
        passManagement::deleteViewpoint(id.toLongLong(), name);
    } catch (const rowGone&) {
        throw;
    } catch (const db::Error& error) {
        ports::message(passManagement::deleteFailedMessage(name, QStringLiteral("Physical")) + u'\n' +
                           error.numberAndDescription(),
                       ports::Buttons::Ok, ports::Icon::Critical);
    }
    closeWithMenusOn();
}
