#include "organisational/dialogs/frmOrgDelete.h"

#include "organisational/dialogs/orgChooserDesign.h"
#include "organisational/dialogs/orgManagement.h"
#include "physical/wizard/rowGone.h"
#include "platform/guard.h"
#include "platform/ports.h"

frmOrgDelete* frmOrgDelete::instance() {
    return singleInstance<frmOrgDelete>([] { return new frmOrgDelete(); });
}

frmOrgDelete::frmOrgDelete()
    : viewpointChooserDialog(
          orgChooserDesign::design(windowName(), QStringLiteral("Sub-set Organisational Viewpoint: Delete"),
                                   QStringLiteral("&Delete"), orgManagement::nothingToDeleteMessage)) {}

void frmOrgDelete::initForm() {
    guard::guarded(this, [this] { showWith([] { return orgChooserDesign::entries(); }); });
}

void frmOrgDelete::okChosen(const QVariant& id, const QString& name) {
    // Asked and done (or not) by the delete; the dialog closes either way, a failure shown first. A
    // Viewpoint gone meanwhile is told by the chooser, which lists the others again.
    try {
        orgManagement::deleteViewpoint(id.toLongLong(), name);
    } catch (const rowGone&) {
        throw;
    } catch (const db::Error& error) {
        ports::message(passManagement::deleteFailedMessage(name, QStringLiteral("Organisational")) + u'\n' +
                           error.numberAndDescription(),
                       ports::Buttons::Ok, ports::Icon::Critical);
    }
    closeWithMenusOn();
}
