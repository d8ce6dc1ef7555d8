// The Organisations step through its real window: the list grid with its checks and keys, the edit
// dialog with its comment list, the three writes with their refusals, OK and Help.
#include "orgFixture.h"

#include "organisational/organisations/frmOrgDefineOrganisations.h"

using orgTest::column;
using ports::Answer;
using ports::Buttons;
using ports::Icon;

namespace {

// Each test starts from two Organisational Viewpoints on the same Functional one: "Depot", which
// is current and has no Organisations, and "Apron", which holds one. A test adds its own rows
// before it calls open() when the grid should show them from the start.
class OrganisationsWindowTest : public orgTest::OrgWindowTest {
protected:
    void SetUp() override {
        OrgWindowTest::SetUp();
        viewpoint = addOrganisational(QStringLiteral("Depot"));
        // Only this Viewpoint is made current; the one added next exists in the tables but is
        // never opened.
        makeCurrentOrg(viewpoint, QStringLiteral("Depot"));
        // Another Viewpoint's Organisation, which this window neither shows nor touches.
        other = addOrganisational(QStringLiteral("Apron"));
        // The fixed key and the comment "elsewhere" matter later: "elsewhere" must not turn up
        // among the dialog's comment entries, and the test of empty texts uses OrgOther as a valid
        // row to update and to refer to.
        addOrganisation(QStringLiteral("OrgOther"), other, QStringLiteral("Gate"),
                        QStringLiteral("elsewhere"));
    }

    // Uses EXPECT_NE because the fatal ASSERT macros of GoogleTest return without a value and so
    // compile only in void functions.
    QMdiSubWindow* open() {
        frmOrgDefineOrganisations::instance()->initForm();
        QMdiSubWindow* step = window("frmOrgDefineOrganisations");
        EXPECT_NE(step, nullptr);
        return step;
    }
    // Tests fetch the grid once and go on using the pointer after New, Modify and Delete, so they
    // rely on the window refilling this same widget and not replacing it.
    QTableWidget* grid(QWidget* step) { return control<QTableWidget>(step, "dbgOrganisations"); }

    // The Viewpoint's Organisations as "name|comments", by name.
    QStringList stored() {
        QStringList rows;
        // Reads the table itself, so a test can compare what is stored with what the grid shows.
        // The second sort key fixes the order of rows with equal names, and the texts are not
        // trimmed: a name " Workshop " with one blank as comments gives " Workshop | ".
        db::Recordset rs = database->openRecordset(
            QStringLiteral("SELECT name, additionalComments FROM Organisation WHERE organisationSystemID = ? "
                           "ORDER BY name, additionalComments"),
            db::RecordsetType::Snapshot, {viewpoint});
        for (; !rs.eof(); rs.moveNext())
            rows.append(rs.text(QStringLiteral("name")) + u'|' +
                        rs.text(QStringLiteral("additionalComments")));
        return rows;
    }

