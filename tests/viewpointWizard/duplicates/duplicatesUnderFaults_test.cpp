// The copies of the Duplicates steps when the database is not theirs alone or cannot grow: another
// program holding a lock, another instance deleting the Viewpoint (Physical or Organisational) or its
// base meanwhile, a full disk; and suffixes of every kind of character. Each Add is one transaction.
#include "../physical/faultFixture.h"
#include "duplicates/duplicatesWindowFixture.h"
#include "otherProgram.h"

#include "organisational/duplicates/frmOrgAllocateDuplicates.h"
#include "physical/duplicates/frmPassAllocateDuplicates.h"

using duplicateCopy::ElementKind;
using duplicatesTest::DuplicatesTest;
using duplicatesTest::DuplicatesWindowTest;
using faultTest::Fault;
using ports::Buttons;
using ports::Icon;
using testsupport::OtherProgram;
using Outcome = duplicateCopy::ElementCopy::Outcome;

namespace {

// The two copies that a step stores: the element itself, or chosen Data Flows of an element
// already copied with the same suffix.
enum class Add { Element, Dataflows };
using Case = faultTest::Case<Add>;

// Calls duplicateCopy directly, without a window, on the program's own connection while other
// works on the same file from outside it. cause brings the fault about, the two copy helpers
// attempt the Add, and lift takes a lock or a full disk away again.
class DuplicateCopyUnderFaults : public DuplicatesTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        DuplicatesTest::SetUp();
        other = std::make_unique<OtherProgram>(temp.path());
        // One flow leaves 4.1.2 and one enters it, so the copies have to deal with the function
        // both as source and as target.
        flows = {dataflowNamed(QStringLiteral("trip_plan")),
                 dataflowNamed(QStringLiteral("stop_and_route_data"))};
    }
    void TearDown() override {
        // other goes first, so that no lock of it meets the closing of the database.
        other.reset();
        DuplicatesTest::TearDown();
    }
    // Returns early for the two deletions, which need neither a lock nor a full disk. Its ASSERTs
    // leave only this method, so the caller has to look at HasFatalFailure before going on.
    void cause(Fault fault) {
        switch (fault) {
        // The rows are lengthened first, because the UPDATEs need room themselves and could fail
        // once the disk is full.
        case Fault::FullDisk:
            // Rows too long for one page: their copies need pages of their own, which a full disk
            // refuses.
            sql(QStringLiteral("UPDATE Function SET description = ? WHERE functionID = '4.1.2'"),
                {QString(5000, u'f')});
            sql(QStringLiteral("UPDATE Dataflow SET description = ? WHERE dataflowID IN (?, ?)"),
                {QString(5000, u'd'), flows.at(0), flows.at(1)});
            break;
        // Deleted behind the program's back: passId and the shared variables keep naming a row
        // that no longer exists.
        case Fault::ViewpointGone:
            ASSERT_TRUE(other->run(
                QStringLiteral("DELETE FROM PhysicalSystem WHERE physicalSystemID = %1").arg(passId)));
            return;
        case Fault::BaseGone:
            ASSERT_TRUE(other->deleteViewpoint(base));
            return;
        default:
            break;
        }
        faultTest::holdLockOrFillTheDisk(fault, *database, *other);
    }
    void lift(Fault fault) { faultTest::lift(fault, *database, *other); }
    // Uses the same element and suffix as copyTheFlows, which is given the original 4.1.2 and the
    // suffix, not the identifier of the copy.
    duplicateCopy::ElementCopy copyTheElement() {
        return duplicateCopy::copyElement(ElementKind::Function, base, QStringLiteral("4.1.2"),
                                          QStringLiteral("x"), viewpointWrite::physical(passId));
    }
    duplicateCopy::DataflowCopies copyTheFlows() {
        return duplicateCopy::copyDataflows(ElementKind::Function, base, QStringLiteral("4.1.2"),
                                            QStringLiteral("x"), flows, viewpointWrite::physical(passId));
    }

    std::unique_ptr<OtherProgram> other;
    QList<qint64> flows;
};

