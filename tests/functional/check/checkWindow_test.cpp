// The check window on the sample architecture: the Terminators and Actors step's OK opens it, it runs
// the check into its report box and writes the status, its buttons lead back to the steps while it
// stays open, and its closing ends the wizard, unless a step that it opened is still open.
#include "functional/check/frmFassOverviewErrors.h"
#include "functional/steps/frmFassSelTerminsActors.h"
#include "functional/check/overviewErrors.h"
#include "functional/steps/selectionStepWindow.h"
#include "functionalTestSupport.h"
#include "app/wiring.h"
#include "shell/frmMain.h"
#include "platform/busyCursor.h"
#include "platform/windowTwips.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QTextEdit>

#include <memory>

namespace {

// The tests compare this text as a whole with what the message port recorded, line breaks and the
// blank after the second one included.
const QString quitQuestion = QStringLiteral(
    "Are you sure you want to quit?\nIf yes, then your current work will be saved\n and you will be "
    "able to resume it later.");

// processEvents() does not deliver deferred deletions, and no event loop runs in a test, so they
// are sent by hand first. Without this, a window closed through deleteLater() would still be found
// by the lookups that follow.
void flush() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Gives each test a wired and visible main window on top of the database fixture. The helpers look
// windows up anew at each call, which matters because a click may delete the window it was made
// on; a pointer kept by a test is good only while that window stays open.
class CheckWindowTest : public FunctionalDatabaseTest {
protected:
    void SetUp() override {
        FunctionalDatabaseTest::SetUp();
        main = std::make_unique<frmMain>();
        wireWindows();
        main->resize(1280, 800);
        main->show();
    }

    void TearDown() override {
        // With this exit mode a check window that is still open leaves the menus and the current
        // Viewpoint alone when it closes, see closeActionFor. The mode has to be set before the
        // main window goes and takes its windows along.
        sharedVars::exitMode = sharedVars::exitSessionEnd;
        main.reset();
        // The remaining deletions run before the database fixture is torn down, so no window
        // outlives the data it works on.
        flush();
        busyCursor::restore();
        FunctionalDatabaseTest::TearDown();
    }

    // A Viewpoint whose selection holds together: T4 -> 1.1.1 -> 1.1.2 -> D1 (flows 1, 2 and 3). The
    // check finds no error and one warning (D1 has one flow). Without D1 it finds one error.
    QString makeConsistentViewpoint(const QString& id, int status, bool withDatastore = true) {
        makeViewpoint(id, status, {}, {QStringLiteral("1.1.1"), QStringLiteral("1.1.2")});
        for (int flow : {1, 2, 3})
            database->execute(QStringLiteral("INSERT INTO RelationArchitectureDataflow VALUES (?, ?)"),
                              {id, flow});
        // D1 closes the chain of flows. Leaving it out is how the tests get a Viewpoint with
        // exactly one error, which they can later mend by adding this single row.
        if (withDatastore)
            database->execute(QStringLiteral("INSERT INTO RelationArchitectureDatastore VALUES (?, 'D1')"),
                              {id});
        database->execute(QStringLiteral("INSERT INTO RelationArchitectureTerminator VALUES (?, 'T4')"),
                          {id});
        return id;
    }

    // The main window as a wizard leaves it: Viewpoint menus off, the Functional report menu on.
    void wizardMenus() {
        main->setViewpointMenusEnabled(false);
        main->setReportMenusEnabled(true, false, false);
        // Call this after a Viewpoint has been made: expectWizardEnded(false) needs a current
        // Viewpoint and a text in the status panel.
        sharedVars::showCurrentFass();
    }

    bool menuOn(const char* name) const {
        const QAction* item = main->menuItem(QString::fromLatin1(name));
        // An unknown name is recorded as a failure here. Otherwise the false returned for it would
        // satisfy those callers that expect the menu to be off.
        EXPECT_NE(item, nullptr) << name;
        return item && item->isEnabled();
    }

