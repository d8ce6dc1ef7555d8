/*
 * Checks the shared state of the current Viewpoints: the making of dated identifiers, status reads
 * and writes, the texts sent to the status panel, and the question asked before quitting. Clock,
 * random source and message boxes are replaced by scripted ports, so identifiers and dialogs can
 * be compared as exact text. Tests that need rows run on a fixture that opens a sample database
 * and makes it the current one; the others work on the globals alone. Those globals outlive a
 * test, so the tests that change them without a guard put values back by hand at their end.
 */
#include "data/connection.h"
#include "data/sharedVars.h"
#include "scriptedPorts.h"
#include "sharedVarsGuard.h"
#include "tempDatabase.h"

#include <gtest/gtest.h>

#include <functional>

using namespace sharedVars;

namespace {

// The sample database as the current one, with the Organisational tables added, and scripted ports.
class SharedVarsTest : public ::testing::Test {
protected:
    // A fatal failure here makes the test body be skipped, so the tests can rely on the
    // Organisational tables being there.
    void SetUp() override {
        ASSERT_TRUE(connection::ensureOrganisationalSchema());
        // The three subsets cover the kinds of status the look-ups meet: a number (7), NULL, and
        // text that is no number. Physical system 4 is used again as the parent of the SubSystem
        // rows and as the target of the status writes.
        currentDatabase->executeScript(QStringLiteral(
            "INSERT INTO ArchitectureSubset (architectureSubsetID, name, description, status) VALUES"
            " ('Arch01/02/2013-10:00:00-1', 'Urban Corridor', 'Along the ring road', 7),"
            " ('Arch01/02/2013-10:00:00-2', 'No status yet', '', NULL),"
            " ('Arch01/02/2013-10:00:00-3', 'Odd status', '', 'high');"
            "INSERT INTO PhysicalSystem (physicalSystemID, name, description, status, architectureSubsetID) "
            "VALUES"
            " (4, 'Depot systems', '', 1, 'Arch01/02/2013-10:00:00-1');"));
        // Drops whatever the schema step may have recorded, so that a test that looks at the
        // messages starts from an empty list.
        ports.messages->calls.clear();
    }

    // The writer is global and would otherwise stay installed for the next test.
    void TearDown() override { setStatusPanelWriter({}); }

    // The order of these three members matters, as they are built from top to bottom: temp must
    // exist before sharedState takes the database that it opens. They go in reverse, so
    // sharedState is gone before temp is destroyed.
    testsupport::PortsFixture ports;
    testsupport::TempDatabase temp;
    testsupport::SharedVarsGuard sharedState{temp.open()};
};

} // namespace

// The time comes from the scripted clock, which starts at 20/12/2012 14:05:09, and 0.517 gives the
// part 517. The date is found at offset 4 only because "Arch" has four letters; after "Mod" it
// starts at 3.
TEST(DatedId, PrefixDateTimeAndRandomPart) {
    testsupport::PortsFixture ports;
    ports.random->values = {0.517};
    const QString id = datedId(QStringLiteral("Arch"));
    EXPECT_EQ(id, QStringLiteral("Arch20/12/2012-14:05:09-517"));
    EXPECT_EQ(id.mid(4, 10), QStringLiteral("20/12/2012")); // shown as the creation date
    ports.clock->time = QDateTime(QDate(2013, 1, 2), QTime(3, 4, 5));
    EXPECT_EQ(datedId(QStringLiteral("Mod")), QStringLiteral("Mod02/01/2013-03:04:05-517"));
}

TEST(DatedId, TheRandomPartRunsFromZeroToOneThousandRoundedHalfToEven) {
    testsupport::PortsFixture ports;
    struct Case {
        double r;
        const char* part;
    };
    // The draw is multiplied by 1000 and rounded, without filling zeros: 0.0015 gives 1.5 and so
    // 2, while 0.0025 gives 2.5 and also 2, where rounding half up would give 3. From 0.9995 on
    // the part becomes 1000, so it can have four digits.
    const Case cases[] = {{0.0, "0"},      {0.0015, "2"},    {0.0025, "2"},    {0.0999, "100"},
                          {0.9994, "999"}, {0.9995, "1000"}, {0.99999, "1000"}};
    for (const Case& c : cases) {
        ports.random->values = {c.r};
        ports.random->drawn = 0;
        EXPECT_EQ(datedId(QStringLiteral("Sub")),
                  QStringLiteral("Sub20/12/2012-14:05:09-") + QLatin1String(c.part))
            << c.r;
    }
}