TEST_P(DuplicateCopyUnderFaults, NothingOfTheAddIsWritten) {
    const Case c = GetParam();
    // Data Flows are copied for an existing copy of the element, so that copy is made before the
    // fault and is already part of the counts below.
    if (c.action == Add::Dataflows) {
        ASSERT_EQ(copyTheElement().outcome, Outcome::Copied);
    }
    cause(c.fault);
    if (HasFatalFailure())
        return;
    // Counted after the fault, so that rows which a deletion by the other program took away are
    // not held against the Add.
    const QList<int> before = footprint();
    if (c.fault == Fault::ViewpointGone || c.fault == Fault::BaseGone) {
        // Told by a rowGone about the Viewpoint, with nothing written.
        try {
            if (c.action == Add::Element)
                copyTheElement();
            else
                copyTheFlows();
            ADD_FAILURE() << "no rowGone";
        } catch (const rowGone& gone) {
            EXPECT_EQ(gone.kind(), rowGone::What::Viewpoint);
        }
        EXPECT_EQ(footprint(), before);
        return;
    }
    try {
        if (c.action == Add::Element)
            copyTheElement();
        else
            copyTheFlows();
        ADD_FAILURE() << "the Add stored";
    } catch (const db::Error& failure) {
        // Both texts are SQLite's own. The two kinds of lock are expected to give the same one,
        // whether the other program reads or writes.
        EXPECT_TRUE(failure.numberAndDescription().contains(c.fault == Fault::FullDisk
                                                                ? QStringLiteral("database or disk is full")
                                                                : QStringLiteral("database is locked")))
            << failure.numberAndDescription().toStdString();
    }
    // A failed Add must have ended its transaction; one left open would take in the retry below
    // and could be undone with it.
    EXPECT_EQ(database->transactionDepth(), 0);
    lift(c.fault);
    EXPECT_EQ(footprint(), before);
    // Once the other program lets go, or the disk has room, the same Add stores.
    if (c.action == Add::Element)
        EXPECT_EQ(copyTheElement().outcome, Outcome::Copied);
    else
        EXPECT_EQ(copyTheFlows().copies.size(), 2);
}

// Five faults, each met by both kinds of Add. Keep the first strings unique and made of letters
// and digits, as googletest demands of the names of parameterised tests.
INSTANTIATE_TEST_SUITE_P(
    Faults, DuplicateCopyUnderFaults,
    ::testing::Values(Case{"ElementWhileAnotherProgramWrites", Add::Element, Fault::WriteLock},
                      Case{"DataflowsWhileAnotherProgramWrites", Add::Dataflows, Fault::WriteLock},
                      Case{"ElementWhileAnotherProgramReads", Add::Element, Fault::ReadLock},
                      Case{"DataflowsWhileAnotherProgramReads", Add::Dataflows, Fault::ReadLock},
                      Case{"ElementOnAFullDisk", Add::Element, Fault::FullDisk},
                      Case{"DataflowsOnAFullDisk", Add::Dataflows, Fault::FullDisk},
                      Case{"ElementAfterTheViewpointWasDeleted", Add::Element, Fault::ViewpointGone},
                      Case{"DataflowsAfterTheViewpointWasDeleted", Add::Dataflows, Fault::ViewpointGone},
                      Case{"ElementAfterTheBaseWasDeleted", Add::Element, Fault::BaseGone},
                      Case{"DataflowsAfterTheBaseWasDeleted", Add::Dataflows, Fault::BaseGone}),
    faultTest::caseName<Add>);

