// The Sub-systems step: its list grid, the edit dialog, the three writes and the move to the
// allocation step, driven through the real window.
#include "physical/subsystems/frmPassOverviewSubSys.h"
#include "physicalFixture.h"

using physicalTest::column;
using physicalTest::PhysicalWindowTest;
using ports::Answer;
using ports::Buttons;
using ports::Icon;

namespace {

// These indexes address the grid's cells. Numbering starts at 1 because column 0 gets no name
// here. The enum is unscoped, so a value converts to int and can go straight to item(),
// setCurrentCell() or column(). SubsystemId and PhysicalSystemId fall among the hidden columns,
// yet their cells can still be read.
enum Column { SubsystemId = 1, PhysicalSystemId = 2, Name = 3, Location = 4 };

// Each test gets a fresh instance with one Viewpoint, "Depot", already current and without
// Sub-systems. Tests that need rows insert them first and call open() afterwards, then act through
// buttons and keys and compare both the grid and the tables.
class SubSystemsWindowTest : public PhysicalWindowTest {
protected:
    void SetUp() override {
        PhysicalWindowTest::SetUp();
        viewpoint = addPhysical(QStringLiteral("Depot"));
        makeCurrent(viewpoint, QStringLiteral("Depot"));
        // The menus are switched off here, and the last test expects them to be off still after
        // the move to the allocation step.
        main->setViewpointMenusEnabled(false);
    }

    // Shows the step through its single instance and then looks the window up by name. The check
    // is EXPECT_NE because the ASSERT macros return void and cannot be used in a function that
    // returns a value.
    QMdiSubWindow* open() {
        frmPassOverviewSubSys::instance()->initForm();
        QMdiSubWindow* step = window("frmPassOverviewSubSys");
        EXPECT_NE(step, nullptr);
        return step;
    }
    QTableWidget* grid(QWidget* step) { return control<QTableWidget>(step, "dbgSubSys"); }

    // The Viewpoint's Sub-systems as "name|location", by name.
    QStringList stored() {
        // Reads the table and not the grid, so a test can tell what was written from what is
        // shown. An empty result skips the loop and gives an empty list, which the tests of
        // refused and cancelled dialogs rely on. The sort by name and location fixes the order in
        // which callers write their expected rows.
        QStringList rows;
        db::Recordset rs = database->openRecordset(
            QStringLiteral(
                "SELECT name, location FROM SubSystem WHERE physicalSystemID = ? ORDER BY name, location"),
            db::RecordsetType::Snapshot, {viewpoint});
        for (; !rs.eof(); rs.moveNext())
            rows.append(rs.text(QStringLiteral("name")) + u'|' + rs.text(QStringLiteral("location")));
        return rows;
    }

