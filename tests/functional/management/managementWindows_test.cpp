// The Open, Clone and Delete dialogs of Functional Viewpoints and the Sub-area exploring window,
// driven through their controls in a real main window, every message answered and recorded.
#include "functional/exploring/frmFassExploringSubArea.h"
#include "functional/management/frmFassClonation.h"
#include "functional/management/frmFassDelete.h"
#include "functional/management/frmFassOpen.h"
#include "functional/steps/functionsStepMembers.h"
#include "functional/steps/selectionStepWindow.h"
#include "mainWindowHost.h"
#include "managementFixture.h"
#include "platform/wizard.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

using managementTest::ManagementTest;
using ports::Answer;
using ports::Buttons;
using ports::Icon;

namespace {

using mainWindowHost::flush;

// Runs the dialogs inside a real main window. A test triggers a menu item, works the controls by
// their object names and then looks at the windows, menus, recorded messages and rows that result.
class ManagementWindowTest : public ManagementTest {
protected:
    void SetUp() override {
        // The base comes first because the main window is opened as it is after a database has
        // been opened, so the database must be in place by then.
        ManagementTest::SetUp();
        main = mainWindowHost::openAfterDatabaseOpen();
        // These two lists are reached through functions and do not belong to the fixture, so
        // entries from an earlier test would still be there and change what the exploring window
        // shows.
        functionsStepMembers::collAdditionalFuncId().clear();
        functionsStepMembers::collSelectedFunction().clear();
    }

    // The reverse of SetUp: the main window goes first, while the database that its windows work
    // on is still there.
    void TearDown() override {
        mainWindowHost::closeAtSessionEnd(main);
        ManagementTest::TearDown();
    }

    // Gives null when no window of that name is visible, so the tests use it to check for closed
    // windows too. After a dialog has been closed and opened again, the pointer has to be fetched
    // anew.
    QMdiSubWindow* window(const char* name) {
        return mainWindowHost::visibleWindow(*main, QString::fromLatin1(name));
    }

    template <class T> static T* control(QWidget* w, const char* name) {
        return mainWindowHost::control<T>(w, QString::fromLatin1(name));
    }

    static void click(QWidget* w, const char* name) { mainWindowHost::click(w, QString::fromLatin1(name)); }

    // Picks an entry of a drop-down list as the user does.
    static void choose(QWidget* w, const QString& text, int occurrence = 0) {
        // The text is compared with case, so "charlie" and "Charlie" are different entries.
        QComboBox* box = control<QComboBox>(w, "cmbSource");
        for (int i = 0; i < box->count(); ++i) {
            // The counter goes down just when the text matches, because && skips its right side
            // otherwise. With occurrence 1 the first match is passed over and the second one
            // taken.
            if (box->itemText(i) == text && occurrence-- == 0) {
                box->setCurrentIndex(i);
                // Qt emits activated when a user picks an entry but not from setCurrentIndex, so
                // it is sent by hand; a dialog that listens to it would otherwise go on showing
                // the previous Viewpoint.
                Q_EMIT box->activated(i);
                return;
            }
        }
        // This marks the test as failed but does not stop it; the steps after it then work on the
        // entry that was chosen before.
        ADD_FAILURE() << "no entry " << text.toStdString();
    }

    static QStringList items(QWidget* w, const char* name) {
        QStringList texts;
        // findChild gives null when there is no drop-down list of that name; only then is the name
        // looked up as a list widget. One helper can thus read both kinds.
        if (auto* box = w->findChild<QComboBox*>(QString::fromLatin1(name))) {
            for (int i = 0; i < box->count(); ++i)
                texts.append(box->itemText(i));
        } else if (auto* list = control<QListWidget>(w, name)) {
            for (int i = 0; i < list->count(); ++i)
                texts.append(list->item(i)->text());
        }
        return texts;
    }

    void trigger(const char* item) { main->menuItem(QString::fromLatin1(item))->trigger(); }

    bool menuOn(const char* name) { return main->menuItem(QString::fromLatin1(name))->isEnabled(); }
    // The Viewpoint and database menus all on (true) or all off (false); fails on a mixture.
    void expectViewpointMenus(bool on) {
        for (const char* name : {"menuFunc", "menuPhys", "menuOrg", "menuDbLocat"})
            EXPECT_EQ(menuOn(name), on) << name;
    }
    // The Functional report menu follows the argument, while the Physical and Organisational ones
    // must be off in either case.
    void expectReportMenus(bool functional) {
        EXPECT_EQ(menuOn("menuToolsFunctSR"), functional);
        EXPECT_FALSE(menuOn("menuToolsPhysSRep"));
        EXPECT_FALSE(menuOn("menuToolsOrgRep"));
    }

    // Compares everything recorded since the list was last cleared, so an extra message fails as
    // well as a missing one. The title is the same for each message and is checked here, which is
    // why the callers leave that field as {}.
    void expectMessages(const QList<testsupport::RecordedMessage>& expected) {
        const auto& calls = ports.messages->calls;
        // The loop below uses the same index for both lists, so their sizes must agree. ASSERT
        // leaves just this helper; the calling test goes on.
        ASSERT_EQ(calls.size(), expected.size()) << ports.messages->texts().join(u'|').toStdString();
        for (qsizetype i = 0; i < calls.size(); ++i) {
            EXPECT_EQ(calls.at(i).text, expected.at(i).text);
            EXPECT_EQ(calls.at(i).buttons, expected.at(i).buttons) << i;
            EXPECT_EQ(calls.at(i).icon, expected.at(i).icon) << i;
            EXPECT_EQ(calls.at(i).title, QStringLiteral("TAVIK Selection Tool")) << i;
        }
    }

