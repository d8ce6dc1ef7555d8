// The shared step design driven with a list step of the table's Data Flows row: a stand-in step with
// fixed entries, so that the list side of the window, the select buttons and a step's own check in
// OK are exercised the way the later steps use them.
#include "functional/steps/selectionStepWindow.h"
#include "functionalTestSupport.h"
#include "app/wiring.h"
#include "shell/frmMain.h"
#include "data/help.h"
#include "platform/wizard.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace functional;

namespace {

// Works on the base class's m_offered and m_chosen lists, and keeps the result of a save in
// memory, so a test can check what OK saved without reading a selection table.
class FixedListStep : public SelectionStep {
public:
    FixedListStep() : SelectionStep(StepId::DataFlows) {}

    // The filter accepts every entry, so whatever is ticked moves. The taken strings go after
    // those already chosen. The first chosen entry is then made current, but only when there is
    // one, because describeChosen reads m_chosen at that row.
    void add() override {
        const QStringList taken = takeTickedOffered([](const StepNode&) { return true; });
        setChosenTexts(chosenTexts() + taken);
        if (!m_chosen.isEmpty())
            clickChosen(0);
    }
    // The entry is rebuilt, unticked, from its text alone, which works because key and text are
    // the same string in this step. It goes to the end, not to its old place: alpha, beta, gamma
    // becomes alpha, gamma, beta once beta has gone over and back.
    void remove() override {
        for (const QString& text : takeTickedChosen())
            m_offered.append(StepNode{text, text, false, false, {}});
    }

    // Stays empty until writeSelection runs, so a filled list also shows that OK got as far as the
    // save.
    QStringList saved;

protected:
    // Clicking the first entry gives the window a current row and a description as soon as it
    // opens.
    void fill() override {
        for (const char* name : {"alpha", "beta", "gamma"})
            m_offered.append(
                StepNode{QString::fromLatin1(name), QString::fromLatin1(name), false, false, {}});
        if (!m_offered.isEmpty())
            clickOffered(m_offered.first().key);
    }
    // The prefix tells which side was described last. The second text is the one the window shows
    // in txtDirection.
    void describeOffered(const QString& key) override {
        m_description = QStringLiteral("offered ") + key;
        m_secondBoxText = key + QStringLiteral(" >> end");
    }
    // The row must be a valid index into m_chosen.
    void describeChosen(int row) override {
        m_description = QStringLiteral("chosen ") + m_chosen.at(row).text;
    }
    void writeSelection(db::Database&, const QString&) override { saved = chosenTexts(); }
};

// Q_OBJECT in a source file needs the moc output included at the end of this file.
class fixedListWindow : public selectionStepWindow {
    Q_OBJECT
public:
    fixedListWindow() : selectionStepWindow(std::make_unique<FixedListStep>()) {}
    static QString windowName() { return QStringLiteral("frmFassSelDataFlows"); }
    static fixedListWindow* instance() { return instanceOf<fixedListWindow>(); }
    // The cast is unchecked; it holds because the constructor always passes a FixedListStep.
    FixedListStep& fixed() { return static_cast<FixedListStep&>(step()); }
};

class ListStepWindowTest : public FunctionalDatabaseTest {
protected:
    // The Viewpoint starts at status 3, so a successful OK shows as 4 and a refused one as 3.
    void SetUp() override {
        FunctionalDatabaseTest::SetUp();
        main = std::make_unique<frmMain>();
        wireWindows();
        main->resize(1280, 800);
        main->show();
        makeViewpoint(QStringLiteral("ArchList"), 3);
        window = fixedListWindow::instance();
        window->initForm();
    }
    // No event loop runs here to carry out deferred deletions, so they are sent by hand, after the
    // main window is gone and before the base fixture is taken down.
    void TearDown() override {
        sharedVars::exitMode = sharedVars::exitSessionEnd;
        main.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FunctionalDatabaseTest::TearDown();
    }

    QListWidget* list(const char* name) { return window->findChild<QListWidget*>(QString::fromLatin1(name)); }
    QPushButton* button(const char* name) {
        return window->findChild<QPushButton*>(QString::fromLatin1(name));
    }