    // Identifier of "Depot", set in SetUp. It ties inserted Sub-systems to this Viewpoint and
    // limits stored() to them.
    qint64 viewpoint = 0;
};

// With no rows, Modify, Delete and Ok each refuse with their own message. The two keys repeat the
// two buttons, so the five expected messages follow the order of the five actions.
TEST_F(SubSystemsWindowTest, ANewViewpointShowsAnEmptyGridAndEveryActionRefuses) {
    QMdiSubWindow* step = open();
    EXPECT_EQ(step->windowTitle(), QStringLiteral("Sub-set Physical Viewpoint"));
    EXPECT_EQ(control<QLabel>(step, "lblSubTitle")->text(), QStringLiteral(" Definition of Sub-systems"));
    QTableWidget* g = grid(step);
    EXPECT_EQ(g->rowCount(), 0);
    EXPECT_EQ(g->horizontalHeaderItem(Name)->text(), QStringLiteral("Name"));
    EXPECT_EQ(g->horizontalHeaderItem(Location)->text(), QStringLiteral("Location"));
    // The columns that carry identifiers are filled but hidden; the user sees only those from Name
    // on.
    for (int c : {0, 1, 2})
        EXPECT_TRUE(g->isColumnHidden(c)) << c;
    click(step, "btnModify");
    click(step, "btnDelete");
    key(g, Qt::Key_Return);
    key(g, Qt::Key_Delete);
    click(step, "btnSubmit");
    expectMessages({{QStringLiteral("No SubSystem to modify"), Buttons::Ok, Icon::Exclamation},
                    {QStringLiteral("No SubSystem to delete"), Buttons::Ok, Icon::Exclamation},
                    {QStringLiteral("No SubSystem to modify"), Buttons::Ok, Icon::Exclamation},
                    {QStringLiteral("No SubSystem to delete"), Buttons::Ok, Icon::Exclamation},
                    {QStringLiteral("No Subsystems created"), Buttons::Ok, Icon::Exclamation}});
    // The same window must still be there: a refused Ok does not move on to the next step.
    EXPECT_EQ(window("frmPassOverviewSubSys"), step);
}

TEST_F(SubSystemsWindowTest, TheHeaderRowCurrentIsAnInvalidChoice) {
    addSubSystem(QStringLiteral("Sub1"), viewpoint, QStringLiteral("Yard"));
    QMdiSubWindow* step = open();
    // This leaves a grid that has a row but no current cell. The expected text therefore differs
    // from the one for an empty grid: "Invalid SubSystem selected" and not "No SubSystem to
    // modify".
    grid(step)->setCurrentItem(nullptr);
    click(step, "btnModify");
    click(step, "btnDelete");
    expectMessages({{QStringLiteral("Invalid SubSystem selected"), Buttons::Ok, Icon::Exclamation},
                    {QStringLiteral("Invalid SubSystem selected"), Buttons::Ok, Icon::Exclamation}});
}

// The name keeps its blanks on both sides, while the location gains one at its end: "undefined" is
// stored as "undefined ". The two names differ only in their blanks and must remain two rows.
TEST_F(SubSystemsWindowTest, NewStoresTheTextsAsTypedWithABlankAfterTheLocation) {
    QMdiSubWindow* step = open();
    DialogSeen seen;
    // The answer has to be set before the click, because the checks right after the click already
    // read what the dialog showed.
    answerDialog({QStringLiteral("  Tower "), QStringLiteral("undefined")}, &seen);
    click(step, "cmdNew");
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(seen.caption, QStringLiteral("Modify Physical Sub System"));
    EXPECT_EQ(seen.name, QString());
    EXPECT_EQ(seen.entries, QStringList{QStringLiteral("undefined")});
    // Insert on the grid is New too.
    answerDialog({QStringLiteral("Tower"), QStringLiteral("North gate")});
    key(grid(step), Qt::Key_Insert);
    expectNoMessage();
    // The row "  Tower " comes first because a blank sorts before a letter. The grid is expected
    // in the same order.
    EXPECT_EQ(stored(),
              (QStringList{QStringLiteral("  Tower |undefined "), QStringLiteral("Tower|North gate ")}));
    QTableWidget* g = grid(step);
    EXPECT_EQ(column(g, Name), (QStringList{QStringLiteral("  Tower "), QStringLiteral("Tower")}));
    // The row just added is the second one, so a current row of 0 shows that filling the grid
    // again goes back to the top.
    EXPECT_EQ(g->currentRow(), 0);
    EXPECT_EQ(column(g, PhysicalSystemId), QStringList(2, QString::number(viewpoint)));
    // Only the beginning of the generated identifier is compared; what follows the last hyphen is
    // left open.
    EXPECT_TRUE(column(g, SubsystemId).at(0).startsWith(QStringLiteral("Sub20/12/2012-14:05:09-")));
}

TEST_F(SubSystemsWindowTest, TheDialogRefusesAnEmptyTextSilentlyAndCancelWritesNothing) {
    QMdiSubWindow* step = open();
    struct Case {
        DialogAnswer answer;
        bool staysOpen;
    };
    // The first three cases leave one text empty and confirm, by button or by Enter, and the
    // dialog must stay. The last two have both texts filled, so it is the way of closing alone
    // that prevents the write.
    const QList<Case> cases{
        {{QStringLiteral("Tower"), QString(), Close::Ok}, true},
        {{QString(), QStringLiteral("Yard"), Close::Ok}, true},
        {{QStringLiteral("Tower"), QString(), Close::EnterInName}, true},
        {{QStringLiteral("Tower"), QStringLiteral("Yard"), Close::Cancel}, false},
        {{QStringLiteral("Tower"), QStringLiteral("Yard"), Close::CloseBox}, false},
    };
    for (const Case& c : cases) {
        // A new record for each case keeps a flag from the previous dialog from satisfying the
        // check.
        DialogSeen seen;
        answerDialog(c.answer, &seen);
        click(step, "cmdNew");
        EXPECT_EQ(seen.stayedOpen, c.staysOpen);
    }
    expectNoMessage();
    EXPECT_TRUE(stored().isEmpty());
    // Enter in either box confirms.
    answerDialog({QStringLiteral("Tower"), QStringLiteral("Yard"), Close::EnterInName});
    click(step, "cmdNew");
    answerDialog({QStringLiteral("Gate"), QStringLiteral("East"), Close::EnterInList});
    click(step, "cmdNew");
    // "Gate" was added last but is listed first, since stored() sorts by name.
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("Gate|East "), QStringLiteral("Tower|Yard ")}));
}