    // The state that the end of the wizard leaves (true) or the wizard's own (false).
    void expectWizardEnded(bool ended, const std::string& where) {
        SCOPED_TRACE(where);
        // The Viewpoint menus and the Functional report menu are opposites: the first are on
        // outside the wizard, the second inside it. The other two report menus are expected off in
        // both states, since wizardMenus switched them off.
        for (const char* name : {"menuFunc", "menuPhys", "menuOrg", "menuDbLocat"})
            EXPECT_EQ(menuOn(name), ended) << name;
        EXPECT_EQ(menuOn("menuToolsFunctSR"), !ended);
        EXPECT_FALSE(menuOn("menuToolsPhysSRep"));
        EXPECT_FALSE(menuOn("menuToolsOrgRep"));
        EXPECT_EQ(sharedVars::currentFassOid.isEmpty(), ended);
        EXPECT_EQ(main->statusPanelText(1).isEmpty(), ended);
    }

    // Looks for an open window and gives null when there is none, which is how the tests see that
    // it has closed.
    static frmFassOverviewErrors* checkWindow() { return frmFassOverviewErrors::openInstance(); }
    static selectionStepWindow* step(const QString& name) {
        return selectionStepWindow::openStepWindow(name);
    }

    // Finds a control by object name at any depth below the window. A null window or an unknown
    // name records a failure and returns null, so a caller that goes on must check the result
    // before using it.
    template <class T> static T* control(QWidget* window, const QString& name) {
        T* found = window ? window->findChild<T*>(name) : nullptr;
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    // The assertions leave this helper alone, not the test that called it. The button must be
    // enabled, because click() on a disabled button does nothing and the test would go on as if it
    // had been pressed. The flush lets windows closed by the click disappear before the next
    // check.
    static void click(QWidget* window, const QString& name) {
        auto* button = control<QPushButton>(window, name);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isEnabled()) << name.toStdString();
        button->click();
        flush();
    }
    // Needs an open check window with its report box, as the result is used without a test for
    // null.
    static QString report() {
        return control<QTextEdit>(checkWindow(), QStringLiteral("rtxtErrors"))->toPlainText();
    }

    // Held by pointer so that TearDown can destroy the window at a fixed point, before the base
    // fixture ends.
    std::unique_ptr<frmMain> main;
};

} // namespace

TEST_F(CheckWindowTest, TheTerminatorsAndActorsOkOpensItWithTheReportAndTheStatus) {
    // Status 6 is where the Viewpoint stands before the check; 9 is expected after it, because no
    // error was found. The warning about D1 does not hold the status back.
    const QString id = makeConsistentViewpoint(QStringLiteral("ArchOk"), 6);
    wizardMenus();
    frmFassSelTerminsActors::instance()->initForm();
    click(step(QStringLiteral("frmFassSelTerminsActors")), QStringLiteral("btnOk"));

    // OK closes the step, so the check window is the one left in the MDI area and must be the
    // active one.
    EXPECT_EQ(step(QStringLiteral("frmFassSelTerminsActors")), nullptr);
    frmFassOverviewErrors* window = checkWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->mdiArea(), main->mdiArea());
    EXPECT_EQ(main->mdiArea()->activeSubWindow(), window);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Sub-set Functional Viewpoint"));
    EXPECT_EQ(control<QLabel>(window, QStringLiteral("lblSubTitle"))->text(),
              QStringLiteral(" Current consistency errors and warnings"));
    EXPECT_EQ(control<QGroupBox>(window, QStringLiteral("Frame1"))->title(),
              QStringLiteral("Click to correct:"));
    EXPECT_EQ(control<QPushButton>(window, QStringLiteral("btnSaveAndExit"))->text(),
              QStringLiteral("Close"));
    // The quit button exists but is not shown. The test of the ways to close still presses it.
    EXPECT_FALSE(control<QPushButton>(window, QStringLiteral("btnEnd"))->isVisible());

    // The whole report is compared, blank lines included, so a change of wording or spacing in it
    // shows up here.
    EXPECT_EQ(report(),
              QStringLiteral("Looking for errors:\n\nNone found\n\nLooking for warnings:\n\n"
                             "Data Store  \"D1\" - \"Traffic data\"  has only one Data Flow associated "
                             "with it -> validated_traffic_data\n\nFound 1 warnings\n"));
    EXPECT_TRUE(control<QTextEdit>(window, QStringLiteral("rtxtErrors"))->isReadOnly());
    EXPECT_EQ(status(id), 9);
    EXPECT_TRUE(window->lastOutcome().completed);
    // The wizard goes on: the Viewpoint is current, the menus as the wizard keeps them.
    expectWizardEnded(false, "after OK");
    // The window must start with the neutral exit mode, not with one left by the step's OK.
    EXPECT_EQ(sharedVars::exitMode, sharedVars::exitClosed);
    // No override cursor may remain: a busy cursor set during the check has to be taken back
    // before control returns.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(ports.messages->calls.isEmpty());
}

