// The main road of a new Organisational Viewpoint through the real windows, on the sample database
// as it is bundled: New on its complete Functional Viewpoint, two Organisations, every Function and
// Data Store allocated, and OK on to the Organisation Data Flows step.
#include "orgFixture.h"

using orgTest::column;
using ports::Buttons;
using ports::Icon;

namespace {

// Walks through the creation of an Organisational Viewpoint by driving the windows themselves.
// Each step's button opens the next window, so a window is looked up only after the click that
// leads to it, and dialog answers are supplied before the click or key that needs them. The grids
// are checked on the way; the stored rows, the shared current names and the menus are checked at
// the end.
class MainRoadTest : public orgTest::OrgWindowTest {
protected:
    void SetUp() override {
        OrgWindowTest::SetUp();
        // The sample's own Viewpoints, untouched by the Physical fixture.
        database = bundled.open();
        // The base SetUp prepared another database, so the shared pointer has to follow the
        // change.
        sharedVars::currentDatabase = database;
        // The base fixture's own call worked on the earlier database; this one adds the
        // Organisational tables to the newly opened one.
        ASSERT_TRUE(connection::ensureOrganisationalSchema());
        // Starting with no current Functional Viewpoint means that the final check of
        // currentFassOid shows a value set along the way.
        sharedVars::clearCurrentFass();
    }

    testsupport::TempDatabase bundled;
};

TEST_F(MainRoadTest, NewOrganisationsAllocationAndOk) {
    const QString sample = QStringLiteral("Sample regional traveller information");
    const QString base =
        database
            ->scalar(QStringLiteral("SELECT architectureSubsetID FROM ArchitectureSubset WHERE name = ?"),
                     {sample})
            .toString();
    ASSERT_FALSE(base.isEmpty());
    // This total is used twice: as the number of rows the two allocation grids show together, and
    // as the number of allocations stored at the end.
    const int elements =
        count(QStringLiteral("RelationArchitectureFunction WHERE architectureSubsetID = ?"), {base}) +
        count(QStringLiteral("RelationArchitectureDatastore WHERE architectureSubsetID = ?"), {base});
    ASSERT_GT(elements, 0);

    trigger("menuNewOrg");
    QMdiSubWindow* dialog = window("frmOrgNew");
    ASSERT_NE(dialog, nullptr);
    // The test never picks a source, so the sample has to be selected already when the window
    // opens.
    EXPECT_EQ(control<QComboBox>(dialog, "cmbSource")->currentText(), sample);
    QTest::keyClicks(control<QLineEdit>(dialog, "txtOrgName"), QStringLiteral("Regional operators"));
    click(dialog, "btnOk");
    expectMessages({{QStringLiteral("Inserted new Organisational Viewpoint Regional operators"), Buttons::Ok,
                     Icon::None}});
    EXPECT_EQ(panel1(),
              QStringLiteral("Current Organisational Viewpoint: Regional operators (based on Functional "
                             "Viewpoint: ") +
                  sample + u')');

    QMdiSubWindow* organisations = window("frmOrgDefineOrganisations");
    ASSERT_NE(organisations, nullptr);
    answerDialog({QStringLiteral("Traffic centre"), QStringLiteral("Runs the roads")});
    click(organisations, "cmdNew");
    // The empty comment is deliberate: its stored form is checked at the end.
    answerDialog({QStringLiteral("Travel desk"), QString()});
    click(organisations, "cmdNew");
    EXPECT_EQ(column(control<QTableWidget>(organisations, "dbgOrganisations"), 3),
              (QStringList{QStringLiteral("Traffic centre"), QStringLiteral("Travel desk")}));
    click(organisations, "btnSubmit");

    QMdiSubWindow* allocation = window("frmOrgAllocToOrganisations");
    ASSERT_NE(allocation, nullptr);
    EXPECT_EQ(window("frmOrgDefineOrganisations"), nullptr);
    auto* functions = control<QTableWidget>(allocation, "dbgFunc");
    auto* datastores = control<QTableWidget>(allocation, "dbgDatastore");
    EXPECT_EQ(functions->rowCount() + datastores->rowCount(), elements);
    // The Functions one by one through the dialog, the Data Stores by copy and paste.
    for (int row = 0; row < functions->rowCount(); ++row) {
        clickRow(functions, row);
        answerDialog({{}, QStringLiteral("Traffic centre")});
        click(allocation, "btnModify");
    }
    // Only the first Data Store is allocated through the dialog; its row is then the source of the
    // copy, which is why pasting starts at row 1.
    clickRow(datastores, 0);
    answerDialog({{}, QStringLiteral("Travel desk")});
    key(datastores, Qt::Key_Return);
    ctrl(datastores, Qt::Key_C);
    for (int row = 1; row < datastores->rowCount(); ++row) {
        clickRow(datastores, row);
        ctrl(datastores, Qt::Key_V);
    }
    expectNoMessage();
    // Read before the submit, because the window closes then and its grid can no longer be asked.
    const int datastoreRows = datastores->rowCount();
    click(allocation, "btnSubmit");
    expectNoMessage();
    EXPECT_EQ(window("frmOrgAllocToOrganisations"), nullptr);
    // OrgWindowTest replaces this window's opener with one that only records the name, so the step
    // is proved by the list and not by a real window.
    EXPECT_EQ(opened, QStringList{QStringLiteral("frmOrgNamingOrgDF")});

    EXPECT_EQ(
        count(QStringLiteral("RelationOrganisationElement r INNER JOIN Organisation o ON r.organisationID = "
                             "o.organisationID WHERE o.organisationSystemID = ?"),
              {sharedVars::currentOrgOid}),
        elements);
    // Matching the number of Data Store rows shows that the pasted allocations were stored as well
    // as the one made by dialog.
    EXPECT_EQ(
        count(QStringLiteral("RelationOrganisationElement r INNER JOIN Organisation o ON r.organisationID = "
                             "o.organisationID WHERE o.name = 'Travel desk' AND (r.elementID LIKE 'D%')")),
        datastoreRows);
    // The comment is expected with one space after it, so "Runs the roads" is stored as 'Runs the
    // roads ' and the empty comment of the second Organisation as a single space.
    EXPECT_EQ(count(QStringLiteral("Organisation WHERE additionalComments = 'Runs the roads '")), 1);
    EXPECT_EQ(count(QStringLiteral("Organisation WHERE additionalComments = ' '")), 1);
    EXPECT_EQ(sharedVars::currentOrgName, QStringLiteral("Regional operators"));
    EXPECT_EQ(sharedVars::currentFassOid, base);
    expectViewpointMenus(false);
    expectOrgReportMenus(true, true);
}

} // namespace
