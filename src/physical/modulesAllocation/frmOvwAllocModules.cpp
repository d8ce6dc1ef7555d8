/*
 * Supplies what the shared allocation window needs to work on Modules: a design with its texts,
 * queries and neighbouring windows, a step object that reads and checks the data, and the dialog
 * for one row. The base class drives all three, so this file holds no control flow of its own.
 */
#include "physical/modulesAllocation/frmOvwAllocModules.h"

#include "data/sharedVars.h"
#include "physical/modulesAllocation/frmAllocationFunctionDataStoresToModules.h"
#include "physical/modulesAllocation/moduleAllocation.h"

namespace {

allocationStepDesign design() {
    allocationStepDesign d;
    d.windowName = frmOvwAllocModules::windowName();
    d.caption = QStringLiteral("Sub-set Physical Viewpoint");
    d.subtitle = QStringLiteral("Allocation of Functions/Data Stores to Modules");
    d.helpTopic = QStringLiteral("p_am");
    d.kind = ViewpointKind::Physical;
    d.locationHeader = QStringLiteral("Module");
    d.hiddenThirdColumn = false;
    // The neighbours in the wizard are given by window name, not by class, so these texts must
    // match the names of those windows.
    d.nextWindow = QStringLiteral("frmPassNamingPhysDF");
    d.backWindow = QStringLiteral("frmPassOvwModules");
    d.ambiguousLocationPrefix = QStringLiteral("More than one module is named ");
    d.ambiguousLocationSuffix = QStringLiteral(": choose the one you mean from the list");
    d.treeQuery = QStringLiteral("qryEleUnderSubWithModule");
    d.treeLabel = QStringLiteral("Elements to allocate:");
    d.gridName = QStringLiteral("dbgModules");
    d.gridLabel = QStringLiteral("... allocations:");
    d.elementHeader = QStringLiteral("Element");
    d.elementLabel = QStringLiteral("Function/DataStore");
    // %1 stands for the element and %2 for the Module; both must stay in the text.
    d.unavailableMessage = QStringLiteral("The element %1 cannot be allocated to the module %2");
    return d;
}

} // namespace

frmOvwAllocModules* frmOvwAllocModules::instance() {
    return singleInstance<frmOvwAllocModules>([] { return new frmOvwAllocModules(); });
}

frmOvwAllocModules::frmOvwAllocModules() : allocationStepWindow(design()) {}

std::unique_ptr<allocation::AllocationStep> frmOvwAllocModules::makeStep() const {
    // The Viewpoint is read from the shared variable when the step is made, so currentPassOid must
    // be set before then.
    return std::make_unique<moduleAllocation::ModuleAllocationStep>(sharedVars::currentPassOid);
}

std::unique_ptr<allocationEditDialog>
frmOvwAllocModules::makeDialog(const QList<allocation::Location>& locations) {
    return std::make_unique<frmAllocationFunctionDataStoresToModules>(locations, this);
}
