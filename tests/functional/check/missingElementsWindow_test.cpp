// The missing-elements overview on the sample architecture, opened through its initForm: its three
// trees, what a click on a node describes, the way back to a step and the save that marks the
// Viewpoint complete.
#include "app/wiring.h"
#include "functional/check/frmFassOverviewMissingElm.h"
#include "functional/check/missingElements.h"
#include "functional/steps/selectionStepWindow.h"
#include "functionalTestSupport.h"
#include "platform/busyCursor.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <memory>

using missingElements::Tree;

namespace {

// Deferred deletions are delivered by name because processEvents alone does not run them when no
// event loop encloses the call. They go first, so that a window that closed with deleteLater is
// destroyed before the remaining events are handled. After a flush, a QPointer to such a window is
// null.
void flush() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// A tree as text: each root "text[key]" followed by its children in braces.
QStringList shape(const QTreeWidget* tree) {
    QStringList lines;
    // Roots and children are taken in display order, so a comparison with the result checks the
    // sorting as well as the content. Only two levels are read: a flow and the ends under it.
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* root = tree->topLevelItem(i);
        QStringList children;
        for (int k = 0; k < root->childCount(); ++k)
            children.append(root->child(k)->text(0) + u'[' +
                            root->child(k)->data(0, Qt::UserRole).toString() + u']');
        lines.append(root->text(0) + u'[' + root->data(0, Qt::UserRole).toString() + QStringLiteral("]{") +
                     children.join(u',') + u'}');
    }
    return lines;
}

class MissingElementsWindowTest : public FunctionalDatabaseTest {
protected:
    // The database of the base fixture is set up before the main window. The windows are wired
    // once the main window exists, because they open inside its MDI area.
    void SetUp() override {
        FunctionalDatabaseTest::SetUp();
        main = std::make_unique<frmMain>();
        wireWindows();
        main->resize(1280, 800);
        main->show();
        // This start state differs from the one at the end of a wizard, so a test can tell whether
        // a window changed the menus or left them alone.
        main->setViewpointMenusEnabled(false);
        main->setReportMenusEnabled(true, false, false);
    }

    void TearDown() override {
        // The mode is set before the main window is destroyed, because windows that a test left
        // open inside it go down with it and should see the end of the session rather than an
        // ordinary close.
        sharedVars::exitMode = sharedVars::exitSessionEnd;
        main.reset();
        // Pending deletions run here, while the database of the base fixture is still up; its own
        // TearDown therefore comes last.
        flush();
        // The override cursor belongs to the application, which outlives the test, so one left
        // behind would carry over into the next test.
        busyCursor::restore();
        FunctionalDatabaseTest::TearDown();
    }

    // Chosen: the Function 1.1.1 and the flows 1 (T4 -> 1.1.1), 2 (1.1.1 -> 1.1.2), 3 (1.1.2 -> D1),
    // 22 (Actor T1.1 -> 1.2.7), 68 (D3 -> 1.7.2), 69 (1.7.2 -> T7), 103 (Actor T8.1 -> 2.3.1) and
    // 106 (2.3.1 -> 2.3.9, a Function that the architecture lacks), and a flow 900 to a Terminator
    // whose identifier starts with a dot.
    QString makeViewpointWithGaps(int status) {
        database->execute(QStringLiteral("INSERT INTO Terminator (terminatorID, name, description) VALUES "
                                         "('.9', 'Dotted', 'Starts with a dot.')"));
        // The flow gets the fixed number 900 so that the tests can name its keys, such as "df_900"
        // and "900_e_.9".
        database->execute(
            QStringLiteral("INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, "
                           "targetID, targetType) VALUES (900, 'to_dotted', '', '1.1.1', 'F', '.9', "
                           "'T')"));
        // Only the Function 1.1.1 is chosen, so each other Function at an end of the flows below
        // counts as missing, and so do their Data Stores, Terminators and Actors.
        const QString id = makeViewpoint(QStringLiteral("ArchGaps"), status, {}, {QStringLiteral("1.1.1")});
        for (int flow : {1, 2, 3, 22, 68, 69, 103, 106, 900})
            database->execute(QStringLiteral("INSERT INTO RelationArchitectureDataflow VALUES (?, ?)"),
                              {id, flow});
        sharedVars::showCurrentFass();
        return id;
    }