TEST_F(SubSystemsWindowTest, ModifyWritesExactlyTheTextsOfTheDialogToTheRowItCarries) {
    // Two Sub-systems of one name: the row acted on is the one whose identifier it carries.
    addSubSystem(QStringLiteral("SubA"), viewpoint, QStringLiteral("Tower"), QStringLiteral("north"));
    addSubSystem(QStringLiteral("SubB"), viewpoint, QStringLiteral("Tower"), QStringLiteral("south"));
    // An empty QVariant stores Null as the location. It must not turn up as an entry in the
    // dialog's list.
    addSubSystem(QStringLiteral("SubC"), viewpoint, QStringLiteral("Yard"), QVariant());
    QMdiSubWindow* step = open();
    QTableWidget* g = grid(step);
    ASSERT_EQ(g->rowCount(), 3);
    // The name cannot pick the row, as two rows share it, so the location does. indexOf gives -1
    // when nothing matches, and the ASSERT below stops the test before such a row is used.
    const int south = column(g, Location).indexOf(QStringLiteral("south"));
    ASSERT_GE(south, 0);
    g->setCurrentCell(south, Name);
    DialogSeen seen;
    // The apostrophe checks that the text reaches the database as data and does not end a quoted
    // string in the statement.
    answerDialog({QStringLiteral("Tower's top"), QStringLiteral("undefined")}, &seen);
    click(step, "btnModify");
    EXPECT_EQ(seen.name, QStringLiteral("Tower"));
    EXPECT_EQ(seen.list, QStringLiteral("south"));
    // "undefined" once, Null locations add nothing.
    EXPECT_EQ(seen.entries,
              (QStringList{QStringLiteral("undefined"), QStringLiteral("north"), QStringLiteral("south")}));
    // Modify stores "undefined" without a blank after it, whereas New would add one.
    EXPECT_EQ(
        count(QStringLiteral("SubSystem WHERE subsystemID = 'SubB' AND name = ? AND location = 'undefined'"),
              {QStringLiteral("Tower's top")}),
        1);
    // The other "Tower" must be untouched, which shows that the update goes by identifier and not
    // by name.
    EXPECT_EQ(count(QStringLiteral(
                  "SubSystem WHERE subsystemID = 'SubA' AND name = 'Tower' AND location = 'north'")),
              1);
    // The grid is filled again and its first row is current.
    EXPECT_EQ(column(g, Name),
              (QStringList{QStringLiteral("Tower"), QStringLiteral("Tower's top"), QStringLiteral("Yard")}));
    EXPECT_EQ(g->currentRow(), 0);

    // A double-click and Enter are Modify too; Cancel changes nothing.
    answerDialog({QStringLiteral("Ignored"), QStringLiteral("x"), Close::Cancel}, &seen);
    // visualItemRect gives viewport coordinates, so the double-click is sent to the viewport and
    // not to the grid itself.
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(2, Name)).center());
    EXPECT_TRUE(seen.shown);
    answerDialog({QStringLiteral("Yard"), QStringLiteral("west")});
    // Row 2 is "Yard", after "Tower" and "Tower's top". It is chosen explicitly because filling
    // the grid again had made row 0 current.
    g->setCurrentCell(2, Name);
    key(g, Qt::Key_Return);
    EXPECT_EQ(count(QStringLiteral("SubSystem WHERE subsystemID = 'SubC' AND location = 'west'")), 1);
    expectNoMessage();
}

