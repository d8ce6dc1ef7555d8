// The writes of the Allocation to Sub-systems, Allocation to Modules and Allocation to Organisations
// steps when the database is not
// theirs alone or cannot grow: another program holding a lock, another instance deleting the Viewpoint
// or a location meanwhile, a full disk; and typed texts and identifiers of every kind of character,
// a typed location that names none being refused in the dialog.
// Each key and each Modify is one transaction: it stores whole or leaves every row as it was.
#include "../organisational/orgFixture.h"
#include "faultFixture.h"
#include "modules/modulesFixture.h"
#include "organisational/allocation/frmOrgAllocToOrganisations.h"
#include "otherProgram.h"
#include "physical/allocation/frmPassOvwAllocSubSys.h"
#include "physical/modulesAllocation/frmOvwAllocModules.h"

#include <chrono>
#include <thread>

using faultTest::Fault;
using physicalTest::column;
using physicalTest::PhysicalWindowTest;
using ports::Buttons;
using ports::Icon;
using testsupport::OtherProgram;

namespace {

// Checks that an allocation is stored whole or not at all when a second program interferes with
// the same database or the disk is full. A test opens a step's window, chooses the row, causes the
// fault and only then presses the key or button that writes, so the window still holds what it
// read before the fault. It then expects one message, unchanged pairs and no open transaction. One
// suite runs four actions on the Sub-systems step; another runs a paste on the Modules and
// Organisations steps. Between them, plain tests cover a short lock and unusual characters.
const QString kNotAllocated = QStringLiteral("not allocated");
// Only the beginning of the message. The engine's own reason follows the line break, so the tests
// use startsWith for this part and look for the reason separately.
const QString kStoreFailed = QStringLiteral(
    "The allocation could not be saved; the grid and the database keep the allocation they had.\n");

// Builds the full text expected when the Viewpoint itself has gone; kind is "Physical" or
// "Organisational".
QString viewpointGone(const QString& kind, const QString& name) {
    return QStringLiteral("The ") + kind + QStringLiteral(" Viewpoint \"") + name +
           QStringLiteral(
               "\" is no longer in the database (it may have been deleted in another window of the "
               "program), so the allocation has not been saved.");
}

// The same for one location that has gone; noun is the step's word for it, "subsystem" or
// "organisation".
QString locationGone(const QString& noun, const QString& name) {
    return QStringLiteral("The ") + noun + QStringLiteral(" \"") + name +
           QStringLiteral(
               "\" is no longer in the database (it may have been deleted in another window of the "
               "program), so the allocation has not been saved.");
}

// A Sub-system identifier too long for one page: storing a pair with it needs pages of its own, which a
// full disk refuses.
const QString kYard = QStringLiteral("SubY") + QString(5000, u'y');

// The four ways the user can write in this window. Copy is left out because it changes no row.
enum class Action { Paste, Cut, Delete, Modify };
using Case = faultTest::Case<Action>;

// Provides the Sub-systems window with a running wizard, and a second program on the same
// database. The parameter pairs one action with one fault; only the parameterised test reads it,
// so SetUp works without one too.
class SubSystemAllocationUnderFaults : public PhysicalWindowTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        PhysicalWindowTest::SetUp();
        viewpoint = addPhysical(QStringLiteral("Depot"));
        addSubSystem(QStringLiteral("SubT"), viewpoint, QStringLiteral("Tower"));
        addSubSystem(kYard, viewpoint, QStringLiteral("Yard"));
        // Rows: 1.2.1 Tower, 1.2.1/x, 1.2.9 Yard, 1.2.10.
        allocate(QStringLiteral("1.2.1"), QStringLiteral("SubT"));
        allocate(QStringLiteral("1.2.9"), kYard);
        // Puts the program in the state of a running wizard. When the Viewpoint is gone, the test
        // can then see that the wizard ended: the menus come back and the current Viewpoint
        // becomes -1.
        makeCurrent(viewpoint, QStringLiteral("Depot"));
        main->setViewpointMenusEnabled(false);
        main->setReportMenusEnabled(true, true, false);
        // Works on the same database file through a connection of its own, so its locks and
        // deletes reach the window from outside.
        other = std::make_unique<OtherProgram>(temp.path());
    }
    // The other program goes first, so that nothing of it is left on the database while the base
    // class clears up.
    void TearDown() override {
        other.reset();
        PhysicalWindowTest::TearDown();
    }

    QMdiSubWindow* open() {
        frmPassOvwAllocSubSys::instance()->initForm();
        return window("frmPassOvwAllocSubSys");
    }
    static QTableWidget* grid(QWidget* step) { return control<QTableWidget>(step, "dbgFunc"); }
    // Clicks in column 1, which shows the location; column 0 holds the element.
    static void clickRow(QTableWidget* g, int row) {
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(row, 1)).center());
    }

    // Up to the key or button that writes: the row chosen (and the Yard copied for a paste).
    static int prepare(QTableWidget* g, Action action) {
        if (action == Action::Paste) {
            clickRow(g, 2);
            key(g, Qt::Key_C, Qt::ControlModifier);
            clickRow(g, 3);
            return 3;
        }
        clickRow(g, 0);
        return 0;
    }
    // Performs just the writing action, so that the test can repeat it after the fault is lifted.
    void act(QWidget* step, QTableWidget* g, Action action) {
        switch (action) {
        case Action::Paste:
            key(g, Qt::Key_V, Qt::ControlModifier);
            return;
        case Action::Cut:
            key(g, Qt::Key_X, Qt::ControlModifier);
            return;
        case Action::Delete:
            key(g, Qt::Key_Delete);
            return;
        case Action::Modify:
            // The dialog's answer is set before the click that opens it. The first field is left
            // as it is and only the location is chosen.
            answerDialog({{}, QStringLiteral("Yard")});
            click(step, "btnModify");
            return;
        }
    }
    // The cell of the row once the write has stored.
    static QString cellAfter(Action action) {
        // Paste and Modify both store the Yard, while Cut and Delete both remove the Tower.
        return action == Action::Paste || action == Action::Modify ? QStringLiteral("Yard") : kNotAllocated;
    }

    // The shared helper handles the locks and the full disk, and the switch adds the two deletes
    // that are particular to this step. A failed ASSERT returns from this function only, so the
    // caller has to ask HasFatalFailure.
    void cause(Fault fault) {
        faultTest::holdLockOrFillTheDisk(fault, *database, *other);
        switch (fault) {
        // Rows that refer to others go first: the pairs, then the Sub-systems, then the Viewpoint.
        // A single arg call fills in every %1.
        case Fault::ViewpointGone:
            // As the Delete window of another instance removes a Physical Viewpoint.
            ASSERT_TRUE(other->run(
                QStringLiteral(
                    "BEGIN; DELETE FROM RelationSubsystemElement WHERE subsystemID IN (SELECT "
                    "subsystemID FROM SubSystem WHERE physicalSystemID = %1); DELETE FROM SubSystem "
                    "WHERE physicalSystemID = %1; DELETE FROM PhysicalSystem WHERE physicalSystemID "
                    "= %1; COMMIT;")
                    .arg(viewpoint)));
            return;
        // Removes the location that Paste and Modify are about to store, while the Viewpoint
        // stays.
        case Fault::RowGone:
            // As the Sub-systems step of another instance deletes the Yard.
            ASSERT_TRUE(
                other->run(QStringLiteral("BEGIN; DELETE FROM RelationSubsystemElement WHERE subsystemID "
                                          "= '%1'; DELETE FROM SubSystem WHERE subsystemID = '%1'; "
                                          "COMMIT;")
                               .arg(kYard)));
            return;
        default:
            return; // the locks and the full disk, above
        }
    }
    void lift(Fault fault) { faultTest::lift(fault, *database, *other); }

    qint64 viewpoint = 0;
    std::unique_ptr<OtherProgram> other;
};

