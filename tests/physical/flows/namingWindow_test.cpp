// The Physical Data Flows window through the real main window: every opening rebuilds and renames
// the flows and raises the status, choosing a flow lists what it carries, Back moves on without a
// question, Close and the close box end the wizard without one, and a failed visit never leaves the
// program without a window and with its menus off.
#include "viewpointWizard/flows/flowNamingLayout.h"
#include "physical/flows/frmPassNamingPhysDF.h"

#include "data/help.h"
#include "physicalFlowsFixture.h"
#include "platform/windowTwips.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QScrollBar>

using physicalTest::column;
using ports::Buttons;
using ports::Icon;

namespace {

// The trailing space belongs to the caption, since the tests compare the whole text.
const QString kCaption = QStringLiteral("Sub-set Physical Viewpoint: Resulting Physical Data Flows ");
const QString kHeading =
    QStringLiteral("This physical data flow includes the following functional data flows:");

// Tests call beginWizard for the state, openStep for the window, then act on its controls and look
// at the recorded messages, the shared variables and the database. Opening the step already
// rebuilds the flows and writes the status, so a test that needs other data must change it before
// openStep.
class NamingWindowTest : public physicalFlowsTest::PhysicalFlowsFixture<physicalTest::PhysicalWindowTest> {
protected:
    void SetUp() override {
        PhysicalFlowsFixture::SetUp();
        // The Allocation to Modules step, which Back opens, stands in here.
        const QString back = QStringLiteral("frmOvwAllocModules");
        replaced.append(
            {back, wizard::setOpener(back, [this, back](const QString&) { opened.append(back); })});
    }

    // The state that the earlier steps leave while the wizard runs.
    void beginWizard(qint64 physicalSystemID = 0) {
        // Zero stands for the fixture's usual Viewpoint; a test that wants another passes its
        // identifier.
        makeCurrent(physicalSystemID ? physicalSystemID : viewpoint, QStringLiteral("Corridor devices"));
        sharedVars::currentFassOid = physicalFlowsTest::kFass;
        // The reverse of what expectWizardEnded looks for, so that a wizard that did not end
        // cannot pass that check.
        main->setViewpointMenusEnabled(false);
        main->setReportMenusEnabled(true, true, false);
        sharedVars::showCurrentPass();
    }

    // Opens the step as the step before does, by its name.
    QMdiSubWindow* openStep() {
        // EXPECT and not ASSERT, which cannot be used in a function that returns a value. A true
        // result does not mean that a window stayed open, so callers check the pointer.
        EXPECT_TRUE(wizard::openWindow(QStringLiteral("frmPassNamingPhysDF")));
        return window("frmPassNamingPhysDF");
    }

    static QTableWidget* grid(QWidget* w) { return control<QTableWidget>(w, "dbgPhysDF"); }
    static QString description(QWidget* w) { return control<QPlainTextEdit>(w, "txtDescr")->toPlainText(); }

    // The click goes to the viewport, whose coordinates visualItemRect uses. It aims at column 2
    // because columns 0 and 1 are hidden and offer nothing to click.
    static void clickRow(QTableWidget* grid, int row) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualItemRect(grid->item(row, 2)).center());
    }

    // The names the grid shows with the generation: P<generation>001 to P<generation>009.
    static QStringList shownNames(int generation) {
        // Generation 2 gives P02001 to P02009. Nine is the number of flows shown for the fixture's
        // usual Viewpoint, not of those stored.
        QStringList names;
        for (int i = 1; i <= 9; ++i)
            names.append(QStringLiteral("P%1%2")
                             .arg(generation, 2, 10, QLatin1Char('0'))
                             .arg(i, 3, 10, QLatin1Char('0')));
        return names;
    }

    // The end of the wizard seen from outside: no window, the Viewpoint menus on again, the
    // reports off, and no current Viewpoint in the shared variables or the status panel.
    void expectWizardEnded() {
        EXPECT_EQ(window("frmPassNamingPhysDF"), nullptr);
        expectViewpointMenus(true);
        expectReportMenus(false, false);
        EXPECT_EQ(sharedVars::currentPassOid, -1);
        EXPECT_TRUE(sharedVars::currentPassName.isEmpty());
        EXPECT_EQ(panel1(), QString());
    }
};