    // Both numbers come from the inserts in SetUp; 0 only stands until then.
    qint64 viewpoint = 0;
    qint64 other = 0;
};

TEST_F(OrganisationsWindowTest, ANewViewpointShowsAnEmptyGridAndEveryActionSaysSo) {
    QMdiSubWindow* step = open();
    EXPECT_EQ(step->windowTitle(), QStringLiteral("Sub-set Organisational Viewpoint"));
    EXPECT_EQ(control<QLabel>(step, "lblSubTitle")->text(), QStringLiteral(" Definition of Organisations"));
    QTableWidget* g = grid(step);
    EXPECT_EQ(g->rowCount(), 0);
    EXPECT_EQ(g->horizontalHeaderItem(3)->text(), QStringLiteral("Name"));
    EXPECT_EQ(g->horizontalHeaderItem(4)->text(), QStringLiteral("Additional Comments"));
    // The first three columns exist but are hidden, so the tests in this file read names from
    // column 3 and comments from column 4, and click in column 3.
    for (int c = 0; c < 3; ++c)
        EXPECT_TRUE(g->isColumnHidden(c)) << c;
    click(step, "btnModify");
    click(step, "btnDelete");
    click(step, "btnSubmit");
    expectMessages({{QStringLiteral("No Organisation to modify"), Buttons::Ok, Icon::Exclamation},
                    {QStringLiteral("No Organisations to delete"), Buttons::Ok, Icon::Exclamation},
                    {QStringLiteral("No Organisations created"), Buttons::Ok, Icon::Exclamation}});
    // The refused OK must leave the very same window open, not close it and open another.
    EXPECT_EQ(window("frmOrgDefineOrganisations"), step);
}

TEST_F(OrganisationsWindowTest, NewStoresAsTypedWithOneBlankAfterTheComments) {
    QMdiSubWindow* step = open();
    DialogSeen seen;
    // The answer is set up before the click, because that click opens the dialog. The empty
    // comments given here are what New turns into a single blank.
    answerDialog({QStringLiteral(" Workshop "), QString()}, &seen);
    click(step, "cmdNew");
    // New uses the same dialog as Modify, caption included; only the empty name and comments tell
    // them apart.
    EXPECT_EQ(seen.caption, QStringLiteral("Modify Organisation"));
    EXPECT_EQ(seen.name, QString());
    // One empty entry, not an empty list: the Viewpoint has no comments yet, and those of the
    // other Viewpoint are not offered.
    EXPECT_EQ(seen.entries, QStringList{QString()});
    // Insert on the grid is New too; the same name again is stored again; Enter in the name confirms.
    answerDialog({QStringLiteral("O'Hara & \"Sons\" 50%_"), QStringLiteral("Nord-Ost é")}, &seen);
    key(grid(step), Qt::Key_Insert);
    answerDialog({QStringLiteral(" Workshop "), QStringLiteral("north"), Close::EnterInName}, &seen);
    click(step, "cmdNew");
    // The comments in use, each once: the empty entry first, one blank for empty comments.
    EXPECT_EQ(seen.entries, (QStringList{QString(), QStringLiteral(" "), QStringLiteral("Nord-Ost é ")}));
    expectNoMessage();
    // The name keeps its blanks at both ends and gets none added, while the comments gain exactly
    // one: "north" becomes "north " and empty becomes " ". Quotes, the ampersand, % and _ must
    // come back unchanged. The leading blank sorts both Workshop rows before O'Hara.
    EXPECT_EQ(stored(), (QStringList{QStringLiteral(" Workshop | "), QStringLiteral(" Workshop |north "),
                                     QStringLiteral("O'Hara & \"Sons\" 50%_|Nord-Ost é ")}));
    QTableWidget* g = grid(step);
    EXPECT_EQ(column(g, 3), (QStringList{QStringLiteral(" Workshop "), QStringLiteral(" Workshop "),
                                         QStringLiteral("O'Hara & \"Sons\" 50%_")}));
    // After each change the grid is read again, its first row current.
    EXPECT_EQ(g->currentRow(), 0);
    // The dialog asks for no key, so New has to make one itself; all three must begin with "Org",
    // the two rows of equal name included.
    EXPECT_EQ(
        count(QStringLiteral("Organisation WHERE organisationSystemID = ? AND organisationID LIKE 'Org%'"),
              {viewpoint}),
        3);
}

// Covers the ways out of the dialog that store nothing: a missing name keeps it open, and both the
// Cancel button and the close box drop texts that would otherwise be valid.
TEST_F(OrganisationsWindowTest, TheDialogNeedsANameOnlyAndCancelWritesNothing) {
    QMdiSubWindow* step = open();
    DialogSeen seen;
    answerDialog({QString(), QStringLiteral("north")}, &seen);
    click(step, "cmdNew");
    EXPECT_TRUE(seen.stayedOpen);
    answerDialog({QStringLiteral("Workshop"), QStringLiteral("north"), Close::Cancel});
    click(step, "cmdNew");
    answerDialog({QStringLiteral("Workshop"), QStringLiteral("north"), Close::CloseBox});
    click(step, "cmdNew");
    // The missing name is refused silently, unlike texts that are too long or hold a control
    // character, which bring a message.
    expectNoMessage();
    EXPECT_TRUE(stored().isEmpty());
}

TEST_F(OrganisationsWindowTest, ModifyWritesTheRowAndThenTheGrid) {
    addOrganisation(QStringLiteral("OrgB"), viewpoint, QStringLiteral("Bakery"), QStringLiteral("south "));
    addOrganisation(QStringLiteral("OrgW"), viewpoint, QStringLiteral("Workshop"), QStringLiteral(" "));
    QMdiSubWindow* step = open();
    QTableWidget* g = grid(step);
    // Rows are in name order, so row 1 is Workshop. Cell 3 is passed because clickRow's default
    // cell 1 lies in a hidden column here.
    clickRow(g, 1, 3);
    DialogSeen seen;
    answerDialog({QStringLiteral("Works"), QStringLiteral("east")}, &seen);
    click(step, "btnModify");
    EXPECT_EQ(seen.name, QStringLiteral("Workshop"));
    EXPECT_EQ(seen.list, QStringLiteral(" "));
    // The list offers the comments of all rows in this Viewpoint, not just those of the row being
    // edited, with the stored blank after "south" kept.
    EXPECT_EQ(seen.entries, (QStringList{QString(), QStringLiteral(" "), QStringLiteral("south ")}));
    // Modify stores the comments exactly as typed.
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("Bakery|south "), QStringLiteral("Works|east")}));
    EXPECT_EQ(column(g, 4), (QStringList{QStringLiteral("south "), QStringLiteral("east")}));
    // Enter and a double-click are Modify too.
    answerDialog({QStringLiteral("Bakehouse"), {}});
    key(g, Qt::Key_Return);
    EXPECT_EQ(stored().first(), QStringLiteral("Bakehouse|south "));
    answerDialog({QStringLiteral("Baker's"), {}, Close::EnterInList});
    // The item is looked up again at this point because the grid has been refilled since the first
    // click.
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(0, 3)).center());
    EXPECT_EQ(stored().first(), QStringLiteral("Baker's|south "));
    expectNoMessage();
    // The other Viewpoint's Organisation must still be there after three updates in this one.
    EXPECT_EQ(count(QStringLiteral("Organisation WHERE organisationSystemID = ?"), {other}), 1);
}