    // Returns a plain pointer that the caller does not own. A test that closes the window holds it
    // in a QPointer instead, since the window may be deleted by the next flush.
    static frmFassOverviewMissingElm* openWindow() {
        frmFassOverviewMissingElm* window = frmFassOverviewMissingElm::instance();
        window->initForm();
        return window;
    }
    // Looks the control up by object name and type together, so a control of the right name but
    // another class is not found. The failure is recorded with EXPECT because ASSERT cannot be
    // used in a function that returns a value; the caller then gets null.
    template <class T> static T* control(QWidget* window, const QString& name) {
        T* found = window ? window->findChild<T*>(name) : nullptr;
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    static QTreeWidget* tree(QWidget* window, Tree which) {
        return control<QTreeWidget>(window, missingElements::treeControlName(which));
    }
    static QTreeWidgetItem* node(QTreeWidget* view, const QString& key) {
        // The iterator visits each root and then its children, so a flow key such as "df_106" and
        // an end key such as "106_f_2.3.9" are both found.
        for (QTreeWidgetItemIterator it(view); *it; ++it) {
            if ((*it)->data(0, Qt::UserRole).toString() == key)
                return *it;
        }
        ADD_FAILURE() << "no node " << key.toStdString();
        return nullptr;
    }
    // A mouse click on the node, as the user makes it.
    static void clickNode(QTreeWidget* view, QTreeWidgetItem* item) {
        // The item's rectangle is given in viewport coordinates. Without scrolling first, an item
        // outside the visible part would have its centre outside the viewport and the click would
        // miss it.
        view->scrollToItem(item);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(item).center());
    }
    // A name that finds no menu item counts as switched off.
    bool menuOn(const char* name) const {
        const QAction* item = main->menuItem(QString::fromLatin1(name));
        return item && item->isEnabled();
    }
    // Covers both ways in which a window can be gone: destroyed, which makes the QPointer null, or
    // merely hidden.
    static bool isOpen(const QPointer<frmFassOverviewMissingElm>& window) {
        return window && window->isVisible();
    }

    // Released in TearDown and not left to the fixture's destructor, which would run only after
    // the base TearDown.
    std::unique_ptr<frmMain> main;
};

} // namespace

TEST_F(MissingElementsWindowTest, ItsThreeTreesHoldTheMissingEndsUnderTheirDataFlows) {
    makeViewpointWithGaps(7);
    // The window reads the current Viewpoint when it is opened, so the gaps have to be in the
    // database before this call.
    frmFassOverviewMissingElm* window = openWindow();
    ASSERT_TRUE(isOpen(window));
    EXPECT_EQ(window->mdiArea(), main->mdiArea());
    EXPECT_EQ(window->windowTitle(),
              QStringLiteral("Sub-set Functional Viewpoint: Overview of missing elements"));

    // A flow whose two ends are missing Functions stands once, with both (106); a flow whose
    // Function end is chosen stands without it (1), or not at all.
    EXPECT_EQ(
        shape(tree(window, Tree::Functions)),
        (QStringList{
            QStringLiteral("controller_intervention[df_103]{2.3.1[103_f_2.3.1]}"),
            QStringLiteral("disruption_records_for_replay[df_106]{2.3.1[106_f_2.3.1],2.3.9[106_f_2.3.9]}"),
            QStringLiteral("incident_data_for_reports[df_68]{1.7.2[68_f_1.7.2]}"),
            QStringLiteral("operator's_daily_report[df_69]{1.7.2[69_f_1.7.2]}"),
            QStringLiteral("pedestrian_push_button_demand[df_22]{1.2.7[22_f_1.2.7]}"),
            QStringLiteral("raw_detector_data[df_2]{1.1.2[2_f_1.1.2]}"),
            QStringLiteral("validated_traffic_data[df_3]{1.1.2[3_f_1.1.2]}")}));
    // Data Stores show, and are keyed, without their letter D.
    EXPECT_EQ(shape(tree(window, Tree::Datastores)),
              (QStringList{QStringLiteral("incident_data_for_reports[df_68]{3[68_ds_3]}"),
                           QStringLiteral("validated_traffic_data[df_3]{1[3_ds_1]}")}));
    // Flows 1 and 900 appear in this tree alone, because their Function end 1.1.1 is chosen. Flows
    // 22, 69 and 103 stand here and among the Functions, since both of their ends are missing. The
    // roots are ordered by flow name and not by number: 103 comes before 69, and 69 before 22.
    EXPECT_EQ(shape(tree(window, Tree::TerminatorsActors)),
              (QStringList{QStringLiteral("controller_intervention[df_103]{T8.1[103_e_T8.1]}"),
                           QStringLiteral("operator's_daily_report[df_69]{T7[69_e_T7]}"),
                           QStringLiteral("pedestrian_push_button_demand[df_22]{T1.1[22_e_T1.1]}"),
                           QStringLiteral("to_dotted[df_900]{.9[900_e_.9]}"),
                           QStringLiteral("traffic_flow_sensing[df_1]{T4[1_e_T4]}")}));
    for (Tree which : missingElements::trees) {
        QTreeWidget* view = tree(window, which);
        for (int i = 0; i < view->topLevelItemCount(); ++i)
            EXPECT_TRUE(view->topLevelItem(i)->isExpanded()) << view->objectName().toStdString();
    }
    // The first option is selected and names the back button.
    EXPECT_TRUE(control<QRadioButton>(window, QStringLiteral("Option1_0"))->isChecked());
    EXPECT_EQ(control<QPushButton>(window, QStringLiteral("btnBack"))->text(),
              QStringLiteral("&Back to selection of Functions"));
    EXPECT_EQ(control<QPushButton>(window, QStringLiteral("btnSaveAndExit"))->text(),
              QStringLiteral("&Save and close"));
    EXPECT_EQ(window->statusAtOpening(), 7);
    // A fixed dialog border.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    // Opening the window must not raise a message, even with gaps in each tree.
    EXPECT_TRUE(ports.messages->calls.isEmpty());
}