TEST(DatedId, TheSourceIsSeededOnceAndNotAtEveryIdentifier) {
    testsupport::PortsFixture ports;
    ports.random->values = {0.1, 0.2, 0.3};
    const QString first = datedId(QStringLiteral("Org"));
    const QString second = datedId(QStringLiteral("Org"));
    const QString third = datedId(QStringLiteral("Org"));
    // At most one rather than exactly one, so the test also passes when the source was already
    // seeded earlier in the same process. The three draws below show that a new identifier still
    // takes a new number.
    EXPECT_LE(ports.random->seeds, 1);
    EXPECT_EQ(ports.random->drawn, 3);
    EXPECT_NE(first, second);
    EXPECT_NE(second, third);
}

// Each maker looks in its own table, so the same stamp and random parts can be used for all four.
// The draws 0.5, 0.25 and 0.5 give 500, 250 and 500, which are taken; the fourth, 0.75, gives the
// free 750. The maker only returns the identifier, and the row is left for the caller to insert.
TEST_F(SharedVarsTest, NewIdentifiersAreDrawnAgainWhileTheirTableHoldsThem) {
    struct Maker {
        std::function<QString()> make;
        const char* prefix;
        QString insert;
    };
    const Maker makers[] = {
        {getNewArchitectureSubsetID, "Arch",
         QStringLiteral("INSERT INTO ArchitectureSubset (architectureSubsetID, name) VALUES (?, 'x')")},
        {getNewSubSystemID, "Sub",
         QStringLiteral("INSERT INTO SubSystem (subsystemID, physicalSystemID) VALUES (?, 4)")},
        {getNewModuleID, "Mod", QStringLiteral("INSERT INTO Module (moduleID) VALUES (?)")},
        {getNewOrganisationID, "Org", QStringLiteral("INSERT INTO Organisation (organisationID) VALUES (?)")},
    };
    for (const Maker& m : makers) {
        const QString stamp = QLatin1String(m.prefix) + QStringLiteral("20/12/2012-14:05:09-");
        currentDatabase->execute(m.insert, QVariantList{stamp + QStringLiteral("500")});
        currentDatabase->execute(m.insert, QVariantList{stamp + QStringLiteral("250")});
        // Made in the same second as the two rows, and drawing their random parts first.
        ports.random->values = {0.5, 0.25, 0.5, 0.75};
        ports.random->drawn = 0;
        EXPECT_EQ(m.make(), stamp + QStringLiteral("750")) << m.prefix;
        EXPECT_EQ(ports.random->drawn, 4) << m.prefix;
        // A free identifier is taken at the first draw.
        ports.random->values = {0.125};
        ports.random->drawn = 0;
        EXPECT_EQ(m.make(), stamp + QStringLiteral("125")) << m.prefix;
        EXPECT_EQ(ports.random->drawn, 1) << m.prefix;
    }
}

// With a single scripted value every draw gives 500, which the table holds. After 1001 draws the
// search ends in an error, so a caller gets neither an endless loop nor an identifier already in
// use.
TEST_F(SharedVarsTest, NewIdentifiersGiveUpWhenNoFreeOneTurnsUp) {
    currentDatabase->execute(QStringLiteral("INSERT INTO Module (moduleID) VALUES (?)"),
                             QVariantList{QStringLiteral("Mod20/12/2012-14:05:09-500")});
    ports.random->values = {0.5};
    EXPECT_THROW(getNewModuleID(), db::Error);
    EXPECT_EQ(ports.random->drawn, 1001);
}

// With no database there is no table to look in, so the identifier is returned unchecked. The
// guard is a named variable because it has to last until the end of the test.
TEST(NewIdentifiers, WithoutADatabaseTheFirstDrawIsTaken) {
    testsupport::PortsFixture ports;
    ports.random->values = {0.042};
    const testsupport::SharedVarsGuard noDatabase;
    EXPECT_EQ(getNewArchitectureSubsetID(), QStringLiteral("Arch20/12/2012-14:05:09-42"));
}