// Each limit is tried one character beyond it, and then Modify is tried exactly at both limits.
// After each refusal the table and the grid must both still show the row as it was.
TEST_F(OrganisationsWindowTest, WhatTheTableCannotHoldIsRefusedWithAMessageAndNothingChanges) {
    addOrganisation(QStringLiteral("OrgW"), viewpoint, QStringLiteral("Workshop"), QStringLiteral("north "));
    struct Case {
        const char* button;
        QString name;
        QString comments;
        QString message;
    };
    // Modify adds no blank, so empty comments are refused there, while New accepts them; that is
    // why the New case with 61 characters has empty comments and still complains about the name
    // alone. New's limit for comments is one lower than Modify's: 254 typed characters plus the
    // blank make 255.
    const QList<Case> cases{
        {"btnModify", QStringLiteral("Workshop"), QString(),
         QStringLiteral(
             "The additional comments cannot be empty: type at least one character (a blank will do)")},
        {"btnModify", QString(61, u'w'), QStringLiteral("north"),
         QStringLiteral("The name is too long .. max 60 characters")},
        {"btnModify", QStringLiteral("Workshop"), QString(256, u'c'),
         QStringLiteral("The additional comments are too long .. max 255 characters")},
        {"cmdNew", QString(61, u'w'), QString(), QStringLiteral("The name is too long .. max 60 characters")},
        // New adds a blank: 255 typed characters would be stored as 256.
        {"cmdNew", QStringLiteral("Yard"), QString(255, u'c'),
         QStringLiteral("The additional comments are too long .. max 254 characters")},
    };
    QMdiSubWindow* step = open();
    QTableWidget* g = grid(step);
    for (const Case& c : cases) {
        answerDialog({c.name, c.comments});
        // No row is clicked beforehand: Modify acts on the first row, which is current once the
        // window has opened.
        click(step, c.button);
        expectMessages({{c.message, Buttons::Ok, Icon::Exclamation}});
        EXPECT_EQ(stored(), QStringList{QStringLiteral("Workshop|north ")}) << c.message.toStdString();
        EXPECT_EQ(column(g, 3), QStringList{QStringLiteral("Workshop")});
        EXPECT_EQ(column(g, 4), QStringList{QStringLiteral("north ")});
    }
    // At the sizes themselves both are stored.
    answerDialog({QString(60, u'w'), QString(255, u'c')});
    click(step, "btnModify");
    expectNoMessage();
    EXPECT_EQ(stored(), QStringList{QString(60, u'w') + u'|' + QString(255, u'c')});
}

