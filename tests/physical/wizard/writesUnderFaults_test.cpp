// The writes of both Viewpoint kinds' dialogs and of their steps (Sub-systems and Modules, and
// Organisations) when the database is not theirs alone: another program holding a lock, another
// instance of the program deleting the Viewpoint or one of its rows, a full disk. Each write is all or
// nothing, says why it failed, and never leaves rows under a Viewpoint that has gone. Where both kinds
// behave alike, one table runs over both.
#include "../organisational/orgFixture.h"
#include "faultFixture.h"
#include "modules/modulesFixture.h"
#include "organisational/organisations/frmOrgDefineOrganisations.h"
#include "organisational/organisations/organisationsStep.h"
#include "otherProgram.h"
#include "physical/dialogs/passManagement.h"
#include "physical/modules/frmPassOvwModules.h"
#include "physical/modules/modulesStep.h"
#include "physical/subsystems/frmPassOverviewSubSys.h"
#include "viewpointWizard/dialogs/viewpointManagement.h"

#include "physical/subsystems/subSystemsStep.h"
#include "viewpointWizard/wizard/viewpointWrite.h"
#include <QPlainTextEdit>

#include <chrono>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;
using faultTest::choose;
using faultTest::deleteOrganisationalElsewhere;
using faultTest::deletePhysicalElsewhere;
using faultTest::entries;
using faultTest::Fault;
using modulesTest::ModulesWindowTest;
using ports::Answer;
using ports::Buttons;
using ports::Icon;
using testsupport::OtherProgram;

namespace {

// What differs between the two Viewpoint kinds in these tests: their tables, menus, windows and the
// Viewpoint that is current.
struct Kind {
    const char* name;                // as the messages name it
    std::vector<const char*> tables; // every table of the kind: what "nothing written" is compared on
    const char* viewpointTable;
    const char* viewpointKey;
    const char* openMenu;
    const char* openDialog;
    const char* deleteMenu;
    const char* deleteDialog;
    const char* firstStep; // the window that the wizard opens first
    qint64* currentOid;
    // The rows below a Viewpoint that has gone must go with it: each of these counts none (with the
    // Viewpoint's number where it asks for one).
    std::vector<const char*> orphans;
    // Passes on whether the other instance's SQL ran, which apply() asserts on before the action
    // goes ahead.
    bool (*deleteElsewhere)(OtherProgram&, qint64);
};

// The values stand in the order of Kind's fields. The tests tell the kinds apart by comparing
// addresses with this object, so a Kind has to be handed on by reference or pointer: a copy of
// kPhysical would be treated as Organisational. The second orphans condition asks for no number,
// because a Module does not hold its Viewpoint's; it looks for Modules whose Sub-system no longer
// exists.
const Kind kPhysical{"Physical",
                     {"PhysicalSystem", "SubSystem", "Module", "RelationSubsystemElement",
                      "RelationModuleElement", "PhysicalDataflow", "RelationDataflowPhysicalDataflow"},
                     "PhysicalSystem",
                     "physicalSystemID",
                     "menuOpenPA_complete",
                     "frmPassOpen",
                     "menuDelPA",
                     "frmPassDelete",
                     "frmPassOverviewSubSys",
                     &sharedVars::currentPassOid,
                     {"SubSystem WHERE physicalSystemID = ?",
                      "Module WHERE subsystemID NOT IN (SELECT subsystemID FROM SubSystem)"},
                     deletePhysicalElsewhere};

// An Organisation holds the number of its Viewpoint itself, so a single condition finds the rows
// left behind.
const Kind kOrganisational{"Organisational",
                           {"OrganisationSystem", "Organisation", "RelationOrganisationElement",
                            "OrganisationDataflow", "RelationDataflowOrganisationDataflow"},
                           "OrganisationSystem",
                           "organisationSystemID",
                           "menuOpenOrg",
                           "frmOrgOpen",
                           "menuDeleteOrg",
                           "frmOrgDelete",
                           "frmOrgDefineOrganisations",
                           &sharedVars::currentOrgOid,
                           {"Organisation WHERE organisationSystemID = ?"},
                           deleteOrganisationalElsewhere};

// The fixture of both kinds: the Organisational one is the Physical one with the Organisational
// tables added.
class BothKindsTest : public orgTest::OrgWindowTest {
protected:
    // Gives the rows of the kind's tables as one list of texts, to be compared before and after an
    // action. Equal rows are kept as often as they occur, so an extra duplicate shows as well as a
    // changed or lost row.
    QStringList snapshot(const Kind& kind) {
        QStringList all;
        for (const char* table : kind.tables)
            all += faultTest::rows(*database, {table});
        // Sorted so that two snapshots differ only in what is stored, not in the order in which
        // the rows were read.
        all.sort();
        return all;
    }