// The common part demands one message and no change in the database. What follows depends on the
// fault: the wizard ends, the window stays without the lost location, or the action succeeds on a
// second try.
TEST_P(SubSystemAllocationUnderFaults, NothingIsWrittenTheUserIsToldAndTheWindowStaysUsable) {
    const Case c = GetParam();
    QMdiSubWindow* step = open();
    ASSERT_NE(step, nullptr);
    QTableWidget* g = grid(step);
    const int row = prepare(g, c.action);
    // Kept so that the grid can be compared after the refused write; the cell must not run ahead
    // of the database.
    const QString cellBefore = column(g, 1).at(row);
    cause(c.fault);
    if (HasFatalFailure())
        return;
    // Read after the fault, because the deletes of the other program remove pairs themselves. Only
    // what the window's action changes may count.
    const QStringList stored = allocations();

    act(step, g, c.action);

    // The messages are copied and then cleared, so that expectNoMessage at the end sees only what
    // the second try brings.
    const auto calls = ports.messages->calls;
    ports.messages->calls.clear();
    // An ASSERT, because first() is used on the list below. It also catches a fault that is
    // reported twice.
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(allocations(), stored);
    EXPECT_EQ(database->transactionDepth(), 0);
    switch (c.fault) {
    case Fault::ViewpointGone:
        EXPECT_EQ(calls.first().text, viewpointGone(QStringLiteral("Physical"), QStringLiteral("Depot")));
        EXPECT_EQ(calls.first().icon, Icon::Critical);
        // Nothing is left to allocate to: the wizard has ended.
        EXPECT_EQ(window("frmPassOvwAllocSubSys"), nullptr);
        expectViewpointMenus(true);
        EXPECT_EQ(sharedVars::currentPassOid, -1);
        return;
    case Fault::RowGone:
        EXPECT_EQ(calls.first().text, locationGone(QStringLiteral("subsystem"), QStringLiteral("Yard")));
        EXPECT_EQ(calls.first().icon, Icon::Critical);
        EXPECT_EQ(column(g, 1).at(row), cellBefore);
        // The Yard is offered no more.
        {
            // The braces around this block keep seen local to it, as a later case label may not
            // jump past its initialisation.
            DialogSeen seen;
            // Cancel closes the dialog again without a write; it is opened only to read which
            // locations it offers.
            answerDialog({{}, {}, Close::Cancel}, &seen);
            click(step, "btnModify");
            EXPECT_FALSE(seen.entries.contains(QStringLiteral("Yard")));
        }
        return;
    case Fault::BaseGone:
        FAIL() << "not a case here";
    case Fault::WriteLock:
    case Fault::ReadLock:
    case Fault::FullDisk:
        EXPECT_TRUE(calls.first().text.startsWith(kStoreFailed)) << calls.first().text.toStdString();
        // The engine's reason must reach the user, and it differs: a full disk or a locked
        // database.
        EXPECT_TRUE(calls.first().text.contains(c.fault == Fault::FullDisk
                                                    ? QStringLiteral("database or disk is full")
                                                    : QStringLiteral("database is locked")))
            << calls.first().text.toStdString();
        EXPECT_EQ(calls.first().icon, Icon::Critical);
        EXPECT_EQ(column(g, 1).at(row), cellBefore);
        break;
    }
    // Once the other program lets go, or the disk has room, the same action stores.
    lift(c.fault);
    // The copy is not repeated. The buffer must have kept the Yard through the refused paste, and
    // only the target row is chosen again.
    if (c.action == Action::Paste)
        clickRow(g, row);
    act(step, g, c.action);
    expectNoMessage();
    EXPECT_EQ(column(g, 1).at(row), cellAfter(c.action));
    // The pairs must now differ from before, so that the success seen in the grid is one in the
    // database too.
    EXPECT_NE(allocations(), stored);
}

