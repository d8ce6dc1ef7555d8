// The Organisation Data Flows window through the real main window: the Physical window's design with
// the Organisational texts, flows and help page; Back leads to the Allocation to Organisations step,
// Close and the close box end the Organisational wizard without a question, and a failed visit keeps
// the names of the last one and the wizard going.
#include "organisational/flows/frmOrgNamingOrgDF.h"

#include "data/help.h"
#include "flowsFixture.h"
#include "mainWindowHost.h"
#include "platform/wizard.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace flowsTest;

namespace {

const QString kFass = QStringLiteral("Arch07/08/2009-10:11:12-13");
constexpr qint64 kOrg = 51;
const QString kCaption =
    QStringLiteral("Sub-set Organisational Viewpoint: Resulting Organisation Data Flows ");
const QString kBack = QStringLiteral("frmOrgAllocToOrganisations");

// Runs the step inside a real main window, while the opener of the step that Back leads to is
// replaced by one that only notes the call. The wizard's state lives in sharedVars and outlasts a
// test, so TearDown has to put things back.
class OrgNamingWindowTest : public FlowsTest {
protected:
    void SetUp() override {
        FlowsTest::SetUp();
        sql(QStringLiteral("INSERT INTO ArchitectureSubset (architectureSubsetID, name, status) "
                           "VALUES (?, 'Corridor', 9)"),
            {kFass});
        sql(QStringLiteral(
                "INSERT INTO OrganisationSystem (organisationSystemID, name, architectureSubsetID) "
                "VALUES (?, 'Corridor organisations', ?)"),
            {kOrg, kFass});
        sql(QStringLiteral("INSERT INTO Organisation (organisationID, name, organisationSystemID) VALUES "
                           "('OrgX', 'Highways agency', ?), ('OrgY', 'City council', ?)"),
            {kOrg, kOrg});
        sql(QStringLiteral("INSERT INTO RelationOrganisationElement (elementID, organisationID) VALUES "
                           "('92.1.1', 'OrgX'), ('92.1.2', 'OrgY')"));
        sql(QStringLiteral("INSERT INTO Actor (actorID, name) VALUES ('A92.1', 'Driver')"));
        sql(QStringLiteral(
            "INSERT INTO Terminator (terminatorID, name) VALUES ('T92.1', 'Weather service')"));
        // Gives three flows, numbered by location names: City council to Weather service (992003),
        // Driver to Highways agency (992001), and Highways agency to City council, which carries
        // both 992002 and 992004.
        const QList<std::tuple<int, const char*, const char*>> dataflows{{992001, "A92.1", "92.1.1"},
                                                                         {992002, "92.1.1", "92.1.2"},
                                                                         {992003, "92.1.2", "T92.1"},
                                                                         {992004, "92.1.1", "92.1.2"}};
        for (const auto& [id, parent, target] : dataflows) {
            sql(QStringLiteral(
                    "INSERT INTO Dataflow (dataflowID, name, parentID, targetID) VALUES (?, ?, ?, ?)"),
                {id, QStringLiteral("flow_%1").arg(id), QString::fromLatin1(parent),
                 QString::fromLatin1(target)});
            sql(QStringLiteral("INSERT INTO RelationArchitectureDataflow (architectureSubsetID, dataflowID) "
                               "VALUES (?, ?)"),
                {kFass, id});
        }
        main = mainWindowHost::openAfterDatabaseOpen();
        // The opener captures this fixture, so it must not stay registered once the test is over.
        // The previous one is kept for TearDown to restore.
        previousBack = wizard::setOpener(kBack, [this](const QString&) { opened.append(kBack); });
    }

    void TearDown() override {
        wizard::setOpener(kBack, previousBack);
        mainWindowHost::closeAtSessionEnd(main);
        // Set after the main window has closed, so that the next test starts from this value
        // whatever the closing did to it.
        sharedVars::exitMode = sharedVars::exitClosed;
        FlowsTest::TearDown();
    }