TEST_F(MissingElementsWindowTest, AViewpointWithNothingMissingShowsEmptyTrees) {
    // Flow 2 runs from 1.1.1 to 1.1.2 and both are chosen. It has no Data Store, Terminator or
    // Actor at either end, so there is nothing to list in any tree.
    makeViewpoint(QStringLiteral("ArchWhole"), 9, {}, {QStringLiteral("1.1.1"), QStringLiteral("1.1.2")});
    database->execute(QStringLiteral("INSERT INTO RelationArchitectureDataflow VALUES ('ArchWhole', 2)"));
    frmFassOverviewMissingElm* window = openWindow();
    for (Tree which : missingElements::trees)
        EXPECT_EQ(tree(window, which)->topLevelItemCount(), 0);
}

TEST_F(MissingElementsWindowTest, AClickOnANodeDescribesItsDataFlowOrElement) {
    makeViewpointWithGaps(7);
    frmFassOverviewMissingElm* window = openWindow();
    auto* description = control<QPlainTextEdit>(window, QStringLiteral("txtDescr"));
    // A key that starts with "df_" stands for the flow and shows the flow's description alone. The
    // others consist of flow number, kind and element identifier, and show the element's name and
    // description joined by " - ".
    const struct {
        Tree tree;
        const char* key;
        const char* shown;
    } cases[] = {
        {Tree::Functions, "df_106",
         "Disruptions and the measures taken, for the replay tool used in staff training."},
        {Tree::Functions, "103_f_2.3.1",
         "Manage service disruptions - Decides on detours, short workings and extra "
         "vehicles."},
        // A Function that the architecture lacks has nothing to show.
        {Tree::Functions, "106_f_2.3.9", ""},
        // The Data Store's letter D is put back in front.
        {Tree::Datastores, "68_ds_3", "Incident log - Every incident from its detection to its closure."},
        {Tree::Datastores, "df_3",
         "Measurements that passed the plausibility checks, each value with its quality "
         "flag."},
        {Tree::TerminatorsActors, "69_e_T7", "Traffic operator - The staff who operate the traffic centre."},
        // An Actor shows its name alone; an identifier that starts with its dot is a Terminator's.
        {Tree::TerminatorsActors, "22_e_T1.1", "Pedestrian"},
        {Tree::TerminatorsActors, "900_e_.9", "Dotted - Starts with a dot."},
        {Tree::TerminatorsActors, "df_22", "A pedestrian pressed the button of the crossing."},
    };
    // All cases run in one window and in this order. The empty text expected for "106_f_2.3.9"
    // follows a case that filled the box, so it also proves that old text is cleared.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        QTreeWidget* view = tree(window, c.tree);
        QTreeWidgetItem* item = node(view, QString::fromLatin1(c.key));
        ASSERT_NE(item, nullptr);
        clickNode(view, item);
        EXPECT_EQ(description->toPlainText(), QString::fromUtf8(c.shown));
    }
    // A node that is current already describes itself again when it is clicked.
    QTreeWidget* functions = tree(window, Tree::Functions);
    // The box still holds the text of "df_22" from another tree, so the text expected here can
    // only come from this click.
    clickNode(functions, node(functions, QStringLiteral("df_106")));
    EXPECT_EQ(
        description->toPlainText(),
        QStringLiteral("Disruptions and the measures taken, for the replay tool used in staff training."));
    EXPECT_TRUE(ports.messages->calls.isEmpty());
}

