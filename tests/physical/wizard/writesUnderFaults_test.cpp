// The writes of the Physical Viewpoint's dialogs and of its Sub-systems and Modules steps when the
// database is not theirs alone: another program holding a lock, another instance of the program
// deleting the Viewpoint or one of its rows, a full disk. Each write is all or nothing, says why it
// failed, and never leaves rows under a Viewpoint that has gone.
#include "faultFixture.h"
#include "modules/modulesFixture.h"
#include "otherProgram.h"
#include "physical/dialogs/passManagement.h"
#include "physical/modules/frmPassOvwModules.h"
#include "physical/modules/modulesStep.h"
#include "physical/subsystems/frmPassOverviewSubSys.h"
#include "physical/subsystems/subSystemsStep.h"
#include "physical/wizard/viewpointWrite.h"

#include <chrono>
#include <thread>

using namespace Qt::StringLiterals;
using faultTest::choose;
using faultTest::entries;
using faultTest::Fault;
using modulesTest::ModulesWindowTest;
using ports::Answer;
using ports::Buttons;
using ports::Icon;
using testsupport::OtherProgram;

namespace {

// One writing action of a step, as the user starts it.
struct StepAction {
    const char* label;
    const char* window;
    const char* button;
    // Delete asks first (answered Yes); New and Modify show the edit dialog, answered with these texts.
    bool asks;
    QString name;
    QString list;
    // The row that Modify and Delete act on (the first of the grid), for the row-gone case.
    QString rowTable;
    QString rowKey;
    QString rowID;
    // The message when that row has gone.
    QString rowGoneMessage;
};

const QString kLongText = QString(10000, u'\x05D0'); // right-to-left letters, far beyond a page

const QList<StepAction> kStepActions{
    {"Sub-system New", "frmPassOverviewSubSys", "cmdNew", false, kLongText, u"east"_s, {}, {}, {}, {}},
    {"Sub-system Modify", "frmPassOverviewSubSys", "btnModify", false, kLongText, u"east"_s, u"SubSystem"_s,
     u"subsystemID"_s, u"SubT"_s, subSystemsStep::subSystemGoneMessage},
    {"Sub-system Delete",
     "frmPassOverviewSubSys",
     "btnDelete",
     true,
     {},
     {},
     u"SubSystem"_s,
     u"subsystemID"_s,
     u"SubT"_s,
     subSystemsStep::subSystemGoneMessage},
    {"Module New", "frmPassOvwModules", "cmdNew", false, QString(255, u'm'), u"Tower"_s, {}, {}, {}, {}},
    {"Module Modify (move)", "frmPassOvwModules", "btnModify", false, QString(255, u'm'), u"Yard"_s,
     u"Module"_s, u"moduleID"_s, u"ModT"_s, modulesStep::moduleGoneMessage},
    {"Module Delete",
     "frmPassOvwModules",
     "btnDelete",
     true,
     {},
     {},
     u"Module"_s,
     u"moduleID"_s,
     u"ModT"_s,
     modulesStep::moduleGoneMessage},
};

class PhysicalWritesUnderFaults : public ModulesWindowTest {
protected:
    void SetUp() override {
        ModulesWindowTest::SetUp();
        addViewpointWithSubSystems();
        addModule(u"ModT"_s, u"SubT"_s, u"Mast"_s);
        allocate(u"1.2.1"_s, u"SubT"_s);
        allocateToModule(u"1.2.1"_s, u"ModT"_s);
        testsupport::shortenBusyTimeout(*database);
    }

    // Every row of the Physical tables, as text: what "nothing written" is compared on.
    QStringList snapshot() {
        return faultTest::rows(*database, {"PhysicalSystem", "SubSystem", "Module",
                                           "RelationSubsystemElement", "RelationModuleElement",
                                           "PhysicalDataflow", "RelationDataflowPhysicalDataflow"});
    }

