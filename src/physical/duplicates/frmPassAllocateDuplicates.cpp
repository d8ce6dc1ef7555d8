/*
 * Supplies the settings that make the shared duplicates window serve the Physical Viewpoint: the
 * constructor hands design() to the base class, and instance() obtains the window through
 * singleInstance.
 */
#include "physical/duplicates/frmPassAllocateDuplicates.h"

#include "data/lookups.h"

namespace {

duplicatesDesign design() {
    duplicatesDesign d;
    d.windowName = frmPassAllocateDuplicates::windowName();
    d.caption = QStringLiteral("Sub-set Physical Viewpoint");
    d.kind = ViewpointKind::Physical;
    d.helpTopic = QStringLiteral("p_dup");
    d.allocationWindow = QStringLiteral("frmPassOvwAllocSubSys");
    // A lambda, so the lookup runs when the base Viewpoint is asked for and not while the design
    // is built.
    d.baseViewpoint = [] { return lookups::getArchitectureSubsetIDOfPhysicalSystem(-1); };
    return d;
}

} // namespace

frmPassAllocateDuplicates* frmPassAllocateDuplicates::instance() {
    return singleInstance<frmPassAllocateDuplicates>([] { return new frmPassAllocateDuplicates(); });
}

frmPassAllocateDuplicates::frmPassAllocateDuplicates() : duplicatesWindow(design()) {}