    QString panel1() { return main->statusPanelText(1); }
    int existingViewpointCount() { return count(QStringLiteral("ArchitectureSubset")); }

    static inline const QString kCloneQuestion = QStringLiteral(
        "This Functional Viewpoint is already associated with a Physical System.\nDo you want to clone it?");

    std::unique_ptr<frmMain> main;
};

} // namespace

// ---- Open ---------------------------------------------------------------------------------------

TEST_F(ManagementWindowTest, OpenWithNothingToListSaysSoAndCloses) {
    trigger("menuOpenFA");
    expectMessages(
        {{QStringLiteral("No Functional Viewpoints to open"), Buttons::Ok, Icon::Exclamation, {}}});
    EXPECT_EQ(window("frmFassOpen"), nullptr);
    // The menus are on again although the dialog never became usable: the early end must give them
    // back just as a normal close does.
    expectViewpointMenus(true);
    expectReportMenus(false);
}

TEST_F(ManagementWindowTest, OpenListsEveryViewpointAndShowsTheFirstAtOnce) {
    addStandardViewpoints();
    // "Ar" and the identifier of kComplete have names equal but for case, so the identifier
    // decides the order: "Ar" is the beginning of the longer one and comes first.
    addViewpoint(QStringLiteral("Ar"), QStringLiteral("charlie"), 1, 1, QStringLiteral("Lower case"));
    addViewpoint(QStringLiteral("Arch3"), QStringLiteral("50%_off"), 1);
    trigger("menuOpenFA");
    QMdiSubWindow* open = window("frmFassOpen");
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->windowTitle(), QStringLiteral("Sub-set Functional Viewpoint: Open"));
    EXPECT_TRUE(ports.messages->calls.isEmpty());
    // The Viewpoint menus stay off as long as the dialog is open, so no other dialog can be
    // started beside it.
    expectViewpointMenus(false);
    EXPECT_EQ(items(open, "cmbSource"),
              (QStringList{QStringLiteral("50%_off"), QStringLiteral("Alpha"), QStringLiteral("Bravo"),
                           QStringLiteral("charlie"), QStringLiteral("Charlie")}));
    // The first entry is shown without a click; its identifier is too short for a whole date.
    EXPECT_EQ(control<QPlainTextEdit>(open, "txtDescr")->toPlainText(), QStringLiteral("About it"));
    // The entry shown is "50%_off" with the identifier Arch3; after the first four characters just
    // "3" is left for the date.
    EXPECT_EQ(control<QLabel>(open, "creationDate")->text(), QStringLiteral("Created on 3"));
    EXPECT_TRUE(items(open, "List1").isEmpty());
    EXPECT_TRUE(items(open, "List2").isEmpty());

    choose(open, QStringLiteral("Alpha"));
    EXPECT_EQ(control<QPlainTextEdit>(open, "txtDescr")->toPlainText(), QStringLiteral("Just created"));
    EXPECT_EQ(control<QLabel>(open, "creationDate")->text(), QStringLiteral("Created on 01/02/2013"));
    EXPECT_TRUE(items(open, "List1").isEmpty());
    // The lists follow the choice: List1 holds the Physical and List2 the Organisational
    // Viewpoints, and Alpha has one of the second kind only.
    EXPECT_EQ(items(open, "List2"), QStringList{QStringLiteral("Alpha organisation")});

    // Two names equal but for case each show their own Viewpoint.
    choose(open, QStringLiteral("Charlie"));
    EXPECT_EQ(control<QPlainTextEdit>(open, "txtDescr")->toPlainText(), QStringLiteral("Complete one"));
    EXPECT_EQ(control<QLabel>(open, "creationDate")->text(), QStringLiteral("Created on 20/12/2012"));
    EXPECT_EQ(items(open, "List1"), QStringList{QStringLiteral("Charlie physical")});
    EXPECT_EQ(items(open, "List2"), QStringList{QStringLiteral("Charlie organisation")});
    choose(open, QStringLiteral("charlie"));
    EXPECT_EQ(control<QPlainTextEdit>(open, "txtDescr")->toPlainText(), QStringLiteral("Lower case"));
    // The identifier "Ar" has nothing after its first four characters, so the label ends after its
    // fixed words and does not keep the date of the entry shown before.
    EXPECT_EQ(control<QLabel>(open, "creationDate")->text(), QStringLiteral("Created on "));
    EXPECT_TRUE(items(open, "List1").isEmpty());
}

// While a dialog has the Viewpoint menus off, their items reach nothing, even when triggered
// without their menus as an accessibility client does: no second window, no Delete under it.
TEST_F(ManagementWindowTest, NoViewpointItemOpensAnythingWhileADialogHasTheMenusOff) {
    addStandardViewpoints();
    trigger("menuOpenFA");
    ASSERT_NE(window("frmFassOpen"), nullptr);
    // The names of the open windows are noted before and after; equal lists mean that nothing was
    // opened, closed or replaced in between.
    QStringList before;
    for (QMdiSubWindow* w : main->mdiArea()->subWindowList())
        before.append(w->objectName());
    const int viewpoints = existingViewpointCount();
    for (const char* item : {"menuNewFA", "menuOpenFA", "menuDelFA", "menuNewPA", "menuOpenPA_complete",
                             "menuDelPA", "menuNewOrg", "menuOpenOrg", "menuDeleteOrg", "menuDbLocat"})
        trigger(item);
    flush();
    QStringList after;
    for (QMdiSubWindow* w : main->mdiArea()->subWindowList())
        after.append(w->objectName());
    EXPECT_EQ(after, before);
    EXPECT_TRUE(ports.messages->calls.isEmpty()) << ports.messages->texts().join(u'|').toStdString();
    // Choosing another database could start with a file dialog, which would leave no message and
    // no window behind, so the file port is checked as well.
    EXPECT_TRUE(ports.files->calls.isEmpty());
    EXPECT_EQ(existingViewpointCount(), viewpoints);
}

