/*
 * Lists the Organisational Viewpoints in the shared chooser dialog and passes the chosen one to
 * orgManagement::deleteViewpoint.
 */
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
    guard::guarded(this, [this] { showWith([] { return orgChooserDesign::entries(); }); });
}

// The deletion goes to deleteChosen as a callback, so the base dialog decides whether it runs. It
// captures id and name by reference and must therefore run before okChosen returns.
void frmOrgDelete::okChosen(qint64 id, const QString& name) {
    deleteChosen(name, QStringLiteral("Organisational"), [&] { orgManagement::deleteViewpoint(id, name); });
}
