// The step windows' saves when the database is not theirs alone: another program reading the file
// while OK or Back commits, another instance of the program deleting the Viewpoint, a Viewpoint
// whose identifier another tool left empty or "-1".
#include "functional/steps/functionalWizard.h"
#include "functional/steps/selectionStepWindow.h"
#include "functionalTestSupport.h"
#include "mainWindowHost.h"
#include "otherProgram.h"
#include "platform/wizard.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include <sqlite3.h>

using namespace functional;

namespace {

using mainWindowHost::flush;

using testsupport::OtherProgram;

// Drives the real step windows of a running wizard, while a second connection or an odd identifier
// disturbs the save. The tests share the main window, the message log of the ports and the swapped
// Data Flows opener; what a loop pass changes in these must be put back before the next pass.
class SaveUnderFaultsTest : public FunctionalDatabaseTest {
protected:
    // The base opens the database before the main window is made. setOpener hands back the opener
    // it replaces, which is kept so that TearDown can restore it.
    void SetUp() override {
        FunctionalDatabaseTest::SetUp();
        main = mainWindowHost::openAfterDatabaseOpen();
        // The Data Flows step is only counted here.
        realDataFlows = wizard::setOpener(QStringLiteral("frmFassSelDataFlows"),
                                          [this](const QString&) { ++dataFlowsOpened; });
    }
    // The counting opener captures this fixture, so the real one goes back before the fixture is
    // destroyed; otherwise a later call would reach a dead object. The main window closes while
    // the base's database is still there.
    void TearDown() override {
        wizard::setOpener(QStringLiteral("frmFassSelDataFlows"), realDataFlows);
        mainWindowHost::closeAtSessionEnd(main);
        FunctionalDatabaseTest::TearDown();
    }

    // Gives nullptr when no such window is open, which the tests use to check that a window has
    // gone.
    static selectionStepWindow* stepWindow(const QString& name) {
        return selectionStepWindow::openStepWindow(name);
    }
    static selectionStepWindow* userNeeds() { return stepWindow(QStringLiteral("frmFassSelUN")); }
    static selectionStepWindow* functions() {
        return stepWindow(QStringLiteral("frmFassSelectionFunctions"));
    }

    // Opens a step as the wizard does, with the menus of a running wizard.
    selectionStepWindow* openStep(const QString& name) {
        main->setViewpointMenusEnabled(false);
        main->setReportMenusEnabled(true, false, false);
        // An EXPECT, since an ASSERT cannot be used in a function that returns a value. The caller
        // therefore checks the returned window for nullptr before using it.
        EXPECT_TRUE(wizard::openWindow(name));
        return stepWindow(name);
    }

    // A failed ASSERT leaves this helper but not the test that called it, so the test goes on with
    // the button unpressed.
    static void click(QWidget* window, const char* name) {
        auto* button = window->findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(button->isEnabled()) << name;
        button->click();
    }
    // Walks the nodes at each level of the tree, compares the key kept in the user role of column
    // 0, and stops at the first match. A missing key fails the test instead of passing silently
    // with nothing ticked.
    static void tick(QWidget* window, const QString& key) {
        auto* tree = window->findChild<QTreeWidget*>(QStringLiteral("treeUNs"));
        ASSERT_NE(tree, nullptr);
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            if ((*it)->data(0, Qt::UserRole).toString() == key) {
                (*it)->setCheckState(0, Qt::Checked);
                return;
            }
        }
        ADD_FAILURE() << "no node " << key.toStdString();
    }
    static QStringList chosenEntries(QWidget* window) {
        QStringList texts;
        auto* list = window->findChild<QListWidget*>(QStringLiteral("lstDest"));
        // Without the list widget the result is empty, just as for a list with no entries.
        for (int row = 0; list && row < list->count(); ++row)
            texts.append(list->item(row)->text());
        return texts;
    }
    bool menuOn(const char* name) { return main->menuItem(QString::fromLatin1(name))->isEnabled(); }
    // Adds up the rows of the Viewpoint over the relation tables, so a stray row in one of them
    // shows. The table name is joined into the text because SQL cannot bind a table name; the
    // identifier is bound.
    int selectionRowsOf(const QString& id) {
        int count = 0;
        for (const QString& table : sharedVars::getRelationArchitectureTables())
            count += rowCount(QStringLiteral("SELECT COUNT(*) FROM ") + table +
                                  QStringLiteral(" WHERE architectureSubsetID = ?"),
                              {id});
        return count;
    }
    // The wizard has ended: the Viewpoint menus on, the report menus off, no current Viewpoint.
    void expectWizardEnded() {
        EXPECT_TRUE(menuOn("menuFunc"));
        EXPECT_TRUE(menuOn("menuDbLocat"));
        EXPECT_FALSE(menuOn("menuToolsFunctSR"));
        EXPECT_TRUE(sharedVars::currentFassOid.isEmpty());
        EXPECT_EQ(main->statusPanelText(1), QString());
    }

