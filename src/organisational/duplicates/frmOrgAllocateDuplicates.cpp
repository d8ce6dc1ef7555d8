#include "organisational/duplicates/frmOrgAllocateDuplicates.h"

#include "data/lookups.h"
#include "data/sharedVars.h"

namespace {

duplicatesDesign design() {
    duplicatesDesign d;
    d.windowName = frmOrgAllocateDuplicates::windowName();
    d.caption = QStringLiteral("Sub-set Organisational Viewpoint");
    d.kind = ViewpointKind::Organisational;
    d.helpTopic = QStringLiteral("o_dup");
    d.helpFontFamily = QStringLiteral("Arial Narrow");
    d.allocationWindow = QStringLiteral("frmOrgAllocToOrganisations");
    d.baseViewpoint = [] { return lookups::getArchitectureSubsetIDOfOrganisationSystem(-1); };
    d.owner = [] { return duplicateCopy::organisationalViewpoint(sharedVars::currentOrgOid); };
    d.ownerName = [] { return sharedVars::currentOrgName; };
    d.kindName = QStringLiteral("Organisational");
    return d;
}

} // namespace

frmOrgAllocateDuplicates* frmOrgAllocateDuplicates::instance() {
    return singleInstance<frmOrgAllocateDuplicates>([] { return new frmOrgAllocateDuplicates(); });
}

frmOrgAllocateDuplicates::frmOrgAllocateDuplicates() : duplicatesWindow(design()) {}
