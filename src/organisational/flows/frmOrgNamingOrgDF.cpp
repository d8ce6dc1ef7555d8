/*
 * Configures the shared flow naming window with the Organisation Data Flows, their rebuild and the
 * step to go back to.
 */
#include "organisational/flows/frmOrgNamingOrgDF.h"

#include "data/sharedVars.h"
#include "organisational/flows/organisationDataflows.h"

namespace {

flowNamingDesign design() {
    flowNamingDesign d;
    d.windowName = frmOrgNamingOrgDF::windowName();
    d.caption = QStringLiteral("Sub-set Organisational Viewpoint: Resulting Organisation Data Flows ");
    d.subtitle = QStringLiteral(" Resulting Organisational Dataflows");
    d.helpTopic = QStringLiteral("o_df");
    d.kind = ViewpointKind::Organisational;
    d.flows = organisationDataflows::organisationDataflowKind();
    d.currentViewpoint = [] { return sharedVars::currentOrgOid; };
    // The generation number that the refresh returns is dropped here and does not reach the
    // window.
    d.refresh = [](qint64 viewpoint) { organisationDataflows::refreshOrganisationDataflows(viewpoint); };
    // This text can promise the old flows because the refresh is one transaction: an error before
    // its commit leaves the previous flows and names in place.
    d.rebuildFailedMessage = organisationDataflows::rebuildFailedMessage;
    d.backWindow = QStringLiteral("frmOrgAllocToOrganisations");
    return d;
}

} // namespace

frmOrgNamingOrgDF* frmOrgNamingOrgDF::instance() {
    return singleInstance<frmOrgNamingOrgDF>([] { return new frmOrgNamingOrgDF(); });
}

frmOrgNamingOrgDF::frmOrgNamingOrgDF() : flowNamingWindow(design()) {}