TEST_F(SubSystemsWindowTest, ANameLongerThanItsBoxShowsItsBeginningSelectedInTheDialog) {
    const QString name = QStringLiteral("Regional travel information centre and its standby site");
    const QString location = QStringLiteral("Centre of the region, second floor of the control building");
    addSubSystem(QStringLiteral("SubL"), viewpoint, name, location);
    QMdiSubWindow* step = open();
    grid(step)->setCurrentCell(0, Name);
    // The starting values make the checks fail if the dialog never appears: 0 is not greater than
    // 0, and -1 is not the expected cursor position.
    int nameBoxWidth = 0;
    int nameTextWidth = 0;
    int nameCursor = -1;
    QString nameSelected;
    int listCursor = -1;
    // The lambda writes to locals by reference, which works because the dialog opens and closes
    // during the click below, while they still exist.
    whenDialogShows([&](QDialog& dialog) {
        auto* txtName = dialog.findChild<QLineEdit*>(QStringLiteral("txtName"));
        auto* list = dialog.findChild<QComboBox*>();
        nameBoxWidth = txtName->width();
        nameTextWidth = txtName->fontMetrics().horizontalAdvance(name);
        nameCursor = txtName->cursorPosition();
        nameSelected = txtName->selectedText();
        // The list is editable, so its cursor is read from the line edit inside it.
        listCursor = list->lineEdit()->cursorPosition();
        // Rejecting the dialog ends it without a write and lets the click return.
        dialog.reject();
    });
    click(step, "btnModify");
    // This guards the premise: if the name fitted in its box, a cursor at 0 would say nothing
    // about which part is in view.
    EXPECT_GT(nameTextWidth, nameBoxWidth);
    // The beginning is in view, and typing still replaces the whole name.
    EXPECT_EQ(nameCursor, 0);
    EXPECT_EQ(nameSelected, name);
    EXPECT_EQ(listCursor, 0);
}

// "Yard ", "Yard" and "Yard  " become one "Yard", and the two spellings of "undefined" become one
// entry. " North gate " loses only the blank at its end, so it is listed with the one in front.
TEST_F(SubSystemsWindowTest, TheLocationListShowsEachLocationOnceWithoutItsTrailingBlanks) {
    addSubSystem(QStringLiteral("Sub1"), viewpoint, QStringLiteral("a"), QStringLiteral("Yard "));
    addSubSystem(QStringLiteral("Sub2"), viewpoint, QStringLiteral("b"), QStringLiteral("Yard"));
    addSubSystem(QStringLiteral("Sub3"), viewpoint, QStringLiteral("c"), QStringLiteral("undefined"));
    addSubSystem(QStringLiteral("Sub4"), viewpoint, QStringLiteral("d"), QStringLiteral("Yard  "));
    addSubSystem(QStringLiteral("Sub6"), viewpoint, QStringLiteral("f"), QStringLiteral("undefined "));
    addSubSystem(QStringLiteral("Sub7"), viewpoint, QStringLiteral("g"), QStringLiteral(" North gate "));
    // A location under another Viewpoint must not be offered here: "Elsewhere" is missing from the
    // expected entries.
    const qint64 other = addPhysical(QStringLiteral("Other"));
    addSubSystem(QStringLiteral("Sub5"), other, QStringLiteral("e"), QStringLiteral("Elsewhere"));
    QMdiSubWindow* step = open();
    DialogSeen seen;
    answerDialog({{}, {}, Close::Cancel}, &seen);
    click(step, "cmdNew");
    // "undefined" first and once; blanks in front are the location's own.
    EXPECT_EQ(seen.entries, (QStringList{QStringLiteral("undefined"), QStringLiteral(" North gate"),
                                         QStringLiteral("Yard")}));
}