    // Another instance of the program deletes the Physical Viewpoint with everything below it.
    bool deleteViewpointElsewhere(OtherProgram& other) {
        const QString id = QString::number(viewpoint);
        const QString modules =
            u"(SELECT moduleID FROM Module WHERE subsystemID IN (SELECT subsystemID FROM SubSystem WHERE "
            "physicalSystemID = "_s +
            id + u"))"_s;
        return other.run(
            u"BEGIN; DELETE FROM RelationModuleElement WHERE moduleID IN "_s + modules +
            u"; DELETE FROM Module WHERE moduleID IN "_s + modules +
            u"; DELETE FROM RelationSubsystemElement WHERE subsystemID IN (SELECT subsystemID FROM "
            "SubSystem WHERE physicalSystemID = "_s +
            id + u"); DELETE FROM SubSystem WHERE physicalSystemID = "_s + id +
            u"; DELETE FROM PhysicalSystem WHERE physicalSystemID = "_s + id + u"; COMMIT;"_s);
    }

    // A disk with no room left: the file may not grow, and the pages that the tables have are full, so
    // that the next row or longer text needs a page that cannot be had.
    void fillTheDisk() {
        database->execute(u"VACUUM"_s);
        testsupport::fillTheDisk(*database);
        for (const char* fill :
             {"INSERT INTO SubSystem (subsystemID, name, location, physicalSystemID) VALUES "
              "('Fill' || hex(randomblob(8)), 'f', 'f', 0)",
              "INSERT INTO Module (moduleID, name, subsystemID) VALUES ('Fill' || hex(randomblob(8)), 'f', "
              "'None')"}) {
            for (int i = 0; i < 100000; ++i) {
                try {
                    database->execute(QString::fromLatin1(fill));
                } catch (const db::Error&) {
                    break;
                }
            }
        }
    }

    void apply(Fault fault, const StepAction& action, OtherProgram& other) {
        switch (fault) {
        case Fault::WriteLock:
            ASSERT_TRUE(other.holdWriteLock());
            break;
        case Fault::ReadLock:
            ASSERT_TRUE(other.holdReadLock());
            break;
        case Fault::ViewpointGone:
            ASSERT_TRUE(deleteViewpointElsewhere(other));
            break;
        case Fault::RowGone:
            ASSERT_TRUE(other.run(u"DELETE FROM "_s + action.rowTable + u" WHERE "_s + action.rowKey +
                                  u" = '"_s + action.rowID + u"'"_s));
            break;
        case Fault::FullDisk:
            fillTheDisk();
            break;
        }
    }

    // Starts the action with the fault arising just before it writes: while its dialog is open, or
    // before the click where it asks its question.
    void act(const StepAction& action, Fault fault, OtherProgram& other, QStringList* before) {
        QMdiSubWindow* step = window(action.window);
        ASSERT_NE(step, nullptr);
        if (action.asks) {
            apply(fault, action, other);
            *before = snapshot();
            ports.messages->answer(Answer::Yes);
            click(step, action.button);
            return;
        }
        const QString name = action.name;
        const QString list = action.list;
        whenDialogShows([&, name, list](QDialog& dialog) {
            apply(fault, action, other);
            *before = snapshot();
            dialog.findChild<QLineEdit*>(u"txtName"_s)->setText(name);
            dialog.findChild<QComboBox*>()->setEditText(list);
            dialog.findChild<QPushButton*>(u"cmdOK"_s)->click();
            if (dialog.isVisible())
                dialog.reject();
        });
        click(step, action.button);
    }