TEST_F(NamingWindowTest, opensWithTheViewpointsFlowsRebuiltNamedAndShownByName) {
    beginWizard();
    QMdiSubWindow* step = openStep();
    ASSERT_NE(step, nullptr);
    expectNoMessage();
    EXPECT_EQ(step->windowTitle(), kCaption);
    EXPECT_EQ(control<QLabel>(step, "lblSubTitle")->text(), QStringLiteral(" Resulting Physical Dataflows"));
    EXPECT_EQ(control<QLabel>(step, "Label4")->text(), QStringLiteral("Description:"));
    EXPECT_EQ(control<QPushButton>(step, "BackButton")->text(), QStringLiteral("Back"));
    EXPECT_EQ(control<QPushButton>(step, "btnSubmit")->text(), QStringLiteral("Close"));
    EXPECT_EQ(control<QPushButton>(step, "cmdHelp")->text(), QStringLiteral("?"));
    EXPECT_FALSE(step->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(control<QPlainTextEdit>(step, "txtDescr")->isReadOnly());

    QTableWidget* flows = grid(step);
    EXPECT_TRUE(flows->hasFocus());
    ASSERT_EQ(flows->columnCount(), 5);
    EXPECT_TRUE(flows->isColumnHidden(0));
    EXPECT_TRUE(flows->isColumnHidden(1));
    EXPECT_EQ(flows->horizontalHeaderItem(3)->text(), QStringLiteral("Parent"));
    EXPECT_EQ(flows->horizontalHeaderItem(4)->text(), QStringLiteral("Target"));
    // The flow between the two Sub-systems named "Centre" is stored but not shown.
    EXPECT_EQ(column(flows, 2), shownNames(1));
    // Read this list together with the next, row by row: P01001 goes from Controller to Archive,
    // P01004 from Depot to Sensor unit. The pairs run by parent and then by target, so the numbers
    // were given in that order.
    EXPECT_EQ(column(flows, 3),
              (QStringList{QStringLiteral("Controller"), QStringLiteral("Controller"),
                           QStringLiteral("Controller"), QStringLiteral("Depot"), QStringLiteral("Depot"),
                           QStringLiteral("Driver"), QStringLiteral("Road works office"),
                           QStringLiteral("Sensor unit"), QStringLiteral("Sensor unit")}));
    EXPECT_EQ(column(flows, 4),
              (QStringList{QStringLiteral("Archive"), QStringLiteral("Centre"), QStringLiteral("Driver"),
                           QStringLiteral("Sensor unit"), QStringLiteral("Weather service"),
                           QStringLiteral("Controller"), QStringLiteral("Sensor unit"),
                           QStringLiteral("Depot"), QStringLiteral("Weather service")}));
    // The first hidden column holds a single space in each row, not an empty text.
    EXPECT_EQ(column(flows, 0), QStringList(9, QStringLiteral(" ")));
    // The first row is current from the start, yet that alone must not fill the description.
    EXPECT_EQ(flows->currentRow(), 0);
    // Nothing is described until the user chooses a flow.
    EXPECT_EQ(description(step), QString());

    // The layout reckons in twips and the widget in pixels. The expected width goes through the
    // same conversions, there and back, so that rounding cannot make the two differ.
    const int viewportWidth = twips::fromPixels(flows, flows->viewport()->width());
    EXPECT_EQ(flows->columnWidth(2), twips::toPixels(flows, 1200));
    EXPECT_EQ(flows->columnWidth(3),
              twips::toPixels(flows, flowNamingLayout::locationColumnWidth(viewportWidth)));

    // Reached by opening the step alone; no button has been pressed yet.
    EXPECT_EQ(statusOf(viewpoint), 6);
    expectViewpointMenus(false);
    expectReportMenus(true, true);
    EXPECT_EQ(sharedVars::currentPassOid, viewpoint);
}

// The columns share what the vertical scroll bar leaves of the grid: no horizontal scroll bar for
// columns that fit, at the window's size or a smaller one.
TEST_F(NamingWindowTest, theColumnsFitBesideTheVerticalScrollBar) {
    beginWizard();
    QMdiSubWindow* step = openStep();
    QTableWidget* flows = grid(step);
    // There are nine flows: room for 20 rows needs no vertical scroll bar, room for 3 does.
    for (const int rowsShown : {20, 3}) {
        flows->resize(flows->width(), flows->horizontalHeader()->height() + rowsShown * flows->rowHeight(0));
        // Lets pending layout and resize events run before the scroll bars and widths are read.
        QCoreApplication::processEvents();
        EXPECT_EQ(flows->verticalScrollBar()->isVisible(), rowsShown < flows->rowCount()) << rowsShown;
        int columns = 0;
        for (int c = 0; c < flows->columnCount(); ++c)
            columns += flows->isColumnHidden(c) ? 0 : flows->columnWidth(c);
        EXPECT_LE(columns, flows->viewport()->width()) << rowsShown;
        // A maximum of 0 means that there is nothing to scroll sideways.
        EXPECT_EQ(flows->horizontalScrollBar()->maximum(), 0) << rowsShown;
    }
}

TEST_F(NamingWindowTest, choosingAFlowListsTheDataFlowsThatItCarries) {
    beginWizard();
    QMdiSubWindow* step = openStep();
    QTableWidget* flows = grid(step);
    ASSERT_NE(flows, nullptr);
    // The first row, which is current already, by the mouse; then another; then the next by the keys.
    clickRow(flows, 0);
    // Clicking the row that is already current changes no current cell, so a description that
    // followed such changes alone would still be empty here.
    EXPECT_EQ(description(step), kHeading + QStringLiteral("\nflow_991005\n"));
    clickRow(flows, 5);
    EXPECT_EQ(description(step), kHeading + QStringLiteral("\nflow_991001\nflow_991002\n"));
    // Moves from row 5 to row 6 without a click: the keys must update the description too, and the
    // new text replaces the old.
    QTest::keyClick(flows, Qt::Key_Down);
    EXPECT_EQ(description(step), kHeading + QStringLiteral("\nflow_991007\n"));
    expectNoMessage();
}

// The second opening finds generation 1 in the stored names and gives generation 2, so P01001
// becomes P02001.
TEST_F(NamingWindowTest, backMovesToTheAllocationToModulesStepAndTheNextVisitRenamesEveryFlow) {
    beginWizard();
    QMdiSubWindow* step = openStep();
    ASSERT_NE(step, nullptr);
    click(step, "BackButton");
    expectNoMessage();
    EXPECT_EQ(window("frmPassNamingPhysDF"), nullptr);
    EXPECT_EQ(opened, QStringList{QStringLiteral("frmOvwAllocModules")});
    EXPECT_EQ(sharedVars::currentPassOid, viewpoint);
    expectViewpointMenus(false);
    expectReportMenus(true, true);

    // That step's OK comes back here.
    step = openStep();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(column(grid(step), 2), shownNames(2));
    // Compares the stored flows as well, since the grid leaves out the one whose ends have equal
    // names.
    EXPECT_EQ(flowsOf(viewpoint), expectedFlowsNamed(2));
}

// Both ways run on the same database. The first ends the wizard, so beginWizard has to set up its
// state again for the second.
TEST_F(NamingWindowTest, closeAndTheCloseBoxEndTheWizardWithoutAQuestion) {
    for (const bool closeBox : {false, true}) {
        beginWizard();
        QMdiSubWindow* step = openStep();
        ASSERT_NE(step, nullptr);
        if (closeBox)
            step->close();
        else
            click(step, "btnSubmit");
        expectNoMessage();
        expectWizardEnded();
        // Only the Viewpoint stops being current; the sub-set it belongs to stays.
        EXPECT_EQ(sharedVars::currentFassOid, physicalFlowsTest::kFass);
        // The Open dialog no longer offers the Viewpoint.
        EXPECT_EQ(statusOf(viewpoint), 6);
    }
}

TEST_F(NamingWindowTest, theEndOfTheSessionClosesTheWindowAndChangesNothing) {
    beginWizard();
    ASSERT_NE(openStep(), nullptr);
    // Must be set before the windows close. The same closing would otherwise end the wizard, as
    // the close box does; with this mode the current Viewpoint and the menus stay as they were.
    sharedVars::exitMode = sharedVars::exitSessionEnd;
    main->mdiArea()->closeAllSubWindows();
    expectNoMessage();
    EXPECT_EQ(window("frmPassNamingPhysDF"), nullptr);
    EXPECT_EQ(sharedVars::currentPassOid, viewpoint);
    expectViewpointMenus(false);
}

// With no rows there is no first row to make current and no flow to describe, and the visit must
// still count as done.
TEST_F(NamingWindowTest, aViewpointWithoutFlowsShowsAnEmptyGridAndStillReachesStatusSix) {
    beginWizard(empty);
    QMdiSubWindow* step = openStep();
    ASSERT_NE(step, nullptr);
    expectNoMessage();
    EXPECT_EQ(grid(step)->rowCount(), 0);
    EXPECT_EQ(description(step), QString());
    EXPECT_EQ(statusOf(empty), 6);
}

TEST_F(NamingWindowTest, aFailedVisitIsShownAndTheWindowShowsTheFlowsThatStayed) {
    beginWizard();
    ASSERT_NE(openStep(), nullptr);
    click(window("frmPassNamingPhysDF"), "BackButton");
    // The first visit raised the status to 6. Put back to 4, it shows below whether the failed
    // visit left it alone.
    database->execute(QStringLiteral("UPDATE PhysicalSystem SET status = 4 WHERE physicalSystemID = ?"),
                      {viewpoint});
    // Lets the visit get as far as the name ending in 004 and then fails it. In SQLite,
    // RAISE(ABORT) undoes the running statement only, so what earlier statements of the visit
    // wrote must be rolled back by the visit itself.
    database->executeScript(QStringLiteral("CREATE TRIGGER injectedFailure BEFORE UPDATE OF pdName ON "
                                           "PhysicalDataflow WHEN NEW.pdName LIKE '%004' "
                                           "BEGIN SELECT RAISE(ABORT, 'injected'); END"));

    QMdiSubWindow* step = openStep();
    ASSERT_EQ(ports.messages->calls.size(), 1);
    EXPECT_TRUE(ports.messages->calls.at(0).text.contains(QStringLiteral("injected")));
    EXPECT_EQ(ports.messages->calls.at(0).icon, Icon::Critical);
    ports.messages->calls.clear();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->windowTitle(), kCaption);
    // All nine names are still of generation 1, so no part of the failed renaming stayed.
    EXPECT_EQ(column(grid(step), 2), shownNames(1));
    EXPECT_EQ(statusOf(viewpoint), 4);
    expectViewpointMenus(false);
    expectReportMenus(true, true);

    // The wizard goes on: once the cause is gone, Back and the way here name the flows again.
    database->executeScript(QStringLiteral("DROP TRIGGER injectedFailure"));
    click(step, "BackButton");
    step = openStep();
    expectNoMessage();
    // Generation 2 and not 3: the failed visit used up no generation, because the next one is read
    // from the stored names.
    EXPECT_EQ(column(grid(step), 2), shownNames(2));
    EXPECT_EQ(statusOf(viewpoint), 6);
}