TEST_F(SubSystemsWindowTest, NewAddsTheBlankAfterALocationOnlyWhereItHasNone) {
    QMdiSubWindow* step = open();
    // Where the text is left out, the fourth value of the answer is the position of the list entry
    // to pick: 0 is "undefined" and 1 is the first location after it.
    struct Case {
        DialogAnswer answer;
        QString stored;
    };
    // The entry as New stored it, picked again or typed again with its blank; "undefined" picked.
    const QList<Case> cases{
        {{QStringLiteral("A"), QStringLiteral("Regional TCC")}, QStringLiteral("Regional TCC ")},
        {{QStringLiteral("B"), {}, Close::Ok, 1}, QStringLiteral("Regional TCC ")},
        {{QStringLiteral("C"), QStringLiteral("Regional TCC ")}, QStringLiteral("Regional TCC ")},
        {{QStringLiteral("D"), {}, Close::Ok, 0}, QStringLiteral("undefined ")},
        {{QStringLiteral("E"), {}, Close::Ok, 0}, QStringLiteral("undefined ")},
    };
    // The order of the cases matters. B picks entry 1, which is there only because A has just
    // stored "Regional TCC ". The list shows it without its blank, and New adds the blank again; C
    // types the blank, and New adds no second one.
    for (const Case& c : cases) {
        answerDialog(c.answer);
        click(step, "cmdNew");
        // The names run from A to E and the grid is sorted by name, so the last row is the one
        // just added.
        EXPECT_EQ(column(grid(step), Location).last(), c.stored) << c.answer.name->toStdString();
    }
    expectNoMessage();
    // A, B and C end up with the same stored location, blank included, so the list at the end
    // shows it once.
    EXPECT_EQ(count(QStringLiteral("SubSystem WHERE location = 'Regional TCC '")), 3);
    EXPECT_EQ(count(QStringLiteral("SubSystem WHERE location = 'undefined '")), 2);
    DialogSeen seen;
    answerDialog({{}, {}, Close::Cancel}, &seen);
    click(step, "cmdNew");
    EXPECT_EQ(seen.entries, (QStringList{QStringLiteral("undefined"), QStringLiteral("Regional TCC")}));
}