TEST_F(MissingElementsWindowTest, BackWritesStatusEightOnlyBelowCompleteAndOpensTheChosenStep) {
    // Status 7 and status 5 both go to 8, whatever the distance, while 9 stays as it is. Each row
    // also ties an option to the caption of the back button and to the step window that it opens.
    const struct {
        int option;
        const char* caption;
        const char* step;
        int statusBefore;
        int statusAfter;
    } cases[] = {
        {0, "&Back to selection of Functions", "frmFassSelectionFunctions", 7, 8},
        {1, "&Back to selection of Data Stores", "frmFassSelDataStores", 5, 8},
        {2, "&Back to selection of Terminators/Actors", "frmFassSelTerminsActors", 9, 9},
    };
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        // The rounds share one database, so the counter keeps the identifiers apart: ArchBack0,
        // ArchBack1, ArchBack2.
        const QString id = makeViewpoint(QStringLiteral("ArchBack") + QString::number(round++),
                                         c.statusBefore, {}, {QStringLiteral("1.1.1")});
        database->execute(QStringLiteral("INSERT INTO RelationArchitectureDataflow VALUES (?, 2)"), {id});
        // Held in a QPointer because the click on the back button closes the window, and the
        // pointer is looked at again after that.
        QPointer<frmFassOverviewMissingElm> window = openWindow();
        auto* option = control<QRadioButton>(window, missingElements::optionControlName(c.option));
        ASSERT_NE(option, nullptr);
        option->click();
        EXPECT_EQ(control<QPushButton>(window, QStringLiteral("btnBack"))->text(),
                  QString::fromLatin1(c.caption));
        control<QPushButton>(window, QStringLiteral("btnBack"))->click();
        flush();
        EXPECT_EQ(status(id), c.statusAfter);
        EXPECT_FALSE(isOpen(window));
        selectionStepWindow* opened = selectionStepWindow::openStepWindow(QString::fromLatin1(c.step));
        ASSERT_NE(opened, nullptr);
        EXPECT_TRUE(opened->isVisible());
        // Going back keeps the Viewpoint current, unlike saving and closing, which clears it.
        EXPECT_EQ(sharedVars::currentFassOid, id);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        // The step is left through the end of the program, so that nothing of it is saved.
        sharedVars::exitMode = sharedVars::exitSessionEnd;
        // The step is closed within its round, so that the next round starts without it.
        opened->close();
        flush();
    }
    EXPECT_TRUE(ports.messages->calls.isEmpty());
}