    std::unique_ptr<frmMain> main;
    wizard::Opener realDataFlows;
    int dataFlowsOpened = 0;
};

} // namespace

// ---- Another program reads the file while the step commits -------------------------------------

TEST_F(SaveUnderFaultsTest, OkAndBackKeepTheWindowAndItsChoicesWhenTheCommitMeetsAReader) {
    for (const char* button : {"btnOk", "BackButton"}) {
        SCOPED_TRACE(button);
        // Status 2 and one User Need are the starting point: the failed save must leave exactly
        // these. The button's name in the identifier keeps the two passes on separate Viewpoints.
        const QString id = makeViewpoint(QStringLiteral("ArchRead") + QLatin1String(button), 2, {"1.1.1.2"});
        selectionStepWindow* fn = openStep(QStringLiteral("frmFassSelectionFunctions"));
        ASSERT_NE(fn, nullptr);
        tick(fn, QStringLiteral("u_1.1.3"));
        click(fn, "btnAdd");
        // Opening and adding may have left messages; the count below is to cover the button alone.
        ports.messages->calls.clear();

        OtherProgram other(temp.path());
        // BEGIN alone takes no lock in SQLite. The SELECT takes the shared lock, and the open
        // transaction holds it until COMMIT, so the step can write but its own commit is refused.
        ASSERT_TRUE(other.run(QStringLiteral("BEGIN; SELECT COUNT(*) FROM ArchitectureSubset;")));
        click(fn, button);
        flush();

        // Nothing reached the database, and the window stayed with its choices, saying why.
        ASSERT_EQ(ports.messages->calls.size(), 1) << ports.messages->texts().join(u'|').toStdString();
        EXPECT_TRUE(ports.messages->calls.at(0).text.startsWith(stepMessages::saveFailed));
        EXPECT_TRUE(ports.messages->calls.at(0).text.contains(QStringLiteral("locked")));
        EXPECT_EQ(ports.messages->calls.at(0).icon, ports::Icon::Critical);
        // The same pointer, not just a window of that name: it was neither closed nor opened
        // again.
        ASSERT_EQ(functions(), fn);
        EXPECT_TRUE(fn->isVisible());
        EXPECT_EQ(chosenEntries(fn), QStringList({"1.1.3"}));
        EXPECT_EQ(status(id), 2);
        EXPECT_EQ(selectionRowsOf(id), 1); // its one User Need
        EXPECT_EQ(userNeeds(), nullptr);
        EXPECT_EQ(dataFlowsOpened, 0);
        EXPECT_EQ(sharedVars::currentFassOid, id);
        EXPECT_FALSE(menuOn("menuFunc"));
        // Left at the navigating mode, a later close of this window would save without asking.
        EXPECT_EQ(sharedVars::exitMode, sharedVars::exitClosed);
        // SQLite keeps a transaction open when its COMMIT is refused as busy. Unless the step
        // rolls back, the next save would start inside the old transaction.
        EXPECT_EQ(database->transactionDepth(), 0);

        // Once the reader has gone, the same button saves and moves on.
        ASSERT_TRUE(other.run(QStringLiteral("COMMIT;")));
        ports.messages->calls.clear();
        click(fn, button);
        flush();
        EXPECT_TRUE(ports.messages->calls.isEmpty()) << ports.messages->texts().join(u'|').toStdString();
        EXPECT_EQ(functions(), nullptr);
        EXPECT_EQ(rows(QStringLiteral("RelationArchitectureFunction"), QStringLiteral("functionID"), id),
                  QStringList({"1.1.3"}));
        // The view compares the characters, not the pointers. OK raises the status from 2 to 3,
        // the value of the Functions step, while Back saves the same choices and leaves it at 2.
        if (QByteArrayView(button) == "btnOk") {
            EXPECT_EQ(status(id), 3);
            EXPECT_EQ(dataFlowsOpened, 1);
        } else {
            EXPECT_EQ(status(id), 2);
            ASSERT_NE(userNeeds(), nullptr);
            userNeeds()->close(); // Yes to the quit question: the wizard ends
            flush();
        }
        // Both passes run in one fixture: the OK pass has counted one opening, and the Back pass
        // expects none.
        dataFlowsOpened = 0;
        sharedVars::exitMode = sharedVars::exitClosed;
    }
}