// A refusal of this kind must not cost the user what was typed: the dialog stays open, both texts
// remain as entered and the focus goes to the box at fault, for comments that are too long as
// well.
TEST_F(OrganisationsWindowTest, AControlCharacterIsRefusedInTheDialogWhichKeepsTheTextsAndFocusesTheBox) {
    addOrganisation(QStringLiteral("OrgW"), viewpoint, QStringLiteral("Workshop"), QStringLiteral("north "));
    struct Case {
        const char* button;
        QString name;
        QString comments;
        QString message;
        const char* focused;
    };
    const QList<Case> cases{
        {"cmdNew", QStringLiteral("A") + QChar(0) + QStringLiteral("B"), QString(),
         QStringLiteral("The name holds a control character (such as NUL or Escape), which cannot be stored: "
                        "remove it first"),
         "txtName"},
        {"btnModify", QStringLiteral("Workshop"), QStringLiteral("north\x1b"),
         QStringLiteral("The additional comments hold a control character (such as NUL or Escape), which "
                        "cannot be stored: remove it first"),
         "cmbAdditionalComments"},
        {"btnModify", QStringLiteral("Workshop"), QString(256, u'c'),
         QStringLiteral("The additional comments are too long .. max 255 characters"),
         "cmbAdditionalComments"},
    };
    QMdiSubWindow* step = open();
    for (const Case& c : cases) {
        // Declared inside the loop so that nothing recorded for one case can satisfy the checks of
        // the next.
        DialogSeen seen;
        answerDialog({c.name, c.comments}, &seen);
        click(step, c.button);
        expectMessages({{c.message, Buttons::Ok, Icon::Exclamation}});
        EXPECT_TRUE(seen.stayedOpen);
        EXPECT_EQ(seen.focused, QString::fromLatin1(c.focused)) << c.message.toStdString();
        // QString compares by length, so the NUL between A and B does not end the comparison
        // early. Likewise the 256 comment characters below must be kept whole, not cut to 255.
        EXPECT_EQ(seen.nameAfter, c.name);
        EXPECT_EQ(seen.listAfter, c.comments);
        EXPECT_EQ(stored(), QStringList{QStringLiteral("Workshop|north ")});
    }
}

TEST_F(OrganisationsWindowTest, AnUpdateThatTheEngineRefusesKeepsDatabaseAndGridAlike) {
    addOrganisation(QStringLiteral("OrgW"), viewpoint, QStringLiteral("Workshop"), QStringLiteral("north "));
    // "Yard" and "west" pass the length and character checks, so the refusal comes only when the
    // UPDATE runs. RAISE(ABORT) undoes that statement and hands its text to the caller as the
    // error.
    database->execute(
        QStringLiteral("CREATE TRIGGER noYard BEFORE UPDATE ON Organisation WHEN NEW.name = 'Yard' "
                       "BEGIN SELECT RAISE(ABORT, 'no yard here'); END"));
    QMdiSubWindow* step = open();
    answerDialog({QStringLiteral("Yard"), QStringLiteral("west")});
    click(step, "btnModify");
    // Fatal, because the next lines take the first call and an empty list has none. The engine's
    // error shows the Critical icon, where the program's own refusals show Exclamation.
    ASSERT_EQ(ports.messages->calls.size(), 1);
    EXPECT_EQ(ports.messages->calls.first().icon, Icon::Critical);
    EXPECT_TRUE(ports.messages->calls.first().text.contains(QStringLiteral("no yard here")));
    // The calls were read directly here and not through expectMessages, so they are cleared by
    // hand.
    ports.messages->calls.clear();
    EXPECT_EQ(stored(), QStringList{QStringLiteral("Workshop|north ")});
    EXPECT_EQ(column(grid(step), 3), QStringList{QStringLiteral("Workshop")});
    EXPECT_EQ(column(grid(step), 4), QStringList{QStringLiteral("north ")});
    // A failed write must also close its transaction; one left open would take in whatever is
    // written next.
    EXPECT_EQ(database->transactionDepth(), 0);
}