TEST_F(NamingWindowTest, whenNotEvenTheStoredFlowsCanBeShownTheWizardEnds) {
    beginWizard();
    // Without the table both the rebuilding and the reading of the old flows fail, so there is
    // nothing left for the window to show.
    database->executeScript(QStringLiteral("ALTER TABLE PhysicalDataflow RENAME TO PhysicalDataflowGone"));
    EXPECT_TRUE(wizard::openWindow(QStringLiteral("frmPassNamingPhysDF")));
    // The failed visit, then the failed reading of the grid.
    ASSERT_EQ(ports.messages->calls.size(), 2);
    for (const testsupport::RecordedMessage& call : std::as_const(ports.messages->calls))
        EXPECT_EQ(call.icon, Icon::Critical);
    ports.messages->calls.clear();
    // The wizard must not stay half open here, or the program would have no window and its
    // Viewpoint menus would still be off.
    expectWizardEnded();
}

TEST_F(NamingWindowTest, helpOpensThePhysicalDataFlowsPage) {
    beginWizard();
    QMdiSubWindow* step = openStep();
    click(step, "cmdHelp");
    expectNoMessage();
    // The launcher port records the path, so the test can see which page was asked for.
    EXPECT_EQ(ports.launcher->opened, QStringList{help::helpPagePath(QStringLiteral("p_df"))});
    EXPECT_EQ(window("frmPassNamingPhysDF"), step);
}