    void openStep(const StepAction& action) {
        if (QByteArrayView(action.window) == "frmPassOvwModules")
            frmPassOvwModules::instance()->initForm();
        else
            frmPassOverviewSubSys::instance()->initForm();
    }
};

struct StepFaultCase {
    Fault fault;
    int action; // index in kStepActions
};

class PhysicalStepFaults : public PhysicalWritesUnderFaults,
                           public ::testing::WithParamInterface<StepFaultCase> {};

TEST_P(PhysicalStepFaults, EachStepWriteIsWholeOrNothingAndSaysWhy) {
    const auto [fault, a] = GetParam();
    const StepAction& action = kStepActions.at(a);
    openStep(action);
    ports.messages->calls.clear();
    QStringList before;
    OtherProgram other(temp.path());
    act(action, fault, other, &before);
    mainWindowHost::flush();
    other.release();

    QStringList texts = ports.messages->texts();
    if (action.asks && !texts.isEmpty())
        texts.removeFirst(); // the question
    ASSERT_EQ(texts.size(), 1) << texts.join(u'|').toStdString();
    EXPECT_EQ(ports.messages->calls.last().icon, Icon::Critical);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(database->transactionDepth(), 0);
    if (fault == Fault::ViewpointGone) {
        // Nothing under the Viewpoint that has gone, and its wizard ends.
        EXPECT_EQ(texts.first(), viewpointWrite::stepGoneMessage.arg(u"Physical"_s));
        EXPECT_EQ(count(u"SubSystem WHERE physicalSystemID = ?"_s, {viewpoint}), 0);
        EXPECT_EQ(count(u"Module WHERE subsystemID NOT IN (SELECT subsystemID FROM SubSystem)"_s), 0);
        EXPECT_EQ(window(action.window), nullptr);
        EXPECT_LT(sharedVars::currentPassOid, 1);
        expectViewpointMenus(true);
        return;
    }
    if (fault == Fault::RowGone) {
        EXPECT_EQ(texts.first(), action.rowGoneMessage);
    } else {
        EXPECT_TRUE(texts.first().startsWith(viewpointWrite::writeFailedMessage + u'\n'))
            << texts.first().toStdString();
        EXPECT_TRUE(texts.first().contains(fault == Fault::FullDisk ? u"full"_s : u"locked"_s))
            << texts.first().toStdString();
    }
    // The window stays, with the grid as stored, and the wizard goes on.
    EXPECT_NE(window(action.window), nullptr);
    EXPECT_EQ(sharedVars::currentPassOid, viewpoint);
    expectViewpointMenus(false);
}

QList<StepFaultCase> stepFaultCases() {
    QList<StepFaultCase> cases;
    for (int a = 0; a < kStepActions.size(); ++a) {
        const bool onARow = !kStepActions.at(a).rowTable.isEmpty();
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

std::string caseName(const ::testing::TestParamInfo<StepFaultCase>& info) {
    return faultTest::caseName(kStepActions.at(info.param.action).label, info.param.fault);
}

INSTANTIATE_TEST_SUITE_P(Actions, PhysicalStepFaults, ::testing::ValuesIn(stepFaultCases()), caseName);

TEST_F(PhysicalWritesUnderFaults, AWriteWaitsForAnotherProgramsLockAndThenSucceeds) {
    database->setBusyTimeoutMs(5000);
    frmPassOverviewSubSys::instance()->initForm();
    ports.messages->calls.clear();
    OtherProgram other(temp.path());
    ASSERT_TRUE(other.holdWriteLock());
    std::thread releaser([&other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        other.release();
    });
    answerDialog({u"Gate"_s, u"west"_s});
    click(window("frmPassOverviewSubSys"), "cmdNew");
    releaser.join();
    expectNoMessage();
    EXPECT_EQ(count(u"SubSystem WHERE physicalSystemID = ? AND name = 'Gate' AND location = 'west '"_s,
                    {viewpoint}),
              1);
}

TEST_F(PhysicalWritesUnderFaults, TheModulesOkRecordsNoStatusForAViewpointThatHasGone) {
    database->execute(u"UPDATE PhysicalSystem SET status = 1"_s);
    frmPassOvwModules::instance()->initForm();
    ports.messages->calls.clear();
    OtherProgram other(temp.path());
    ASSERT_TRUE(deleteViewpointElsewhere(other));
    click(window("frmPassOvwModules"), "btnSubmit");
    expectMessages({{viewpointWrite::stepGoneMessage.arg(u"Physical"_s), Buttons::Ok, Icon::Critical}});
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
        {{passManagement::baseGoneMessage(u"Bypass"_s, u"Physical"_s), Buttons::Ok, Icon::Exclamation}});
    EXPECT_EQ(entries(dialog), QStringList{u"Ring road"_s});
    EXPECT_EQ(control<QLineEdit>(dialog, "txtPassName")->text(), u"Depot"_s);

    ASSERT_TRUE(other.run(u"DELETE FROM ArchitectureSubset WHERE name = 'Ring road'"_s));
    click(dialog, "btnOk");
    expectMessages(
        {{passManagement::baseGoneMessage(u"Ring road"_s, u"Physical"_s), Buttons::Ok, Icon::Exclamation},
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
        // A name far beyond a page, so that the full disk has to refuse it.
        const QString name = QString(10000, u'\x0645');
        control<QLineEdit>(dialog, "txtPassName")->setText(name);
        OtherProgram other(temp.path());
        if (fullDisk) {
            database->execute(u"VACUUM"_s);
            testsupport::fillTheDisk(*database);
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
        EXPECT_EQ(count(u"PhysicalSystem"_s), 0);
        EXPECT_EQ(window("frmPassNew"), dialog);
        EXPECT_EQ(control<QLineEdit>(dialog, "txtPassName")->text(), name);
        EXPECT_LT(sharedVars::currentPassOid, 1);
        click(dialog, "btnExit");
        database->execute(u"PRAGMA max_page_count = 1073741823"_s);
    }
}

TEST_F(PhysicalDialogsUnderFaults, OpenAndDeleteOfAViewpointDeletedElsewhereSayItHasGoneAndListTheRest) {
    for (const char* menu : {"menuOpenPA_complete", "menuDelPA"}) {
        SCOPED_TRACE(menu);
        addPhysical(u"Apron"_s);
        const qint64 gone = addPhysical(u"Depot"_s);
        trigger(menu);
        QMdiSubWindow* dialog = window(QByteArrayView(menu) == "menuDelPA" ? "frmPassDelete" : "frmPassOpen");
        ASSERT_NE(dialog, nullptr);
        choose(dialog, u"Depot"_s);
        OtherProgram other(temp.path());
        ASSERT_TRUE(
            other.run(u"DELETE FROM PhysicalSystem WHERE physicalSystemID = "_s + QString::number(gone)));
        click(dialog, "btnOk");
        // No question about it, no wizard on it.
        expectMessages({{passManagement::viewpointGoneMessage(u"Depot"_s, u"Physical"_s), Buttons::Ok,
                         Icon::Exclamation}});
        EXPECT_EQ(entries(dialog), QStringList{u"Apron"_s});
        EXPECT_EQ(window("frmPassOverviewSubSys"), nullptr);
        EXPECT_LT(sharedVars::currentPassOid, 1);
        expectViewpointMenus(false);
        click(dialog, "btnExit");
        database->execute(u"DELETE FROM PhysicalSystem"_s);
    }
}

TEST_F(PhysicalDialogsUnderFaults, ADeleteRefusedByALockDeletesNothingAndSaysSo) {
    testsupport::shortenBusyTimeout(*database);
    const qint64 depot = addPhysical(u"Depot"_s);
    addSubSystem(u"SubD"_s, depot, u"Yard"_s);
    allocate(u"1.2.1"_s, u"SubD"_s);
    trigger("menuDelPA");
    QMdiSubWindow* dialog = window("frmPassDelete");
    ASSERT_NE(dialog, nullptr);
    OtherProgram other(temp.path());
    ASSERT_TRUE(other.holdReadLock());
    ports.messages->answer(Answer::Yes);
    click(dialog, "btnOk");
    ASSERT_EQ(ports.messages->calls.size(), 2) << ports.messages->texts().join(u'|').toStdString();
    const QString failure = ports.messages->calls.at(1).text;
    EXPECT_TRUE(failure.startsWith(passManagement::deleteFailedMessage(u"Depot"_s, u"Physical"_s) + u'\n'))
        << failure.toStdString();
    EXPECT_TRUE(failure.contains(u"locked"_s));
    EXPECT_EQ(ports.messages->calls.at(1).icon, Icon::Critical);
    other.release();
    EXPECT_EQ(count(u"PhysicalSystem"_s), 1);
    EXPECT_EQ(count(u"SubSystem"_s), 1);
    EXPECT_EQ(allocations(), QStringList{u"1.2.1>SubD"_s});
    EXPECT_EQ(database->transactionDepth(), 0);
    EXPECT_EQ(window("frmPassDelete"), nullptr);
    expectViewpointMenus(true);
}

} // namespace
