// The steps' writes called without a window, as the benchmarks and the fault driver call them: each
// makes sure of its Viewpoint in its own transaction, so that a Viewpoint that another instance of
// the program has deleted meanwhile is never written under, whoever calls. One table over the writes
// of both kinds.
#include "../physical/faultFixture.h"
#include "../physical/modules/modulesFixture.h"
#include "../physical/physicalFixture.h"
#include "otherProgram.h"

#include "data/connection.h"
#include "organisational/organisations/organisationsStep.h"
#include "physical/modules/modulesStep.h"
#include "physical/subsystems/subSystemsStep.h"
#include "viewpointWizard/wizard/viewpointWrite.h"

#include <memory>
#include <ostream>

using namespace Qt::StringLiterals;
using testsupport::OtherProgram;

namespace {

// Every write receives both numbers and uses the one of its own kind, so a single signature serves
// the whole table. The lambdas capture nothing, which is what lets them convert to a plain
// function pointer.
struct LogicWrite {
    const char* label;
    bool physical; // else Organisational
    void (*write)(qint64 physicalSystemID, qint64 organisationSystemID);
};

// GoogleTest finds this by argument lookup and prints the label in failure messages instead of the
// bytes of the struct. It has to stay in the namespace of LogicWrite.
void PrintTo(const LogicWrite& write, std::ostream* os) {
    *os << write.label;
}

// The entries rely on the rows that SetUp() makes: ModT lies in SubT and can move to SubY, and
// OrgA belongs to the Organisational Viewpoint. Each must change at least one row when its
// Viewpoint exists, or the second test fails.
const LogicWrite kWrites[] = {
    {"ModuleNew", true, [](qint64 pass, qint64) { modulesStep::insertModule(pass, u"Gate"_s, u"SubT"_s); }},
    {"ModuleModify", true,
     [](qint64 pass, qint64) { modulesStep::updateModule(pass, u"ModT"_s, u"Mast 2"_s, u"SubY"_s); }},
    {"ModuleDelete", true, [](qint64 pass, qint64) { modulesStep::deleteModule(pass, u"ModT"_s); }},
    {"ModulesStatus", true,
     [](qint64 pass, qint64) { modulesStep::recordStatus(pass, sharedVars::passModulesDone); }},
    {"SubSystemDelete", true, [](qint64 pass, qint64) { subSystemsStep::deleteSubSystem(pass, u"SubT"_s); }},
    {"OrganisationDelete", false,
     [](qint64, qint64 org) { organisationsStep::deleteOrganisation(org, u"OrgA"_s); }},
};

// PhysicalTest brings no parameter of its own, so WithParamInterface is added beside it to supply
// GetParam().
class WritesWithoutWindow : public physicalTest::PhysicalTest,
                            public ::testing::WithParamInterface<LogicWrite> {
protected:
    void SetUp() override {
        PhysicalTest::SetUp();
        // Needed before the inserts into the Organisational tables below. If it fails, GoogleTest
        // skips the test body.
        ASSERT_TRUE(connection::ensureOrganisationalSchema());
        pass = addPhysical(u"Depot"_s, 3);
        addSubSystem(u"SubT"_s, pass, u"Tower"_s);
        addSubSystem(u"SubY"_s, pass, u"Yard"_s);
        modulesTest::addModule(*database, u"ModT"_s, u"SubT"_s, u"Mast"_s);
        allocate(u"1.2.1"_s, u"SubT"_s);
        modulesTest::allocateToModule(*database, u"1.2.1"_s, u"ModT"_s);
        database->execute(u"INSERT INTO OrganisationSystem (name, description, architectureSubsetID)"
                          " VALUES ('Operators', 'About it', ?)"_s,
                          {kComplete});
        // Read straight after the insert, because the next insert would replace the last row id.
        org = database->lastInsertRowId();
        database->execute(u"INSERT INTO Organisation (organisationID, name, additionalComments, "
                          "organisationSystemID) VALUES ('OrgA', 'Harbour board', 'north', ?)"_s,
                          {org});
        database->execute(
            u"INSERT INTO RelationOrganisationElement (elementID, organisationID) VALUES ('1.2.1', 'OrgA')"_s);
        // No Viewpoint is current: the writes go by the numbers they are given.
        sharedVars::clearCurrentPass();
        sharedVars::clearCurrentOrg();
        // Created last, on the fixture's own path, so that its deletions meet the finished data.
        other = std::make_unique<OtherProgram>(temp.path());
    }
    void TearDown() override {
        // Released before the base fixture is taken down, as it works on that fixture's path.
        other.reset();
        PhysicalTest::TearDown();
        sharedVars::clearCurrentOrg();
    }

    // A snapshot of the tables of both kinds, so a write that strayed into the other kind's rows
    // would show up too. A table that a new write touches has to be listed here.
    QStringList everyRow() {
        return faultTest::rows(
            *database,
            {"PhysicalSystem", "SubSystem", "Module", "RelationSubsystemElement", "RelationModuleElement",
             "PhysicalDataflow", "RelationDataflowPhysicalDataflow", "OrganisationSystem", "Organisation",
             "RelationOrganisationElement", "OrganisationDataflow", "RelationDataflowOrganisationDataflow"});
    }

    qint64 pass = 0;
    qint64 org = 0;
    std::unique_ptr<OtherProgram> other;
};

TEST_P(WritesWithoutWindow, AViewpointDeletedByAnotherProgramIsNotWrittenUnder) {
    const LogicWrite& write = GetParam();
    ASSERT_TRUE(write.physical ? faultTest::deletePhysicalElsewhere(*other, pass)
                               : faultTest::deleteOrganisationalElsewhere(*other, org));
    // Taken after the deletion, so that any later difference is the work of the write alone.
    const QStringList before = everyRow();
    try {
        write.write(pass, org);
        // Reached only when the write returned normally. An exception of another type is not
        // caught here, and GoogleTest reports it as a failure.
        ADD_FAILURE() << "no rowGone";
    } catch (const rowGone& gone) {
        EXPECT_EQ(gone.kind(), rowGone::What::Viewpoint);
        EXPECT_EQ(gone.description(),
                  viewpointWrite::stepGoneMessage.arg(write.physical ? u"Physical"_s : u"Organisational"_s));
    }
    EXPECT_EQ(everyRow(), before);
    // The exception must not leave the write's transaction open on the shared connection.
    EXPECT_EQ(database->transactionDepth(), 0);
}

// The counterpart to the refusal: it shows that each entry really writes, since an entry that did
// nothing would also leave the rows unchanged above.
TEST_P(WritesWithoutWindow, WritesUnderAViewpointThatIsThere) {
    const LogicWrite& write = GetParam();
    const QStringList before = everyRow();
    write.write(pass, org);
    EXPECT_NE(everyRow(), before);
    EXPECT_EQ(database->transactionDepth(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryWrite, WritesWithoutWindow, ::testing::ValuesIn(kWrites),
                         [](const ::testing::TestParamInfo<LogicWrite>& info) {
                             // The label becomes the end of the test name, so it must be unique
                             // and made of letters, digits or underscores.
                             return std::string(info.param.label);
                         });

} // namespace