    qint64 addViewpoint(const Kind& kind, const QString& name) {
        // Kinds are compared by address, so this relies on the caller passing kPhysical itself.
        return &kind == &kPhysical ? addPhysical(name) : addOrganisational(name);
    }
};

// ---- The steps' writes -----------------------------------------------------------------------------

// One writing action of a step, as the user starts it.
struct StepAction {
    const Kind* kind;
    const char* label;
    const char* window;
    void (*open)();
    const char* button;
    // Delete asks first (answered Yes); New and Modify show the edit dialog, answered with these texts.
    bool asks;
    // Typed into txtName. It is empty for the Delete actions, which show no edit dialog.
    QString name;
    // Typed into the dialog's combo box: a location for a Sub-system, the name of a Sub-system for
    // a Module, the comments for an Organisation.
    QString list;
    // What another instance runs to delete the row that Modify and Delete act on (the first of the
    // grid), and the message when that row has gone.
    QString rowGone;
    // Used together with rowGone. Both are empty for the New actions, which act on no stored row.
    QString rowGoneMessage;
};

// The longest texts the SubSystem table holds (New adds a blank to the location), in right-to-left
// letters with a quote, "%" and "_".
const QString kSubName = u"'%_"_s + QString(252, u'\x05D0');
const QString kSubLocation = u"\"%_"_s + QString(251, u'\x0645');

void openSubSystems() {
    frmPassOverviewSubSys::instance()->initForm();
}
void openModules() {
    frmPassOvwModules::instance()->initForm();
}
void openOrganisations() {
    frmOrgDefineOrganisations::instance()->initForm();
}

// The three keys used here are those that StepWritesUnderFaults::SetUp stores, and they have to
// change together. This statement takes the Sub-system's own row only; what was linked to it is in
// the snapshot, which is taken afterwards.
const QString kSubTGone = u"DELETE FROM SubSystem WHERE subsystemID = 'SubT'"_s;
const QString kModTGone = u"DELETE FROM Module WHERE moduleID = 'ModT'"_s;
const QString kOrgAGone = u"DELETE FROM RelationOrganisationElement WHERE organisationID = 'OrgA'; DELETE "
                          "FROM Organisation WHERE organisationID = 'OrgA';"_s;
// The longest texts the Organisation table holds, in right-to-left letters with a quote, "%" and "_".
const QString kOrgName = u"'%_"_s + QString(57, u'\x05D0');
// Three marks and 251 letters make 254 characters; the name above comes to 60 in the same way,
// from 3 and 57. The marks would break a statement that pasted the text in unescaped, or act as
// wildcards in a LIKE.
const QString kOrgComments = u"\"%_"_s + QString(251, u'\x0645');

const QList<StepAction> kStepActions{
    {&kPhysical,
     "Sub-system New",
     "frmPassOverviewSubSys",
     openSubSystems,
     "cmdNew",
     false,
     kSubName,
     kSubLocation,
     {},
     {}},
    {&kPhysical, "Sub-system Modify", "frmPassOverviewSubSys", openSubSystems, "btnModify", false, kSubName,
     kSubLocation, kSubTGone, subSystemsStep::subSystemGoneMessage},
    {&kPhysical,
     "Sub-system Delete",
     "frmPassOverviewSubSys",
     openSubSystems,
     "btnDelete",
     true,
     {},
     {},
     kSubTGone,
     subSystemsStep::subSystemGoneMessage},
    {&kPhysical,
     "Module New",
     "frmPassOvwModules",
     openModules,
     "cmdNew",
     false,
     QString(255, u'm'),
     u"Tower"_s,
     {},
     {}},
    {&kPhysical, "Module Modify (move)", "frmPassOvwModules", openModules, "btnModify", false,
     QString(255, u'm'), u"Yard"_s, kModTGone, modulesStep::moduleGoneMessage},
    {&kPhysical,
     "Module Delete",
     "frmPassOvwModules",
     openModules,
     "btnDelete",
     true,
     {},
     {},
     kModTGone,
     modulesStep::moduleGoneMessage},
    {&kOrganisational,
     "Organisation New",
     "frmOrgDefineOrganisations",
     openOrganisations,
     "cmdNew",
     false,
     kOrgName,
     kOrgComments,
     {},
     {}},
    {&kOrganisational, "Organisation Modify", "frmOrgDefineOrganisations", openOrganisations, "btnModify",
     false, kOrgName, kOrgComments, kOrgAGone, organisationsStep::organisationGoneMessage},
    {&kOrganisational,
     "Organisation Delete",
     "frmOrgDefineOrganisations",
     openOrganisations,
     "btnDelete",
     true,
     {},
     {},
     kOrgAGone,
     organisationsStep::organisationGoneMessage},
};

struct StepFaultCase {
    Fault fault;
    int action; // index in kStepActions
};

class StepWritesUnderFaults : public BothKindsTest, public ::testing::WithParamInterface<StepFaultCase> {
protected:
    // Stores one Viewpoint of the kind that the case's action belongs to and makes it the current
    // one. The index is resolved here already, so it has to lie within kStepActions.
    void SetUp() override {
        BothKindsTest::SetUp();
        const Kind& kind = *kStepActions.at(GetParam().action).kind;
        if (&kind == &kPhysical) {
            // Tower (SubT) with its Module Mast (ModT), and Yard (SubY).
            viewpoint = addPhysical(u"Depot"_s);
            // SubT has to be the first row of the grid, as the Modify and Delete cases act on that
            // row and rowGone names this key.
            addSubSystem(u"SubT"_s, viewpoint, u"Tower"_s);
            addSubSystem(u"SubY"_s, viewpoint, u"Yard"_s);
            makeCurrent(viewpoint, u"Depot"_s);
            modulesTest::addModule(*database, u"ModT"_s, u"SubT"_s, u"Mast"_s);
            // The Element is allocated to the Sub-system and to its Module, so that a delete has
            // rows in several tables to remove. One that stopped half way would then show up in
            // the snapshot.
            allocate(u"1.2.1"_s, u"SubT"_s);
            modulesTest::allocateToModule(*database, u"1.2.1"_s, u"ModT"_s);
        } else {
            viewpoint = addOrganisational(u"Depot"_s);
            makeCurrentOrg(viewpoint, u"Depot"_s);
            addOrganisation(u"OrgA"_s, viewpoint, u"Authority"_s, u"roads"_s);
            // Gives the Organisation a link, so that its deletion too touches more than one table.
            allocateTo(u"1.2.1"_s, u"OrgA"_s);
        }
        // The menus are off while a wizard runs. Starting from that state lets the test see the
        // difference between a wizard that goes on (still off) and one that has ended (on again).
        main->setViewpointMenusEnabled(false);
        // A write that meets a lock waits for this time before it fails; the full time would be
        // spent in each of the lock cases.
        testsupport::shortenBusyTimeout(*database);
    }

