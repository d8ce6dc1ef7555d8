/*
 * Sets up the shared new-Viewpoint dialog for Physical Viewpoints. The class adds no behaviour of
 * its own: the design carries the control names, the texts and the functions that the base dialog
 * calls, with passManagement::create doing the checks and the insert.
 */
#include "physical/dialogs/frmPassNew.h"

#include "data/sharedVars.h"
#include "physical/dialogs/passManagement.h"

namespace {

NewViewpointDesign physicalDesign() {
    NewViewpointDesign design;
    design.windowName = frmPassNew::windowName();
    design.title = QStringLiteral("Sub-set Physical Viewpoint: New");
    design.nameLabel = QStringLiteral("lblPassName");
    design.nameBox = QStringLiteral("txtPassName");
    design.descriptionLabel = QStringLiteral("lblPassDescr");
    design.descriptionBox = QStringLiteral("txtPassDescr");
    design.noCompleteFunctionalMessage = passManagement::noCompleteFunctionalMessage;
    design.create = passManagement::create;
    design.reportMenu = mainWindowPort::ReportMenu::Physical;
    design.firstStep = QStringLiteral("frmPassOverviewSubSys");
    design.kind = ViewpointKind::Physical;
    // The function itself is stored, not its result, so the current Viewpoint is looked up when
    // the dialog calls it.
    design.showCurrent = sharedVars::showCurrentPass;
    return design;
}

} // namespace

frmPassNew* frmPassNew::instance() {
    return singleInstance<frmPassNew>([] { return new frmPassNew(); });
}

frmPassNew::frmPassNew() : newViewpointDialog(physicalDesign()) {}