// Cut and Delete have no full disk case and no deleted Sub-system case: they take the Tower's pair
// away and do not store the long Yard identifier. The first field of each case is its test name.
INSTANTIATE_TEST_SUITE_P(
    Faults, SubSystemAllocationUnderFaults,
    ::testing::Values(Case{"PasteWhileAnotherProgramWrites", Action::Paste, Fault::WriteLock},
                      Case{"CutWhileAnotherProgramWrites", Action::Cut, Fault::WriteLock},
                      Case{"DeleteWhileAnotherProgramWrites", Action::Delete, Fault::WriteLock},
                      Case{"ModifyWhileAnotherProgramWrites", Action::Modify, Fault::WriteLock},
                      Case{"PasteWhileAnotherProgramReads", Action::Paste, Fault::ReadLock},
                      Case{"CutWhileAnotherProgramReads", Action::Cut, Fault::ReadLock},
                      Case{"DeleteWhileAnotherProgramReads", Action::Delete, Fault::ReadLock},
                      Case{"ModifyWhileAnotherProgramReads", Action::Modify, Fault::ReadLock},
                      Case{"PasteOnAFullDisk", Action::Paste, Fault::FullDisk},
                      Case{"ModifyOnAFullDisk", Action::Modify, Fault::FullDisk},
                      Case{"PasteAfterTheViewpointWasDeleted", Action::Paste, Fault::ViewpointGone},
                      Case{"CutAfterTheViewpointWasDeleted", Action::Cut, Fault::ViewpointGone},
                      Case{"DeleteAfterTheViewpointWasDeleted", Action::Delete, Fault::ViewpointGone},
                      Case{"ModifyAfterTheViewpointWasDeleted", Action::Modify, Fault::ViewpointGone},
                      Case{"PasteAfterTheSubSystemWasDeleted", Action::Paste, Fault::RowGone},
                      Case{"ModifyAfterTheSubSystemWasDeleted", Action::Modify, Fault::RowGone}),
    faultTest::caseName<Action>);

// A fixture name of its own keeps these plain tests apart from the parameterised suite. They may
// not call GetParam, as they run without a parameter.
class SubSystemAllocationWaits : public SubSystemAllocationUnderFaults {};

// A lock that is let go in time must not show at all: the delete waits for it and then stores,
// without a message.
TEST_F(SubSystemAllocationWaits, ForALockThatIsReleasedWithinTheBusyTimeout) {
    QMdiSubWindow* step = open();
    ASSERT_NE(step, nullptr);
    QTableWidget* g = grid(step);
    clickRow(g, 0);
    ASSERT_TRUE(other->holdWriteLock());
    // The release has to come from another thread, because the key press below blocks this one
    // until the write is through or gives up. 100 ms leaves the write time to meet the lock.
    std::thread releaser([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        other->release();
    });
    key(g, Qt::Key_Delete);
    // Joined before any check. A thread that is still joinable when it is destroyed ends the whole
    // program, so no ASSERT may stand between its start and this line.
    releaser.join();
    expectNoMessage();
    EXPECT_EQ(column(g, 1).at(0), kNotAllocated);
    // Only the Yard's pair is left; the Tower's, on row 0, was the one deleted.
    EXPECT_EQ(allocations(), QStringList{QStringLiteral("1.2.9>") + kYard});
}