// Goes past the window and its checks with plain SQL, to show that the tables themselves refuse
// empty text on insert and on update.
TEST_F(OrganisationsWindowTest, TheUpgradedTablesTakeNoEmptyTextWhateverWritesIt) {
    struct Case {
        QString sql;
        QVariantList params;
    };
    // Apart from the one empty text the values are meant to be acceptable, so that nothing else
    // causes the refusal. OrgE can be used repeatedly because none of these inserts may succeed,
    // which also leaves the key free for the valid insert at the end.
    const QList<Case> cases{
        {QStringLiteral("INSERT INTO Organisation (organisationID, name, additionalComments, "
                        "organisationSystemID) VALUES ('OrgE', 'E', '', ?)"),
         {viewpoint}},
        {QStringLiteral("INSERT INTO Organisation (organisationID, name, organisationSystemID) VALUES "
                        "('OrgE', '', ?)"),
         {viewpoint}},
        {QStringLiteral("INSERT INTO Organisation (organisationID, name, organisationSystemID) VALUES "
                        "('', 'E', ?)"),
         {viewpoint}},
        {QStringLiteral("INSERT INTO OrganisationSystem (name, architectureSubsetID) VALUES ('', ?)"),
         {kComplete}},
        {QStringLiteral("INSERT INTO RelationOrganisationElement (elementID, organisationID) VALUES ('', "
                        "'OrgOther')"),
         {}},
        {QStringLiteral("UPDATE Organisation SET additionalComments = '' WHERE organisationID = 'OrgOther'"),
         {}},
        {QStringLiteral("UPDATE OrganisationSystem SET description = '' WHERE organisationSystemID = ?"),
         {viewpoint}},
    };
    for (const Case& c : cases) {
        try {
            database->execute(c.sql, c.params);
            // Reached only if the statement went through. The failure is not fatal, so the
            // remaining cases still run, and the SQL names the one that was stored.
            ADD_FAILURE() << "stored: " << c.sql.toStdString();
        } catch (const db::Error& error) {
            // Checking the text matters: a refusal for another reason, such as a duplicate key,
            // would also throw db::Error but must not pass.
            EXPECT_TRUE(error.description().contains(QStringLiteral("accepts no empty text")))
                << error.description().toStdString();
        }
    }
    // A blank is a character; no value is allowed where the column is not required.
    database->execute(QStringLiteral("INSERT INTO Organisation (organisationID, name, additionalComments, "
                                     "organisationSystemID) VALUES ('OrgE', ' ', NULL, ?)"),
                      {viewpoint});
    EXPECT_EQ(count(QStringLiteral("Organisation WHERE organisationID = 'OrgE'")), 1);
    EXPECT_EQ(database->transactionDepth(), 0);
}