// ---- Another instance of the program deletes the Viewpoint --------------------------------------

TEST_F(SaveUnderFaultsTest, AViewpointDeletedElsewhereIsNeitherSavedToNorPromisedAndTheWizardEnds) {
    for (const char* button : {"btnOk", "btnEnd"}) {
        SCOPED_TRACE(button);
        const QString id = makeViewpoint(QStringLiteral("ArchGone") + QLatin1String(button), 1);
        selectionStepWindow* un = openStep(QStringLiteral("frmFassSelUN"));
        ASSERT_NE(un, nullptr);
        tick(un, QStringLiteral("u_1.1.1.2"));
        click(un, "btnAdd");
        ports.messages->calls.clear();

        OtherProgram other(temp.path());
        // The deletion comes after the window has opened and taken a choice, so the window still
        // holds an identifier whose row is gone.
        ASSERT_TRUE(other.deleteViewpoint(id));
        click(un, button);
        flush();

        // No quit question that promises a save: the message says what happened.
        EXPECT_EQ(ports.messages->texts(), QStringList({stepMessages::viewpointDeleted}));
        // value(0) gives a default entry if no message came, so the failed check above does not
        // turn into an access out of range.
        EXPECT_EQ(ports.messages->calls.value(0).icon, ports::Icon::Critical);
        EXPECT_EQ(selectionRowsOf(id), 0);
        // The save must not bring the deleted row back either.
        EXPECT_EQ(
            rowCount(QStringLiteral("SELECT COUNT(*) FROM ArchitectureSubset WHERE architectureSubsetID = ?"),
                     {id}),
            0);
        EXPECT_EQ(userNeeds(), nullptr);
        EXPECT_EQ(functions(), nullptr);
        expectWizardEnded();
    }
}

// ---- Viewpoints whose identifier is no identifier ------------------------------------------------

TEST_F(SaveUnderFaultsTest, AStepThatCannotSaveForWantOfAViewpointEndsTheWizardWithTheMenusBack) {
    // An empty identifier, "-1" and blanks alone are the three forms that isViewpointIdentifier
    // refuses. The step still opens and takes a choice; it is the press of OK that ends the
    // wizard.
    for (const QString& id : {QString(), QStringLiteral("-1"), QStringLiteral("   ")}) {
        SCOPED_TRACE(id.toStdString());
        makeViewpoint(id, 1);
        selectionStepWindow* un = openStep(QStringLiteral("frmFassSelUN"));
        ASSERT_NE(un, nullptr);
        tick(un, QStringLiteral("u_1.1.1.2"));
        click(un, "btnAdd");
        ports.messages->calls.clear();
        click(un, "btnOk");
        flush();
        EXPECT_EQ(ports.messages->texts(), QStringList({stepMessages::noViewpointSelection}));
        EXPECT_EQ(userNeeds(), nullptr);
        EXPECT_EQ(functions(), nullptr);
        EXPECT_EQ(selectionRowsOf(id), 0);
        expectWizardEnded();
    }
}
