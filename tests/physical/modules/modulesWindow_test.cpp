// The Modules step through its real window: the tree with its descriptions, the Modules grid, the
// dialog and its refusals, Modify and Delete, OK with the status of the first pass, and Back.
#include "modules/modulesFixture.h"
#include "physical/modules/frmPassOvwModules.h"

#include <QPlainTextEdit>

using namespace Qt::StringLiterals;
using modulesTest::kNotAllocated;
using modulesTest::kPhysicalDataflows;
using modulesTest::ModulesWindowTest;
using modulesTest::treeTexts;
using physicalTest::column;
using ports::Answer;
using ports::Buttons;
using ports::Icon;

namespace {

// expectMessages compares whole texts, so any change to this wording in the window fails each test
// that uses the constant.
const QString kMustBelong = u"A Module must belong to a Sub-system: choose one from the list"_s;
const QString kQuitQuestion =
    u"Are you sure you want to quit?\nIf yes, then your current work will be saved\n"
    " and you will be able to resume it later."_s;

// A test fills the database first, calls open(), and then drives the controls. The edit dialog is
// modal, so answerDialog must be queued before the click or key that shows it; a call placed
// afterwards would come too late. Scripted message answers also go in beforehand. expectMessages
// empties the record, so each check covers just what was said since the previous one.
class ModulesWindow : public ModulesWindowTest {
protected:
    // The base comes first because its set-up empties the PhysicalSystem, SubSystem and Module
    // tables; rows added earlier would be lost. Tests then find the Sub-systems SubT (Tower) and
    // SubY (Yard) under viewpoint.
    void SetUp() override {
        ModulesWindowTest::SetUp();
        addViewpointWithSubSystems();
    }

