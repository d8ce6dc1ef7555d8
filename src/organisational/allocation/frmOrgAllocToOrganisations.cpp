/*
 * Fits the shared allocation window to Organisations. The texts, the neighbouring windows and the
 * element check go to the base class as one design, and two overrides supply the step and its edit
 * dialog. The step combines the table description from organisationAllocation with the current
 * Organisational Viewpoint's number and the Functional Viewpoint that lookups finds.
 */
#include "organisational/allocation/frmOrgAllocToOrganisations.h"

#include "data/lookups.h"
#include "data/sharedVars.h"
#include "organisational/allocation/frmOrgModifyAllocationFunctionDataStores.h"
#include "organisational/allocation/organisationAllocation.h"

namespace {

allocationStepDesign design() {
    allocationStepDesign d;
    d.windowName = frmOrgAllocToOrganisations::windowName();
    d.caption = QStringLiteral("Sub-set Organisational Viewpoint");
    d.subtitle = QStringLiteral(" Allocation of Functions/Data Stores to Organisations");
    d.helpTopic = QStringLiteral("o_ass");
    d.kind = ViewpointKind::Organisational;
    d.locationHeader = QStringLiteral("Organisation");
    // No hidden column: both grids are positioned on their first location cell, and a click leaves
    // the other grid as it is.
    d.hiddenThirdColumn = false;
    d.nextWindow = QStringLiteral("frmOrgNamingOrgDF");
    d.backWindow = QStringLiteral("frmOrgDefineOrganisations");
    d.duplicatesWindow = QStringLiteral("frmOrgAllocateDuplicates");
    // The name goes between prefix and suffix, so the blanks at the joins belong to the texts:
    // "The organisation Depot does not exist".
    d.unknownLocationPrefix = QStringLiteral("The organisation ");
    d.unknownLocationSuffix = QStringLiteral(" does not exist");
    d.ambiguousLocationPrefix = QStringLiteral("More than one organisation is named ");
    d.ambiguousLocationSuffix = QStringLiteral(": choose the one you mean from the list");
    // An empty text lets the element through; any other text is the reason for refusing it.
    d.refuseElement = [](const QString& elementId) {
        return organisationAllocation::elementRefusal(elementId);
    };
    return d;
}

} // namespace

frmOrgAllocToOrganisations* frmOrgAllocToOrganisations::instance() {
    // The constructor is private; the lambda may call it because it is written inside a member.
    return singleInstance<frmOrgAllocToOrganisations>([] { return new frmOrgAllocToOrganisations(); });
}

// design() runs before the base class exists, so it can use only static members of the window,
// such as windowName().
frmOrgAllocToOrganisations::frmOrgAllocToOrganisations() : allocationStepWindow(design()) {}

std::unique_ptr<allocation::AllocationStep> frmOrgAllocToOrganisations::makeStep() const {
    // Reads sharedVars::currentOrgOid at the time of the call, so a Viewpoint must have been made
    // current before.
    return std::make_unique<allocation::AllocationStep>(
        organisationAllocation::organisations(), sharedVars::currentOrgOid,
        lookups::getArchitectureSubsetIDOfOrganisationSystem(-1));
}

std::unique_ptr<allocationEditDialog>
frmOrgAllocToOrganisations::makeDialog(const QList<allocation::Location>& locations) {
    return std::make_unique<frmOrgModifyAllocationFunctionDataStores>(locations, this);
}
