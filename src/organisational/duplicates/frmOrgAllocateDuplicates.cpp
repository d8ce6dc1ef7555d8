/*
 * Configures the shared duplicates window for the Organisational wizard; the constructor hands
 * over the design and the base class does the rest.
 */
#include "organisational/duplicates/frmOrgAllocateDuplicates.h"

#include "data/lookups.h"

namespace {

duplicatesDesign design() {
    duplicatesDesign d;
    d.windowName = frmOrgAllocateDuplicates::windowName();
    d.caption = QStringLiteral("Sub-set Organisational Viewpoint");
    d.kind = ViewpointKind::Organisational;
    d.helpTopic = QStringLiteral("o_dup");
    d.allocationWindow = QStringLiteral("frmOrgAllocToOrganisations");
    // Looked up when the window calls it, not when the design is built, so the base belongs to the
    // Viewpoint current at that moment.
    d.baseViewpoint = [] { return lookups::getArchitectureSubsetIDOfOrganisationSystem(-1); };
    return d;
}

} // namespace

frmOrgAllocateDuplicates* frmOrgAllocateDuplicates::instance() {
    return singleInstance<frmOrgAllocateDuplicates>([] { return new frmOrgAllocateDuplicates(); });
}

frmOrgAllocateDuplicates::frmOrgAllocateDuplicates() : duplicatesWindow(design()) {}
