/*
 * Configures the shared New Viewpoint dialog for Organisational Viewpoints through one design
 * passed to the constructor; the class adds no behaviour of its own.
 */
#include "organisational/dialogs/frmOrgNew.h"

#include "data/sharedVars.h"
#include "organisational/dialogs/orgManagement.h"

namespace {

NewViewpointDesign organisationalDesign() {
    NewViewpointDesign design;
    design.windowName = frmOrgNew::windowName();
    design.title = QStringLiteral("Sub-set Organisation Viewpoint: New");
    design.nameLabel = QStringLiteral("lblOrgName");
    design.nameBox = QStringLiteral("txtOrgName");
    design.descriptionLabel = QStringLiteral("lblOrgDescr");
    design.descriptionBox = QStringLiteral("txtOrgDescr");
    design.noCompleteFunctionalMessage = orgManagement::noCompleteFunctionalMessage;
    // The default of descriptionRefused is not part of the function's type, so a call through this
    // field has to pass all five arguments.
    design.create = orgManagement::create;
    design.closeWhenNotStored = true;
    design.reportMenu = mainWindowPort::ReportMenu::Organisational;
    // The same window that frmOrgOpen opens, so new and reopened Viewpoints enter the wizard at
    // one step; the two literals must change together.
    design.firstStep = QStringLiteral("frmOrgDefineOrganisations");
    design.kind = ViewpointKind::Organisational;
    design.showCurrent = sharedVars::showCurrentOrg;
    return design;
}

} // namespace

frmOrgNew* frmOrgNew::instance() {
    return singleInstance<frmOrgNew>([] { return new frmOrgNew(); });
}

frmOrgNew::frmOrgNew() : newViewpointDialog(organisationalDesign()) {}