// Suffixes of every kind of character are stored as typed, in identifiers and names; a suffix of
// 10,000 characters is refused before anything is written.
TEST_F(DuplicateCopyUnderFaults, OddSuffixesAreStoredAsTypedOrRefused) {
    // A quote ends an SQL string, % and _ are LIKE wildcards, and the last two go beyond ASCII.
    // The 50% also prepares the later 5%: as a pattern, D5/5% would match the stored D5/50% and be
    // taken for a duplicate.
    for (const QString& suffix : {QStringLiteral("it's \"B\""), QStringLiteral("50%"), QStringLiteral("_"),
                                  QStringLiteral("Ærø"), QStringLiteral("שני")}) {
        const duplicateCopy::ElementCopy copy = duplicateCopy::copyElement(
            ElementKind::Datastore, base, QStringLiteral("D5"), suffix, viewpointWrite::physical(passId));
        ASSERT_EQ(copy.outcome, Outcome::Copied) << suffix.toStdString();
        // Looked up by the expected identifier, such as D5/50%; a suffix altered on its way would
        // find no row and give an empty text.
        EXPECT_EQ(text(QStringLiteral("SELECT datastoreID FROM Datastore WHERE datastoreID = ?"),
                       {QStringLiteral("D5/") + suffix}),
                  QStringLiteral("D5/") + suffix);
        EXPECT_TRUE(text(QStringLiteral("SELECT name FROM Datastore WHERE datastoreID = ?"), {copy.copyId})
                        .endsWith(u'/' + suffix));
        const duplicateCopy::DataflowCopies flowCopies = duplicateCopy::copyDataflows(
            ElementKind::Datastore, base, QStringLiteral("D5"), suffix,
            {dataflowNamed(QStringLiteral("stop_and_route_data"))}, viewpointWrite::physical(passId));
        ASSERT_EQ(flowCopies.copies.size(), 1) << suffix.toStdString();
        EXPECT_EQ(flowCopies.copies.first().name, QStringLiteral("stop_and_route_data/") + suffix);
        // stop_and_route_data starts at D5, so its copy must start at the copy of D5, which shows
        // in parentID.
        EXPECT_EQ(text(QStringLiteral("SELECT parentID FROM Dataflow WHERE dataflowID = ?"),
                       {flowCopies.copies.first().dataflowID}),
                  copy.copyId);
    }
    // A pattern character matches nothing but itself: "_" and "%" were each copied once above.
    EXPECT_EQ(
        duplicateCopy::copyElement(ElementKind::Datastore, base, QStringLiteral("D5"), QStringLiteral("5%"))
            .outcome,
        Outcome::Copied);
    const QList<int> before = footprint();
    // This refusal comes back as an outcome, unlike a lock or a missing Viewpoint, which are
    // thrown.
    const duplicateCopy::ElementCopy tooLong =
        duplicateCopy::copyElement(ElementKind::Datastore, base, QStringLiteral("D5"), QString(10000, u's'));
    EXPECT_EQ(tooLong.outcome, Outcome::NameTooLong);
    EXPECT_EQ(footprint(), before);
}

// A Duplicates window whose Viewpoint another instance has deleted: Add says so, copies nothing and
// ends that wizard.
struct WindowCase {
    const char* name;
    bool organisational;
};

// Goes through the real step windows, so it covers what the user is told and what becomes of the
// wizard, where the tests above see only the copy functions.
class DuplicatesWindowUnderFaults : public DuplicatesWindowTest,
                                    public ::testing::WithParamInterface<WindowCase> {
protected:
    // Gives nullptr when initForm left no visible window of that name, so the tests check the
    // result before use.
    QMdiSubWindow* open(bool organisational) {
        if (organisational)
            frmOrgAllocateDuplicates::instance()->initForm();
        else
            frmPassAllocateDuplicates::instance()->initForm();
        return window(organisational ? frmOrgAllocateDuplicates::windowName()
                                     : frmPassAllocateDuplicates::windowName());
    }
};