TEST_F(ManagementWindowTest, OpenResumesAtTheUserNeedsStepWithoutAQuestion) {
    addStandardViewpoints();
    addViewpoint(QStringLiteral("ArchOrgOnly"), QStringLiteral("Delta"), 9);
    addOrganisational(QStringLiteral("ArchOrgOnly"), QStringLiteral("Delta organisation"));
    addViewpoint(QStringLiteral("ArchQuote"), QStringLiteral("Road's end"), 4);
    addViewpoint(QStringLiteral("ArchWild"), QStringLiteral("Alph%"), 2);
    addViewpoint(QStringLiteral("ArchCase"), QStringLiteral("charlie"), 3);
    // Each case pairs the name picked in the list with the identifier that must become current,
    // which shows a mix-up between similar names.
    struct Case {
        QString name;
        QString id;
    };
    // Status 1; status 7 with a Physical Viewpoint; complete with Organisational Viewpoints only; a
    // quote, a wildcard, and a name equal to a complete one's but for case.
    for (const Case& c : {Case{QStringLiteral("Alpha"), kCreated}, Case{QStringLiteral("Bravo"), kChecked},
                          Case{QStringLiteral("Delta"), QStringLiteral("ArchOrgOnly")},
                          Case{QStringLiteral("Road's end"), QStringLiteral("ArchQuote")},
                          Case{QStringLiteral("Alph%"), QStringLiteral("ArchWild")},
                          Case{QStringLiteral("charlie"), QStringLiteral("ArchCase")}}) {
        // The rounds share one main window. Menus and messages are put back first, or a check
        // could pass on what the round before left, such as the Functional report menu that
        // opening a Viewpoint turns on.
        main->setViewpointMenusEnabled(true);
        main->setReportMenusEnabled(false, false, false);
        // Closing the wizard at the end of the previous round recorded a question, which must not
        // count against this one.
        ports.messages->calls.clear();
        trigger("menuOpenFA");
        QMdiSubWindow* open = window("frmFassOpen");
        ASSERT_NE(open, nullptr);
        choose(open, c.name);
        click(open, "btnOk");
        EXPECT_TRUE(ports.messages->calls.isEmpty()) << c.name.toStdString();
        EXPECT_EQ(window("frmFassOpen"), nullptr);
        // The wizard starts at the User Needs step whatever the status is; the cases have status
        // 1, 7, 9, 4, 2 and 3.
        EXPECT_NE(window("frmFassSelUN"), nullptr) << c.name.toStdString();
        EXPECT_EQ(sharedVars::currentFassOid, c.id);
        EXPECT_EQ(sharedVars::currentFassName, c.name);
        EXPECT_EQ(panel1(), QStringLiteral("Current Functional Viewpoint: ") + c.name);
        expectViewpointMenus(false);
        expectReportMenus(true);
        window("frmFassSelUN")->close(); // the quit question, answered Yes, ends the wizard
        expectViewpointMenus(true);
    }
}

TEST_F(ManagementWindowTest, OpenOffersToCloneACompleteViewpointWithAPhysicalOne) {
    addStandardViewpoints();
    // A made-up current Viewpoint, so that the No below has something to put back that can be
    // recognised.
    sharedVars::currentFassOid = QStringLiteral("before");
    sharedVars::currentFassName = QStringLiteral("Before");
    trigger("menuOpenFA");
    QMdiSubWindow* open = window("frmFassOpen");
    choose(open, QStringLiteral("Charlie"));

    // Queued before the click, since the click returns only after the question has been answered.
    ports.messages->answer(Answer::No);
    click(open, "btnOk");
    expectMessages({{kCloneQuestion, Buttons::YesNo, Icon::Question, {}}});
    // No: the dialog stays for another choice, the menus stay off, nothing became current.
    EXPECT_EQ(window("frmFassOpen"), open);
    expectViewpointMenus(false);
    expectReportMenus(false);
    EXPECT_EQ(sharedVars::currentFassOid, QStringLiteral("before"));
    EXPECT_EQ(sharedVars::currentFassName, QStringLiteral("Before"));
    EXPECT_EQ(window("frmFassSelUN"), nullptr);

    // Charlie is still chosen in the dialog that stayed open, so a second click is enough to ask
    // again.
    ports.messages->answer(Answer::Yes);
    click(open, "btnOk");
    EXPECT_EQ(window("frmFassOpen"), nullptr);
    QMdiSubWindow* clone = window("frmFassClonation");
    ASSERT_NE(clone, nullptr);
    // The window is found by its object name, and the cast relies on that name belonging to
    // frmFassClonation. The dialog must hold the identifier of the chosen Viewpoint as the one to
    // copy.
    EXPECT_EQ(static_cast<frmFassClonation*>(clone)->sourceID(), kComplete);
    // Until the copy is stored the source is the current Viewpoint, so between the two dialogs the
    // current identifier is that of Charlie.
    EXPECT_EQ(sharedVars::currentFassOid, kComplete);
    EXPECT_EQ(sharedVars::currentFassName, QStringLiteral("Charlie"));
    expectViewpointMenus(false);
    // The wizard has to wait for the copy; started now, it would work on the source.
    EXPECT_EQ(window("frmFassSelUN"), nullptr);
}

