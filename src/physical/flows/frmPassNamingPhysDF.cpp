/*
 * Configures the shared flow-naming window for Physical Data Flows: the constructor passes
 * design() to the base class, and the callbacks set there tie it to the current Viewpoint and to
 * the rebuild.
 */
#include "physical/flows/frmPassNamingPhysDF.h"

#include "data/sharedVars.h"
#include "physical/flows/physicalDataflows.h"

namespace {

flowNamingDesign design() {
    flowNamingDesign d;
    d.windowName = frmPassNamingPhysDF::windowName();
    d.caption = QStringLiteral("Sub-set Physical Viewpoint: Resulting Physical Data Flows ");
    d.subtitle = QStringLiteral(" Resulting Physical Dataflows");
    d.helpTopic = QStringLiteral("p_df");
    d.kind = ViewpointKind::Physical;
    d.flows = flowNaming::physicalDataflows();
    // Reads the shared identifier at each call, so a Viewpoint chosen after construction is seen.
    d.currentViewpoint = [] { return sharedVars::currentPassOid; };
    // The generation number that the refresh returns is dropped here.
    d.refresh = [](qint64 viewpoint) { physicalDataflows::refreshPhysicalDataflows(viewpoint); };
    d.rebuildFailedMessage = physicalDataflows::rebuildFailedMessage;
    d.backWindow = QStringLiteral("frmOvwAllocModules");
    return d;
}

} // namespace

frmPassNamingPhysDF* frmPassNamingPhysDF::instance() {
    return singleInstance<frmPassNamingPhysDF>([] { return new frmPassNamingPhysDF(); });
}

frmPassNamingPhysDF::frmPassNamingPhysDF() : flowNamingWindow(design()) {}