    // Rows a test wants to see must be in the database before this call. Calling it again runs
    // initForm again, which is how the deletion test brings later rows into the grid. It returns a
    // value, so it can't use ASSERT_NE: a missing window is reported and nullptr goes back to the
    // caller.
    QMdiSubWindow* open() {
        frmPassOvwModules::instance()->initForm();
        QMdiSubWindow* step = window("frmPassOvwModules");
        EXPECT_NE(step, nullptr);
        return step;
    }
    QTableWidget* grid(QWidget* step) { return control<QTableWidget>(step, "dbgModules"); }
    QTreeWidget* tree(QWidget* step) { return control<QTreeWidget>(step, "treeUNs"); }
    QString description(QWidget* step) { return control<QPlainTextEdit>(step, "txtDescr")->toPlainText(); }
    // Column 2 is the first visible one, as columns 0 and 1 are hidden.
    static void selectRow(QTableWidget* g, int row) { g->setCurrentCell(row, 2); }
};

TEST_F(ModulesWindow, OpeningShowsTheTreeOfAllocationsAndTheModulesByName) {
    // The rows go in out of order on purpose. 1.2.10, D1 and 1.2.9 must come out as 1.2.9, 1.2.10,
    // D1: numbers compare by value, not as text, and Functions stand before Data Stores.
    allocate(u"1.2.10"_s, u"SubT"_s);
    allocate(u"D1"_s, u"SubT"_s);
    allocate(u"1.2.9"_s, u"SubT"_s);
    allocate(u"1.2.9"_s, u"SubY"_s);
    allocate(u"D2"_s, u"SubY"_s);
    // Crane is added before Beacon and has the lower identifier, so the expected order Mod2, Mod1
    // can come from neither insertion nor identifier, just from the name.
    addModule(u"Mod1"_s, u"SubY"_s, u"Crane"_s);
    addModule(u"Mod2"_s, u"SubT"_s, u"Beacon"_s);
    QMdiSubWindow* step = open();
    EXPECT_EQ(step->windowTitle(), u"Sub-set Physical Viewpoint"_s);
    EXPECT_EQ(control<QLabel>(step, "lblSubTitle")->text(), u" Definition of Modules"_s);
    EXPECT_EQ(control<QLabel>(step, "Label1")->text(), u"Functions and Data Stores under Sub-systems:"_s);
    // 1.2.9 shows once, under the first Sub-system; D2 is the Yard's only other element.
    EXPECT_EQ(treeTexts(tree(step)), (QStringList{u"Tower: 1.2.9 1.2.10 D1"_s, u"Yard: D2"_s}));
    EXPECT_TRUE(tree(step)->topLevelItem(0)->isExpanded());
    // A node carries a prefixed key: g_ with the Sub-system's name (not its identifier SubT) on a
    // root, s_ with the element's identifier on a child.
    EXPECT_EQ(tree(step)->topLevelItem(0)->data(0, Qt::UserRole).toString(), u"g_Tower"_s);
    EXPECT_EQ(tree(step)->topLevelItem(0)->child(2)->data(0, Qt::UserRole).toString(), u"s_D1"_s);
    QTableWidget* g = grid(step);
    EXPECT_EQ(g->horizontalHeaderItem(2)->text(), u"Module"_s);
    EXPECT_EQ(g->horizontalHeaderItem(3)->text(), u"Sub-System"_s);
    EXPECT_TRUE(g->isColumnHidden(0));
    EXPECT_TRUE(g->isColumnHidden(1));
    // The hidden column 1 holds the Module's identifier, which ties a row to its stored record.
    EXPECT_EQ(column(g, 1), (QStringList{u"Mod2"_s, u"Mod1"_s}));
    EXPECT_EQ(column(g, 2), (QStringList{u"Beacon"_s, u"Crane"_s}));
    EXPECT_EQ(column(g, 3), (QStringList{u"Tower"_s, u"Yard"_s}));
    EXPECT_EQ(g->currentRow(), 0);
    EXPECT_TRUE(tree(step)->hasFocus());
    expectNoMessage();
}

TEST_F(ModulesWindow, ANodeClickDescribesItsElementAndLeavingTheTreeEmptiesTheBox) {
    allocate(u"1.2.9"_s, u"SubT"_s);
    allocate(u"D10"_s, u"SubT"_s);
    QMdiSubWindow* step = open();
    QTreeWidget* t = tree(step);
    QTreeWidgetItem* root = t->topLevelItem(0);
    modulesTest::clickNode(t, root->child(1));
    EXPECT_TRUE(description(step).startsWith(u"D10: "_s)) << description(step).toStdString();
    modulesTest::clickNode(t, root->child(0));
    const QString function = description(step);
    EXPECT_TRUE(function.startsWith(u"1.2.9: "_s));
    // Beyond the leading identifier, just the presence of this separator is checked, not the
    // wording of the description.
    EXPECT_TRUE(function.contains(u" - "_s));
    modulesTest::clickNode(t, root);
    EXPECT_EQ(description(step), QString());
    // The click on the root has already emptied the box. It is filled again here so that the next
    // check proves that losing the focus clears it.
    modulesTest::clickNode(t, root->child(0));
    grid(step)->setFocus();
    EXPECT_EQ(description(step), QString());
}

TEST_F(ModulesWindow, TheArrowKeysDescribeTheNodeTheyReachAsAClickDoes) {
    allocate(u"1.2.9"_s, u"SubT"_s);
    allocate(u"D10"_s, u"SubT"_s);
    QMdiSubWindow* step = open();
    QTreeWidget* t = tree(step);
    QTreeWidgetItem* root = t->topLevelItem(0);
    // Starting on the root, which opens expanded, the first Down reaches child 0 and the second
    // child 1; Home goes back to the root, which has no description.
    modulesTest::clickNode(t, root);
    QTest::keyClick(t, Qt::Key_Down);
    EXPECT_EQ(t->currentItem(), root->child(0));
    EXPECT_TRUE(description(step).startsWith(u"1.2.9: "_s)) << description(step).toStdString();
    QTest::keyClick(t, Qt::Key_Down);
    EXPECT_TRUE(description(step).startsWith(u"D10: "_s)) << description(step).toStdString();
    QTest::keyClick(t, Qt::Key_Home);
    EXPECT_EQ(description(step), QString());
}

TEST_F(ModulesWindow, NewRefusesAModuleWithoutSubSystemAndStoresOneWithItsSubSystem) {
    QMdiSubWindow* step = open();
    // answerDialog resets this record on each call, so one variable serves several dialogs. The
    // queued answer keeps a pointer to it, so it must outlive the dialog.
    DialogSeen seen;
    // New preselects "not allocated": OK says why and leaves the dialog open.
    answerDialog({u"Mast"_s, {}}, &seen);
    // A refused dialog doesn't hang the test: answerDialog notes that it is still open and then
    // rejects it, which lets this click return.
    click(step, "cmdNew");
    EXPECT_EQ(seen.caption, u"Definition of Modules"_s);
    EXPECT_EQ(seen.name, QString());
    EXPECT_EQ(seen.list, kNotAllocated);
    EXPECT_EQ(seen.entries, (QStringList{kNotAllocated, u"Tower"_s, u"Yard"_s}));
    EXPECT_TRUE(seen.stayedOpen);
    expectMessages({{kMustBelong, Buttons::Ok, Icon::Exclamation}});
    // A typed name that no Sub-system bears is refused the same way.
    answerDialog({u"Mast"_s, u"Quay"_s}, &seen);
    click(step, "cmdNew");
    EXPECT_TRUE(seen.stayedOpen);
    expectMessages({{u"The subsystem Quay does not exist"_s, Buttons::Ok, Icon::Exclamation}});
    // Neither refusal may leave a record behind.
    EXPECT_EQ(count(u"Module"_s), 0);

    // Entry 1 is Tower, since entry 0 is the "not allocated" line. The apostrophes check that a
    // quote in a name reaches the database unchanged.
    answerDialog({u"Mast 'A'"_s, {}, Close::Ok, 1});
    click(step, "cmdNew");
    // Two rules in one answer: a typed Sub-system matches whatever its case, so yard stores SubY,
    // while a Module name that differs just in case counts as a different name.
    answerDialog({u"mast 'a'"_s, u"yard"_s, Close::EnterInName});
    click(step, "cmdNew");
    expectNoMessage();
    EXPECT_EQ(modulesTest::storedModules(*database), (QStringList{u"Mast 'A'>SubT"_s, u"mast 'a'>SubY"_s}));
    EXPECT_EQ(column(grid(step), 2), (QStringList{u"Mast 'A'"_s, u"mast 'a'"_s}));
    // The Module added last is in row 1, yet the current row is the first one.
    EXPECT_EQ(grid(step)->currentRow(), 0);

    // A name that a listed Module shows exactly is refused after the dialog.
    answerDialog({u"Mast 'A'"_s, u"Yard"_s});
    click(step, "cmdNew");
    expectMessages({{u"Module Mast 'A' already exists"_s, Buttons::Ok, Icon::Exclamation}});
    EXPECT_EQ(count(u"Module"_s), 2);
}

TEST_F(ModulesWindow, ANameLongerThanTheColumnIsRefusedInTheDialog) {
    QMdiSubWindow* step = open();
    DialogSeen seen;
    answerDialog({QString(300, u'm'), u"Tower"_s}, &seen);
    click(step, "cmdNew");
    EXPECT_TRUE(seen.stayedOpen);
    expectMessages(
        {{u"The name of a Module holds at most 255 characters"_s, Buttons::Ok, Icon::Exclamation}});
    // One apostrophe and 254 letters make exactly 255 characters, the longest name accepted. If
    // the quote were doubled before the length check, the count would be 256 and the name refused.
    const QString longest = u"'"_s + QString(254, u'm');
    answerDialog({longest, u"Tower"_s});
    click(step, "cmdNew");
    expectNoMessage();
    EXPECT_EQ(column(grid(step), 2), QStringList{longest});
}

TEST_F(ModulesWindow, EnterActsOnceAndARefusalKeepsTheDialogAsTypedWithTheFocusOnTheBoxToMend) {
    addModule(u"ModT"_s, u"SubT"_s, u"Mast"_s);
    addModule(u"ModY"_s, u"SubY"_s, u"Ramp"_s);
    QMdiSubWindow* step = open();
    // Enter in the name while no Sub-system is chosen: one message. The Enter that closes the message
    // box goes down there, and only its release reaches the dialog, which is not the dialog's key.
    bool stayedOpen = false;
    QString focused;
    // answerDialog sends a single key click and can't add the stray releases needed here, so this
    // test drives the dialog by hand.
    whenDialogShows([&](QDialog& dialog) {
        auto* txtName = dialog.findChild<QLineEdit*>(u"txtName"_s);
        txtName->setText(u"Beacon"_s);
        QTest::keyClick(txtName, Qt::Key_Return);
        // keyClick has already sent a press and a release. These two extra releases, one on each
        // box, must not count as another Enter; otherwise a second message would be recorded.
        QTest::keyRelease(txtName, Qt::Key_Return);
        QTest::keyRelease(dialog.findChild<QComboBox*>(), Qt::Key_Return);
        stayedOpen = dialog.isVisible();
        QWidget* focus = dialog.focusWidget();
        // The focus can sit on a child inside the combo box, so the loop climbs the parents until
        // it meets one of the two boxes. It ends on null, and so an empty name, when the focus is
        // elsewhere.
        while (focus && !qobject_cast<QComboBox*>(focus) && focus != txtName)
            focus = focus->parentWidget();
        focused = focus ? focus->objectName() : QString();
        // The dialog has to be closed here, after its state is read, or the click that opened it
        // would not return.
        dialog.reject();
    });
    click(step, "cmdNew");
    expectMessages({{kMustBelong, Buttons::Ok, Icon::Exclamation}});
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(focused, u"cmbSubSystem"_s);

    // A name in use, or one that holds a control character, is refused in the dialog, as typed.
    struct Case {
        const char* button;
        QString name;
        QString message;
    };
    // The Escape literal is split before "acon" because a hexadecimal escape takes in every hex
    // digit that follows, and "a" is one. The NUL sits between two letters, so a name cut off at
    // it would fail the comparison with nameAfter.
    const QList<Case> cases{
        {"cmdNew", u"Mast"_s, u"Module Mast already exists"_s},
        {"cmdNew",
         u"Be\x1b"
         "acon"_s,
         u"The name holds a control character (such as NUL or Escape), which cannot be stored: remove it "
         "first"_s},
        {"btnModify", QStringLiteral("A") + QChar(0) + u"B"_s,
         u"The name holds a control character (such as NUL or Escape), which cannot be stored: remove it "
         "first"_s},
    };
    for (const Case& c : cases) {
        DialogSeen seen;
        answerDialog({c.name, u"Yard"_s}, &seen);
        click(step, c.button);
        expectMessages({{c.message, Buttons::Ok, Icon::Exclamation}});
        EXPECT_TRUE(seen.stayedOpen) << c.message.toStdString();
        EXPECT_EQ(seen.focused, u"txtName"_s);
        EXPECT_EQ(seen.nameAfter, c.name);
        EXPECT_EQ(seen.listAfter, u"Yard"_s);
    }
    // No refusal, through New or through Modify, may change the stored Modules.
    EXPECT_EQ(modulesTest::storedModules(*database), (QStringList{u"Mast>SubT"_s, u"Ramp>SubY"_s}));
}

TEST_F(ModulesWindow, ModifyRenamesOrMovesTheRowsModuleAndMovingDropsWhatTheNewSubSystemLacks) {
    // 1.2.1 belongs to the Tower alone, 1.2.9 to both Sub-systems. When Beta moves from Tower to
    // Yard, its allocation of 1.2.9 therefore survives and that of 1.2.1 goes.
    allocate(u"1.2.1"_s, u"SubT"_s);
    allocate(u"1.2.9"_s, u"SubT"_s);
    allocate(u"1.2.9"_s, u"SubY"_s);
    addModule(u"ModA"_s, u"SubT"_s, u"Alpha"_s);
    addModule(u"ModB"_s, u"SubT"_s, u"Beta"_s);
    allocateToModule(u"1.2.1"_s, u"ModB"_s);
    allocateToModule(u"1.2.9"_s, u"ModB"_s);
    QMdiSubWindow* step = open();
    QTableWidget* g = grid(step);
    selectRow(g, 1);
    // Keeping its own name passes; another listed Module's name is refused.
    DialogSeen seen;
    // An empty second value leaves the list at what the dialog preselected, here the row's own
    // Sub-system.
    answerDialog({u"Beta"_s, {}}, &seen);
    click(step, "btnModify");
    EXPECT_EQ(seen.name, u"Beta"_s);
    EXPECT_EQ(seen.list, u"Tower"_s);
    expectNoMessage();
    // The row is chosen afresh before each edit, so the test doesn't depend on where the grid
    // stands after the last one.
    selectRow(g, 1);
    answerDialog({u"Alpha"_s, {}});
    // Enter on the grid must open the same dialog as the Modify button.
    key(g, Qt::Key_Return);
    expectMessages({{u"Module Alpha already exists"_s, Buttons::Ok, Icon::Exclamation}});
    EXPECT_EQ(modulesTest::storedModules(*database), (QStringList{u"Alpha>SubT"_s, u"Beta>SubT"_s}));

    selectRow(g, 1);
    answerDialog({u"Beta"_s, u"Yard"_s});
    click(step, "btnModify");
    expectNoMessage();
    EXPECT_EQ(modulesTest::storedModules(*database), (QStringList{u"Alpha>SubT"_s, u"Beta>SubY"_s}));
    EXPECT_EQ(moduleAllocations(), QStringList{u"1.2.9>ModB"_s});
    EXPECT_EQ(column(g, 3), (QStringList{u"Tower"_s, u"Yard"_s}));
    // Cancel changes nothing.
    selectRow(g, 0);
    answerDialog({u"Gamma"_s, u"Yard"_s, Close::Cancel});
    click(step, "btnModify");
    EXPECT_EQ(modulesTest::storedModules(*database), (QStringList{u"Alpha>SubT"_s, u"Beta>SubY"_s}));
}

TEST_F(ModulesWindow, ModifyKeepsTheRowsOwnSubSystemWhereTwoShareItsName) {
    // Now SubT and SubT2 are both called Tower, and the list adds the location to tell them apart.
    // The rename leaves the list alone, so the Module must stay under SubT2; a lookup by the bare
    // name could move it to SubT.
    addSubSystem(u"SubT2"_s, viewpoint, u"Tower"_s, u"south"_s);
    addModule(u"ModS"_s, u"SubT2"_s, u"Signal"_s);
    QMdiSubWindow* step = open();
    DialogSeen seen;
    answerDialog({u"Signal 2"_s, {}}, &seen);
    click(step, "btnModify");
    EXPECT_EQ(seen.list, u"Tower (south)"_s);
    expectNoMessage();
    EXPECT_EQ(modulesTest::storedModules(*database), QStringList{u"Signal 2>SubT2"_s});
}

TEST_F(ModulesWindow, DeleteAsksAndRemovesTheModuleWithItsFlowsAndAllocations) {
    QMdiSubWindow* step = open();
    // With no rows at all, both buttons answer with a message of their own and ask nothing.
    click(step, "btnModify");
    click(step, "btnDelete");
    expectMessages({{u"No Module to modify"_s, Buttons::Ok, Icon::Exclamation},
                    {u"No Module to delete"_s, Buttons::Ok, Icon::Exclamation}});
    addModule(u"ModA"_s, u"SubT"_s, u"Alpha"_s);
    addModule(u"ModB"_s, u"SubY"_s, u"Beta"_s);
    allocateToModule(u"1.2.1"_s, u"ModA"_s);
    modulesTest::addFlow(*database, viewpoint, u"ModA"_s, u"ModB"_s, 7);
    // The Modules were written straight to the database, so the step is opened again to list them.
    step = open();
    QTableWidget* g = grid(step);
    // Rows exist but none is current, which gives a different message from the empty grid.
    g->setCurrentItem(nullptr);
    click(step, "btnDelete");
    expectMessages({{u"Invalid Module selected"_s, Buttons::Ok, Icon::Exclamation}});

    selectRow(g, 0);
    // The answer is set before the key because the question is put, and answered, while the key is
    // being handled.
    ports.messages->answer(Answer::No);
    key(g, Qt::Key_Delete);
    const QString question =
        u"Deleting Module Alpha from SubSystem Tower plus other related elements... are you sure?"_s;
    expectMessages({{question, Buttons::YesNo, Icon::Question}});
    EXPECT_EQ(count(u"Module"_s), 2);
    ports.messages->answer(Answer::Yes);
    // No row is selected again: after the No, Alpha must still be the current one.
    click(step, "btnDelete");
    expectMessages({{question, Buttons::YesNo, Icon::Question}});
    EXPECT_EQ(modulesTest::storedModules(*database), QStringList{u"Beta>SubY"_s});
    EXPECT_EQ(moduleAllocations(), QStringList());
    // The flow joins Alpha to Beta, so it goes with Alpha although Beta stays.
    EXPECT_EQ(count(u"PhysicalDataflow"_s), 0);
    EXPECT_EQ(count(u"RelationDataflowPhysicalDataflow"_s), 0);
    EXPECT_EQ(column(g, 2), QStringList{u"Beta"_s});
}

TEST_F(ModulesWindow, OkRecordsTheFirstPassAndLeadsOnByTheModuleCount) {
    struct Case {
        int status;
        bool modules;
        QString written;
        QString next;
    };
    // Status 1 becomes 5 without Modules and 4 with them. The last two cases pair 4 with no Module
    // and 5 with one, to show that a later status is kept as it is while the next window still
    // follows the Module count.
    const QList<Case> cases{{1, false, u"5"_s, kPhysicalDataflows},
                            {1, true, u"4"_s, u"frmOvwAllocModules"_s},
                            {4, false, u"4"_s, kPhysicalDataflows},
                            {5, true, u"5"_s, u"frmOvwAllocModules"_s}};
    for (const Case& c : cases) {
        // Cases share one database and one Viewpoint, so each first clears the Modules of the one
        // before and sets its own status.
        database->execute(u"DELETE FROM Module"_s);
        database->execute(u"UPDATE PhysicalSystem SET status = ? WHERE physicalSystemID = ?"_s,
                          {c.status, viewpoint});
        if (c.modules)
            addModule(u"ModA"_s, u"SubT"_s, u"Alpha"_s);
        // Names of opened windows pile up here; without the clearing, a later case would also see
        // those of earlier ones.
        opened.clear();
        QMdiSubWindow* step = open();
        click(step, "btnSubmit");
        expectNoMessage();
        EXPECT_EQ(status(), c.written) << c.status;
        EXPECT_EQ(window("frmPassOvwModules"), nullptr);
        if (c.next == kPhysicalDataflows) {
            EXPECT_EQ(opened, QStringList{kPhysicalDataflows});
        } else {
            QMdiSubWindow* next = window("frmOvwAllocModules");
            ASSERT_NE(next, nullptr);
            // Its close box asks the quit question: No keeps it open.
            ports.messages->answer(Answer::No);
            next->close();
            expectMessages({{kQuitQuestion, Buttons::YesNo, Icon::Question}});
            ASSERT_NE(window("frmOvwAllocModules"), nullptr);
            click(next, "BackButton");
            ASSERT_NE(window("frmPassOvwModules"), nullptr);
            // A second pass writes nothing.
            click(window("frmPassOvwModules"), "btnSubmit");
            EXPECT_EQ(status(), c.written);
            // This close is the test tidying up for the next case. A quit question raised here
            // would be caught by that case's expectNoMessage.
            sharedVars::exitMode = sharedVars::exitNavigate;
            window("frmOvwAllocModules")->close();
        }
        // Leaving the step keeps the Viewpoint current and its menus off, whichever window comes
        // next.
        EXPECT_EQ(sharedVars::currentPassOid, viewpoint);
        expectViewpointMenus(false);
    }
}

// Back leaves without a question and shows the preceding step in place of this one.
TEST_F(ModulesWindow, BackReturnsToTheAllocationToSubSystems) {
    QMdiSubWindow* step = open();
    click(step, "BackButton");
    expectNoMessage();
    EXPECT_EQ(window("frmPassOvwModules"), nullptr);
    EXPECT_NE(window("frmPassOvwAllocSubSys"), nullptr);
}

} // namespace