TEST_F(ManagementWindowTest, OpenQuitAndCloseBoxGiveTheMenusBack) {
    addStandardViewpoints();
    // The Quit button and the window's own close box must leave the same state behind, so both go
    // through the same checks.
    for (const bool useQuit : {true, false}) {
        trigger("menuOpenFA");
        QMdiSubWindow* open = window("frmFassOpen");
        ASSERT_NE(open, nullptr);
        expectViewpointMenus(false);
        if (useQuit)
            click(open, "btnExit");
        else
            open->close();
        EXPECT_EQ(window("frmFassOpen"), nullptr);
        expectViewpointMenus(true);
        EXPECT_EQ(panel1(), QString());
        // Listing and showing Viewpoints does not make one current; that takes the OK button.
        EXPECT_EQ(sharedVars::currentFassOid, QString());
    }
    // Leaving the dialog asks nothing, unlike closing a step of the wizard.
    EXPECT_TRUE(ports.messages->calls.isEmpty());
}

// ---- Clone --------------------------------------------------------------------------------------

namespace {

// Adds the way to the Clone dialog, which these tests reach through Open and not directly, so they
// also depend on the Open dialog and its question.
class CloneWindowTest : public ManagementWindowTest {
protected:
    // The way in: Open, Charlie, Yes to the clone question.
    QMdiSubWindow* openClone() {
        // This inserts the standard Viewpoints, so openClone can be called once per test; a second
        // call would insert the same identifiers again.
        addStandardViewpoints();
        trigger("menuOpenFA");
        choose(window("frmFassOpen"), QStringLiteral("Charlie"));
        ports.messages->answer(Answer::Yes);
        click(window("frmFassOpen"), "btnOk");
        // Drops the clone question from the record, so that a test sees just the messages of the
        // Clone dialog itself.
        ports.messages->calls.clear();
        return window("frmFassClonation");
    }
    // Both fields are set each time. Without a description the field is emptied, so text from an
    // earlier case cannot carry over into the next.
    void type(QWidget* clone, const QString& name, const QString& description = {}) {
        control<QLineEdit>(clone, "txtFassName")->setText(name);
        control<QPlainTextEdit>(clone, "txtFassDescr")->setPlainText(description);
    }
};

} // namespace

TEST_F(CloneWindowTest, CloneStoresTheCopyAndStartsTheWizardOnIt) {
    // Fixes the last part of the new identifier: 0.25 becomes the 250 that the identifier checked
    // below ends in.
    ports.random->values = {0.25};
    QMdiSubWindow* clone = openClone();
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->windowTitle(), QStringLiteral("Sub-set Functional Viewpoint: [clonation]"));
    EXPECT_EQ(control<QLineEdit>(clone, "txtFassName")->text(), QString());
    const int before = allViewpointRows();
    // The spaces around the name are there to be trimmed; the message, the current name and the
    // status panel must all show the name without them.
    type(clone, QStringLiteral(" Road's end "), QStringLiteral(" Second site "));
    click(clone, "btnOk");

    expectMessages(
        {{QStringLiteral("Added new Functional Viewpoint Road's end"), Buttons::Ok, Icon::None, {}}});
    const QString id = QStringLiteral("Arch20/12/2012-14:05:09-250");
    EXPECT_EQ(sharedVars::currentFassOid, id);
    EXPECT_EQ(sharedVars::currentFassName, QStringLiteral("Road's end"));
    EXPECT_EQ(sharedVars::getArchitectureSubsetStatus(id), 9);
    EXPECT_EQ(selectionRows(id), 12);
    // Thirteen new rows: the Viewpoint itself and its twelve selections.
    EXPECT_EQ(allViewpointRows(), before + 13);
    EXPECT_EQ(window("frmFassClonation"), nullptr);
    EXPECT_NE(window("frmFassSelUN"), nullptr);
    EXPECT_EQ(panel1(), QStringLiteral("Current Functional Viewpoint: Road's end"));
    // The Viewpoint menus stay off because the wizard takes over from the dialog, while the
    // Functional report menu comes on for the new current Viewpoint.
    expectViewpointMenus(false);
    expectReportMenus(true);
}

TEST_F(CloneWindowTest, CloneRefusesBlankTakenAndOverlongInput) {
    QMdiSubWindow* clone = openClone();
    const int before = allViewpointRows();
    struct Case {
        QString name;
        QString description;
        QString message;
    };
    // Blank names, a name taken but for case, and a description one character over the limit of
    // 255. These are refusals of namingRefusal, seen here through the dialog.
    const Case cases[] = {
        {QString(), QString(), QStringLiteral("You must to specify a name first!")},
        {QStringLiteral("    "), QString(), QStringLiteral("You must to specify a name first!")},
        {QStringLiteral("charlie"), QString(),
         QStringLiteral("Invalid name selected. A Functional Viewpoint named charlie already exists")},
        {QStringLiteral("Echo"), QString(256, u'x'),
         QStringLiteral("The description is to long .. max 255 characters")},
    };
    for (const Case& c : cases) {
        // Each case expects exactly one message, so the one from the case before has to go first.
        ports.messages->calls.clear();
        type(clone, c.name, c.description);
        click(clone, "btnOk");
        expectMessages({{c.message, Buttons::Ok, Icon::Exclamation, {}}});
        // The same window must still be open after a refusal; the next case types into it again.
        EXPECT_EQ(window("frmFassClonation"), clone);
    }
    EXPECT_EQ(allViewpointRows(), before);
    // A refusal leaves the source current, as the Open dialog set it.
    EXPECT_EQ(sharedVars::currentFassOid, kComplete);
    expectViewpointMenus(false);
}