    std::unique_ptr<frmMain> main;
    fixedListWindow* window = nullptr;
};

} // namespace

TEST_F(ListStepWindowTest, TheListSideShowsTheStepsStateAndItsSelectButtons) {
    ASSERT_NE(list("lstOrig"), nullptr);
    EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("treeUNs")), nullptr);
    EXPECT_EQ(list("lstOrig")->count(), 3);
    EXPECT_EQ(list("lstOrig")->currentRow(), 0);
    EXPECT_EQ(window->findChild<QPlainTextEdit*>(QStringLiteral("txtDescr"))->toPlainText(),
              QStringLiteral("offered alpha"));
    EXPECT_EQ(window->findChild<QLineEdit*>(QStringLiteral("txtDirection"))->text(),
              QStringLiteral("alpha >> end"));
    EXPECT_EQ(button("btnSelOrig")->text(), QStringLiteral("Select all"));
    // Disabled while lstDest is empty; the last check of this test finds it enabled, once beta has
    // been added.
    EXPECT_FALSE(button("btnSelectAll")->isEnabled());

    // Select all under the offered side ticks every entry and makes the first one current.
    list("lstOrig")->setCurrentRow(2);
    // Row 2 was made current first, so that finding row 0 current below proves that the click
    // moved it.
    button("btnSelOrig")->click();
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(list("lstOrig")->item(row)->checkState(), Qt::Checked);
    EXPECT_EQ(list("lstOrig")->currentRow(), 0);
    // With all ticks cleared, the Add below moves beta alone.
    button("btnClrOrig")->click();
    EXPECT_FALSE(window->step().hasUnmovedTicks());

    // A click on one side clears the current entry of the other.
    list("lstOrig")->item(1)->setCheckState(Qt::Checked);
    button("btnAdd")->click();
    EXPECT_EQ(list("lstDest")->count(), 1);
    EXPECT_EQ(list("lstDest")->currentRow(), 0);
    EXPECT_EQ(list("lstOrig")->currentRow(), -1);
    EXPECT_EQ(window->findChild<QPlainTextEdit*>(QStringLiteral("txtDescr"))->toPlainText(),
              QStringLiteral("chosen beta"));
    // The current row was -1, so this is a real change and the list signals it. Setting the row
    // that is already current would signal nothing.
    list("lstOrig")->setCurrentRow(0);
    EXPECT_EQ(list("lstDest")->currentRow(), -1);
    EXPECT_TRUE(button("btnSelectAll")->isEnabled());
}

TEST_F(ListStepWindowTest, AStepsOwnCheckComesBeforeEverythingElseInOk) {
    // Ticked but not added: at OK there is both an unmoved tick and an empty selection. Exactly
    // one message, the one about the empty selection, shows which check comes first.
    list("lstOrig")->item(0)->setCheckState(Qt::Checked);
    button("btnOk")->click();
    ASSERT_EQ(ports.messages->calls.size(), 1);
    EXPECT_EQ(ports.messages->calls.at(0).text, QStringLiteral("No Data Flows selected"));
    EXPECT_EQ(ports.messages->calls.at(0).icon, ports::Icon::Exclamation);
    EXPECT_EQ(ports.messages->calls.at(0).buttons, ports::Buttons::Ok);
    // A refused OK leaves the status as it was and the window open.
    EXPECT_EQ(status(QStringLiteral("ArchList")), 3);
    EXPECT_EQ(selectionStepWindow::openStepWindow(fixedListWindow::windowName()), window);
}