TEST_F(CheckWindowTest, PassingTheLastStepAgainRewritesTheReportInTheSameWindow) {
    const QString id = makeConsistentViewpoint(QStringLiteral("ArchAgain"), 9, false);
    wizardMenus();
    // Opens the window directly, without passing the step, which is enough where the way in does
    // not matter.
    frmFassOverviewErrors::instance()->initForm();
    frmFassOverviewErrors* window = checkWindow();
    ASSERT_NE(window, nullptr);
    // A complete Viewpoint with an error goes back to 7.
    EXPECT_EQ(status(id), 7);
    EXPECT_TRUE(
        report().contains(QStringLiteral("Data Flow  \"validated_traffic_data\" needs Data Store D1 - "
                                         "\"Traffic data\"")));
    EXPECT_TRUE(report().contains(QStringLiteral("Found 1 errors")));

    // The user moves the window, corrects the Viewpoint and passes the last step again.
    window->move(40, 30);
    // The row is written behind the open window, so its report is out of date until the check runs
    // again.
    database->execute(QStringLiteral("INSERT INTO RelationArchitectureDatastore VALUES (?, 'D1')"), {id});
    click(window, QStringLiteral("BackToTerminatorsAndActors"));
    click(step(QStringLiteral("frmFassSelTerminsActors")), QStringLiteral("btnOk"));

    // The same object must be found again, moved back to the corner, and no second one beside it.
    // The count of 1 also shows that the step has closed.
    EXPECT_EQ(checkWindow(), window);
    EXPECT_EQ(window->pos(), QPoint(0, 0));
    EXPECT_EQ(main->mdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(status(id), 9);
    // The new report replaces the old one: it starts with the heading, and the earlier error text
    // is gone.
    EXPECT_TRUE(report().startsWith(QStringLiteral("Looking for errors:\n\nNone found\n")));
    EXPECT_FALSE(report().contains(QStringLiteral("needs Data Store")));
}

TEST_F(CheckWindowTest, EachButtonOpensItsStepWhileTheWindowStaysOpen) {
    makeConsistentViewpoint(QStringLiteral("ArchBack"), 7, false);
    wizardMenus();
    frmFassOverviewErrors::instance()->initForm();
    frmFassOverviewErrors* window = checkWindow();
    ASSERT_NE(window, nullptr);
    // Each row ties a button to its caption and to the name of the step window it has to open.
    const struct {
        const char* button;
        const char* caption;
        const char* step;
    } cases[] = {
        {"BackToFunctions", "Functions", "frmFassSelectionFunctions"},
        {"BackToDataFlows", "Data Flows", "frmFassSelDataFlows"},
        {"BackToDataStores", "Data Stores", "frmFassSelDataStores"},
        {"BackToTerminatorsAndActors", "Terminators/Actors", "frmFassSelTerminsActors"},
    };
    // The steps are not closed between the passes, so each button is tried with the earlier steps
    // still open, and they add up to four at the end.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        auto* button = control<QPushButton>(window, QString::fromLatin1(c.button));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QString::fromLatin1(c.caption));
        EXPECT_EQ(button->parentWidget()->objectName(), QStringLiteral("Frame1"));
        click(window, QString::fromLatin1(c.button));
        selectionStepWindow* opened = step(QString::fromLatin1(c.step));
        ASSERT_NE(opened, nullptr);
        EXPECT_TRUE(opened->isVisible());
        // The step comes to the front while the check window stays visible behind it; opening a
        // step is not a way of leaving the check.
        EXPECT_EQ(main->mdiArea()->activeSubWindow(), opened);
        EXPECT_EQ(checkWindow(), window);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    // The four steps are open together, the wizard goes on.
    EXPECT_EQ(selectionStepWindow::openStepWindows().size(), 4);
    expectWizardEnded(false, "after the buttons");
    EXPECT_TRUE(ports.messages->calls.isEmpty());
}

TEST_F(CheckWindowTest, ClosingItEndsTheWizardWhicheverWayItCloses) {
    // The end of the wizard is the same three times, but the exit mode left behind differs: the
    // close box leaves exitClosed, "Close" leaves exitNavigate and the hidden button exitQuit.
    const struct {
        const char* way;
        std::function<void(frmFassOverviewErrors*)> close;
        int exitModeAfter;
    } cases[] = {
        {"close box", [](frmFassOverviewErrors* w) { w->close(); }, sharedVars::exitClosed},
        {"Close",
         [](frmFassOverviewErrors* w) {
             // Pressed directly and not through the helper, since the loop flushes after each way.
             // click() also works on a hidden button as long as it is enabled, which the last case
             // relies on.
             w->findChild<QPushButton*>(QStringLiteral("btnSaveAndExit"))->click();
         },
         sharedVars::exitNavigate},
        {"hidden Quit",
         [](frmFassOverviewErrors* w) { w->findChild<QPushButton*>(QStringLiteral("btnEnd"))->click(); },
         sharedVars::exitQuit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        // Each pass needs a Viewpoint of its own and the wizard's menus again, because the closing
        // in the pass before has ended the wizard.
        const QString id = makeConsistentViewpoint(QStringLiteral("Arch") + QString::fromLatin1(c.way), 6);
        wizardMenus();
        frmFassOverviewErrors::instance()->initForm();
        ASSERT_NE(checkWindow(), nullptr);
        c.close(checkWindow());
        flush();
        EXPECT_EQ(checkWindow(), nullptr);
        expectWizardEnded(true, c.way);
        EXPECT_EQ(sharedVars::exitMode, c.exitModeAfter);
        // Closing writes nothing: the status is the check's.
        EXPECT_EQ(status(id), 9);
    }
    EXPECT_TRUE(ports.messages->calls.isEmpty());
    EXPECT_TRUE(main->mdiArea()->subWindowList().isEmpty());
}

TEST_F(CheckWindowTest, ASelectionStepsQuitPathClosesItAndEndsTheWizard) {
    const QString id = makeConsistentViewpoint(QStringLiteral("ArchQuit"), 7);
    wizardMenus();
    frmFassOverviewErrors::instance()->initForm();
    click(checkWindow(), QStringLiteral("BackToFunctions"));
    // The answer is laid out before the click, because the question is asked and answered while
    // the click is being handled.
    ports.messages->answer(ports::Answer::Yes);
    click(step(QStringLiteral("frmFassSelectionFunctions")), QStringLiteral("btnEnd"));
    EXPECT_EQ(ports.messages->texts(), QStringList{quitQuestion});
    EXPECT_EQ(step(QStringLiteral("frmFassSelectionFunctions")), nullptr);
    // Quitting from the step takes the check window along, though its own buttons were not
    // touched. The wizard must not live on in a window the user did not return to.
    EXPECT_EQ(checkWindow(), nullptr);
    expectWizardEnded(true, "quit path");
    // The two functions must still be stored: quitting the step must not lose the selection.
    EXPECT_EQ(rows(QStringLiteral("RelationArchitectureFunction"), QStringLiteral("functionID"), id),
              (QStringList{QStringLiteral("1.1.1"), QStringLiteral("1.1.2")}));
}

TEST_F(CheckWindowTest, TheEndOfTheProgramLeavesTheMenusAndTheViewpointAlone) {
    const QString id = makeConsistentViewpoint(QStringLiteral("ArchEnd"), 6);
    wizardMenus();
    frmFassOverviewErrors::instance()->initForm();
    ports.messages->answer(ports::Answer::Yes); // "End session?"
    // Closing the main window also closes the check window, but this time as part of the end of
    // the session. The checks below therefore expect the wizard's menus and its Viewpoint
    // unchanged, the opposite of what closing the check window alone gives.
    main->close();
    flush();
    EXPECT_EQ(ports.messages->texts(), QStringList{QStringLiteral("End session?")});
    EXPECT_EQ(checkWindow(), nullptr);
    EXPECT_FALSE(menuOn("menuFunc"));
    EXPECT_FALSE(menuOn("menuDbLocat"));
    EXPECT_TRUE(menuOn("menuToolsFunctSR"));
    EXPECT_EQ(sharedVars::currentFassOid, id);
}

// A step opened from the window may still be open when the window closes. The wizard then stays alive
// in that step: it keeps its Viewpoint and exit mode, and saves through its own paths.
TEST_F(CheckWindowTest, AStepItOpenedOutlivesItAndSavesUnderItsViewpoint) {
    const struct {
        const char* way;
        bool quitWithCloseBox; // else OK, which goes on to the next step
    } cases[] = {{"close box of the step", true}, {"OK of the step", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        // The recorded messages of the first pass would otherwise still be there when the second
        // expects none.
        ports.messages->calls.clear();
        const QString id =
            makeConsistentViewpoint(QStringLiteral("ArchLive") + QString::fromLatin1(c.way), 7, false);
        wizardMenus();
        frmFassOverviewErrors::instance()->initForm();
        EXPECT_EQ(status(id), 7);
        click(checkWindow(), QStringLiteral("BackToDataStores"));
        selectionStepWindow* stores = step(QStringLiteral("frmFassSelDataStores"));
        ASSERT_NE(stores, nullptr);
        auto* offered = control<QListWidget>(stores, QStringLiteral("lstOrig"));
        // The list shows the Data Store without its letter, "1 - Traffic data", while the table
        // checked at the end holds "D1".
        const QList<QListWidgetItem*> found =
            offered->findItems(QStringLiteral("1 - Traffic data"), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        found.first()->setCheckState(Qt::Checked);
        click(stores, QStringLiteral("btnAdd"));

        // "Close" leaves exit mode 2 behind; the step must not take it for its own.
        click(checkWindow(), QStringLiteral("btnSaveAndExit"));
        EXPECT_EQ(checkWindow(), nullptr);
        // The same step object must still be open. As long as it is, the menus stay as the wizard
        // keeps them and the Viewpoint stays current, so the step has something to save under.
        ASSERT_EQ(step(QStringLiteral("frmFassSelDataStores")), stores);
        expectWizardEnded(false, "check window closed, step open");
        EXPECT_EQ(sharedVars::currentFassOid, id);
        // With no step open, "Close" leaves exitNavigate, as the test of the ways to close shows.
        // Here it has to be put back to exitClosed.
        EXPECT_EQ(sharedVars::exitMode, sharedVars::exitClosed);

        if (c.quitWithCloseBox) {
            ports.messages->answer(ports::Answer::Yes);
            // The close box asks the quit question and, after Yes, saves. As no other window of
            // the wizard is open, its closing ends the wizard too.
            stores->close();
            flush();
            EXPECT_EQ(ports.messages->texts(), QStringList{quitQuestion});
            expectWizardEnded(true, "after the step's quit");
        } else {
            // OK asks nothing and hands over to the next step, under the same Viewpoint, so the
            // wizard is still alive here.
            click(stores, QStringLiteral("btnOk"));
            EXPECT_TRUE(ports.messages->calls.isEmpty());
            selectionStepWindow* further = step(QStringLiteral("frmFassAdditionDF"));
            ASSERT_NE(further, nullptr);
            EXPECT_EQ(sharedVars::currentFassOid, id);
            // The wizard ends when the last of its windows does.
            sharedVars::exitMode = sharedVars::exitQuit;
            ports.messages->answer(ports::Answer::Yes);
            further->close();
            flush();
            expectWizardEnded(true, "after the next step's quit");
        }
        EXPECT_EQ(step(QStringLiteral("frmFassSelDataStores")), nullptr);
        // Both ways must have stored the Data Store that was added before the check window closed.
        EXPECT_EQ(rows(QStringLiteral("RelationArchitectureDatastore"), QStringLiteral("datastoreID"), id),
                  QStringList{QStringLiteral("D1")});
        EXPECT_TRUE(selectionStepWindow::openStepWindows().isEmpty());
    }
}

TEST_F(CheckWindowTest, ItTakesSeventyPercentOfTheMainWindowAndLaysItselfOut) {
    makeConsistentViewpoint(QStringLiteral("ArchSize"), 7);
    frmFassOverviewErrors::instance()->initForm();
    frmFassOverviewErrors* window = checkWindow();
    ASSERT_NE(window, nullptr);
    // 70% of the main window's outer size (1280 x 800 and its frame).
    const QSize mainSize = main->frameGeometry().size();
    EXPECT_NEAR(window->width(), mainSize.width() * 0.7, 1.0);
    EXPECT_NEAR(window->height(), mainSize.height() * 0.7, 1.0);
    EXPECT_EQ(window->pos(), QPoint(0, 0));
    // The layout works in twips of the inner area, without title bar and frame, so the widget's
    // pixels are converted before the comparison.
    const int innerWidth = twips::fromPixels(window, window->widget()->width());
    const int innerHeight = twips::fromPixels(window, window->widget()->height());
    const overviewErrors::ControlRects& rects = window->controlRects();
    // The width leaves out the group box of 2055 and 345 more: 120 on the left, 105 between the
    // two and 120 on the right. The height leaves out 480 above and 120 below.
    EXPECT_EQ(rects.value(QStringLiteral("rtxtErrors")),
              QRect(120, 480, innerWidth - 2055 - 345, innerHeight - 600));
    EXPECT_EQ(rects.value(QStringLiteral("Frame1")), QRect(innerWidth - 2055 - 120, 360, 2055, 2655));
    // QRect's bottomRight() lies one short of the real edge, left + width - 1, so one is added to
    // get the corner that is 120 from both edges.
    EXPECT_EQ(rects.value(QStringLiteral("btnSaveAndExit")).bottomRight() + QPoint(1, 1),
              QPoint(innerWidth - 120, innerHeight - 120));
    auto* box = control<QTextEdit>(window, QStringLiteral("rtxtErrors"));
    // Checks the real widget and not just the computed rectangle: 120 + width - 2400 puts the
    // right edge at width - 2280, which is then turned into pixels.
    EXPECT_EQ(box->geometry().right() + 1, twips::toPixels(window, innerWidth - 2055 - 225));
}

TEST_F(CheckWindowTest, HelpOpensItsPage) {
    makeConsistentViewpoint(QStringLiteral("ArchHelp"), 7);
    frmFassOverviewErrors::instance()->initForm();
    click(checkWindow(), QStringLiteral("cmdHelp"));
    // The launcher port records the page instead of opening it. Just the end of the address is
    // compared, as the folder in front of it is no matter of this window.
    ASSERT_EQ(ports.launcher->opened.size(), 1);
    EXPECT_TRUE(ports.launcher->opened.first().endsWith(QStringLiteral("funct_errors.html")))
        << ports.launcher->opened.first().toStdString();
}

TEST(CheckWindowLayout, FollowsTheInnerSizeFromTheMinimumAndKeepsItBelow) {
    const overviewErrors::ControlRects design = overviewErrors::designRects();
    // At the design's inner size the rule gives the design places back.
    const overviewErrors::ControlRects same = overviewErrors::layOut(design, 12525, 6315, 12255, 5550);
    for (const char* name : {"rtxtErrors", "Frame1", "lblSubTitle"})
        EXPECT_EQ(same.value(QString::fromLatin1(name)), design.value(QString::fromLatin1(name))) << name;
    // Close moves to 120 above the bottom edge, 40 below its design place.
    EXPECT_EQ(same.value(QStringLiteral("btnSaveAndExit")), QRect(10560, 5080, 1575, 350));
    // Help ends flush with the right edge, 11655 + 600 = 12255. The quit button sits 480 above
    // Close, 5080 - 480 = 4600.
    EXPECT_EQ(same.value(QStringLiteral("cmdHelp")), QRect(11655, 0, 600, 280));
    EXPECT_EQ(same.value(QStringLiteral("btnEnd")), QRect(10560, 4600, 1575, 350));

    // With an inner size of 14730 x 8235, Close goes to 14730 - 120 - 1575 = 13035 and 8235 - 120
    // - 350 = 7765. Help moves to 14730 - 600 = 14130.
    const overviewErrors::ControlRects wide = overviewErrors::layOut(design, 15000, 9000, 14730, 8235);
    EXPECT_EQ(wide.value(QStringLiteral("rtxtErrors")), QRect(120, 480, 14730 - 2400, 8235 - 600));
    EXPECT_EQ(wide.value(QStringLiteral("Frame1")).left(), 14730 - 2175);
    EXPECT_EQ(wide.value(QStringLiteral("btnSaveAndExit")).topLeft(), QPoint(13035, 7765));
    EXPECT_EQ(wide.value(QStringLiteral("btnEnd")).topLeft(), QPoint(13035, 7285));
    EXPECT_EQ(wide.value(QStringLiteral("lblSubTitle")).width(), 14730);
    EXPECT_EQ(wide.value(QStringLiteral("cmdHelp")).left(), 14130);
    // The group box's buttons stay where they are inside it.
    EXPECT_EQ(wide.value(QStringLiteral("BackToDataStores")), QRect(120, 1560, 1815, 350));

    // Narrower than the minimum: the horizontal places stay; lower: the vertical ones.
    const overviewErrors::ControlRects narrow = overviewErrors::layOut(wide, 12524, 9000, 9000, 8235);
    // The outer width is one below the minimum of 12525, so the inner width of 9000 is ignored.
    // Starting from the wide places shows that the last places are kept, not those of the design.
    EXPECT_EQ(narrow.value(QStringLiteral("rtxtErrors")).width(),
              wide.value(QStringLiteral("rtxtErrors")).width());
    EXPECT_EQ(narrow.value(QStringLiteral("Frame1")), wide.value(QStringLiteral("Frame1")));
    // The same for the height: 6314 is one below 6315, so the inner height of 4000 has no effect
    // on the text box or on Close.
    const overviewErrors::ControlRects low = overviewErrors::layOut(wide, 15000, 6314, 14730, 4000);
    EXPECT_EQ(low.value(QStringLiteral("rtxtErrors")).height(),
              wide.value(QStringLiteral("rtxtErrors")).height());
    EXPECT_EQ(low.value(QStringLiteral("btnSaveAndExit")).top(), 7765);
}

TEST(CheckWindowClosing, EndsTheWizardUnlessTheProgramEndsOrAStepIsStillOpen) {
    using overviewErrors::CloseAction;
    // The end of the session comes first: the open step makes no difference to it. For the other
    // three modes it is the open step alone that decides.
    EXPECT_EQ(overviewErrors::closeActionFor(sharedVars::exitSessionEnd, false), CloseAction::Nothing);
    EXPECT_EQ(overviewErrors::closeActionFor(sharedVars::exitSessionEnd, true), CloseAction::Nothing);
    for (int mode : {sharedVars::exitClosed, sharedVars::exitQuit, sharedVars::exitNavigate}) {
        EXPECT_EQ(overviewErrors::closeActionFor(mode, false), CloseAction::EndWizard) << mode;
        EXPECT_EQ(overviewErrors::closeActionFor(mode, true), CloseAction::KeepWizard) << mode;
    }
}

TEST_F(CheckWindowTest, TwoStepsItOpenedEachSaveAndTheWizardEndsWithTheLast) {
    const QString id = makeConsistentViewpoint(QStringLiteral("ArchSideBySide"), 7, false);
    wizardMenus();
    frmFassOverviewErrors::instance()->initForm();
    // Both steps are opened from the same check window and stay open side by side, each with its
    // own part of the selection.
    click(checkWindow(), QStringLiteral("BackToDataStores"));
    click(checkWindow(), QStringLiteral("BackToTerminatorsAndActors"));
    selectionStepWindow* stores = step(QStringLiteral("frmFassSelDataStores"));
    selectionStepWindow* ends = step(QStringLiteral("frmFassSelTerminsActors"));
    ASSERT_NE(stores, nullptr);
    ASSERT_NE(ends, nullptr);
    auto* offered = control<QListWidget>(stores, QStringLiteral("lstOrig"));
    const QList<QListWidgetItem*> found = offered->findItems(QStringLiteral("1 - Traffic data"), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    found.first()->setCheckState(Qt::Checked);
    click(stores, QStringLiteral("btnAdd"));
    // The check window goes first, so from here on the two steps alone keep the wizard alive.
    click(checkWindow(), QStringLiteral("btnSaveAndExit"));

    // Quitting the first keeps the wizard for the second, which still saves under its Viewpoint.
    sharedVars::exitMode = sharedVars::exitQuit;
    ports.messages->answer(ports::Answer::Yes);
    // The step saves its Data Store on closing, yet the menus and the Viewpoint must stay, because
    // the other step still needs them.
    stores->close();
    flush();
    expectWizardEnded(false, "one step quit, one open");
    EXPECT_EQ(rows(QStringLiteral("RelationArchitectureDatastore"), QStringLiteral("datastoreID"), id),
              QStringList{QStringLiteral("D1")});

    // Clearing the record lets the check below show that the second step asks the question exactly
    // once.
    ports.messages->calls.clear();
    sharedVars::exitMode = sharedVars::exitQuit;
    ports.messages->answer(ports::Answer::Yes);
    ends->close();
    flush();
    EXPECT_EQ(ports.messages->texts(), QStringList{quitQuestion});
    expectWizardEnded(true, "the last step quit");
    // This step was not changed, so saving it must give back the Terminator it started with.
    EXPECT_EQ(rows(QStringLiteral("RelationArchitectureTerminator"), QStringLiteral("terminatorID"), id),
              QStringList{QStringLiteral("T4")});
}