    // The disk full, with the pages of the tables that the step writes full too (the Organisations
    // under another Viewpoint).
    void fillTheDisk(const Kind& kind) {
        if (&kind == &kPhysical) {
            // A small row could still fit into the free space of a page that a table already owns,
            // even when the file cannot grow, so the tables are filled as well. The filler rows
            // belong to Viewpoint 0 and to a Sub-system 'None', outside the Viewpoint under test,
            // and the random part gives each of them its own key.
            faultTest::fillTheDiskAndTables(
                *database, {"INSERT INTO SubSystem (subsystemID, name, location, physicalSystemID) VALUES "
                            "('Fill' || hex(randomblob(8)), 'f', 'f', 0)",
                            "INSERT INTO Module (moduleID, name, subsystemID) VALUES ('Fill' || "
                            "hex(randomblob(8)), 'f', 'None')"});
            return;
        }
        // The Viewpoint that carries the filler has to be stored while there is still room for it.
        // Its number is bound to the question mark in the statement below.
        const qint64 filler = addOrganisational(u"Filler"_s);
        faultTest::fillTheDiskAndTables(
            *database,
            {"INSERT INTO Organisation (organisationID, name, additionalComments, "
             "organisationSystemID) VALUES ('Fill' || hex(randomblob(8)), 'f', "
             "'f', ?)"},
            {filler});
    }