// Names and identifiers of every kind of character are stored as typed and found again; a typed text
// that only a pattern would match, or one of 10,000 characters, names no Sub-system.
TEST_F(SubSystemAllocationWaits, OddNamesAndIdentifiersAreStoredAsTheyAre) {
    // Quotes, LIKE wildcards, accented and right-to-left letters, and a very long text: values
    // that would break SQL put together as text, or match as patterns.
    const QStringList names{QStringLiteral("O'Brien's \"yard\""), QStringLiteral("100% _done_"),
                            QStringLiteral("Ærøskøbing Straße"), QStringLiteral("מגדל הפיקוח"),
                            QString(10000, u'w')};
    const QStringList copies{QStringLiteral("1.2.9/it's"), QStringLiteral("1.2.9/50%"),
                             QStringLiteral("1.2.9/_"), QStringLiteral("1.2.9/é"), QStringLiteral("1.2.9/ע")};
    // names and copies are used in pairs by index, so both need the same length. Copy 0 goes to
    // Odd0, and so on up to Odd4.
    for (int i = 0; i < names.size(); ++i) {
        addSubSystem(QStringLiteral("Odd%1").arg(i), viewpoint, names.at(i));
        // Adding the identifier to the Functional Viewpoint is what gives the element a row in the
        // grid. The values are bound as parameters, so the quote in "1.2.9/it's" needs no
        // escaping.
        database->execute(QStringLiteral("INSERT INTO RelationArchitectureFunction (architectureSubsetID, "
                                         "functionID) VALUES (?, ?)"),
                          {kComplete, copies.at(i)});
    }
    QMdiSubWindow* step = open();
    ASSERT_NE(step, nullptr);
    QTableWidget* g = grid(step);
    for (int i = 0; i < names.size(); ++i) {
        // The row is looked up by its identifier, so the test does not depend on how such
        // identifiers sort. indexOf gives -1 for a missing one, which the ASSERT catches before
        // the click.
        const int row = int(column(g, 0).indexOf(copies.at(i)));
        ASSERT_GE(row, 0) << copies.at(i).toStdString();
        clickRow(g, row);
        answerDialog({{}, names.at(i)});
        click(step, "btnModify");
        expectNoMessage();
        EXPECT_EQ(column(g, 1).at(row), names.at(i)) << i;
        // The grid shows the name, but the table must hold the identifier that belongs to it, so a
        // name resolved to the wrong Sub-system fails here.
        EXPECT_TRUE(allocations().contains(copies.at(i) + QStringLiteral(">Odd%1").arg(i))) << i;
    }
    const QStringList before = allocations();
    const int row = int(column(g, 0).indexOf(QStringLiteral("1.2.10")));
    // As LIKE patterns the first two would match Tower, and "100%" would match "100% _done_".
    // Taken literally, none of the four is a name.
    for (const QString& typed :
         {QStringLiteral("Tow%"), QStringLiteral("_ower"), QStringLiteral("100%"), QString(10000, u'v')}) {
        clickRow(g, row);
        answerDialog({{}, typed});
        click(step, "btnModify");
        // The message repeats the typed text in full, even at 10,000 characters. This is a refusal
        // of the input, so the icon is the exclamation and not the critical one.
        expectMessages({{QStringLiteral("The subsystem ") + typed + QStringLiteral(" does not exist"),
                         Buttons::Ok, Icon::Exclamation}});
        EXPECT_EQ(column(g, 1).at(row), kNotAllocated);
    }
    EXPECT_EQ(allocations(), before);
}

// The Allocation to Modules and Allocation to Organisations steps write through the same store: a
// paste under another program's write lock, after the Viewpoint or the location it pastes was deleted.
struct PasteStep {
    const char* label;
    bool physical;
    const char* window;
    const char* grid;
    void (*open)();
    // As another instance deletes the Viewpoint, and the location that the paste names.
    const char* viewpointGone;
    const char* locationGone;
    QString locationGoneMessage;
    Icon locationGoneIcon;
    qint64* currentOid;
};

void openModules() {
    frmOvwAllocModules::instance()->initForm();
}
void openOrganisations() {
    frmOrgAllocToOrganisations::instance()->initForm();
}

// A deleted Module is met by a check before the store, so its message speaks of the element and
// the module and has the exclamation icon. 1.2.9 is the row pasted onto and Mast the Module
// copied.
const PasteStep kModules{"Modules", true, "frmOvwAllocModules", "dbgModules", openModules,
                         "DELETE FROM PhysicalSystem WHERE physicalSystemID = %1",
                         "DELETE FROM Module WHERE moduleID = 'ModT1'",
                         // The availability test meets the deleted Module first.
                         QStringLiteral("The element 1.2.9 cannot be allocated to the module Mast"),
                         Icon::Exclamation, &sharedVars::currentPassOid};
// Here the store itself finds that the location has gone, so the text is the one the Sub-systems
// step uses, with another noun and the critical icon. The Organisations are deleted before the
// Viewpoint they belong to, in one transaction.
const PasteStep kOrganisations{
    "Organisations",
    false,
    "frmOrgAllocToOrganisations",
    "dbgFunc",
    openOrganisations,
    "BEGIN; DELETE FROM Organisation WHERE organisationSystemID = %1; DELETE FROM OrganisationSystem WHERE "
    "organisationSystemID = %1; COMMIT;",
    "DELETE FROM Organisation WHERE organisationID = 'OrgY'",
    locationGone(QStringLiteral("organisation"), QStringLiteral("Yard")),
    Icon::Critical,
    &sharedVars::currentOrgOid};

struct PasteCase {
    const PasteStep* step;
    Fault fault;
    // A write lock that shuts out readers too, as another program holding the file exclusively.
    bool exclusive = false;
};