TEST_F(CloneWindowTest, FailedCloneIsUndoneAndSaysSo) {
    QMdiSubWindow* clone = openClone();
    // Created after openClone, because the trigger would also refuse the rows that the standard
    // Viewpoints put into this table.
    database->execute(QStringLiteral("CREATE TRIGGER refuseActor BEFORE INSERT ON RelationArchitectureActor "
                                     "BEGIN SELECT RAISE(ABORT, 'refused by test'); END"));
    const int before = allViewpointRows();
    type(clone, QStringLiteral("Half copy"));
    click(clone, "btnOk");
    ASSERT_EQ(ports.messages->calls.size(), 1);
    const testsupport::RecordedMessage& m = ports.messages->calls.first();
    // The beginning of the text and the reason from the database are checked apart, so the test
    // does not depend on how the engine words the rest.
    EXPECT_TRUE(
        m.text.startsWith(QStringLiteral("The Functional Viewpoint could not be cloned; nothing has been "
                                         "stored.\n")))
        << m.text.toStdString();
    EXPECT_TRUE(m.text.contains(QStringLiteral("refused by test")));
    EXPECT_EQ(m.icon, Icon::Critical);
    EXPECT_EQ(allViewpointRows(), before);
    EXPECT_EQ(sharedVars::currentFassOid, kComplete);
    // The dialog stays open with its input after a failure, so the user can try again or quit; the
    // wizard must not start.
    EXPECT_EQ(window("frmFassClonation"), clone);
    EXPECT_EQ(window("frmFassSelUN"), nullptr);
    expectViewpointMenus(false);
    expectReportMenus(false);
}

TEST_F(CloneWindowTest, CloneQuitStoresNothingAndEmptiesThePanel) {
    for (const bool useQuit : {true, false}) {
        // The first round goes through openClone. The second opens the dialogs step by step,
        // because the standard Viewpoints are already in the database by then.
        QMdiSubWindow* clone = useQuit ? openClone() : nullptr;
        if (!useQuit) {
            trigger("menuOpenFA");
            choose(window("frmFassOpen"), QStringLiteral("Charlie"));
            // No answer is queued for this question. The Clone window that opens next shows that
            // it was answered Yes, which is what the message port does without a queued answer.
            click(window("frmFassOpen"), "btnOk");
            clone = window("frmFassClonation");
        }
        ASSERT_NE(clone, nullptr);
        // Writes the current Viewpoint into the status panel first, so that the empty panel
        // checked below is the work of closing the dialog.
        sharedVars::showCurrentFass();
        const int before = allViewpointRows();
        type(clone, QStringLiteral("Never stored"));
        if (useQuit)
            click(clone, "btnExit");
        else
            clone->close();
        EXPECT_EQ(window("frmFassClonation"), nullptr);
        EXPECT_EQ(panel1(), QString());
        expectViewpointMenus(true);
        EXPECT_EQ(allViewpointRows(), before);
        EXPECT_EQ(sharedVars::currentFassOid, kComplete) << "what the Open window set";
    }
}

// ---- Delete -------------------------------------------------------------------------------------

TEST_F(ManagementWindowTest, DeleteWithNothingToListSaysSoAndCloses) {
    // There is a Viewpoint, but it has no name, and Delete leaves such rows out. The list is
    // therefore empty and the dialog closes as it would with no Viewpoint at all.
    database->execute(
        QStringLiteral("INSERT INTO ArchitectureSubset (architectureSubsetID, status) VALUES ('A', 1)"));
    trigger("menuDelFA");
    expectMessages(
        {{QStringLiteral("No Functional Viewpoints to delete"), Buttons::Ok, Icon::Exclamation, {}}});
    EXPECT_EQ(window("frmFassDelete"), nullptr);
    expectViewpointMenus(true);
}

TEST_F(ManagementWindowTest, DeleteAsksNamingThePhysicalViewpointsAndDeletes) {
    addStandardViewpoints();
    trigger("menuDelFA");
    QMdiSubWindow* del = window("frmFassDelete");
    ASSERT_NE(del, nullptr);
    EXPECT_EQ(del->windowTitle(), QStringLiteral("Sub-set Functional Viewpoint: Delete"));
    EXPECT_EQ(items(del, "cmbSource"),
              (QStringList{QStringLiteral("Alpha"), QStringLiteral("Bravo"), QStringLiteral("Charlie")}));
    // As in the Open dialog, the first entry is shown without a click.
    EXPECT_EQ(control<QPlainTextEdit>(del, "txtDescr")->toPlainText(), QStringLiteral("Just created"));
    expectViewpointMenus(false);
    choose(del, QStringLiteral("Charlie"));
    EXPECT_EQ(control<QPlainTextEdit>(del, "txtDescr")->toPlainText(), QStringLiteral("Complete one"));

    const QString question =
        QStringLiteral("\n Are you sure you want delete the Functional Viewpoint \"Charlie\" \n and all the "
                       "related Physical "
                       "Specific System as well?\n These are: \n   1. Charlie physical\n");
    const int before = allViewpointRows();
    // This answer serves for one question. The second click below has none queued and gets Yes.
    ports.messages->answer(Answer::No);
    click(del, "btnOk");
    expectMessages({{question, Buttons::YesNo, Icon::Question, {}}});
    // After a No nothing is deleted and the dialog stays open for another choice.
    EXPECT_EQ(allViewpointRows(), before);
    EXPECT_EQ(window("frmFassDelete"), del);
    expectViewpointMenus(false);

    // Cleared so that the check below sees the second question alone.
    ports.messages->calls.clear();
    // The name is set to something recognisable because a delete resets the current identifier but
    // not the name.
    sharedVars::currentFassName = QStringLiteral("Kept name");
    click(del, "btnOk");
    expectMessages({{question, Buttons::YesNo, Icon::Question, {}}});
    EXPECT_EQ(existingViewpointCount(), 2);
    EXPECT_EQ(count(QStringLiteral("OrganisationSystem WHERE architectureSubsetID = ?"), {kComplete}), 0);
    EXPECT_EQ(count(QStringLiteral("PhysicalSystem WHERE architectureSubsetID = ?"), {kComplete}), 0);
    // Twelve selection rows of Bravo and six of Alpha: both other Viewpoints keep theirs.
    EXPECT_EQ(selectionRows(kChecked) + selectionRows(kCreated), 18);
    EXPECT_EQ(sharedVars::currentFassOid, QStringLiteral("-1"));
    EXPECT_EQ(sharedVars::currentFassName, QStringLiteral("Kept name"));
    EXPECT_EQ(window("frmFassDelete"), nullptr);
    expectViewpointMenus(true);
}

