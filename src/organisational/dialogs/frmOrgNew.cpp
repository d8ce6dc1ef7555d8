#include "organisational/dialogs/frmOrgNew.h"

#include "data/sharedVars.h"
#include "organisational/dialogs/orgManagement.h"

namespace {

passManagement::Outcome createOrganisational(const QString& name, const QString& description,
                                             const QString& baseID, const QString& baseName,
                                             bool* descriptionRefused) {
    switch (orgManagement::create(name, description, baseID, baseName, descriptionRefused)) {
    case orgManagement::Outcome::Refused:
        return passManagement::Outcome::Refused;
    case orgManagement::Outcome::NotStored:
        return passManagement::Outcome::NotStored;
    case orgManagement::Outcome::BaseGone:
        return passManagement::Outcome::BaseGone;
    case orgManagement::Outcome::Created:
        break;
    }
    return passManagement::Outcome::Created;
}

NewViewpointDesign organisationalDesign() {
    NewViewpointDesign design;
    design.windowName = frmOrgNew::windowName();
    design.title = QStringLiteral("Sub-set Organisation Viewpoint: New");
    design.nameLabel = QStringLiteral("lblOrgName");
    design.nameBox = QStringLiteral("txtOrgName");
    design.descriptionLabel = QStringLiteral("lblOrgDescr");
    design.descriptionBox = QStringLiteral("txtOrgDescr");
    design.noCompleteFunctionalMessage = orgManagement::noCompleteFunctionalMessage;
    design.create = createOrganisational;
    design.closeWhenNotStored = true;
    design.reportMenu = mainWindowPort::ReportMenu::Organisational;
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
