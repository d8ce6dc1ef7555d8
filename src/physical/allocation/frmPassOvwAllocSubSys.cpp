/*
 * Specialises allocationStepWindow for Sub-systems: design() supplies the texts and neighbouring
 * windows, while makeStep and makeDialog supply the objects that the base class asks for in
 * initForm and modify.
 */
#include "physical/allocation/frmPassOvwAllocSubSys.h"

#include "data/lookups.h"
#include "data/sharedVars.h"
#include "physical/allocation/frmModifyAllocationFunctionDataStores.h"

namespace {

// The fields left unset matter too: an empty treeQuery selects the two-grid shape, an empty
// refuseElement refuses no element, and an empty unavailableMessage makes unknown names use the
// prefix and suffix.
allocationStepDesign design() {
    allocationStepDesign d;
    d.windowName = frmPassOvwAllocSubSys::windowName();
    d.caption = QStringLiteral("Sub-set Physical Viewpoint");
    d.subtitle = QStringLiteral(" Allocation of Functions/Data Stores to Sub-systems");
    d.helpTopic = QStringLiteral("p_ass");
    d.kind = ViewpointKind::Physical;
    d.locationHeader = QStringLiteral("Subsystem");
    d.hiddenThirdColumn = true;
    d.nextWindow = QStringLiteral("frmPassOvwModules");
    d.backWindow = QStringLiteral("frmPassOverviewSubSys");
    d.duplicatesWindow = QStringLiteral("frmPassAllocateDuplicates");
    d.unknownLocationPrefix = QStringLiteral("The subsystem ");
    d.unknownLocationSuffix = QStringLiteral(" does not exist");
    d.ambiguousLocationPrefix = QStringLiteral("More than one subsystem is named ");
    d.ambiguousLocationSuffix = QStringLiteral(": choose the one you mean from the list");
    return d;
}

} // namespace

frmPassOvwAllocSubSys* frmPassOvwAllocSubSys::instance() {
    return singleInstance<frmPassOvwAllocSubSys>([] { return new frmPassOvwAllocSubSys(); });
}

frmPassOvwAllocSubSys::frmPassOvwAllocSubSys() : allocationStepWindow(design()) {}

// Reads currentPassOid at the time of the call, so a change of Viewpoint takes effect at the next
// initForm.
std::unique_ptr<allocation::AllocationStep> frmPassOvwAllocSubSys::makeStep() const {
    return std::make_unique<allocation::AllocationStep>(allocation::subSystems(), sharedVars::currentPassOid,
                                                        lookups::getArchitectureSubsetIDOfPhysicalSystem(-1));
}

// The caller's unique_ptr ends the dialog's life when modify returns, although this window is its
// owner.
std::unique_ptr<allocationEditDialog>
frmPassOvwAllocSubSys::makeDialog(const QList<allocation::Location>& locations) {
    return std::make_unique<frmModifyAllocationFunctionDataStores>(locations, this);
}