TEST_F(OrganisationsWindowTest, DeleteAsksWithTheExclamationIconAndRemovesWhatHangsOnTheOrganisation) {
    addOrganisation(QStringLiteral("OrgB"), viewpoint, QStringLiteral("Bakery"));
    addOrganisation(QStringLiteral("OrgW"), viewpoint, QStringLiteral("Workshop"));
    // Element 1.2.1 belongs to both Organisations and D1 to Workshop alone, so deleting Workshop
    // must remove two of the three pairs and leave 1.2.1 with Bakery.
    allocateTo(QStringLiteral("1.2.1"), QStringLiteral("OrgW"));
    allocateTo(QStringLiteral("1.2.1"), QStringLiteral("OrgB"));
    allocateTo(QStringLiteral("D1"), QStringLiteral("OrgW"));
    // Workshop is the parent end of the first flow and the target end of the second, so both
    // columns have to be searched. The third flow touches only Bakery and must stay.
    const qint64 from = addFlow(viewpoint, QStringLiteral("OrgW"), QStringLiteral("OrgB"), 1);
    const qint64 to = addFlow(viewpoint, QStringLiteral("A1"), QStringLiteral("OrgW"), 2);
    const qint64 kept = addFlow(viewpoint, QStringLiteral("OrgB"), QStringLiteral("T1"), 3);
    QMdiSubWindow* step = open();
    QTableWidget* g = grid(step);
    clickRow(g, 1, 3);
    const QString question =
        QStringLiteral("Deleting Organisation Workshop plus other related elements... are you sure?");
    ports.messages->answer(Answer::No);
    click(step, "btnDelete");
    expectMessages({{question, Buttons::YesNo, Icon::Exclamation}});
    // After No both rows are still stored; the same question is then answered with Yes.
    EXPECT_EQ(stored().size(), 2);
    // The Delete key is Delete too.
    clickRow(g, 1, 3);
    ports.messages->answer(Answer::Yes);
    key(g, Qt::Key_Delete);
    expectMessages({{question, Buttons::YesNo, Icon::Exclamation}});
    EXPECT_EQ(column(g, 3), QStringList{QStringLiteral("Bakery")});
    EXPECT_EQ(orgAllocations(), QStringList{QStringLiteral("1.2.1>OrgB")});
    EXPECT_EQ(
        count(QStringLiteral("OrganisationDataflow WHERE organisationDataflowID IN (?, ?)"), {from, to}), 0);
    // The rows that tie a Data Flow to a deleted Organisation Data Flow must go with it, or they
    // would point at nothing.
    EXPECT_EQ(
        count(QStringLiteral("RelationDataflowOrganisationDataflow WHERE organisationDataflowID IN (?, ?)"),
              {from, to}),
        0);
    EXPECT_EQ(count(QStringLiteral("RelationDataflowOrganisationDataflow WHERE organisationDataflowID = ?"),
                    {kept}),
              1);
    EXPECT_EQ(count(QStringLiteral("Organisation WHERE organisationSystemID = ?"), {other}), 1);
    EXPECT_EQ(database->transactionDepth(), 0);
}

TEST_F(OrganisationsWindowTest, OkMovesOnToTheAllocationAndHelpOpensItsPage) {
    // One Organisation is needed here, since OK refuses to move on while there is none.
    addOrganisation(QStringLiteral("OrgW"), viewpoint, QStringLiteral("Workshop"));
    QMdiSubWindow* step = open();
    click(step, "cmdHelp");
    ASSERT_EQ(ports.launcher->opened.size(), 1);
    // Only the end is compared, so the folder in which the help pages lie does not matter.
    EXPECT_TRUE(ports.launcher->opened.first().endsWith(QStringLiteral("organisational_subsystems.html")));
    click(step, "btnSubmit");
    expectNoMessage();
    EXPECT_EQ(window("frmOrgDefineOrganisations"), nullptr);
    QMdiSubWindow* allocation = window("frmOrgAllocToOrganisations");
    ASSERT_NE(allocation, nullptr);
    EXPECT_EQ(sharedVars::exitMode, sharedVars::exitClosed);
    EXPECT_EQ(sharedVars::currentOrgOid, viewpoint);
    // Moving between steps does not leave the Viewpoint: it is still the current one, and the
    // viewpoint menus stay disabled as makeCurrentOrg set them.
    expectViewpointMenus(false);
    // Back leads here again, without a question.
    click(allocation, "BackButton");
    expectNoMessage();
    EXPECT_NE(window("frmOrgDefineOrganisations"), nullptr);
}

} // namespace