TEST_F(SubSystemsWindowTest, TextsThatCannotBeStoredAreRefusedInTheDialogWhichKeepsThemAndFocusesTheBox) {
    addSubSystem(QStringLiteral("SubA"), viewpoint, QStringLiteral("Tower"), QStringLiteral("north"));
    // The string is built from a QChar so that it has length 1; a NUL in a plain C string would
    // end the text instead.
    const QString nul(QChar(0));
    struct Case {
        // Each case gives the button that opens the dialog, the two texts, the message expected
        // and the object name of the box that must have the focus afterwards.
        const char* button;
        QString name;
        QString location;
        QString message;
        const char* focused;
    };
    const QString nameControl =
        QStringLiteral("The name holds a control character (such as NUL or Escape), which cannot be stored: "
                       "remove it first");
    const QString locationControl = QStringLiteral(
        "The location holds a control character (such as NUL or Escape), which cannot be stored: remove it "
        "first");
    // Each case has one bad text beside a good one, so the message and the focus can be traced to
    // it. Tab, newline and 0x7f are refused like NUL and Escape. The octal escapes end after three
    // digits; written in hex, the C after the first one would be read as part of the number.
    const QList<Case> cases{
        {"cmdNew", QStringLiteral("A") + nul + QStringLiteral("B\001C\033D"), QStringLiteral("Yard"),
         nameControl, "txtName"},
        {"cmdNew", QStringLiteral("Gate"), QStringLiteral("Yard\tEast"), locationControl, "cmbLocation"},
        {"btnModify", QStringLiteral("Two\nlines"), QStringLiteral("Yard"), nameControl, "txtName"},
        {"btnModify", QStringLiteral("Gate"), QStringLiteral("Yard") + QChar(0x7f), locationControl,
         "cmbLocation"},
        {"cmdNew", QString(10000, u'n'), QStringLiteral("Yard"),
         QStringLiteral("The name is too long .. max 255 characters"), "txtName"},
        {"btnModify", QString(256, u'n'), QStringLiteral("Yard"),
         QStringLiteral("The name is too long .. max 255 characters"), "txtName"},
        // New adds the blank: 255 typed characters would be stored as 256.
        {"cmdNew", QStringLiteral("Gate"), QString(255, u'l'),
         QStringLiteral("The location is too long .. max 254 characters"), "cmbLocation"},
        {"btnModify", QStringLiteral("Gate"), QString(256, u'l'),
         QStringLiteral("The location is too long .. max 255 characters"), "cmbLocation"},
    };
    QMdiSubWindow* step = open();
    for (const Case& c : cases) {
        DialogSeen seen;
        answerDialog({c.name, c.location}, &seen);
        // btnModify needs a current row, which is the "Tower" row added before the step was
        // opened.
        click(step, c.button);
        expectMessages({{c.message, Buttons::Ok, Icon::Exclamation}});
        EXPECT_TRUE(seen.stayedOpen) << c.message.toStdString();
        EXPECT_EQ(seen.focused, QString::fromLatin1(c.focused)) << c.message.toStdString();
        // Both texts must come back unchanged, neither cut nor cleaned, even the name of 10000
        // characters.
        EXPECT_EQ(seen.nameAfter, c.name);
        EXPECT_EQ(seen.listAfter, c.location);
        // This is checked after each case, so a write that slips through is reported with the
        // message of the case that caused it.
        EXPECT_EQ(stored(), QStringList{QStringLiteral("Tower|north")}) << c.message.toStdString();
    }
    // At the sizes themselves, and with a typed blank that New then does not double, both are stored.
    answerDialog({QString(255, u'm'), QString(255, u'l')});
    click(step, "btnModify");
    // The typed location has 254 letters and a blank, 255 characters in all. That is over the 254
    // named in New's message, but it is accepted because the blank is already there and the stored
    // text stays at 255.
    answerDialog({QString(255, u'n'), QString(254, u'l') + u' '});
    click(step, "cmdNew");
    expectNoMessage();
    EXPECT_EQ(stored(), (QStringList{QString(255, u'm') + u'|' + QString(255, u'l'),
                                     QString(255, u'n') + u'|' + QString(254, u'l') + u' '}));
}

// A and B share the element 1.2.1 and have flows between their Modules, so the test shows that
// only A's side of each relation goes. Flow 1 runs from A to B and flow 2 from B to A, so both go;
// flow 3 stays within B and remains.
TEST_F(SubSystemsWindowTest, DeleteRemovesTheSubSystemWithWhatHangsOnItInOneGo) {
    addSubSystem(QStringLiteral("SubA"), viewpoint, QStringLiteral("A"));
    addSubSystem(QStringLiteral("SubB"), viewpoint, QStringLiteral("B"));
    allocate(QStringLiteral("1.2.1"), QStringLiteral("SubA"));
    allocate(QStringLiteral("1.2.1"), QStringLiteral("SubB"));
    database->execute(
        QStringLiteral("INSERT INTO Module (moduleID, name, subsystemID) VALUES ('ModA', 'm', 'SubA'), "
                       "('ModB', 'n', 'SubB')"));
    database->execute(
        QStringLiteral("INSERT INTO RelationModuleElement VALUES ('1.2.1', 'ModA'), ('1.2.1', 'ModB')"));
    // Flows from, to and between Modules of A, and one between B's own.
    database->execute(
        QStringLiteral("INSERT INTO PhysicalDataflow (physicalDataflowID, parentLocationID, "
                       "targetLocationID, physicalSystemID) VALUES (1, 'ModA', 'ModB', ?), (2, 'ModB', "
                       "'ModA', ?), (3, 'ModB', 'ModB', ?)"),
        {viewpoint, viewpoint, viewpoint});
    database->execute(
        QStringLiteral("INSERT INTO RelationDataflowPhysicalDataflow (dataflowID, physicalDataflowID) "
                       "VALUES (10, 1), (11, 2), (12, 3)"));
    QMdiSubWindow* step = open();
    QTableWidget* g = grid(step);
    // The deletes below act on the current row, which must be A, so the test stops here if the
    // order is different.
    ASSERT_EQ(column(g, Name), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));

    // The first round answers No and must leave both Sub-systems in place; the second repeats the
    // delete with Yes.
    ports.messages->answer(Answer::No);
    key(g, Qt::Key_Delete);
    expectMessages({{QStringLiteral("Deleting SubSystem A plus other related elements... are you sure?"),
                     Buttons::YesNo, Icon::Question}});
    EXPECT_EQ(count(QStringLiteral("SubSystem")), 2);

    ports.messages->answer(Answer::Yes);
    click(step, "btnDelete");
    // The question was already compared in the round answered No, so its second showing is just
    // dropped.
    ports.messages->calls.clear();
    EXPECT_EQ(column(g, Name), QStringList{QStringLiteral("B")});
    EXPECT_EQ(count(QStringLiteral("SubSystem")), 1);
    EXPECT_EQ(count(QStringLiteral("Module")), 1);
    // The allocation of the same element to SubB survives: rows are removed by Sub-system, not by
    // element.
    EXPECT_EQ(allocations(), QStringList{QStringLiteral("1.2.1>SubB")});
    EXPECT_EQ(count(QStringLiteral("RelationModuleElement")), 1);
    EXPECT_EQ(count(QStringLiteral("PhysicalDataflow")), 1);
    // The link to flow 3 is there, and the next check finds one link in total, so those of flows 1
    // and 2 are gone.
    EXPECT_EQ(count(QStringLiteral("RelationDataflowPhysicalDataflow WHERE physicalDataflowID = 3")), 1);
    EXPECT_EQ(count(QStringLiteral("RelationDataflowPhysicalDataflow")), 1);
}