// The Depot of either kind as the paste and Modify cases below take it.
class TwoKindsTest : public orgTest::OrgWindowTest {
protected:
    void setUpDepot(bool physical) {
        if (physical) {
            // Tower (SubT) with the Modules Mast (ModT1) and Beacon (ModT2), and Yard (SubY); the
            // Viewpoint as far as its Modules.
            viewpoint = addPhysical(QStringLiteral("Depot"), 4);
            addSubSystem(QStringLiteral("SubT"), viewpoint, QStringLiteral("Tower"));
            addSubSystem(QStringLiteral("SubY"), viewpoint, QStringLiteral("Yard"));
            makeCurrent(viewpoint, QStringLiteral("Depot"));
            main->setViewpointMenusEnabled(false);
            modulesTest::addModule(*database, QStringLiteral("ModT1"), QStringLiteral("SubT"),
                                   QStringLiteral("Mast"));
            modulesTest::addModule(*database, QStringLiteral("ModT2"), QStringLiteral("SubT"),
                                   QStringLiteral("Beacon"));
            allocate(QStringLiteral("1.2.1"), QStringLiteral("SubT"));
            allocate(QStringLiteral("1.2.9"), QStringLiteral("SubT"));
            modulesTest::allocateToModule(*database, QStringLiteral("1.2.1"), QStringLiteral("ModT1"));
        } else {
            viewpoint = addOrganisational(QStringLiteral("Depot"));
            addOrganisation(QStringLiteral("OrgT"), viewpoint, QStringLiteral("Tower"));
            addOrganisation(QStringLiteral("OrgY"), viewpoint, QStringLiteral("Yard"));
            allocateTo(QStringLiteral("1.2.1"), QStringLiteral("OrgY"));
            makeCurrentOrg(viewpoint, QStringLiteral("Depot"));
        }
    }

    // The step opened as the planner opens it, with the grid row of the element.
    struct Opened {
        QMdiSubWindow* window = nullptr;
        QTableWidget* grid = nullptr;
        int row = -1;
    };
    Opened openAt(const PasteStep& step, const char* element) {
        step.open();
        Opened opened;
        opened.window = window(step.window);
        if (!opened.window)
            return opened;
        opened.grid = control<QTableWidget>(opened.window, step.grid);
        opened.row = int(column(opened.grid, 0).indexOf(QString::fromLatin1(element)));
        return opened;
    }

    qint64 viewpoint = 0;
};

class PasteUnderFaults : public TwoKindsTest, public ::testing::WithParamInterface<PasteCase> {
protected:
    void SetUp() override {
        OrgWindowTest::SetUp();
        setUpDepot(GetParam().step->physical);
    }

    // Reads the pairs from the table that belongs to the step's kind.
    QStringList stored(const PasteStep& step) {
        return step.physical ? modulesTest::moduleAllocations(*database) : orgAllocations();
    }
};