    // The state that the earlier steps leave while the wizard runs.
    void beginWizard() {
        // The cast narrows the key to 16 bits, which 51 fits. A larger test key would have to stay
        // within 32767.
        sharedVars::currentOrgOid = qint16(kOrg);
        sharedVars::currentOrgName = QStringLiteral("Corridor organisations");
        sharedVars::currentFassOid = kFass;
        sharedVars::currentFassName = QStringLiteral("Corridor");
        main->setViewpointMenusEnabled(false);
        main->setReportMenusEnabled(true, false, true);
        sharedVars::showCurrentOrg();
    }

    // Looks for the step among the visible subwindows and gives null when there is none. A window
    // that still exists but is hidden counts as closed, which is what the tests after Back and
    // Close rely on.
    QMdiSubWindow* window() {
        mainWindowHost::flush();
        for (QMdiSubWindow* w : main->mdiArea()->subWindowList()) {
            if (w->objectName() == QStringLiteral("frmOrgNamingOrgDF") && w->isVisible())
                return w;
        }
        return nullptr;
    }
    QMdiSubWindow* openStep() {
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that
        // returns void. If the step does not open, the caller gets null from window().
        EXPECT_TRUE(wizard::openWindow(QStringLiteral("frmOrgNamingOrgDF")));
        return window();
    }
    // Takes a null window, so openStep() can be passed straight in: the failure is recorded under
    // the control's name and null comes back. A child of that name but of another class is not
    // found either.
    template <class T> static T* control(QWidget* w, const char* name) {
        T* found = w ? w->findChild<T*>(QString::fromLatin1(name)) : nullptr;
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static void click(QWidget* w, const char* name) {
        QPushButton* button = control<QPushButton>(w, name);
        // Leaves this helper only. The test that called it goes on, marked as failed.
        ASSERT_NE(button, nullptr);
        button->click();
    }
    static QStringList names(QWidget* w) {
        QStringList texts;
        // Reads column 2, the flow's name, row by row. A missing grid ends the loop at once and
        // gives an empty list, which then fails the caller's comparison.
        const auto* grid = control<QTableWidget>(w, "dbgPhysDF");
        for (int r = 0; grid && r < grid->rowCount(); ++r)
            texts.append(grid->item(r, 2)->text());
        return texts;
    }
    bool menuOn(const char* name) { return main->menuItem(QString::fromLatin1(name))->isEnabled(); }
    // The Physical report has no parameter because it is expected to be off both while the wizard
    // runs and after it has ended.
    void expectMenus(bool viewpointMenus, bool functionalReports, bool organisationalReports) {
        for (const char* name : {"menuFunc", "menuPhys", "menuOrg", "menuDbLocat"})
            EXPECT_EQ(menuOn(name), viewpointMenus) << name;
        EXPECT_EQ(menuOn("menuToolsFunctSR"), functionalReports);
        EXPECT_FALSE(menuOn("menuToolsPhysSRep"));
        EXPECT_EQ(menuOn("menuToolsOrgRep"), organisationalReports);
    }
    void expectNoMessage() { EXPECT_EQ(ports.messages->texts(), QStringList()); }

    std::unique_ptr<frmMain> main;
    wizard::Opener previousBack;
    QStringList opened;
};

// O, two digits for the visit and three for the flow: O02003 is the third flow as named by the
// second visit.
const QStringList kFirstNames{QStringLiteral("O01001"), QStringLiteral("O01002"), QStringLiteral("O01003")};
const QStringList kSecondNames{QStringLiteral("O02001"), QStringLiteral("O02002"), QStringLiteral("O02003")};

TEST_F(OrgNamingWindowTest, opensWithTheOrganisationalTextsAndTheFlowsNamedFromO01001) {
    beginWizard();
    QMdiSubWindow* step = openStep();
    ASSERT_NE(step, nullptr);
    expectNoMessage();
    EXPECT_EQ(step->windowTitle(), kCaption);
    EXPECT_EQ(control<QLabel>(step, "lblSubTitle")->text(),
              QStringLiteral(" Resulting Organisational Dataflows"));
    EXPECT_EQ(names(step), kFirstNames);
    auto* grid = control<QTableWidget>(step, "dbgPhysDF");
    EXPECT_EQ(grid->item(2, 3)->text(), QStringLiteral("Highways agency"));
    EXPECT_EQ(grid->item(2, 4)->text(), QStringLiteral("City council"));
    // Item views receive mouse events on their viewport, so the click goes there, at the middle of
    // the third row's name cell. That row's flow carries two dataflows, so the text has to list
    // both.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(2, 2)).center());
    EXPECT_EQ(control<QPlainTextEdit>(step, "txtDescr")->toPlainText(),
              QStringLiteral("This organisational data flow includes the following functional data flows:\n"
                             "flow_992002\nflow_992004\n"));
    expectMenus(false, true, true);
}

TEST_F(OrgNamingWindowTest, backLeadsToTheAllocationToOrganisationsStepAndTheNextVisitRenames) {
    beginWizard();
    click(openStep(), "BackButton");
    expectNoMessage();
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(opened, QStringList{kBack});
    // Back keeps the current Viewpoint and the wizard's menus, which the next openStep() depends
    // on.
    EXPECT_EQ(sharedVars::currentOrgOid, kOrg);
    expectMenus(false, true, true);
    // Opening the step again is a visit of its own, so the same three flows come back under the
    // names of generation 02.
    EXPECT_EQ(names(openStep()), kSecondNames);
}

TEST_F(OrgNamingWindowTest, closeAndTheCloseBoxEndTheOrganisationalWizardWithoutAQuestion) {
    for (const bool closeBox : {false, true}) {
        // Repeated for each way of closing, since the first pass ends the wizard and clears the
        // state that the second one needs.
        beginWizard();
        QMdiSubWindow* step = openStep();
        ASSERT_NE(step, nullptr);
        if (closeBox)
            step->close();
        else
            click(step, "btnSubmit");
        expectNoMessage();
        EXPECT_EQ(window(), nullptr);
        expectMenus(true, false, false);
        // With no Viewpoint current, the identifier is -1, and the name and the status panel are
        // empty.
        EXPECT_EQ(sharedVars::currentOrgOid, -1);
        EXPECT_TRUE(sharedVars::currentOrgName.isEmpty());
        EXPECT_EQ(main->statusPanelText(1), QString());
    }
}

TEST_F(OrgNamingWindowTest, aFailedVisitIsShownAndKeepsTheNamesOfTheLastOne) {
    beginWizard();
    click(openStep(), "BackButton");
    // Lets the first names of the visit pass and refuses O02003. By then the flows have been
    // rebuilt, so the old names can only survive if the whole visit is undone. It is created after
    // the first visit, whose O01003 it would refuse as well.
    sql(QStringLiteral("CREATE TRIGGER injectedFailure BEFORE UPDATE OF pdName ON OrganisationDataflow "
                       "WHEN NEW.pdName LIKE '%003' BEGIN SELECT RAISE(ABORT, 'injected'); END"));
    QMdiSubWindow* step = openStep();
    ASSERT_EQ(ports.messages->calls.size(), 1);
    EXPECT_TRUE(ports.messages->calls.at(0).text.contains(QStringLiteral("injected")));
    EXPECT_EQ(ports.messages->calls.at(0).icon, ports::Icon::Critical);
    ports.messages->calls.clear();
    // The step opens in spite of the error and shows what the last successful visit stored.
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(names(step), kFirstNames);
    EXPECT_EQ(sharedVars::currentOrgOid, kOrg);
    expectMenus(false, true, true);
}

TEST_F(OrgNamingWindowTest, helpOpensTheOrganisationalDataFlowsPage) {
    beginWizard();
    click(openStep(), "cmdHelp");
    expectNoMessage();
    EXPECT_EQ(ports.launcher->opened, QStringList{help::helpPagePath(QStringLiteral("o_df"))});
}

} // namespace