    // Brings about one fault through the other program or, for the full disk, through the open
    // database itself. It returns void because the ASSERT macros can stand only in such a
    // function.
    void apply(Fault fault, const StepAction& action, OtherProgram& other) {
        switch (fault) {
        case Fault::WriteLock:
            ASSERT_TRUE(other.holdWriteLock());
            break;
        case Fault::ReadLock:
            // With SQLite's rollback journal a reader lets another connection begin its write and
            // refuses it at the commit. This case therefore asks for work already done to be
            // undone, where the write lock stops the action earlier.
            ASSERT_TRUE(other.holdReadLock());
            break;
        case Fault::ViewpointGone:
            ASSERT_TRUE(action.kind->deleteElsewhere(other, viewpoint));
            break;
        case Fault::RowGone:
            ASSERT_TRUE(other.run(action.rowGone));
            break;
        case Fault::FullDisk:
            fillTheDisk(*action.kind);
            break;
        case Fault::BaseGone:
            // stepFaultCases() makes no such case. The label is here because the switch covers the
            // whole enumeration, and the failure reports a case added by mistake.
            FAIL() << "not a case here";
        }
    }

    // Starts the action with the fault arising just before it writes: while its dialog is open, or
    // before the click where it asks its question.
    void act(const StepAction& action, Fault fault, OtherProgram& other, QStringList* before) {
        QMdiSubWindow* step = window(action.window);
        ASSERT_NE(step, nullptr);
        if (action.asks) {
            // The window is already open, so its grid still shows a row or a Viewpoint that the
            // fault has just deleted. The step has to find that out when it writes.
            apply(fault, action, other);
            *before = snapshot(*action.kind);
            // The answer has to be ready before the click, because the question is asked while the
            // click is being handled.
            ports.messages->answer(Answer::Yes);
            click(step, action.button);
            return;
        }
        const QString name = action.name;
        const QString list = action.list;
        // Registered before the click that opens the dialog. The two texts are captured by value
        // and the rest by reference, which holds because the dialog is handled within this
        // function's own click.
        whenDialogShows([&, name, list](QDialog& dialog) {
            apply(fault, action, other);
            *before = snapshot(*action.kind);
            dialog.findChild<QLineEdit*>(u"txtName"_s)->setText(name);
            // Found by its type and not by its name, so that the same lines serve the dialogs of
            // the three steps.
            dialog.findChild<QComboBox*>()->setEditText(list);
            dialog.findChild<QPushButton*>(u"cmdOK"_s)->click();
            // A dialog that still shows after OK is dismissed, so that the checks find only the
            // step's window.
            if (dialog.isVisible())
                dialog.reject();
        });
        click(step, action.button);
    }

