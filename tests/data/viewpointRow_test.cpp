// The one check that a Viewpoint of any kind is still in the database: its table, key and noun, its
// row found while it is there and no longer once another program has deleted it, and the identifier
// as it is stored. One table over the three kinds.
#include "data/Database.h"
#include "data/connection.h"
#include "data/sharedVars.h"
#include "data/viewpointRow.h"
#include "otherProgram.h"
#include "scriptedPorts.h"
#include "tempDatabase.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testsupport::OtherProgram;
using viewpointRow::Kind;

namespace {

struct KindCase {
    // Becomes the end of the test's name, so it must be unique and hold only ASCII letters, digits
    // or underscores.
    const char* label;
    Kind kind;
    const char* table;
    const char* key;
    const char* noun;
    QVariant id;      // the Viewpoint written by the fixture
    QVariant missing; // an identifier that no Viewpoint bears
};

// The Functional identifier is text and the other two are numbers, so each check runs with both
// types. Each missing identifier differs from the written one only in its last digit.
const KindCase kKinds[] = {
    {"Functional", Kind::Functional, "ArchitectureSubset", "architectureSubsetID", "Functional",
     u"Arch01/02/2013-10:11:12-5"_s, u"Arch01/02/2013-10:11:12-6"_s},
    {"Physical", Kind::Physical, "PhysicalSystem", "physicalSystemID", "Physical", 7, 8},
    {"Organisational", Kind::Organisational, "OrganisationSystem", "organisationSystemID", "Organisational",
     7, 8},
};

class ViewpointRowTest : public ::testing::Test {
protected:
    // The database has to be the current one before the schema call and the script, which runs
    // through sharedVars::database(). Emptying the two system tables first leaves 7 free to insert
    // and makes sure that 8 is absent. The ArchitectureSubset row goes in before the two rows that
    // name it.
    void SetUp() override {
        sharedVars::currentDatabase = temp.open();
        ASSERT_TRUE(connection::ensureOrganisationalSchema());
        sharedVars::database().executeScript(
            u"DELETE FROM OrganisationSystem; DELETE FROM PhysicalSystem;"
            "INSERT INTO ArchitectureSubset (architectureSubsetID, name, status) VALUES"
            " ('Arch01/02/2013-10:11:12-5', 'Harbour', 9);"
            "INSERT INTO PhysicalSystem (physicalSystemID, name, status, architectureSubsetID) VALUES"
            " (7, 'Quays', 1, 'Arch01/02/2013-10:11:12-5');"
            "INSERT INTO OrganisationSystem (organisationSystemID, name, architectureSubsetID) VALUES"
            " (7, 'Port authority', 'Arch01/02/2013-10:11:12-5');"_s);
    }
    // The shared pointer is global and would outlive the fixture; it is released here, before temp
    // is destroyed.
    void TearDown() override { sharedVars::currentDatabase.reset(); }

    testsupport::PortsFixture ports;
    testsupport::TempDatabase temp;
};

// Adds the parameter to the common fixture, so that the plain TEST_F below can use the same rows
// without one.
class EveryViewpointKind : public ViewpointRowTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(EveryViewpointKind, KnowsTheKindsTableKeyAndNoun) {
    const KindCase& c = GetParam();
    const viewpointRow::Table& row = viewpointRow::of(c.kind);
    EXPECT_EQ(row.table, QString::fromLatin1(c.table));
    EXPECT_EQ(row.key, QString::fromLatin1(c.key));
    EXPECT_EQ(row.noun, QString::fromLatin1(c.noun));
}

TEST_P(EveryViewpointKind, FindsTheRowUntilAnotherProgramDeletesIt) {
    const KindCase& c = GetParam();
    EXPECT_TRUE(viewpointRow::exists(c.kind, c.id));
    EXPECT_EQ(viewpointRow::storedId(c.kind, c.id), c.id);
    EXPECT_FALSE(viewpointRow::exists(c.kind, c.missing));
    // An invalid QVariant is the answer for no row.
    EXPECT_FALSE(viewpointRow::storedId(c.kind, c.missing).isValid());

    // A second access to the same file, while the fixture's own database stays open.
    OtherProgram other(temp.path());
    // Text needs quotes in the SQL and a number does not: the condition ends in =
    // 'Arch01/02/2013-10:11:12-5' for Functional and in = 7 for Physical.
    const QString id =
        c.id.typeId() == QMetaType::QString ? u'\'' + c.id.toString() + u'\'' : c.id.toString();
    ASSERT_TRUE(other.run(u"DELETE FROM "_s + QString::fromLatin1(c.table) + u" WHERE "_s +
                          QString::fromLatin1(c.key) + u" = "_s + id));
    // The same calls succeeded above, so an answer remembered from then would fail here; the row
    // has to be looked up again each time.
    EXPECT_FALSE(viewpointRow::exists(c.kind, c.id));
    EXPECT_FALSE(viewpointRow::storedId(c.kind, c.id).isValid());
}

// Runs both TEST_P bodies once per kind, six tests in all, with names ending in the label, such as
// /Physical.
INSTANTIATE_TEST_SUITE_P(Kinds, EveryViewpointKind, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<KindCase>& info) {
                             return std::string(info.param.label);
                         });

TEST_F(ViewpointRowTest, AFunctionalIdentifierComesBackAsStoredWhateverItsCase) {
    // The database compares these identifiers without regard to case.
    EXPECT_TRUE(viewpointRow::exists(Kind::Functional, u"ARCH01/02/2013-10:11:12-5"_s));
    // QString compares with regard to case, so handing back the argument, with its ARCH, would not
    // pass; the spelling must come from the row.
    EXPECT_EQ(viewpointRow::storedId(Kind::Functional, u"ARCH01/02/2013-10:11:12-5"_s).toString(),
              u"Arch01/02/2013-10:11:12-5"_s);
}

} // namespace
