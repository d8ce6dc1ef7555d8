// What only the Organisational kind's Delete dialog does, driven through the menus of the real main
// window. What both kinds' New, Open and Delete do is one table in tests/viewpointWizard/dialogs.
#include "orgFixture.h"

using ports::Answer;

namespace {

using OrgDialogsTest = orgTest::OrgWindowTest;

TEST_F(OrgDialogsTest, DeleteTakesTheRowsBelowEvenWithoutTheCascadingRelations) {
    // A database whose Organisational tables came without their relations.
    QStringList triggers;
    // In this database the relations are enforced by triggers. The pattern leaves out the first
    // letter so that names with a capital or a small O both match, and the noEmptyText triggers
    // are spared because they do not express a relation.
    db::Recordset rs = database->openRecordset(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'trigger' AND name LIKE '%rganisation%' "
                       "AND name NOT LIKE '%noEmptyText%'"),
        db::RecordsetType::Snapshot);
    for (; !rs.eof(); rs.moveNext())
        triggers.append(rs.text(QStringLiteral("name")));
    // The names are collected and the recordset is closed before the first DROP, so no query is
    // reading the schema table while it changes.
    rs.close();
    // If the query found no trigger, the cascade could still be at work and the test would prove
    // nothing.
    ASSERT_FALSE(triggers.isEmpty());
    // Within this loop the name trigger hides the fixture's function of that name; after it,
    // trigger("menuDeleteOrg") means the function again.
    for (const QString& trigger : std::as_const(triggers))
        database->execute(QStringLiteral("DROP TRIGGER \"") + trigger + u'"');
    // The rows are made after the triggers are gone, one in each layer: Viewpoint, Organisation,
    // allocation and flow. Any of them still there at the end is one that the delete did not
    // remove itself.
    const qint64 doomed = addOrganisational(QStringLiteral("Depot"));
    addOrganisation(QStringLiteral("OrgDoomed"), doomed, QStringLiteral("Yard"));
    allocateTo(QStringLiteral("1.2.1"), QStringLiteral("OrgDoomed"));
    addFlow(doomed, QStringLiteral("OrgDoomed"), QStringLiteral("T1"));
    trigger("menuDeleteOrg");
    ports.messages->answer(Answer::Yes);
    // Depot is the one entry in the list and is selected from the start, so nothing needs to be
    // chosen.
    click(window("frmOrgDelete"), "btnOk");
    ports.messages->calls.clear();
    // The five tables held rows of Depot alone, so a plain count of 0 in each is enough, and the
    // table's name is printed if one fails.
    for (const char* table : {"OrganisationSystem", "Organisation", "RelationOrganisationElement",
                              "OrganisationDataflow", "RelationDataflowOrganisationDataflow"})
        EXPECT_EQ(count(QString::fromLatin1(table)), 0) << table;
}

} // namespace