TEST_P(PasteUnderFaults, APasteWritesNothingAndSaysWhy) {
    const auto [s, fault, exclusive] = GetParam();
    const PasteStep& step = *s;
    step.open();
    QMdiSubWindow* w = window(step.window);
    ASSERT_NE(w, nullptr);
    auto* g = control<QTableWidget>(w, step.grid);
    // The first row's location is copied onto a row with none.
    const int target = step.physical ? 1 : 2;
    if (step.physical)
        ASSERT_EQ(column(g, 0), (QStringList{QStringLiteral("1.2.1"), QStringLiteral("1.2.9")}));
    else
        ASSERT_EQ(column(g, 1).at(0), QStringLiteral("Yard"));
    clickRow(g, 0);
    key(g, Qt::Key_C, Qt::ControlModifier);
    clickRow(g, target);
    OtherProgram other(temp.path());
    // Under an exclusive lock nothing can be read: the rows are taken before it.
    QStringList before = stored(step);
    switch (fault) {
    case Fault::WriteLock:
        testsupport::shortenBusyTimeout(*database);
        ASSERT_TRUE(exclusive ? other.run(QStringLiteral("BEGIN EXCLUSIVE")) : other.holdWriteLock());
        break;
    case Fault::ViewpointGone:
        ASSERT_TRUE(other.run(QString::fromLatin1(step.viewpointGone).arg(viewpoint)));
        break;
    case Fault::RowGone:
        ASSERT_TRUE(other.run(QString::fromLatin1(step.locationGone)));
        break;
    case Fault::ReadLock:
    case Fault::FullDisk:
    case Fault::BaseGone:
        FAIL() << "not a case here";
    }
    if (!exclusive)
        before = stored(step);
    key(g, Qt::Key_V, Qt::ControlModifier);
    const auto calls = ports.messages->calls;
    ports.messages->calls.clear();
    if (exclusive) {
        ASSERT_TRUE(other.release());
    }
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(stored(step), before);
    EXPECT_EQ(database->transactionDepth(), 0);
    if (fault == Fault::ViewpointGone) {
        EXPECT_EQ(calls.first().text,
                  viewpointGone(QString::fromLatin1(step.physical ? "Physical" : "Organisational"),
                                QStringLiteral("Depot")));
        EXPECT_EQ(calls.first().icon, Icon::Critical);
        EXPECT_EQ(window(step.window), nullptr);
        EXPECT_EQ(*step.currentOid, -1);
        expectViewpointMenus(true);
        return;
    }
    if (fault == Fault::RowGone) {
        EXPECT_EQ(calls.first().text, step.locationGoneMessage);
        EXPECT_EQ(calls.first().icon, step.locationGoneIcon);
        // The locations are read again without it; a second paste still names it as it was shown.
        key(g, Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(ports.messages->calls.size(), 1);
        EXPECT_EQ(ports.messages->calls.first().text, step.locationGoneMessage);
        ports.messages->calls.clear();
    } else {
        EXPECT_EQ(calls.first().icon, Icon::Critical);
        EXPECT_TRUE(calls.first().text.startsWith(kStoreFailed)) << calls.first().text.toStdString();
        EXPECT_TRUE(calls.first().text.contains(QStringLiteral("database is locked")));
        if (!exclusive) {
            ASSERT_TRUE(other.release());
        }
    }
    EXPECT_EQ(column(g, 1).at(target), kNotAllocated);
    EXPECT_NE(window(step.window), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Steps, PasteUnderFaults,
                         ::testing::Values(PasteCase{&kModules, Fault::WriteLock},
                                           PasteCase{&kModules, Fault::ViewpointGone},
                                           PasteCase{&kModules, Fault::RowGone},
                                           PasteCase{&kModules, Fault::WriteLock, true},
                                           PasteCase{&kOrganisations, Fault::WriteLock},
                                           PasteCase{&kOrganisations, Fault::WriteLock, true},
                                           PasteCase{&kOrganisations, Fault::ViewpointGone},
                                           PasteCase{&kOrganisations, Fault::RowGone}),
                         [](const ::testing::TestParamInfo<PasteCase>& info) {
                             std::string name = std::string(info.param.step->label) + "_";
                             switch (info.param.fault) {
                             case Fault::WriteLock:
                                 return name + (info.param.exclusive ? "WhileAnotherProgramHoldsTheFile"
                                                                     : "WhileAnotherProgramWrites");
                             case Fault::ViewpointGone:
                                 return name + "AfterTheViewpointWasDeleted";
                             case Fault::RowGone:
                                 return name + "AfterTheLocationWasDeleted";
                             default:
                                 return name + "Other";
                             }
                         });

// Modify (the button, Enter, a double-click) in the three allocation steps while another program
// holds the file exclusively: whatever the step reads before it stores (may the element be allocated
// there, is the Module available) is part of the save, so the message says that the allocation could
// not be saved, with the engine's number and description, and the grid and the database keep what
// they had. Once the other program lets go, the same Modify stores.
enum class Way { Button, Enter, DoubleClick };

struct ModifyCase {
    const char* name;
    const PasteStep* step;
    Way way;
    // The row's element, not allocated, and the listed location that the dialog picks for it.
    const char* element;
    const char* location;
};

void PrintTo(const ModifyCase& c, std::ostream* os) {
    *os << c.name;
}

void openSubSystems() {
    frmPassOvwAllocSubSys::instance()->initForm();
}

const PasteStep kSubSystems{
    "SubSystems", true,           "frmPassOvwAllocSubSys",    "dbgFunc", openSubSystems, "", "",
    QString(),    Icon::Critical, &sharedVars::currentPassOid};

class ModifyUnderTheExclusiveLock : public TwoKindsTest, public ::testing::WithParamInterface<ModifyCase> {
protected:
    void SetUp() override {
        OrgWindowTest::SetUp();
        setUpDepot(GetParam().step->physical);
    }

    QStringList stored() {
        return allocations() + modulesTest::moduleAllocations(*database) + orgAllocations();
    }

    static void modify(QWidget* step, QTableWidget* g, int row, Way way) {
        switch (way) {
        case Way::Button:
            click(step, "btnModify");
            return;
        case Way::Enter:
            key(g, Qt::Key_Return);
            return;
        case Way::DoubleClick: {
            // The double-click alone: the clicks before it describe the row, a read of its own.
            const QPoint at = g->visualItemRect(g->item(row, 1)).center();
            QMouseEvent event(QEvent::MouseButtonDblClick, at, g->viewport()->mapToGlobal(at), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(g->viewport(), &event);
            return;
        }
        }
    }
};

TEST_P(ModifyUnderTheExclusiveLock, SaysTheAllocationCouldNotBeSavedAndKeepsIt) {
    const ModifyCase c = GetParam();
    const auto [w, g, row] = openAt(*c.step, c.element);
    ASSERT_NE(w, nullptr);
    ASSERT_GE(row, 0);
    ASSERT_EQ(column(g, 1).at(row), kNotAllocated);
    clickRow(g, row);
    expectNoMessage();
    const QStringList before = stored();
    OtherProgram other(temp.path());
    testsupport::shortenBusyTimeout(*database);
    ASSERT_TRUE(other.run(QStringLiteral("BEGIN EXCLUSIVE")));

    DialogSeen seen;
    answerDialog({{}, QString::fromLatin1(c.location)}, &seen);
    modify(w, g, row, c.way);
    const auto calls = ports.messages->calls;
    ports.messages->calls.clear();
    ASSERT_TRUE(other.release());

    EXPECT_TRUE(seen.shown);
    ASSERT_EQ(calls.size(), 1);
    EXPECT_TRUE(calls.first().text.startsWith(kStoreFailed)) << calls.first().text.toStdString();
    EXPECT_TRUE(calls.first().text.contains(QStringLiteral("5 - database is locked")))
        << calls.first().text.toStdString();
    EXPECT_EQ(calls.first().icon, Icon::Critical);
    EXPECT_EQ(column(g, 1).at(row), kNotAllocated);
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(database->transactionDepth(), 0);
    EXPECT_EQ(window(c.step->window), w);

    answerDialog({{}, QString::fromLatin1(c.location)});
    modify(w, g, row, c.way);
    expectNoMessage();
    EXPECT_EQ(column(g, 1).at(row), QString::fromLatin1(c.location));
    EXPECT_NE(stored(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ModifyUnderTheExclusiveLock,
    ::testing::Values(ModifyCase{"SubSystems_Button", &kSubSystems, Way::Button, "1.2.10", "Yard"},
                      ModifyCase{"SubSystems_Enter", &kSubSystems, Way::Enter, "1.2.10", "Yard"},
                      ModifyCase{"SubSystems_DoubleClick", &kSubSystems, Way::DoubleClick, "1.2.10", "Yard"},
                      ModifyCase{"Modules_Button", &kModules, Way::Button, "1.2.9", "Mast"},
                      ModifyCase{"Modules_Enter", &kModules, Way::Enter, "1.2.9", "Mast"},
                      ModifyCase{"Modules_DoubleClick", &kModules, Way::DoubleClick, "1.2.9", "Mast"},
                      ModifyCase{"Organisations_Button", &kOrganisations, Way::Button, "1.2.9", "Tower"},
                      ModifyCase{"Organisations_Enter", &kOrganisations, Way::Enter, "1.2.9", "Tower"},
                      ModifyCase{"Organisations_DoubleClick", &kOrganisations, Way::DoubleClick, "1.2.9",
                                 "Tower"}),
    [](const ::testing::TestParamInfo<ModifyCase>& info) { return std::string(info.param.name); });

// A typed location that names none for the row, or more than one, is refused while the dialog is
// open: the message as before, the text kept, the focus back on the box; a location typed after it in
// the same showing is stored. Under another program's exclusive lock a typed name cannot be looked up,
// and the dialog says that the allocation could not be saved, again keeping what was typed.
struct TypedCase {
    const char* name;
    const PasteStep* step;
    const char* element;
    // What is typed first, the message it gets, and the location typed then.
    const char* typed;
    QString message;
    const char* location;
};

void PrintTo(const TypedCase& c, std::ostream* os) {
    *os << c.name;
}

// The dialog's list, where the focus goes back after a refusal.
QString listName(const PasteStep& step) {
    return &step == &kModules ? QStringLiteral("cmbModules") : QStringLiteral("cmbAllocation");
}

class TypedLocationInTheDialog : public TwoKindsTest, public ::testing::WithParamInterface<TypedCase> {
protected:
    void SetUp() override {
        OrgWindowTest::SetUp();
        const TypedCase& c = GetParam();
        setUpDepot(c.step->physical);
        // A second location of the first's name.
        if (c.step == &kSubSystems)
            addSubSystem(QStringLiteral("SubT2"), viewpoint, QStringLiteral("Tower"),
                         QStringLiteral("south"));
        else if (c.step == &kModules)
            modulesTest::addModule(*database, QStringLiteral("ModT3"), QStringLiteral("SubT"),
                                   QStringLiteral("Mast"));
        else
            addOrganisation(QStringLiteral("OrgT2"), viewpoint, QStringLiteral("Tower"),
                            QStringLiteral("south"));
    }

    QStringList stored() {
        return allocations() + modulesTest::moduleAllocations(*database) + orgAllocations();
    }

    // What the dialog held after the first OK.
    struct AfterRefusal {
        bool open = false;
        QString focused;
        QString list;
        int messages = 0;
    };
    // Types the text into the dialog's list and presses OK; then, while it is still open, types the
    // second text (when given) and presses OK again.
    void typeTwice(const QString& first, const std::optional<QString>& second, AfterRefusal& after) {
        whenDialogShows([this, first, second, &after](QDialog& dialog) {
            auto* list = dialog.findChild<QComboBox*>();
            auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"));
            ASSERT_NE(list, nullptr);
            ASSERT_NE(ok, nullptr);
            list->setEditText(first);
            ok->click();
            after.open = dialog.isVisible();
            after.focused = dialog.focusWidget() ? dialog.focusWidget()->objectName() : QString();
            if (QWidget* focus = dialog.focusWidget(); focus && focus->parentWidget() == list)
                after.focused = list->objectName();
            after.list = list->currentText();
            after.messages = int(ports.messages->calls.size());
            if (second && dialog.isVisible()) {
                list->setEditText(*second);
                ok->click();
            }
            if (dialog.isVisible())
                dialog.reject();
        });
    }
};

TEST_P(TypedLocationInTheDialog, IsRefusedWithTheDialogKeepingWhatWasTyped) {
    const TypedCase c = GetParam();
    const auto [w, g, row] = openAt(*c.step, c.element);
    ASSERT_NE(w, nullptr);
    ASSERT_GE(row, 0);
    clickRow(g, row);
    const QStringList before = stored();

    AfterRefusal after;
    typeTwice(QString::fromLatin1(c.typed), QString::fromLatin1(c.location), after);
    click(w, "btnModify");
    EXPECT_TRUE(after.open);
    EXPECT_EQ(after.focused, listName(*c.step));
    EXPECT_EQ(after.list, QString::fromLatin1(c.typed));
    EXPECT_EQ(after.messages, 1);
    expectMessages({{c.message, Buttons::Ok, Icon::Exclamation}});
    EXPECT_EQ(column(g, 1).at(row), QString::fromLatin1(c.location));
    EXPECT_NE(stored(), before);
}

TEST_P(TypedLocationInTheDialog, CancelledAfterTheRefusalChangesNothing) {
    const TypedCase c = GetParam();
    const auto [w, g, row] = openAt(*c.step, c.element);
    ASSERT_NE(w, nullptr);
    ASSERT_GE(row, 0);
    const QString cellBefore = column(g, 1).at(row);
    clickRow(g, row);
    const QStringList before = stored();
    AfterRefusal after;
    typeTwice(QString::fromLatin1(c.typed), std::nullopt, after);
    key(g, Qt::Key_Return);
    EXPECT_TRUE(after.open);
    expectMessages({{c.message, Buttons::Ok, Icon::Exclamation}});
    EXPECT_EQ(column(g, 1).at(row), cellBefore);
    EXPECT_EQ(stored(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, TypedLocationInTheDialog,
    ::testing::Values(
        TypedCase{"SubSystems_Unknown", &kSubSystems, "1.2.10", "Gate",
                  QStringLiteral("The subsystem Gate does not exist"), "Yard"},
        TypedCase{
            "SubSystems_Shared", &kSubSystems, "1.2.10", "Tower",
            QStringLiteral("More than one subsystem is named Tower: choose the one you mean from the list"),
            "Yard"},
        TypedCase{"Modules_Unknown", &kModules, "1.2.9", "Gate",
                  QStringLiteral("The element 1.2.9 cannot be allocated to the module Gate"), "Beacon"},
        TypedCase{"Modules_Shared", &kModules, "1.2.9", "Mast",
                  QStringLiteral("More than one module is named Mast: choose the one you mean from the list"),
                  "Beacon"},
        TypedCase{"Organisations_Unknown", &kOrganisations, "1.2.9", "Gate",
                  QStringLiteral("The organisation Gate does not exist"), "Yard"},
        TypedCase{
            "Organisations_Shared", &kOrganisations, "1.2.9", "Tower",
            QStringLiteral("More than one organisation is named Tower: choose the one you mean from the "
                           "list"),
            "Yard"}),
    [](const ::testing::TestParamInfo<TypedCase>& info) { return std::string(info.param.name); });

// A name typed in other letter case is looked up in the database, which another program holding the
// file exclusively does not let be read: the dialog stays open with it and says why.
class TypedLocationUnderTheExclusiveLock : public TypedLocationInTheDialog {};

TEST_P(TypedLocationUnderTheExclusiveLock, KeepsTheDialogOpenAndSaysTheAllocationCouldNotBeSaved) {
    const TypedCase c = GetParam();
    const auto [w, g, row] = openAt(*c.step, c.element);
    ASSERT_NE(w, nullptr);
    ASSERT_GE(row, 0);
    clickRow(g, row);
    const QStringList before = stored();
    OtherProgram other(temp.path());
    testsupport::shortenBusyTimeout(*database);
    ASSERT_TRUE(other.run(QStringLiteral("BEGIN EXCLUSIVE")));
    AfterRefusal after;
    typeTwice(QString::fromLatin1(c.typed), std::nullopt, after);
    click(w, "btnModify");
    const auto calls = ports.messages->calls;
    ports.messages->calls.clear();
    ASSERT_TRUE(other.release());
    EXPECT_TRUE(after.open);
    EXPECT_EQ(after.focused, QStringLiteral("cmbAllocation"));
    EXPECT_EQ(after.list, QString::fromLatin1(c.typed));
    ASSERT_EQ(calls.size(), 1);
    EXPECT_TRUE(calls.first().text.startsWith(kStoreFailed)) << calls.first().text.toStdString();
    EXPECT_TRUE(calls.first().text.contains(QStringLiteral("5 - database is locked")));
    EXPECT_EQ(calls.first().icon, Icon::Critical);
    EXPECT_EQ(stored(), before);
    // Once the other program lets go, the same name is found.
    answerDialog({{}, QString::fromLatin1(c.typed)});
    click(w, "btnModify");
    expectNoMessage();
    EXPECT_EQ(column(g, 1).at(row), QString::fromLatin1(c.location));
}

INSTANTIATE_TEST_SUITE_P(
    Steps, TypedLocationUnderTheExclusiveLock,
    ::testing::Values(TypedCase{"SubSystems", &kSubSystems, "1.2.10", "yard", QString(), "Yard"},
                      TypedCase{"Organisations", &kOrganisations, "1.2.9", "yard", QString(), "Yard"}),
    [](const ::testing::TestParamInfo<TypedCase>& info) { return std::string(info.param.name); });

} // namespace