TEST(FlowNamingLayout, theGridTheDescriptionAndTheButtonsFollowTheInnerSize) {
    const windowPlacement::FormSize minimum{11925, 7200};
    const QString grid = QStringLiteral("dbgPhysDF");
    const auto design = flowNamingLayout::designRects(grid, minimum);
    // Sizes are in twips. The first pair, 15000 by 9000, is what is held against the minimum; the
    // second, 14880 by 8580, is the inner size from which the positions are reckoned.
    const flowNamingLayout::Layout layout =
        flowNamingLayout::layOut(design, grid, minimum, 15000, 9000, 14880, 8580);
    ASSERT_TRUE(layout.across);
    const auto& r = layout.rects;
    const int top = 280 + 120;
    // Comes to 6405: from 8580 go the top of 400, the label's 240, the text's 1215, and 320 for
    // the gaps of 120 above the label, 80 below it and 120 at the bottom.
    const int gridHeight = 8580 - top - 240 - 1215 - 320;
    EXPECT_EQ(r.value(grid), QRect(120, top, 14880 - 240, gridHeight));
    EXPECT_EQ(r.value(QStringLiteral("Label4")).top(), top + gridHeight + 120);
    const QRect text = r.value(QStringLiteral("txtDescr"));
    EXPECT_EQ(text, QRect(120, top + gridHeight + 120 + 240 + 80, 14880 - 1215 - 320, 1215));
    // Uses top plus height because QRect::bottom() is one less than that.
    EXPECT_EQ(text.top() + text.height(), 8580 - 120);
    for (const char* button : {"BackButton", "btnSubmit"}) {
        const QRect b = r.value(QString::fromLatin1(button));
        // The text is 14880 - 1215 - 320 = 13345 wide, so the buttons begin at 13545 and, ending
        // at 14760, are 1215 wide.
        EXPECT_EQ(b.left(), text.width() + 200) << button;
        // 120 twips from the right edge.
        EXPECT_EQ(b.left() + b.width(), 14880 - 120) << button;
    }
    EXPECT_EQ(r.value(QStringLiteral("BackButton")).top(), text.top());
    EXPECT_EQ(r.value(QStringLiteral("btnSubmit")).top(), 8580 - 120 - 350);
    EXPECT_EQ(r.value(QStringLiteral("lblSubTitle")).width(), 14880);
    EXPECT_EQ(r.value(QStringLiteral("cmdHelp")).left(), 14880 - 600);

    // Below a minimum nothing moves in that direction.
    const flowNamingLayout::Layout narrow =
        flowNamingLayout::layOut(design, grid, minimum, 11924, 9000, 20000, 8580);
    // One twip under the minimum width is enough. The inner width of 20000 would stretch the grid
    // if it were used, but the design width stays, while the height still follows the inner size.
    EXPECT_FALSE(narrow.across);
    EXPECT_EQ(narrow.rects.value(grid).width(), design.value(grid).width());
    EXPECT_EQ(narrow.rects.value(grid).height(), gridHeight);
    // The same for the height: 7199 is one twip short, so the grid and the Close button keep their
    // design places although the inner height is 9000.
    const flowNamingLayout::Layout low =
        flowNamingLayout::layOut(design, grid, minimum, 15000, 7199, 14880, 9000);
    EXPECT_EQ(low.rects.value(grid).height(), design.value(grid).height());
    EXPECT_EQ(low.rects.value(QStringLiteral("btnSubmit")).top(),
              design.value(QStringLiteral("btnSubmit")).top());
}

TEST(FlowNamingLayout, theLocationColumnsShareWhatTheNameColumnLeaves) {
    // The values fit half of what is left after 1310 twips, with halves rounded to the even
    // number: 11565 leaves 10255, so 5127.5 becomes 5128; 11567 gives 5128.5 and also 5128; 11569
    // gives 5129.5 and so 5130. A grid of 1310 leaves nothing, and a narrower one gives 0, not a
    // negative width.
    const struct {
        int grid;
        int column;
    } cases[] = {{11565, 5128}, {11566, 5128}, {11567, 5128}, {11569, 5130}, {1310, 0}, {500, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(flowNamingLayout::locationColumnWidth(c.grid), c.column) << c.grid;
}

} // namespace