TEST_F(SharedVarsTest, StatusLookUps) {
    EXPECT_EQ(getArchitectureSubsetStatus(QStringLiteral("Arch01/02/2013-10:00:00-1")), 7);
    EXPECT_EQ(getArchitectureSubsetStatus(QStringLiteral("arch01/02/2013-10:00:00-1")),
              7); // text without case
    EXPECT_EQ(getArchitectureSubsetStatus(QStringLiteral("Arch01/02/2013-10:00:00-2")), -1); // empty status
    EXPECT_EQ(getArchitectureSubsetStatus(QStringLiteral("Arch01/02/2013-10:00:00-3")), -1); // not a number
    EXPECT_EQ(getArchitectureSubsetStatus(QStringLiteral("missing")), -1);
    // Both the empty text and "-1" stand for no current Viewpoint, and give the same -1 as a row
    // that is not found.
    for (const char* oid : {"", "-1"}) {
        currentFassOid = QString::fromLatin1(oid);
        EXPECT_EQ(getCurrentFassStatus(), -1) << oid;
    }
    currentFassOid = QStringLiteral("Arch01/02/2013-10:00:00-1");
    EXPECT_EQ(getCurrentFassStatus(), 7);
    EXPECT_EQ(getPhysicalSystemStatus(QStringLiteral("4")), 1);
    EXPECT_EQ(getPhysicalSystemStatus(QStringLiteral("5")), -1);
    EXPECT_EQ(getPhysicalSystemStatus(QString()), -1);
    // The text is treated as a value and not as part of the condition: pasted into the SQL it
    // would match row 4 and give 1.
    EXPECT_EQ(getPhysicalSystemStatus(QStringLiteral("4 OR 1=1")), -1);
    // A failing query is an error, not a status of -1, so callers can tell a missing status from a
    // statement that could not run.
    EXPECT_THROW(getStatusBySQL(QStringLiteral("SELECT status FROM NoSuchTable")), db::Error);
}

TEST_F(SharedVarsTest, SetStatusOfTheCurrentViewpoints) {
    currentFassOid = QStringLiteral("Arch01/02/2013-10:00:00-1");
    // The number is read back from the database, so this pins the stored value of the constant, 9,
    // as well as the write. The same holds for passDataflowsDone and 6 below.
    setCurrentFassStatus(fassComplete);
    EXPECT_EQ(getCurrentFassStatus(), 9);
    currentFassOid.clear();
    setCurrentFassStatus(fassCreated); // no current Viewpoint: nothing changes
    EXPECT_EQ(getArchitectureSubsetStatus(QStringLiteral("Arch01/02/2013-10:00:00-1")), 9);

    currentPassOid = 4;
    setCurrentPassStatus(passDataflowsDone);
    EXPECT_EQ(getPhysicalSystemStatus(QStringLiteral("4")), 6);

    // currentPassOid is still 4, so there is something to write and nowhere to write it: that
    // throws, whereas an empty current Viewpoint is passed over silently.
    currentDatabase.reset();
    EXPECT_THROW(setCurrentPassStatus(passCreated), db::Error);
}

TEST(CurrentViewpoint, ClearAndShow) {
    QStringList panel;
    // The lambda holds a reference to the local list, so the writer has to be removed before the
    // test returns.
    setStatusPanelWriter([&panel](const QString& text) { panel.append(text); });
    currentFassOid = QStringLiteral("A1");
    currentFassName = QStringLiteral("Urban Corridor");
    showCurrentFass();
    currentPassName = QStringLiteral("Depot systems");
    showCurrentPass();
    currentOrgName = QStringLiteral("Operators");
    showCurrentOrg();
    currentFassName.clear();
    showCurrentPass(); // still written with an empty base name
    // With an empty name the show functions write an empty text, which blanks the panel. The list
    // ends in exactly three empty texts, one for each of the last three show calls, so the clear
    // functions themselves write nothing to it.
    showCurrentFass();
    clearCurrentPass();
    clearCurrentOrg();
    showCurrentPass();
    showCurrentOrg();
    EXPECT_EQ(
        panel,
        QStringList({
            QStringLiteral("Current Functional Viewpoint: Urban Corridor"),
            QStringLiteral("Current Physical Viewpoint: Depot systems (based on Functional Viewpoint: "
                           "Urban Corridor)"),
            QStringLiteral("Current Organisational Viewpoint: Operators (based on Functional "
                           "Viewpoint: Urban Corridor)"),
            QStringLiteral("Current Physical Viewpoint: Depot systems (based on Functional Viewpoint: )"),
            QString(),
            QString(),
            QString(),
        }));
    EXPECT_EQ(currentPassOid, -1);
    EXPECT_EQ(currentOrgOid, -1);
    clearCurrentFass();
    EXPECT_TRUE(currentFassOid.isEmpty());
    setStatusPanelWriter({});
    showCurrentFass(); // no writer installed: nothing happens
    // Clearing leaves -1 in these numbers. No guard is used here, so they are set to 0 by hand for
    // the tests that follow.
    currentPassOid = 0;
    currentOrgOid = 0;
}

