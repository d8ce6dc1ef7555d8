/*
 * Ties names to windows, so that the main menu and the wizards can start windows they know by name
 * alone. wireMenus fills the wizard's table of openers through wireWindows, then gives the main
 * window a handler for each Viewpoint item and one for the reports. The handlers hold no window:
 * each asks for the window's instance when it runs and calls initForm on it. main calls wireMenus
 * before the main window's own initForm, so the names are in place before start-up shows anything.
 */
#include "app/wiring.h"

#include "functional/check/frmFassOverviewErrors.h"
#include "functional/management/frmFassClonation.h"
#include "functional/management/frmFassDelete.h"
#include "functional/management/frmFassOpen.h"
#include "functional/management/frmNewFASS.h"
#include "functional/steps/frmFassAdditionDF.h"
#include "functional/steps/frmFassSelDataFlows.h"
#include "functional/steps/frmFassSelDataStores.h"
#include "functional/steps/frmFassSelTerminsActors.h"
#include "functional/steps/frmFassSelUN.h"
#include "functional/steps/frmFassSelectionFunctions.h"
#include "organisational/allocation/frmOrgAllocToOrganisations.h"
#include "organisational/dialogs/frmOrgDelete.h"
#include "organisational/dialogs/frmOrgNew.h"
#include "organisational/dialogs/frmOrgOpen.h"
#include "organisational/duplicates/frmOrgAllocateDuplicates.h"
#include "organisational/flows/frmOrgNamingOrgDF.h"
#include "organisational/organisations/frmOrgDefineOrganisations.h"
#include "physical/allocation/frmPassOvwAllocSubSys.h"
#include "physical/dialogs/frmPassDelete.h"
#include "physical/dialogs/frmPassNew.h"
#include "physical/dialogs/frmPassOpen.h"
#include "physical/duplicates/frmPassAllocateDuplicates.h"
#include "physical/flows/frmPassNamingPhysDF.h"
#include "physical/modules/frmPassOvwModules.h"
#include "physical/modulesAllocation/frmOvwAllocModules.h"
#include "physical/subsystems/frmPassOverviewSubSys.h"
#include "platform/wizard.h"
#include "reports/frmRep.h"
#include "reports/frmReportSaved.h"
#include "shell/frmMain.h"

namespace {

// Registers an opener under the window's name. The opener ignores the text it is handed, so a
// window that needs that text wants an opener of its own. Window::instance() is inside the lambda,
// so registering a name does not ask for the window yet.
template <class Window> void opens(const QString& windowName) {
    wizard::setOpener(windowName, [](const QString&) { Window::instance()->initForm(); });
}

} // namespace

void wireWindows() {
    // The Functional Viewpoint wizard: the windows that OK and Back lead to, and the check window.
    opens<frmFassSelUN>(frmFassSelUN::windowName());
    opens<frmFassSelectionFunctions>(frmFassSelectionFunctions::windowName());
    opens<frmFassSelDataFlows>(frmFassSelDataFlows::windowName());
    opens<frmFassSelDataStores>(frmFassSelDataStores::windowName());
    opens<frmFassAdditionDF>(frmFassAdditionDF::windowName());
    opens<frmFassSelTerminsActors>(frmFassSelTerminsActors::windowName());
    opens<frmFassOverviewErrors>(frmFassOverviewErrors::windowName());
    // The Open window offers to clone the Viewpoint that it names.
    wizard::setOpener(QStringLiteral("frmFassClonation"), [](const QString& architectureSubsetID) {
        // The text given to the opener is the ID of the Viewpoint to clone, and it goes on to
        // initForm unchanged; the template above would drop it.
        frmFassClonation::instance()->initForm(architectureSubsetID);
    });
    // The Physical Viewpoint wizard.
    opens<frmPassOverviewSubSys>(frmPassOverviewSubSys::windowName());
    opens<frmPassOvwAllocSubSys>(frmPassOvwAllocSubSys::windowName());
    opens<frmPassOvwModules>(frmPassOvwModules::windowName());
    opens<frmOvwAllocModules>(frmOvwAllocModules::windowName());
    opens<frmPassNamingPhysDF>(frmPassNamingPhysDF::windowName());
    opens<frmPassAllocateDuplicates>(frmPassAllocateDuplicates::windowName());
    opens<frmOrgAllocateDuplicates>(frmOrgAllocateDuplicates::windowName());
    opens<frmOrgNamingOrgDF>(frmOrgNamingOrgDF::windowName());
    // The Organisational Viewpoint wizard.
    opens<frmOrgDefineOrganisations>(frmOrgDefineOrganisations::windowName());
    opens<frmOrgAllocToOrganisations>(frmOrgAllocToOrganisations::windowName());
}

// Each Viewpoint item calls only its window's initForm (the window switches the menus itself); each
// report item hands its report type to the report dispatch.
void wireMenus(frmMain& main) {
    // Wizard windows reach one another through this table, so it is filled before a menu item can
    // start a wizard.
    wireWindows();
    main.setMenuHandler(QStringLiteral("menuNewFA"), [] { frmNewFASS::instance()->initForm(); });
    // The open windows for FA and PA take a mode text, here "complete" for both; the one for Org
    // takes none.
    main.setMenuHandler(QStringLiteral("menuOpenFA"),
                        [] { frmFassOpen::instance()->initForm(QStringLiteral("complete")); });
    main.setMenuHandler(QStringLiteral("menuDelFA"), [] { frmFassDelete::instance()->initForm(); });
    frmReportSaved::install();
    // One handler serves all report items: the report type arrives as its argument, so a new type
    // needs no new line here.
    main.setReportHandler([](const QString& reportType) { frmRep::SaveTheReport(reportType); });
    main.setMenuHandler(QStringLiteral("menuNewPA"), [] { frmPassNew::instance()->initForm(); });
    main.setMenuHandler(QStringLiteral("menuOpenPA_complete"),
                        [] { frmPassOpen::instance()->initForm(QStringLiteral("complete")); });
    main.setMenuHandler(QStringLiteral("menuDelPA"), [] { frmPassDelete::instance()->initForm(); });
    main.setMenuHandler(QStringLiteral("menuNewOrg"), [] { frmOrgNew::instance()->initForm(); });
    main.setMenuHandler(QStringLiteral("menuOpenOrg"), [] { frmOrgOpen::instance()->initForm(); });
    main.setMenuHandler(QStringLiteral("menuDeleteOrg"), [] { frmOrgDelete::instance()->initForm(); });
}