// Here the flows name SubA itself as their end, not one of its Modules. A delete that looked for
// flows only through A's Modules would find none and leave flows 1 and 2 behind.
TEST_F(SubSystemsWindowTest, DeleteRemovesTheFlowsAtTheSubSystemItselfWithTheirLinks) {
    // A holds its element itself (no Module of A holds it); B holds its own in a Module.
    addSubSystem(QStringLiteral("SubA"), viewpoint, QStringLiteral("A"));
    addSubSystem(QStringLiteral("SubB"), viewpoint, QStringLiteral("B"));
    allocate(QStringLiteral("1.2.1"), QStringLiteral("SubA"));
    allocate(QStringLiteral("1.2.9"), QStringLiteral("SubB"));
    database->execute(QStringLiteral("INSERT INTO Module (moduleID, name, subsystemID) VALUES ('ModB', 'n', "
                                     "'SubB')"));
    database->execute(QStringLiteral("INSERT INTO RelationModuleElement VALUES ('1.2.9', 'ModB')"));
    // Flows from and to A itself, and one between B and a Terminator.
    database->execute(
        QStringLiteral("INSERT INTO PhysicalDataflow (physicalDataflowID, parentLocationID, "
                       "targetLocationID, physicalSystemID) VALUES (1, 'SubA', 'ModB', ?), (2, 'ModB', "
                       "'SubA', ?), (3, 'ModB', 'T1', ?)"),
        {viewpoint, viewpoint, viewpoint});
    database->execute(
        QStringLiteral("INSERT INTO RelationDataflowPhysicalDataflow (dataflowID, physicalDataflowID) "
                       "VALUES (10, 1), (11, 2), (12, 3)"));
    QMdiSubWindow* step = open();
    ports.messages->answer(Answer::Yes);
    click(step, "btnDelete");
    expectMessages({{QStringLiteral("Deleting SubSystem A plus other related elements... are you sure?"),
                     Buttons::YesNo, Icon::Question}});
    EXPECT_EQ(column(grid(step), Name), QStringList{QStringLiteral("B")});
    EXPECT_EQ(count(QStringLiteral("PhysicalDataflow")), 1);
    // Together with the total of 1 above, this proves that the surviving flow is the one between
    // B's Module and the Terminator.
    EXPECT_EQ(count(QStringLiteral("PhysicalDataflow WHERE physicalDataflowID = 3")), 1);
    EXPECT_EQ(count(QStringLiteral("RelationDataflowPhysicalDataflow")), 1);
    EXPECT_EQ(count(QStringLiteral("RelationDataflowPhysicalDataflow WHERE physicalDataflowID = 3")), 1);
    EXPECT_EQ(allocations(), QStringList{QStringLiteral("1.2.9>SubB")});
    EXPECT_EQ(count(QStringLiteral("RelationModuleElement")), 1);
}