TEST_F(ListStepWindowTest, OkSavesRaisesAndOpensTheWindowOfTheTable) {
    list("lstOrig")->item(2)->setCheckState(Qt::Checked);
    button("btnAdd")->click();
    window->findChild<QPushButton*>(QStringLiteral("cmdHelp"))->click();
    EXPECT_EQ(ports.launcher->opened, QStringList({help::helpPagePath(QStringLiteral("f_df"))}));
    FixedListStep& step = window->fixed();
    bool opened = false;
    // setOpener returns the opener it replaces, which is put back right after the click. A failing
    // ASSERT between the two calls would return early and leave behind a lambda that refers to a
    // local variable.
    const auto real =
        wizard::setOpener(QStringLiteral("frmFassSelDataStores"), [&](const QString&) { opened = true; });
    button("btnOk")->click();
    wizard::setOpener(QStringLiteral("frmFassSelDataStores"), real);
    EXPECT_TRUE(opened);
    EXPECT_EQ(step.saved, QStringList({"gamma"}));
    EXPECT_EQ(status(QStringLiteral("ArchList")), 4);
    EXPECT_EQ(selectionStepWindow::openStepWindow(fixedListWindow::windowName()), nullptr);
    EXPECT_EQ(sharedVars::currentFassOid, QStringLiteral("ArchList"));
}

TEST_F(ListStepWindowTest, OkToAWindowNotInTheTableEndsTheWizardAfterTheSave) {
    // The menus are first set the other way round from what the end of the test expects, so those
    // checks cannot pass on an unchanged state.
    main->setViewpointMenusEnabled(false);
    main->setReportMenusEnabled(true, false, false);
    list("lstOrig")->item(0)->setCheckState(Qt::Checked);
    button("btnAdd")->click();
    // An empty opener leaves the wizard no next window to open. The selection is still saved and
    // the status raised to 4, but the current Viewpoint is cleared, where the previous test keeps
    // it.
    const auto real = wizard::setOpener(QStringLiteral("frmFassSelDataStores"), {});
    button("btnOk")->click();
    wizard::setOpener(QStringLiteral("frmFassSelDataStores"), real);
    EXPECT_EQ(window->fixed().saved, QStringList({"alpha"}));
    EXPECT_EQ(status(QStringLiteral("ArchList")), 4);
    EXPECT_TRUE(sharedVars::currentFassOid.isEmpty());
    EXPECT_TRUE(main->menuItem(QStringLiteral("menuFunc"))->isEnabled());
    EXPECT_FALSE(main->menuItem(QStringLiteral("menuToolsFunctSR"))->isEnabled());
    // Null means that no override cursor is left on the application's stack.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ListStepWindowTest, AListBuiltAfreshFindsItsRowsByTheirEntries) {
    // Remove returns beta to the end: the rows now stand in another order than at the opening.
    list("lstOrig")->item(1)->setCheckState(Qt::Checked);
    button("btnAdd")->click();
    list("lstDest")->item(0)->setCheckState(Qt::Checked);
    button("btnRemove")->click();
    QListWidget* offered = list("lstOrig");
    ASSERT_EQ(offered->count(), 3);
    EXPECT_EQ(offered->item(2)->text(), QStringLiteral("beta"));

    // A click makes the entry current on both the step and the list, and describes it.
    offered->setCurrentRow(2);
    EXPECT_EQ(window->step().currentOffered(), QStringLiteral("beta"));
    EXPECT_EQ(offered->currentRow(), 2);
    EXPECT_EQ(window->findChild<QPlainTextEdit*>(QStringLiteral("txtDescr"))->toPlainText(),
              QStringLiteral("offered beta"));
    // Row 1 held beta at the opening and holds gamma now, so a row looked up by its opening
    // position would give the wrong entry.
    offered->setCurrentRow(1);
    EXPECT_EQ(window->step().currentOffered(), QStringLiteral("gamma"));
    EXPECT_EQ(offered->currentRow(), 1);

    // A tick reaches that entry alone.
    offered->item(2)->setCheckState(Qt::Checked);
    // Row 2 was gamma at the opening; the tick must reach beta, which stands there now, and leave
    // the other two unticked in the step as well as in the list.
    for (const char* key : {"alpha", "gamma", "beta"}) {
        const StepNode* node = window->step().findOffered(QString::fromLatin1(key));
        ASSERT_NE(node, nullptr) << key;
        EXPECT_EQ(node->ticked, qstrcmp(key, "beta") == 0) << key;
    }
    EXPECT_EQ(offered->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(offered->item(1)->checkState(), Qt::Unchecked);
}

#include "listStepWindow_test.moc"