TEST_F(ManagementWindowTest, DeleteOfAViewpointWithoutPhysicalOnesAsksShortly) {
    addStandardViewpoints();
    trigger("menuDelFA");
    QMdiSubWindow* del = window("frmFassDelete");
    // Nothing is chosen by hand: Alpha is the first entry and is already selected when the dialog
    // opens, so OK applies to it.
    click(del, "btnOk");
    // Alpha has an Organisational Viewpoint but no Physical one. The question does not mention the
    // Organisational one, yet it is deleted too, as the counts below show.
    expectMessages({{QStringLiteral("\n Are you sure you want delete the Functional Viewpoint \"Alpha\" ?"),
                     Buttons::YesNo,
                     Icon::Question,
                     {}}});
    EXPECT_EQ(count(QStringLiteral("ArchitectureSubset WHERE architectureSubsetID = ?"), {kCreated}), 0);
    EXPECT_EQ(
        count(QStringLiteral("OrganisationSystem WHERE organisationSystemID = ?"), {organisationalOfCreated}),
        0);
    EXPECT_EQ(count(QStringLiteral("Organisation")), 1) << "Charlie's Organisation stays";
}

TEST_F(ManagementWindowTest, DeleteOfTwelvePhysicalViewpointsListsNineAndDeletesAll) {
    addViewpoint(kComplete, QStringLiteral("Charlie"), 9);
    // The second system is named P1 like the first, so Charlie has P1 twice and no P2. A delete
    // that went by name could miss one of the two or treat them as one.
    for (int k = 1; k <= 12; ++k)
        addPhysical(kComplete, k == 2 ? QStringLiteral("P1") : QStringLiteral("P") + QString::number(k));
    addViewpoint(kChecked, QStringLiteral("Bravo"), 7);
    // The same name under another Viewpoint: a delete by name alone would take this one along.
    addPhysical(kChecked, QStringLiteral("P1"));
    trigger("menuDelFA");
    QMdiSubWindow* del = window("frmFassDelete");
    choose(del, QStringLiteral("Charlie"));
    click(del, "btnOk");
    QString question =
        QStringLiteral("\n Are you sure you want delete the Functional Viewpoint \"Charlie\" \n and all "
                       "the related Physical Specific System as well?\n These are: \n");
    // The second line therefore reads "2. P1", while the others carry their own number as name.
    for (int k = 1; k <= 9; ++k)
        question += QStringLiteral("   %1. P%2\n").arg(k).arg(k == 2 ? 1 : k);
    // The tenth to twelfth are not named; one line of dots stands for them, but they are deleted
    // all the same.
    question += QStringLiteral("     ...... \n");
    expectMessages({{question, Buttons::YesNo, Icon::Question, {}}});
    EXPECT_EQ(count(QStringLiteral("PhysicalSystem")), 1) << "Bravo's P1 stays, both of Charlie's P1 go";
    // The rows that depend on a Physical Viewpoint go with it, so what is left here belongs to
    // Bravo.
    EXPECT_EQ(count(QStringLiteral("SubSystem")), 1);
    EXPECT_EQ(count(QStringLiteral("PhysicalDataflow")), 1);
}

TEST_F(ManagementWindowTest, DeleteTakesTheChosenOfTwoNamesEqualButForCase) {
    addViewpoint(QStringLiteral("ArchUpper"), QStringLiteral("Bravo"), 1);
    addViewpoint(QStringLiteral("ArchLower"), QStringLiteral("bravo"), 1);
    // Used as a pattern, "Br_vo%" would match "Bravo" and "bravo" as well, so it shows whether a
    // name is ever compared as a pattern.
    addViewpoint(QStringLiteral("ArchWild"), QStringLiteral("Br_vo%"), 1);
    trigger("menuDelFA");
    QMdiSubWindow* del = window("frmFassDelete");
    choose(del, QStringLiteral("bravo"));
    click(del, "btnOk");
    // Three Viewpoints less one; had the name been compared without case, "Bravo" would be gone
    // too and one would be left.
    EXPECT_EQ(existingViewpointCount(), 2);
    EXPECT_EQ(count(QStringLiteral("ArchitectureSubset WHERE architectureSubsetID = 'ArchLower'")), 0);
    // A successful delete closes the dialog, so it is opened again and its pointer fetched anew.
    trigger("menuDelFA");
    del = window("frmFassDelete");
    choose(del, QStringLiteral("Br_vo%"));
    click(del, "btnOk");
    // "Bravo" outlives both deletes, although its name matches each of the two chosen names
    // loosely.
    EXPECT_EQ(count(QStringLiteral("ArchitectureSubset WHERE architectureSubsetID = 'ArchUpper'")), 1);
    EXPECT_EQ(existingViewpointCount(), 1);
}