TEST_F(MissingElementsWindowTest, SaveAndCloseMarksTheViewpointCompleteAndEndsIt) {
    // Any status below 9 is raised to 9, even 3, while 9 and 10 are kept: saving never lowers a
    // status.
    const struct {
        int statusBefore;
        int statusAfter;
    } cases[] = {{7, 9}, {3, 9}, {9, 9}, {10, 10}};
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statusBefore);
        // Set anew in each round, because the save in the round before has switched the menus to
        // their state at the end of a wizard.
        main->setViewpointMenusEnabled(false);
        main->setReportMenusEnabled(true, true, false);
        const QString id =
            makeViewpoint(QStringLiteral("ArchSave") + QString::number(round++), c.statusBefore);
        // The physical Viewpoint gets values of its own here so that the reset to -1 and an empty
        // name, checked below, is a real change.
        sharedVars::currentPassOid = 3;
        sharedVars::currentPassName = QStringLiteral("Physical");
        sharedVars::showCurrentFass();
        // The later check for an empty panel proves something only if the panel showed text
        // before.
        ASSERT_FALSE(main->statusPanelText(1).isEmpty());
        QPointer<frmFassOverviewMissingElm> window = openWindow();
        control<QPushButton>(window, QStringLiteral("btnSaveAndExit"))->click();
        flush();
        EXPECT_FALSE(isOpen(window));
        EXPECT_EQ(status(id), c.statusAfter);
        EXPECT_EQ(sharedVars::currentFassOid, QString());
        EXPECT_EQ(sharedVars::currentPassOid, -1);
        EXPECT_EQ(sharedVars::currentPassName, QString());
        EXPECT_EQ(main->statusPanelText(1), QString());
        // No Viewpoint is current any more: the menus are as at the end of a wizard.
        for (const char* name : {"menuFunc", "menuPhys", "menuOrg", "menuDbLocat"})
            EXPECT_TRUE(menuOn(name)) << name;
        // Two kinds of report were enabled at the start of the round, so this shows that the save
        // switches them off.
        for (const char* name : {"menuToolsFunctSR", "menuToolsPhysSRep", "menuToolsOrgRep"})
            EXPECT_FALSE(menuOn(name)) << name;
    }
}

TEST_F(MissingElementsWindowTest, TheCloseBoxChangesNothing) {
    const QString id = makeViewpointWithGaps(7);
    QPointer<frmFassOverviewMissingElm> window = openWindow();
    window->close();
    flush();
    EXPECT_FALSE(isOpen(window));
    EXPECT_EQ(status(id), 7);
    EXPECT_EQ(sharedVars::currentFassOid, id);
    // Both menus are still as SetUp left them, the opposite of what saving and closing does.
    EXPECT_FALSE(menuOn("menuFunc"));
    EXPECT_TRUE(menuOn("menuToolsFunctSR"));
    EXPECT_EQ(sharedVars::exitMode, sharedVars::exitClosed);
    // The next use builds the window afresh.
    EXPECT_NE(frmFassOverviewMissingElm::instance(), nullptr);
    EXPECT_TRUE(ports.messages->calls.isEmpty());
}

// Works on plain rows, so it needs neither the database nor the main window of the fixture.
TEST(MissingElementsTree, RowsMakeOneRootPerFlowAndLeaveOutAChildMetAgain) {
    const QList<missingElements::Row> rows = {
        {QStringLiteral("7"), QStringLiteral("b_flow"), QStringLiteral("D12")},
        {QStringLiteral("4"), QStringLiteral("a_flow"), QStringLiteral("D3")},
        {QStringLiteral("7"), QStringLiteral("b_flow"), QStringLiteral("D12")},
        {QStringLiteral("7"), QStringLiteral("b_flow"), QStringLiteral("D2")},
    };
    using missingElements::Node;
    // The third row repeats flow 7 with D12 and adds nothing. The fourth joins the root that the
    // first row made, although flow 4 came in between. Order is that of first appearance, so 7
    // stays before 4 and 12 before 2: buildTree does not sort, and rows have to arrive in the
    // order in which they should show.
    const QList<Node> expected = {
        Node{QStringLiteral("df_7"),
             QStringLiteral("b_flow"),
             {Node{QStringLiteral("7_ds_12"), QStringLiteral("12"), {}},
              Node{QStringLiteral("7_ds_2"), QStringLiteral("2"), {}}}},
        Node{QStringLiteral("df_4"),
             QStringLiteral("a_flow"),
             {Node{QStringLiteral("4_ds_3"), QStringLiteral("3"), {}}}},
    };
    EXPECT_EQ(missingElements::buildTree(Tree::Datastores, rows), expected);
    // The other trees keep the identifier whole.
    EXPECT_EQ(
        missingElements::buildTree(Tree::TerminatorsActors, {rows.first()}).first().children.first().key,
        QStringLiteral("7_e_D12"));
}