TEST(CurrentViewpoint, SettersSetEachKindWithItsBase) {
    setCurrentFass(QStringLiteral("A1"), QStringLiteral("Urban Corridor"));
    EXPECT_EQ(currentFassOid, QStringLiteral("A1"));
    EXPECT_EQ(currentFassName, QStringLiteral("Urban Corridor"));

    // A number beyond 16 bits is kept as it is, not wrapped to another Viewpoint.
    setCurrentPass(40000, QStringLiteral("Depot systems"), QStringLiteral("A2"),
                   QStringLiteral("City's view"));
    // Cut to a signed 16-bit number, 40000 would become -25536.
    EXPECT_EQ(currentPassOid, 40000);
    EXPECT_EQ(currentPassName, QStringLiteral("Depot systems"));
    EXPECT_EQ(currentFassOid, QStringLiteral("A2"));
    EXPECT_EQ(currentFassName, QStringLiteral("City's view"));

    // There is one functional base for both kinds, so this replaces the A2 set with the physical
    // Viewpoint, although that Viewpoint's own number and name stay.
    setCurrentOrg(3, QStringLiteral("Operators"), QStringLiteral("A3"), QStringLiteral("Ring road"));
    EXPECT_EQ(currentOrgOid, 3);
    EXPECT_EQ(currentOrgName, QStringLiteral("Operators"));
    EXPECT_EQ(currentFassOid, QStringLiteral("A3"));
    EXPECT_EQ(currentFassName, QStringLiteral("Ring road"));
    EXPECT_EQ(currentPassOid, 40000) << "the other kind stays as it was";

    clearCurrentFass();
    clearCurrentPass();
    clearCurrentOrg();
    currentPassOid = 0;
    currentOrgOid = 0;
}

// The cast picks the overload that takes a number; the text overload is covered with the other
// look-ups.
TEST_F(SharedVarsTest, StatusOfAPhysicalViewpointByItsNumber) {
    EXPECT_EQ(getPhysicalSystemStatus(qint64(4)), 1);
    EXPECT_EQ(getPhysicalSystemStatus(qint64(5)), -1);
}

// Lists compare item by item, so a changed order fails just as a missing table does.
TEST(CurrentViewpoint, SelectionTablesInOrder) {
    EXPECT_EQ(
        getRelationArchitectureTables(),
        QStringList(
            {QStringLiteral("RelationArchitectureUserNeed"), QStringLiteral("RelationArchitectureFunction"),
             QStringLiteral("RelationArchitectureDataflow"), QStringLiteral("RelationArchitectureDatastore"),
             QStringLiteral("RelationArchitectureTerminator"), QStringLiteral("RelationArchitectureActor")}));
}

TEST(ConfirmQuit, TheTwoFormsDifferInTheFirstLineAndTheIconOnly) {
    testsupport::PortsFixture ports;
    // The answers are queued and used in the order of the calls: Yes makes the first return true,
    // No makes the second return false.
    ports.messages->answer(ports::Answer::Yes);
    ports.messages->answer(ports::Answer::No);
    EXPECT_TRUE(confirmQuit(false));
    EXPECT_FALSE(confirmQuit(true));
    // Fatal, because the references below need both messages to be there. They stay valid since no
    // further message is added.
    ASSERT_EQ(ports.messages->calls.size(), 2);
    const testsupport::RecordedMessage& plain = ports.messages->calls.at(0);
    const testsupport::RecordedMessage& unmoved = ports.messages->calls.at(1);
    EXPECT_EQ(plain.text,
              QStringLiteral("Are you sure you want to quit?\nIf yes, then your current work will be saved\n"
                             " and you will be able to resume it later."));
    EXPECT_EQ(unmoved.text,
              QStringLiteral("Are you sure you want to quit, as some checked items have not been moved?\n"
                             "If yes, then your current work will be saved\n"
                             " and you will be able to resume it later."));
    EXPECT_EQ(plain.icon, ports::Icon::Question);
    EXPECT_EQ(unmoved.icon, ports::Icon::Exclamation);
    for (const auto& m : ports.messages->calls) {
        EXPECT_EQ(m.buttons, ports::Buttons::YesNo);
        EXPECT_TRUE(m.title.isEmpty());
    }
}