TEST_F(ManagementWindowTest, FailedDeleteLeavesEverythingAndSaysSo) {
    addStandardViewpoints();
    // Refuses the selection rows of Charlie, not the Viewpoint itself, so the failure comes from a
    // dependent table. The trigger is harmless to the standard rows because it acts on DELETE.
    database->execute(QStringLiteral("CREATE TRIGGER refuseDelete BEFORE DELETE ON RelationArchitectureActor "
                                     "BEGIN SELECT RAISE(ABORT, 'refused by test'); END"));
    const int before = allViewpointRows();
    trigger("menuDelFA");
    QMdiSubWindow* del = window("frmFassDelete");
    choose(del, QStringLiteral("Charlie"));
    click(del, "btnOk");
    // Two messages: the question, answered Yes, and then the failure, which is the one looked at.
    ASSERT_EQ(ports.messages->calls.size(), 2);
    const testsupport::RecordedMessage& m = ports.messages->calls.at(1);
    EXPECT_TRUE(m.text.startsWith(QStringLiteral(
        "The Functional Viewpoint \"Charlie\" could not be deleted; nothing has been deleted.\n")));
    EXPECT_TRUE(m.text.contains(QStringLiteral("refused by test")));
    EXPECT_EQ(m.icon, Icon::Critical);
    EXPECT_EQ(allViewpointRows(), before);
    // After a failure the current identifier is left as it was, here empty; the "-1" is set by a
    // delete that succeeded.
    EXPECT_EQ(sharedVars::currentFassOid, QString());
    // Unlike the Clone dialog, this one closes after a failure and gives the menus back.
    EXPECT_EQ(window("frmFassDelete"), nullptr);
    expectViewpointMenus(true);
}

TEST_F(ManagementWindowTest, DeleteQuitChangesNothing) {
    addStandardViewpoints();
    const int before = allViewpointRows();
    for (const bool useQuit : {true, false}) {
        trigger("menuDelFA");
        QMdiSubWindow* del = window("frmFassDelete");
        ASSERT_NE(del, nullptr);
        if (useQuit)
            click(del, "btnExit");
        else
            del->close();
        EXPECT_EQ(window("frmFassDelete"), nullptr);
        expectViewpointMenus(true);
    }
    // Leaving without OK asks no question, by the button as well as by the close box.
    EXPECT_TRUE(ports.messages->calls.isEmpty());
    EXPECT_EQ(allViewpointRows(), before);
}

// ---- Sub-area exploring window ------------------------------------------------------------------

namespace {

// Adds a Viewpoint in the middle of the wizard, with one chosen User Need, which decides the
// Functions that the exploring window offers.
class ExploringWindowTest : public ManagementWindowTest {
protected:
    void SetUp() override {
        ManagementWindowTest::SetUp();
        // User Need 1.1.1.1 is chosen: in Sub-area 1.1 it is served by 1.1.3 alone.
        addViewpoint(kCreated, QStringLiteral("Alpha"), 3, 1);
        // The window is given the Sub-area alone, so the Viewpoint it works for has to be made
        // current before it is opened.
        sharedVars::currentFassOid = kCreated;
        sharedVars::currentFassName = QStringLiteral("Alpha");
    }
    QMdiSubWindow* explore(const QString& subArea = QStringLiteral("1.1")) {
        // The window is reached through instance(), and initForm fills it for the Sub-area and
        // shows it. Calling it again opens it anew with the Functions chosen by then.
        frmFassExploringSubArea::instance()->initForm(subArea);
        return window("frmFassExploringSubArea");
    }
    static void tickEntry(QWidget* w, const char* list, const QString& text) {
        // The buttons move entries by their check box, not by the highlighted row, so the box is
        // what has to be set.
        QListWidget* l = control<QListWidget>(w, list);
        const QList<QListWidgetItem*> found = l->findItems(text, Qt::MatchExactly);
        // Exactly one entry must have this text. The ASSERT also keeps first() from being called
        // on an empty list, but it leaves just this helper and not the test.
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        found.first()->setCheckState(Qt::Checked);
    }
};

} // namespace

TEST_F(ExploringWindowTest, OpensOnTheUnassociatedFunctionsOfTheSubArea) {
    QMdiSubWindow* w = explore();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Sub-set Functional Viewpoint"));
    EXPECT_EQ(control<QLabel>(w, "lblSubTitle")->text(),
              QStringLiteral("Exploring Sub-Area 1.1 \"Monitor traffic conditions\" "));
    EXPECT_EQ(items(w, "lstOrig"),
              (QStringList{QStringLiteral("1.1.1"), QStringLiteral("1.1.2"), QStringLiteral("1.1.4")}));
    EXPECT_TRUE(items(w, "lstDest").isEmpty());
    // The first entry is current from the start, so its description and User Needs are shown
    // without a click.
    EXPECT_EQ(control<QListWidget>(w, "lstOrig")->currentRow(), 0);
    EXPECT_TRUE(control<QPlainTextEdit>(w, "txtDescr")
                    ->toPlainText()
                    .startsWith(QStringLiteral("Collect traffic detector data - ")));
    EXPECT_TRUE(control<QTextEdit>(w, "txtUserNeed")->toPlainText().startsWith(QStringLiteral("2.1.1.1 : ")));
}

TEST_F(ExploringWindowTest, EmptySubAreaOpensWithBothListsEmpty) {
    // A Sub-area without Functions still opens the window; with no entry to describe, the
    // description must be empty.
    QMdiSubWindow* w = explore(QStringLiteral("99.9"));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(items(w, "lstOrig").isEmpty());
    EXPECT_TRUE(items(w, "lstDest").isEmpty());
    EXPECT_EQ(control<QPlainTextEdit>(w, "txtDescr")->toPlainText(), QString());
}

