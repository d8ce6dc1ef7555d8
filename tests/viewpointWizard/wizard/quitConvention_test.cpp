// The quit rule of the wizard windows of both kinds, one table: Quit and the close box ask the plain
// quit question; Yes ends the wizard of the window's kind and clears that kind's current Viewpoint
// only, No keeps the window; the end of the session asks nothing.
#include "../organisational/orgFixture.h"

#include "organisational/allocation/frmOrgAllocToOrganisations.h"
#include "organisational/organisations/frmOrgDefineOrganisations.h"
#include "physical/allocation/frmPassOvwAllocSubSys.h"
#include "physical/subsystems/frmPassOverviewSubSys.h"

using ports::Answer;
using ports::Buttons;
using ports::Icon;

namespace {

// The name finds the window and labels failures, the flag selects which kind's current Viewpoint
// is looked at, and open shows the window on demand, so building the table touches no form.
struct WizardWindow {
    const char* name;
    bool organisational;
    std::function<void()> open;
};

// Two windows of each kind. A window added here goes through both tests below without further
// code, provided that SetUp() has the data it needs.
QList<WizardWindow> wizardWindows() {
    return {{"frmPassOverviewSubSys", false, [] { frmPassOverviewSubSys::instance()->initForm(); }},
            {"frmPassOvwAllocSubSys", false, [] { frmPassOvwAllocSubSys::instance()->initForm(); }},
            {"frmOrgDefineOrganisations", true, [] { frmOrgDefineOrganisations::instance()->initForm(); }},
            {"frmOrgAllocToOrganisations", true, [] { frmOrgAllocToOrganisations::instance()->initForm(); }}};
}

class QuitConventionTest : public orgTest::OrgWindowTest {
protected:
    // Both kinds of Viewpoint exist for every test, but beginWizard() decides which one is
    // current.
    void SetUp() override {
        OrgWindowTest::SetUp();
        passId = addPhysical(QStringLiteral("Depot"));
        addSubSystem(QStringLiteral("SubT"), passId, QStringLiteral("Tower"));
        orgId = addOrganisational(QStringLiteral("Yard"));
        addOrganisation(QStringLiteral("OrgT"), orgId, QStringLiteral("Tower"));
    }
    // The state that New or Open of the window's kind leaves while its wizard runs.
    void beginWizard(const WizardWindow& w) {
        if (w.organisational) {
            makeCurrentOrg(orgId, QStringLiteral("Yard"));
            return;
        }
        makeCurrent(passId, QStringLiteral("Depot"));
        // The Physical branch sets the menus itself. The No case expects the Viewpoint menus to be
        // disabled, so without this line it would fail before saying anything about the window.
        main->setViewpointMenusEnabled(false);
        main->setReportMenusEnabled(true, true, false);
        sharedVars::showCurrentPass();
    }
    qint64 currentOid(const WizardWindow& w) const {
        return w.organisational ? sharedVars::currentOrgOid : sharedVars::currentPassOid;
    }
    // The caller must set the answer beforehand, because the question is put and answered inside
    // the close call. The exit mode is checked after No as well as Yes: it records the route
    // taken, not the reply.
    void close(const WizardWindow& w, QMdiSubWindow* step, bool closeBox) {
        if (closeBox)
            step->close();
        else
            click(step, "btnQuit");
        expectMessages({{orgTest::kQuitQuestion, Buttons::YesNo, Icon::Question}});
        EXPECT_EQ(sharedVars::exitMode, closeBox ? sharedVars::exitClosed : sharedVars::exitQuit) << w.name;
    }

    qint64 passId = 0;
    qint64 orgId = 0;
};

TEST_F(QuitConventionTest, NoKeepsTheWindowAndYesEndsTheWizardOfItsKind) {
    for (const WizardWindow& w : wizardWindows()) {
        for (const bool closeBox : {false, true}) {
            // Must run in every round, since the Yes at the end of the previous one has cleared
            // the current Viewpoint.
            beginWizard(w);
            const qint16 viewpoint = currentOid(w);
            w.open();
            QMdiSubWindow* step = window(w.name);
            ASSERT_NE(step, nullptr) << w.name;
            ports.messages->answer(Answer::No);
            close(w, step, closeBox);
            // Comparing pointers shows that the very same window survived, which also keeps step
            // valid for the second close.
            EXPECT_EQ(window(w.name), step) << w.name;
            EXPECT_EQ(currentOid(w), viewpoint) << w.name;
            expectViewpointMenus(false);

            ports.messages->answer(Answer::Yes);
            close(w, step, closeBox);
            EXPECT_EQ(window(w.name), nullptr) << w.name;
            // The value -1 stands for no current Viewpoint.
            EXPECT_EQ(currentOid(w), -1) << w.name;
            // Both names are checked whatever the kind: a round makes just one kind current, and
            // Yes must leave neither name behind.
            EXPECT_TRUE(sharedVars::currentOrgName.isEmpty());
            EXPECT_TRUE(sharedVars::currentPassName.isEmpty());
            // The Functional Viewpoint stays as it was.
            EXPECT_EQ(sharedVars::currentFassOid, kComplete) << w.name;
            expectViewpointMenus(true);
            expectOrgReportMenus(false, false);
            EXPECT_EQ(panel1(), QString()) << w.name;
        }
    }
}

TEST_F(QuitConventionTest, TheEndOfTheSessionClosesAWizardWindowWithoutAQuestion) {
    for (const WizardWindow& w : wizardWindows()) {
        beginWizard(w);
        const qint16 viewpoint = currentOid(w);
        w.open();
        ASSERT_NE(window(w.name), nullptr) << w.name;
        // Set before the windows are closed, as the close itself would otherwise be taken for the
        // close box and ask.
        sharedVars::exitMode = sharedVars::exitSessionEnd;
        main->mdiArea()->closeAllSubWindows();
        expectNoMessage();
        EXPECT_EQ(window(w.name), nullptr) << w.name;
        // Unlike Yes, the end of the session leaves the current Viewpoint in place.
        EXPECT_EQ(currentOid(w), viewpoint) << w.name;
    }
}

} // namespace
