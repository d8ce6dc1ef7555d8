// The quit rule of the Physical wizard windows: Quit and the close box ask the plain quit question;
// Yes ends the Physical wizard, No keeps the window; a move or the end of the session asks nothing.
#include "physical/allocation/frmPassOvwAllocSubSys.h"
#include "physical/subsystems/frmPassOverviewSubSys.h"
#include "physicalFixture.h"

using physicalTest::PhysicalWindowTest;
using ports::Answer;
using ports::Buttons;
using ports::Icon;

namespace {

// Runs the same checks on two wizard windows, taken from a table of window names and functions
// that open them. Each pass calls beginWizard() before opening its window, because a confirmed
// quit clears the current Physical Viewpoint and changes the menus. The tests then compare the
// messages, the visible window, the shared state and the menus after each way of closing.
const QString kQuitQuestion = QStringLiteral(
    "Are you sure you want to quit?\nIf yes, then your current work will be saved\n and you will be able to "
    "resume it later.");

// The name finds the window among the visible ones; the function delays opening until the wizard
// state has been set.
struct WizardWindow {
    const char* name;
    std::function<void()> open;
};

QList<WizardWindow> wizardWindows() {
    return {{"frmPassOverviewSubSys", [] { frmPassOverviewSubSys::instance()->initForm(); }},
            {"frmPassOvwAllocSubSys", [] { frmPassOvwAllocSubSys::instance()->initForm(); }}};
}

class QuitConventionTest : public PhysicalWindowTest {
protected:
    void SetUp() override {
        PhysicalWindowTest::SetUp();
        viewpoint = addPhysical(QStringLiteral("Depot"));
        addSubSystem(QStringLiteral("SubT"), viewpoint, QStringLiteral("Tower"));
    }
    // The state that New or Open leaves while the wizard runs.
    void beginWizard() {
        makeCurrent(viewpoint, QStringLiteral("Depot"));
        main->setViewpointMenusEnabled(false);
        main->setReportMenusEnabled(true, true, false);
        sharedVars::showCurrentPass();
    }
    qint64 viewpoint = 0;
};

TEST_F(QuitConventionTest, NoKeepsTheWindowAndYesEndsThePhysicalWizard) {
    for (const WizardWindow& w : wizardWindows()) {
        // Both ways out must behave alike. Each pass answers No first and then Yes on the same
        // window, so it also shows that a refused quit can be repeated.
        for (const bool closeBox : {false, true}) {
            beginWizard();
            w.open();
            QMdiSubWindow* step = window(w.name);
            ASSERT_NE(step, nullptr) << w.name;
            // Set before the window is closed, because the question is asked and answered during
            // the close.
            ports.messages->answer(Answer::No);
            if (closeBox)
                step->close();
            else
                click(step, "btnQuit");
            expectMessages({{kQuitQuestion, Buttons::YesNo, Icon::Question}});
            // The very same window must still be there, not a newly opened one.
            EXPECT_EQ(window(w.name), step) << w.name;
            EXPECT_EQ(sharedVars::currentPassOid, viewpoint);
            expectViewpointMenus(false);
            expectReportMenus(true, true);

            ports.messages->answer(Answer::Yes);
            if (closeBox)
                step->close();
            else
                click(step, "btnQuit");
            expectMessages({{kQuitQuestion, Buttons::YesNo, Icon::Question}});
            EXPECT_EQ(window(w.name), nullptr) << w.name;
            // -1 means that no Physical Viewpoint is current.
            EXPECT_EQ(sharedVars::currentPassOid, -1);
            EXPECT_TRUE(sharedVars::currentPassName.isEmpty());
            // The Functional Viewpoint stays as it was.
            EXPECT_EQ(sharedVars::currentFassOid, kComplete);
            expectViewpointMenus(true);
            expectReportMenus(false, false);
            // beginWizard() called showCurrentPass(), so the panel has to be empty again after the
            // quit.
            EXPECT_EQ(panel1(), QString());
        }
    }
}

TEST_F(QuitConventionTest, TheEndOfTheSessionClosesAWizardWindowWithoutAQuestion) {
    for (const WizardWindow& w : wizardWindows()) {
        beginWizard();
        w.open();
        ASSERT_NE(window(w.name), nullptr);
        // Has to be set before the windows close, since it tells this close apart from the close
        // box. TearDown() sets it back for the next test.
        sharedVars::exitMode = sharedVars::exitSessionEnd;
        main->mdiArea()->closeAllSubWindows();
        expectNoMessage();
        EXPECT_EQ(window(w.name), nullptr);
        // Unlike a confirmed quit, the end of the session leaves the Viewpoint current.
        EXPECT_EQ(sharedVars::currentPassOid, viewpoint);
    }
}

} // namespace
