// The Physical Data Flows step when the database will not take the visit: another program holding
// it, a full disk, the Viewpoint deleted by another instance meanwhile; and location names and
// identifiers that are awkward in SQL text. A refused visit says why, changes nothing and shows the
// flows of the last visit; a Viewpoint that has gone gets nothing written and ends the wizard.
#include "physical/flows/frmPassNamingPhysDF.h"
#include "physical/flows/physicalDataflows.h"

#include "otherProgram.h"
#include "physicalFlowsFixture.h"

#include <chrono>
#include <functional>
#include <thread>

using physicalFlowsTest::Flow;
using ports::Icon;

namespace {

class FlowsUnderFaultsTest
    : public physicalFlowsTest::PhysicalFlowsFixture<physicalTest::PhysicalWindowTest> {
protected:
    void SetUp() override {
        PhysicalFlowsFixture::SetUp();
        const QString back = QStringLiteral("frmOvwAllocModules");
        replaced.append(
            {back, wizard::setOpener(back, [this, back](const QString&) { opened.append(back); })});
        makeCurrent(viewpoint, QStringLiteral("Corridor devices"));
        sharedVars::currentFassOid = physicalFlowsTest::kFass;
        main->setViewpointMenusEnabled(false);
        main->setReportMenusEnabled(true, true, false);
        sharedVars::showCurrentPass();
    }

    QMdiSubWindow* openStep() {
        EXPECT_TRUE(wizard::openWindow(QStringLiteral("frmPassNamingPhysDF")));
        return window("frmPassNamingPhysDF");
    }

    // A first visit, named from P01001, then Back: the state that the next visit must keep when it
    // is refused.
    QList<Flow> firstVisitAndBack() {
        QMdiSubWindow* step = openStep();
        EXPECT_NE(step, nullptr);
        click(step, "BackButton");
        database->execute(QStringLiteral("UPDATE PhysicalSystem SET status = 4 WHERE physicalSystemID = ?"),
                          {viewpoint});
        expectNoMessage();
        return flowsOf(viewpoint);
    }

    static QStringList shownNames(QWidget* step) {
        QStringList names;
        const auto* grid = control<QTableWidget>(step, "dbgPhysDF");
        for (int r = 0; grid && r < grid->rowCount(); ++r)
            names.append(grid->item(r, 2)->text());
        return names;
    }

    static QStringList namesOf(const QList<Flow>& flows) {
        QStringList names;
        for (const Flow& flow : flows) {
            if (!flow.pdName.isEmpty())
                names.append(flow.pdName);
        }
        names.sort();
        return names;
    }
};

// A fault that another program or the disk puts in the way of the visit, and its removal.
struct Fault {
    const char* name;
    std::function<void(testsupport::OtherProgram&, db::Database&)> inject;
    std::function<void(testsupport::OtherProgram&, db::Database&)> remove;
};

void PrintTo(const Fault& fault, std::ostream* os) {
    *os << fault.name;
}

class RefusedVisit : public FlowsUnderFaultsTest, public ::testing::WithParamInterface<Fault> {};

TEST_P(RefusedVisit, saysWhyKeepsTheLastVisitAndShowsItsFlows) {
    const QList<Flow> before = firstVisitAndBack();
    ASSERT_EQ(before, expectedFlowsNamed(1));
    testsupport::OtherProgram other(temp.path());
    testsupport::shortenBusyTimeout(*database);
    GetParam().inject(other, *database);

    QMdiSubWindow* step = openStep();

    ASSERT_EQ(ports.messages->calls.size(), 1);
    const testsupport::RecordedMessage message = ports.messages->calls.at(0);
    EXPECT_TRUE(message.text.startsWith(physicalDataflows::rebuildFailedMessage + u'\n'))
        << message.text.toStdString();
    EXPECT_EQ(message.icon, Icon::Critical);
    ports.messages->calls.clear();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(shownNames(step), namesOf(before));
    EXPECT_EQ(database->transactionDepth(), 0);
    expectViewpointMenus(false);
    GetParam().remove(other, *database);
    EXPECT_EQ(flowsOf(viewpoint), before);
    EXPECT_EQ(statusOf(viewpoint), 4);
    EXPECT_EQ(database->scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));

    // Once the fault has gone, the wizard goes on from the names that stayed.
    click(step, "BackButton");
    step = openStep();
    expectNoMessage();
    EXPECT_EQ(shownNames(step), namesOf(expectedFlowsNamed(2)));
    EXPECT_EQ(statusOf(viewpoint), 6);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, RefusedVisit,
    ::testing::Values(
        Fault{"AnotherProgramWriting",
              [](testsupport::OtherProgram& other, db::Database&) { ASSERT_TRUE(other.holdWriteLock()); },
              [](testsupport::OtherProgram& other, db::Database&) { ASSERT_TRUE(other.release()); }},
        Fault{"AnotherProgramReading",
              [](testsupport::OtherProgram& other, db::Database&) { ASSERT_TRUE(other.holdReadLock()); },
              [](testsupport::OtherProgram& other, db::Database&) { ASSERT_TRUE(other.release()); }},
        Fault{"FullDisk",
              [](testsupport::OtherProgram&, db::Database& database) {
                  // Names that need pages of their own, on a file without free pages that may not grow.
                  database.execute(QStringLiteral("UPDATE Module SET name = ? WHERE moduleID = 'ModB1'"),
                                   {QString(4000, u'm')});
                  database.execute(QStringLiteral("UPDATE SubSystem SET name = ? WHERE subsystemID = 'SubC'"),
                                   {QString(4000, u's')});
                  database.executeScript(QStringLiteral("VACUUM"));
                  testsupport::fillTheDisk(database);
              },
              [](testsupport::OtherProgram&, db::Database& database) {
                  database.execute(QStringLiteral("PRAGMA max_page_count = 1073741823"));
                  database.execute(
                      QStringLiteral("UPDATE Module SET name = 'Sensor unit' WHERE moduleID = 'ModB1'"));
                  database.execute(
                      QStringLiteral("UPDATE SubSystem SET name = 'Depot' WHERE subsystemID = 'SubC'"));
              }}),
    [](const ::testing::TestParamInfo<Fault>& info) { return info.param.name; });