    qint64 viewpoint = 0;
};

TEST_P(StepWritesUnderFaults, EachStepWriteIsWholeOrNothingAndSaysWhy) {
    // The case holds the fault and the index of the action; everything else comes from the table.
    const auto [fault, a] = GetParam();
    const StepAction& action = kStepActions.at(a);
    const Kind& kind = *action.kind;
    action.open();
    // Drops whatever opening the step may have reported, so that the count below is about the
    // action alone.
    ports.messages->calls.clear();
    QStringList before;
    OtherProgram other(temp.path());
    act(action, fault, other, &before);
    mainWindowHost::flush();
    // Lets go of a lock before the tables are read again. It is also called where the fault held
    // none, such as after a deletion.
    other.release();

    QStringList texts = ports.messages->texts();
    // A delete leaves two texts, the question and the reason for the failure, and a New or Modify
    // only the reason. With the question taken off, one text has to be left in either case.
    if (action.asks && !texts.isEmpty())
        texts.removeFirst(); // the question
    ASSERT_EQ(texts.size(), 1) << texts.join(u'|').toStdString();
    EXPECT_EQ(ports.messages->calls.last().icon, Icon::Critical);
    // Holds for the deletions too, as the snapshot was taken after them: the step may neither put
    // a row back nor remove a further one.
    EXPECT_EQ(snapshot(kind), before);
    // A transaction left open would keep its locks and draw later writes into itself, so a failed
    // write has to end its own.
    EXPECT_EQ(database->transactionDepth(), 0);
    if (fault == Fault::ViewpointGone) {
        // Nothing under the Viewpoint that has gone, and its wizard ends.
        EXPECT_EQ(texts.first(), viewpointWrite::stepGoneMessage.arg(QString::fromLatin1(kind.name)));
        for (const char* orphans : kind.orphans) {
            const QString fromWhere = QString::fromLatin1(orphans);
            // The Viewpoint's number is bound only where the condition has a question mark for it.
            // For the Physical kind that is the SubSystem count; the Module count runs without a
            // value.
            EXPECT_EQ(count(fromWhere, fromWhere.contains(u'?') ? QVariantList{viewpoint} : QVariantList{}),
                      0)
                << orphans;
        }
        EXPECT_EQ(window(action.window), nullptr);
        // The window closed, no current Viewpoint and the menus back on together mean that the
        // wizard has ended.
        EXPECT_LT(*kind.currentOid, 1);
        expectViewpointMenus(true);
        return;
    }
    if (fault == Fault::RowGone) {
        EXPECT_EQ(texts.first(), action.rowGoneMessage);
    } else {
        // The message is a fixed sentence, a line break and then the database's own reason. SQLite
        // words these as "database is locked" and "database or disk is full", which is what the
        // next check looks for.
        EXPECT_TRUE(texts.first().startsWith(viewpointWrite::writeFailedMessage + u'\n'))
            << texts.first().toStdString();
        EXPECT_TRUE(texts.first().contains(fault == Fault::FullDisk ? u"full"_s : u"locked"_s))
            << texts.first().toStdString();
    }
    // The window stays, with the grid as stored, and the wizard goes on.
    EXPECT_NE(window(action.window), nullptr);
    // In contrast to a lost Viewpoint, these faults leave the user where he was, free to try
    // again.
    EXPECT_EQ(*kind.currentOid, viewpoint);
    expectViewpointMenus(false);
}

// Combines the nine actions with the five faults and leaves out the pairs that make no sense. New
// has no row to lose (4 cases), Modify takes all the faults (5) and Delete skips the full disk
// (4), so the three steps give 3 x 13 = 39 cases.
QList<StepFaultCase> stepFaultCases() {
    QList<StepFaultCase> cases;
    for (int a = 0; a < kStepActions.size(); ++a) {
        // An empty rowGone marks an action that does not start from a stored row.
        const bool onARow = !kStepActions.at(a).rowGone.isEmpty();
        const bool grows = !kStepActions.at(a).asks; // a delete needs no new page
        for (const Fault fault :
             {Fault::WriteLock, Fault::ReadLock, Fault::ViewpointGone, Fault::RowGone, Fault::FullDisk}) {
            if ((fault == Fault::RowGone && !onARow) || (fault == Fault::FullDisk && !grows))
                continue;
            cases.append({fault, a});
        }
    }
    return cases;
}

// googletest takes only letters, digits and underscores in these names, and each name once, so
// caseName has to turn a label such as "Module Modify (move)" into that form.
std::string stepCaseName(const ::testing::TestParamInfo<StepFaultCase>& info) {
    return faultTest::caseName(kStepActions.at(info.param.action).label, info.param.fault);
}

INSTANTIATE_TEST_SUITE_P(Actions, StepWritesUnderFaults, ::testing::ValuesIn(stepFaultCases()), stepCaseName);

// ---- The Physical steps alone ----------------------------------------------------------------------

class PhysicalWritesUnderFaults : public ModulesWindowTest {
protected:
    // One Sub-system with a Module and an Element allocated to both, as in the table-driven tests,
    // but on the fixture of the Modules window.
    void SetUp() override {
        ModulesWindowTest::SetUp();
        addViewpointWithSubSystems();
        addModule(u"ModT"_s, u"SubT"_s, u"Mast"_s);
        allocate(u"1.2.1"_s, u"SubT"_s);
        allocateToModule(u"1.2.1"_s, u"ModT"_s);
        testsupport::shortenBusyTimeout(*database);
    }
};

TEST_F(PhysicalWritesUnderFaults, AWriteWaitsForAnotherProgramsLockAndThenSucceeds) {
    // Undoes the short wait set in SetUp. The lock lasts about 300 ms, well within these 5000 ms,
    // so the write has to get through once the lock is released.
    database->setBusyTimeoutMs(5000);
    frmPassOverviewSubSys::instance()->initForm();
    ports.messages->calls.clear();
    OtherProgram other(temp.path());
    ASSERT_TRUE(other.holdWriteLock());
    // The click below blocks this thread while the write waits, so the lock has to be released
    // from another one. No ASSERT may stand between here and the join: leaving the function with
    // an unjoined std::thread would end the whole program.
    std::thread releaser([&other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        other.release();
    });
    answerDialog({u"Gate"_s, u"west"_s});
    click(window("frmPassOverviewSubSys"), "cmdNew");
    releaser.join();
    expectNoMessage();
    // The location is stored with a blank after it: "west" as typed is found as 'west '.
    EXPECT_EQ(count(u"SubSystem WHERE physicalSystemID = ? AND name = 'Gate' AND location = 'west '"_s,
                    {viewpoint}),
              1);
}

TEST_F(PhysicalWritesUnderFaults, TheModulesOkRecordsNoStatusForAViewpointThatHasGone) {
    database->execute(u"UPDATE PhysicalSystem SET status = 1"_s);
    frmPassOvwModules::instance()->initForm();
    ports.messages->calls.clear();
    OtherProgram other(temp.path());
    // Deleted after the window has opened, so OK is pressed on a Viewpoint that the window still
    // believes in.
    ASSERT_TRUE(deletePhysicalElsewhere(other, viewpoint));
    click(window("frmPassOvwModules"), "btnSubmit");
    expectMessages({{viewpointWrite::stepGoneMessage.arg(u"Physical"_s), Buttons::Ok, Icon::Critical}});
    // OK may not bring the Viewpoint back by storing its status.
    EXPECT_EQ(count(u"PhysicalSystem"_s), 0);
    EXPECT_TRUE(opened.isEmpty()) << opened.join(u'|').toStdString();
    EXPECT_EQ(window("frmPassOvwModules"), nullptr);
    expectViewpointMenus(true);
}

// ---- New, Open and Delete ------------------------------------------------------------------------

using PhysicalDialogsUnderFaults = physicalTest::PhysicalWindowTest;

TEST_F(PhysicalDialogsUnderFaults, NewOnABaseDeletedOrReopenedElsewhereStoresNothingAndListsAfresh) {
    addFunctionalViewpoint(u"ArchB"_s, u"Bypass"_s, 9, {}, {});
    trigger("menuNewPA");
    QMdiSubWindow* dialog = window("frmPassNew");
    ASSERT_NE(dialog, nullptr);
    control<QLineEdit>(dialog, "txtPassName")->setText(u"Depot"_s);
    OtherProgram other(temp.path());
    // The first base goes back below complete, the second is deleted; the last try finds none.
    ASSERT_TRUE(other.run(u"UPDATE ArchitectureSubset SET status = 7 WHERE name = 'Bypass'"_s));
    choose(dialog, u"Bypass"_s);
    click(dialog, "btnOk");
    expectMessages(
        {{viewpointManagement::baseGoneMessage(u"Bypass"_s, u"Physical"_s), Buttons::Ok, Icon::Exclamation}});
    EXPECT_EQ(entries(dialog), QStringList{u"Ring road"_s});
    EXPECT_EQ(control<QLineEdit>(dialog, "txtPassName")->text(), u"Depot"_s);

    ASSERT_TRUE(other.run(u"DELETE FROM ArchitectureSubset WHERE name = 'Ring road'"_s));
    click(dialog, "btnOk");
    expectMessages({{viewpointManagement::baseGoneMessage(u"Ring road"_s, u"Physical"_s), Buttons::Ok,
                     Icon::Exclamation},
                    {passManagement::noCompleteFunctionalMessage, Buttons::Ok, Icon::Exclamation}});
    EXPECT_EQ(window("frmPassNew"), nullptr);
    EXPECT_EQ(count(u"PhysicalSystem"_s), 0);
    EXPECT_LT(sharedVars::currentPassOid, 1);
    expectViewpointMenus(true);
}

TEST_F(PhysicalDialogsUnderFaults, NewUnderALockOrOnAFullDiskStoresNothingAndStaysAsTyped) {
    testsupport::shortenBusyTimeout(*database);
    for (const bool fullDisk : {false, true}) {
        SCOPED_TRACE(fullDisk ? "full disk" : "lock");
        trigger("menuNewPA");
        QMdiSubWindow* dialog = window("frmPassNew");
        ASSERT_NE(dialog, nullptr);
        // The longest name and description the table holds, so that the full disk has to refuse them.
        const QString name = QString(60, u'\x0645');
        control<QLineEdit>(dialog, "txtPassName")->setText(name);
        control<QPlainTextEdit>(dialog, "txtPassDescr")->setPlainText(QString(255, u'\x05D0'));
        OtherProgram other(temp.path());
        int fillers = 0;
        if (fullDisk) {
            database->execute(u"VACUUM"_s);
            testsupport::fillTheDisk(*database);
            // A row that the columns hold is far below a page: the table's own pages are filled with
            // rows of that size first, by another writer that the dialog does not know of.
            try {
                for (;; ++fillers)
                    database->execute(
                        u"INSERT INTO PhysicalSystem (name, description, status) VALUES (?, ?, 1)"_s,
                        {u"filler %1 "_s.arg(fillers) + QString(50, u'\x0645'), QString(255, u'\x05D0')});
            } catch (const db::Error&) {
            }
        } else {
            ASSERT_TRUE(other.holdWriteLock());
        }
        click(dialog, "btnOk");
        ASSERT_EQ(ports.messages->calls.size(), 1) << ports.messages->texts().join(u'|').toStdString();
        EXPECT_TRUE(ports.messages->calls.first().text.startsWith(passManagement::notStoredMessage + u'\n'));
        EXPECT_TRUE(ports.messages->calls.first().text.contains(fullDisk ? u"full"_s : u"locked"_s));
        EXPECT_EQ(ports.messages->calls.first().icon, Icon::Critical);
        ports.messages->calls.clear();
        other.release();
        EXPECT_EQ(count(u"PhysicalSystem"_s), fillers);
        database->execute(u"DELETE FROM PhysicalSystem"_s);
        EXPECT_EQ(window("frmPassNew"), dialog);
        EXPECT_EQ(control<QLineEdit>(dialog, "txtPassName")->text(), name);
        EXPECT_LT(sharedVars::currentPassOid, 1);
        click(dialog, "btnExit");
        database->execute(u"PRAGMA max_page_count = 1073741823"_s);
    }
}

// The parameter is a pointer to the Kind, which keeps the comparison with the address of kPhysical
// valid.
class DialogsUnderFaults : public BothKindsTest, public ::testing::WithParamInterface<const Kind*> {};

TEST_P(DialogsUnderFaults, OpenAndDeleteOfAViewpointDeletedElsewhereSayItHasGoneAndListTheRest) {
    const Kind& kind = *GetParam();
    for (const bool deleting : {false, true}) {
        const char* menu = deleting ? kind.deleteMenu : kind.openMenu;
        SCOPED_TRACE(menu);
        addViewpoint(kind, u"Apron"_s);
        const qint64 gone = addViewpoint(kind, u"Depot"_s);
        trigger(menu);
        QMdiSubWindow* dialog = window(deleting ? kind.deleteDialog : kind.openDialog);
        ASSERT_NE(dialog, nullptr);
        choose(dialog, u"Depot"_s);
        OtherProgram other(temp.path());
        ASSERT_TRUE(other.run(u"DELETE FROM "_s + QString::fromLatin1(kind.viewpointTable) + u" WHERE "_s +
                              QString::fromLatin1(kind.viewpointKey) + u" = "_s + QString::number(gone)));
        click(dialog, "btnOk");
        // No question about it, no wizard on it.
        expectMessages(
            {{viewpointManagement::viewpointGoneMessage(u"Depot"_s, QString::fromLatin1(kind.name)),
              Buttons::Ok, Icon::Exclamation}});
        EXPECT_EQ(entries(dialog), QStringList{u"Apron"_s});
        EXPECT_EQ(window(kind.firstStep), nullptr);
        EXPECT_LT(*kind.currentOid, 1);
        expectViewpointMenus(false);
        click(dialog, "btnExit");
        database->execute(u"DELETE FROM "_s + QString::fromLatin1(kind.viewpointTable));
    }
}

// Each kind's Delete meets the lock that it met first: a read held open, a write begun.
TEST_P(DialogsUnderFaults, ADeleteRefusedByALockDeletesNothingAndSaysSo) {
    const Kind& kind = *GetParam();
    testsupport::shortenBusyTimeout(*database);
    const qint64 depot = addViewpoint(kind, u"Depot"_s);
    if (&kind == &kPhysical) {
        addSubSystem(u"SubD"_s, depot, u"Yard"_s);
        allocate(u"1.2.1"_s, u"SubD"_s);
    } else {
        addOrganisation(u"OrgD"_s, depot, u"Authority"_s, u"roads"_s);
    }
    const QStringList before = snapshot(kind);
    trigger(kind.deleteMenu);
    QMdiSubWindow* dialog = window(kind.deleteDialog);
    ASSERT_NE(dialog, nullptr);
    OtherProgram other(temp.path());
    ASSERT_TRUE(&kind == &kPhysical ? other.holdReadLock() : other.holdWriteLock());
    ports.messages->answer(Answer::Yes);
    click(dialog, "btnOk");
    ASSERT_EQ(ports.messages->calls.size(), 2) << ports.messages->texts().join(u'|').toStdString();
    const QString failure = ports.messages->calls.at(1).text;
    EXPECT_TRUE(failure.startsWith(
        viewpointManagement::deleteFailedMessage(u"Depot"_s, QString::fromLatin1(kind.name)) + u'\n'))
        << failure.toStdString();
    EXPECT_TRUE(failure.contains(u"locked"_s));
    EXPECT_EQ(ports.messages->calls.at(1).icon, Icon::Critical);
    other.release();
    EXPECT_EQ(snapshot(kind), before);
    EXPECT_EQ(count(QString::fromLatin1(kind.viewpointTable)), 1);
    EXPECT_EQ(database->transactionDepth(), 0);
    EXPECT_EQ(window(kind.deleteDialog), nullptr);
    expectViewpointMenus(true);
}

std::string kindName(const ::testing::TestParamInfo<const Kind*>& info) {
    return info.param->name;
}

INSTANTIATE_TEST_SUITE_P(Kinds, DialogsUnderFaults, ::testing::Values(&kPhysical, &kOrganisational),
                         kindName);

// ---- A list that cannot be read ------------------------------------------------------------------

// A New, Open or Delete dialog of any kind, the table that its list reads, and what the dialog names.
struct ListingDialog {
    const char* menu;
    const char* dialog;
    const char* listed;
    const char* table;
};

const ListingDialog kListingDialogs[] = {
    {"menuOpenFA", "frmFassOpen", "Functional Viewpoints", "ArchitectureSubset"},
    {"menuDelFA", "frmFassDelete", "Functional Viewpoints", "ArchitectureSubset"},
    {"menuNewPA", "frmPassNew", "complete Functional Viewpoints", "ArchitectureSubset"},
    {"menuOpenPA_complete", "frmPassOpen", "Physical Viewpoints", "PhysicalSystem"},
    {"menuDelPA", "frmPassDelete", "Physical Viewpoints", "PhysicalSystem"},
    {"menuNewOrg", "frmOrgNew", "complete Functional Viewpoints", "ArchitectureSubset"},
    {"menuOpenOrg", "frmOrgOpen", "Organisational Viewpoints", "OrganisationSystem"},
    {"menuDeleteOrg", "frmOrgDelete", "Organisational Viewpoints", "OrganisationSystem"},
};

// The table gone from the database, or another program holding the file exclusively.
enum class Unreadable { TableMissing, ExclusiveLock };

struct ListingCase {
    ListingDialog dialog;
    Unreadable cause;
};

std::vector<ListingCase> listingCases() {
    std::vector<ListingCase> cases;
    for (const ListingDialog& dialog : kListingDialogs)
        for (const Unreadable cause : {Unreadable::TableMissing, Unreadable::ExclusiveLock})
            cases.push_back({dialog, cause});
    return cases;
}

std::string listingCaseName(const ::testing::TestParamInfo<ListingCase>& info) {
    return std::string(info.param.dialog.dialog) +
           (info.param.cause == Unreadable::TableMissing ? "_tableMissing" : "_exclusiveLock");
}

class UnreadableList : public BothKindsTest, public ::testing::WithParamInterface<ListingCase> {};

TEST_P(UnreadableList, SaysWhatCouldNotBeListedAndWhyAndClosesWithTheMenusBack) {
    const ListingDialog& d = GetParam().dialog;
    addViewpoint(kPhysical, u"Depot"_s);
    addViewpoint(kOrganisational, u"Depot"_s);
    testsupport::shortenBusyTimeout(*database);
    OtherProgram other(temp.path());
    const bool missing = GetParam().cause == Unreadable::TableMissing;
    if (missing)
        database->execute(u"DROP TABLE "_s + QString::fromLatin1(d.table));
    else
        ASSERT_TRUE(other.run(u"BEGIN EXCLUSIVE"_s));

    trigger(d.menu);

    ASSERT_EQ(ports.messages->calls.size(), 1) << ports.messages->texts().join(u'|').toStdString();
    const QString reason = missing ? u"The database has no table "_s + QString::fromLatin1(d.table) + u'.'
                                   : u"5 - database is locked"_s;
    EXPECT_EQ(ports.messages->calls.first().text,
              u"The "_s + QString::fromLatin1(d.listed) +
                  u" could not be read from the database, so this window closes.\n"_s + reason);
    EXPECT_EQ(ports.messages->calls.first().icon, Icon::Critical);
    EXPECT_EQ(ports.messages->calls.first().buttons, Buttons::Ok);
    EXPECT_EQ(window(d.dialog), nullptr);
    expectViewpointMenus(true);
    other.release();
}

INSTANTIATE_TEST_SUITE_P(EveryDialog, UnreadableList, ::testing::ValuesIn(listingCases()), listingCaseName);

} // namespace