TEST_F(SubSystemsWindowTest, ADeleteThatTheEngineRefusesLeavesEveryRow) {
    addSubSystem(QStringLiteral("SubA"), viewpoint, QStringLiteral("A"));
    allocate(QStringLiteral("1.2.1"), QStringLiteral("SubA"));
    // The trigger makes any delete on SubSystem fail with the text "A stays", so the failure comes
    // from the database in the middle of the work and not from a check in the window.
    database->execute(
        QStringLiteral("CREATE TRIGGER keepA BEFORE DELETE ON SubSystem BEGIN SELECT RAISE(ABORT, "
                       "'A stays'); END"));
    QMdiSubWindow* step = open();
    ports.messages->answer(Answer::Yes);
    click(step, "btnDelete");
    // The ASSERT protects the at(1) calls below. Message 0 is the question and message 1 is the
    // error, which must carry the engine's own text.
    ASSERT_EQ(ports.messages->calls.size(), 2);
    EXPECT_EQ(ports.messages->calls.at(1).icon, Icon::Critical);
    EXPECT_TRUE(ports.messages->calls.at(1).text.contains(QStringLiteral("A stays")));
    ports.messages->calls.clear();
    // The allocation lives in another table than the one with the trigger. That it is still there
    // shows that the delete takes effect as a whole or not at all.
    EXPECT_EQ(allocations(), QStringList{QStringLiteral("1.2.1>SubA")});
    EXPECT_EQ(column(grid(step), Name), QStringList{QStringLiteral("A")});
}

TEST_F(SubSystemsWindowTest, BadInputIsStoredAsTypedAndShownAsStored) {
    QMdiSubWindow* step = open();
    // Quotes could break a statement put together from text, % and _ are wildcards in LIKE, and
    // the third pair has letters outside ASCII. The last pair reaches 255 characters in both
    // columns once the blank is added.
    const QList<std::pair<QString, QString>> typed{
        {QStringLiteral("O'Neil \"hub\""), QStringLiteral("it's here")},
        {QStringLiteral("50%_off"), QStringLiteral("_%")},
        {QStringLiteral("Überwachung ÆØÅ"), QStringLiteral("Straße")},
        // As long as the columns hold, with the blank that New adds.
        {QString(255, u'n'), QString(254, u'l')},
    };
    for (const auto& [name, location] : typed) {
        answerDialog({name, location});
        click(step, "cmdNew");
    }
    expectNoMessage();
    EXPECT_EQ(stored().size(), 4);
    // Each pair is looked up on its own, so the test does not depend on how these names sort
    // against each other.
    for (const auto& [name, location] : typed)
        EXPECT_TRUE(stored().contains(name + u'|' + location + u' ')) << name.toStdString();
    QStringList shown = column(grid(step), Name);
    for (const auto& [name, location] : typed)
        EXPECT_TRUE(shown.contains(name)) << name.toStdString();
}

// One Sub-system is enough for Ok to go on, in contrast to the empty grid in the first test, where
// it refuses.
TEST_F(SubSystemsWindowTest, OkMovesToTheAllocationStepWithoutAQuestion) {
    addSubSystem(QStringLiteral("SubA"), viewpoint, QStringLiteral("A"));
    QMdiSubWindow* step = open();
    click(step, "btnSubmit");
    expectNoMessage();
    // The step must be gone and the next one open, so the two are not shown side by side.
    EXPECT_EQ(window("frmPassOverviewSubSys"), nullptr);
    EXPECT_NE(window("frmPassOvwAllocSubSys"), nullptr);
    // The Viewpoint made current in SetUp must still be the shared one after the move.
    EXPECT_EQ(sharedVars::currentPassOid, viewpoint);
    expectViewpointMenus(false);
}

} // namespace