TEST_F(FlowsUnderFaultsTest, aVisitWaitsForAnotherProgramThatSoonLetsGo) {
    firstVisitAndBack();
    testsupport::OtherProgram other(temp.path());
    ASSERT_TRUE(other.holdWriteLock());
    // The program's own wait, not the shortened one: the other program lets go well within it.
    std::thread releaser([&other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        other.release();
    });
    QMdiSubWindow* step = openStep();
    releaser.join();
    expectNoMessage();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(shownNames(step), namesOf(expectedFlowsNamed(2)));
    EXPECT_EQ(flowsOf(viewpoint), expectedFlowsNamed(2));
}

TEST_F(FlowsUnderFaultsTest, aViewpointDeletedByAnotherInstanceGetsNothingWrittenAndTheWizardEnds) {
    firstVisitAndBack();
    testsupport::OtherProgram another(temp.path());
    // Another instance's Delete of the Viewpoint with its flows.
    ASSERT_TRUE(another.run(
        QStringLiteral(
            "BEGIN; DELETE FROM RelationDataflowPhysicalDataflow WHERE physicalDataflowID IN (SELECT "
            "physicalDataflowID FROM PhysicalDataflow WHERE physicalSystemID = %1); DELETE FROM "
            "PhysicalDataflow "
            "WHERE physicalSystemID = %1; DELETE FROM PhysicalSystem WHERE physicalSystemID = %1; COMMIT;")
            .arg(viewpoint)));

    EXPECT_TRUE(wizard::openWindow(QStringLiteral("frmPassNamingPhysDF")));

    ASSERT_EQ(ports.messages->calls.size(), 1);
    EXPECT_EQ(ports.messages->calls.at(0).text, physicalDataflows::viewpointGoneMessage);
    EXPECT_EQ(ports.messages->calls.at(0).icon, Icon::Critical);
    ports.messages->calls.clear();
    EXPECT_EQ(window("frmPassNamingPhysDF"), nullptr);
    EXPECT_EQ(count(QStringLiteral("PhysicalDataflow WHERE physicalSystemID = ?"), {viewpoint}), 0);
    EXPECT_EQ(count(QStringLiteral("PhysicalSystem WHERE physicalSystemID = ?"), {viewpoint}), 0);
    EXPECT_EQ(database->transactionDepth(), 0);
    expectViewpointMenus(true);
    expectReportMenus(false, false);
    EXPECT_EQ(sharedVars::currentPassOid, -1);
    // The other Viewpoints keep theirs.
    EXPECT_EQ(statusOf(other), 4);
}

// Location names and identifiers as the earlier steps store them, typed or read from the
// reference: each is carried into the flows exactly as it is.
TEST_F(FlowsUnderFaultsTest, awkwardNamesAndIdentifiersAreCarriedAsTheyAre) {
    const QString longName = QStringLiteral("Sensor unit ") + QString(10000 - 12, u'x');
    const struct {
        const char* what;
        QString name;
        QString moduleID;
    } cases[] = {
        {"quotes", QStringLiteral("Sensor unit's \"roadside\" cabinet"), QStringLiteral("Mod'B1\"")},
        {"wildcards", QStringLiteral("100% _sensor_ unit"), QStringLiteral("Mod%B_1")},
        {"accents", QStringLiteral("Capteur de chaussée, Überweg Ōsaka"), QStringLiteral("ModÉ1")},
        {"right to left", QStringLiteral("יחידת חיישן \u202Bوحدة الاستشعار\u202C"),
         QStringLiteral("Modוحدة")},
        {"ten thousand characters", longName, QStringLiteral("Mod B1 ; DROP TABLE Module; --")},
    };
    QString moduleID = QStringLiteral("ModB1");
    for (const auto& c : cases) {
        database->execute(QStringLiteral("UPDATE Module SET moduleID = ?, name = ? WHERE moduleID = ?"),
                          {c.moduleID, c.name, moduleID});
        database->execute(QStringLiteral("UPDATE RelationModuleElement SET moduleID = ? WHERE moduleID = ?"),
                          {c.moduleID, moduleID});
        moduleID = c.moduleID;

        physicalDataflows::refreshPhysicalDataflows(viewpoint);

        // ModB1 is the source of two flows and the destination of two.
        EXPECT_EQ(count(QStringLiteral("PhysicalDataflow WHERE physicalSystemID = ? AND parentLocationID = ? "
                                       "AND parentLocationName = ? AND pdName IS NOT NULL"),
                        {viewpoint, c.moduleID, c.name}),
                  2)
            << c.what;
        EXPECT_EQ(count(QStringLiteral("PhysicalDataflow WHERE physicalSystemID = ? AND targetLocationID = ? "
                                       "AND targetLocationName = ?"),
                        {viewpoint, c.moduleID, c.name}),
                  2)
            << c.what;
        EXPECT_EQ(count(QStringLiteral("PhysicalDataflow WHERE physicalSystemID = ?"), {viewpoint}),
                  qint64(expectedFlows().size()))
            << c.what;
        EXPECT_EQ(count(QStringLiteral("sqlite_master WHERE name = 'Module'")), 1) << c.what;
    }
}

} // namespace