TEST_P(DuplicatesWindowUnderFaults, AnAddAfterTheViewpointWasDeletedCopiesNothingAndEndsTheWizard) {
    const bool organisational = GetParam().organisational;
    // The entry and the suffix are set while the Viewpoint still exists, so the step meets the
    // deletion only at the Add.
    QMdiSubWindow* step = open(organisational);
    ASSERT_NE(step, nullptr);
    clickEntry(list(step, "FunctionList"), QStringLiteral("4.1.2"));
    typeSuffix(step, QStringLiteral("x"));
    OtherProgram other(temp.path());
    ASSERT_TRUE(other.run(
        organisational
            ? QStringLiteral("DELETE FROM OrganisationSystem WHERE organisationSystemID = %1").arg(orgId)
            : QStringLiteral("DELETE FROM PhysicalSystem WHERE physicalSystemID = %1").arg(passId)));
    const QList<int> before = footprint();
    click(step, "NewSuffixButton");
    const QString kind = organisational ? QStringLiteral("Organisational") : QStringLiteral("Physical");
    const QString name =
        organisational ? QStringLiteral("Regional partners") : QStringLiteral("Regional services");
    expectMessages(
        {{QStringLiteral("The ") + kind + QStringLiteral(" Viewpoint \"") + name +
              QStringLiteral("\" is no longer in the database (it may have been deleted in another "
                             "window of the program), so the copy has not been made."),
          Buttons::Ok, Icon::Critical, QStringLiteral("TAVIK Selection Tool")}});
    EXPECT_EQ(footprint(), before);
    EXPECT_EQ(window(organisational ? frmOrgAllocateDuplicates::windowName()
                                    : frmPassAllocateDuplicates::windowName()),
              nullptr);
    // SetUp switched the Viewpoint menus off, so this one being on shows that the wizard has
    // ended; it is menuPhys for both kinds.
    EXPECT_TRUE(menuOn("menuPhys"));
    EXPECT_EQ(organisational ? sharedVars::currentOrgOid : sharedVars::currentPassOid, -1);
}

TEST_P(DuplicatesWindowUnderFaults, ACopyRefusedByALockSaysSoAndTheWindowStaysAsItWas) {
    const bool organisational = GetParam().organisational;
    QMdiSubWindow* step = open(organisational);
    ASSERT_NE(step, nullptr);
    QListWidget* functions = list(step, "FunctionList");
    const int entries = functions->count();
    clickEntry(functions, QStringLiteral("4.1.2"));
    typeSuffix(step, QStringLiteral("x"));
    // SQLite can keep retrying for the whole busy timeout before it reports a lock, and the click
    // waits for that, so a long timeout would stall the test.
    testsupport::shortenBusyTimeout(*database);
    OtherProgram other(temp.path());
    ASSERT_TRUE(other.holdWriteLock());
    const QList<int> before = footprint();
    click(step, "NewSuffixButton");
    ASSERT_EQ(ports.messages->calls.size(), 1);
    EXPECT_EQ(ports.messages->calls.first().icon, Icon::Critical);
    EXPECT_TRUE(ports.messages->calls.first().text.startsWith(
        QStringLiteral("The copy could not be made; nothing of it has been stored.\n")));
    EXPECT_TRUE(ports.messages->calls.first().text.contains(QStringLiteral("database is locked")));
    // Emptied by hand since expectMessages was not used; otherwise expectNoMessage below would
    // find this message again.
    ports.messages->calls.clear();
    ASSERT_TRUE(other.release());
    EXPECT_EQ(footprint(), before);
    EXPECT_EQ(functions->count(), entries);
    EXPECT_TRUE(control<QLineEdit>(step, "NewSuffix")->isEnabled());
    // The same Add, once the lock is gone, copies.
    click(step, "NewSuffixButton");
    expectNoMessage();
    // The second click worked without choosing or typing again, so the entry and the suffix
    // outlived the refusal, and the list has grown by the one copy.
    EXPECT_EQ(functions->count(), entries + 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DuplicatesWindowUnderFaults,
                         ::testing::Values(WindowCase{"Physical", false}, WindowCase{"Organisational", true}),
                         [](const ::testing::TestParamInfo<WindowCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