TEST_F(ExploringWindowTest, AddAndRemoveMoveTickedEntries) {
    QMdiSubWindow* w = explore();
    // Ticked in reverse order, 1.1.4 before 1.1.1; the target list must still come out sorted.
    tickEntry(w, "lstOrig", QStringLiteral("1.1.4"));
    tickEntry(w, "lstOrig", QStringLiteral("1.1.1"));
    click(w, "btnAdd");
    EXPECT_EQ(items(w, "lstOrig"), QStringList{QStringLiteral("1.1.2")});
    EXPECT_EQ(items(w, "lstDest"), (QStringList{QStringLiteral("1.1.1"), QStringLiteral("1.1.4")}));
    // After a move the target side has the current row and the source side has none, so the
    // description follows the entries that were moved.
    EXPECT_EQ(control<QListWidget>(w, "lstOrig")->currentRow(), -1);
    EXPECT_EQ(control<QListWidget>(w, "lstDest")->currentRow(), 0);
    // Both buttons are on because both lists hold entries: 1.1.2 on the left, 1.1.1 and 1.1.4 on
    // the right.
    EXPECT_TRUE(control<QPushButton>(w, "btnAdd")->isEnabled());
    EXPECT_TRUE(control<QPushButton>(w, "btnRemove")->isEnabled());

    // Ticks what is left on the source side, here 1.1.2. Moving it empties that list, and the Add
    // button goes off with nothing more to add.
    click(w, "btnSelOrig");
    click(w, "btnAdd");
    EXPECT_FALSE(control<QPushButton>(w, "btnAdd")->isEnabled());

    // btnSelectAll is the counterpart for the chosen side: it ticks all three there, and Remove
    // takes them back, which turns the states of the two buttons round.
    click(w, "btnSelectAll");
    click(w, "btnRemove");
    EXPECT_EQ(items(w, "lstOrig").size(), 3);
    EXPECT_TRUE(items(w, "lstDest").isEmpty());
    EXPECT_EQ(control<QListWidget>(w, "lstOrig")->currentRow(), 0);
    EXPECT_TRUE(control<QPushButton>(w, "btnAdd")->isEnabled());
    EXPECT_FALSE(control<QPushButton>(w, "btnRemove")->isEnabled());
}

TEST_F(ExploringWindowTest, OkHandsTheChosenFunctionsToTheFunctionsStep) {
    // The Functions step must be open first, because OK hands the chosen Functions to that window.
    ASSERT_TRUE(wizard::openWindow(QStringLiteral("frmFassSelectionFunctions")));
    QMdiSubWindow* functions = window("frmFassSelectionFunctions");
    ASSERT_NE(functions, nullptr);
    QMdiSubWindow* w = explore();
    tickEntry(w, "lstOrig", QStringLiteral("1.1.2"));
    click(w, "btnAdd");
    click(w, "btnOk");
    EXPECT_EQ(window("frmFassExploringSubArea"), nullptr);
    EXPECT_TRUE(items(functions, "lstDest").contains(QStringLiteral("1.1.2")));
    EXPECT_TRUE(functions->isVisible());
    EXPECT_TRUE(control<QPushButton>(functions, "btnRemove")->isEnabled());
    // The selected Function stays in the shared list, from which the exploring window fills its
    // chosen side when it is opened again; the list of additional Functions is empty after the
    // handover.
    EXPECT_EQ(functionsStepMembers::collSelectedFunction(), QStringList{QStringLiteral("1.1.2")});
    EXPECT_TRUE(functionsStepMembers::collAdditionalFuncId().isEmpty());
    EXPECT_EQ(panel1(), QStringLiteral("Current Functional Viewpoint: Alpha"));

    // Opened again, the handed-over Function is on the chosen side; removing it here removes it there.
    w = explore();
    EXPECT_EQ(items(w, "lstDest"), QStringList{QStringLiteral("1.1.2")});
    EXPECT_FALSE(items(w, "lstOrig").contains(QStringLiteral("1.1.2")));
    click(w, "btnSelectAll");
    // The Function leaves the list of the Functions step at once: OK is not clicked between this
    // and the checks below.
    click(w, "btnRemove");
    EXPECT_FALSE(items(functions, "lstDest").contains(QStringLiteral("1.1.2")));
    EXPECT_TRUE(functionsStepMembers::collSelectedFunction().isEmpty());
}

TEST_F(ExploringWindowTest, OkWithNothingChosenChangesNothingThere) {
    ASSERT_TRUE(wizard::openWindow(QStringLiteral("frmFassSelectionFunctions")));
    QMdiSubWindow* functions = window("frmFassSelectionFunctions");
    // Noted after the Functions step has opened, since that step may already show Functions as
    // chosen by itself.
    const QStringList chosenBefore = items(functions, "lstDest");
    QMdiSubWindow* w = explore();
    // Nothing has been moved, so OK just closes the window, without a message and without a change
    // to the Functions step.
    click(w, "btnOk");
    EXPECT_EQ(window("frmFassExploringSubArea"), nullptr);
    EXPECT_EQ(items(functions, "lstDest"), chosenBefore);
    EXPECT_TRUE(ports.messages->calls.isEmpty());
}

TEST_F(ExploringWindowTest, HelpIsNotAvailable) {
    QMdiSubWindow* w = explore();
    // The Help button answers with a plain notice: an OK button and no icon, unlike the refusals,
    // which carry an exclamation mark.
    click(w, "cmdHelp");
    expectMessages(
        {{QStringLiteral("Help not currently available for this topic"), Buttons::Ok, Icon::None, {}}});
}
