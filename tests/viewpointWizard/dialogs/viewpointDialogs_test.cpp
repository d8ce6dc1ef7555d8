// The New, Open and Delete dialogs of Physical and Organisational Viewpoints, one design configured
// per kind, driven through the menus of the real main window with every message answered and
// recorded; each test runs over both kinds. What only one kind does is tested in that kind's folder.
#include "../organisational/orgFixture.h"
#include "dialogs/dialogsFixture.h"

#include "viewpointWizard/dialogs/viewpointManagement.h"

#include <QPlainTextEdit>
#include <QScrollBar>

#include <utility>

using dialogsTest::basedOn;
using dialogsTest::choose;
using dialogsTest::description;
using dialogsTest::entries;
using orgTest::column;
using ports::Answer;
using ports::Buttons;
using ports::Icon;

namespace {

// What tells one kind's dialogs from the other's.
struct DialogKind {
    // Ends up as the last part of the test's name and as what a failure prints for the parameter.
    // googletest accepts letters, digits and underscores there, so a label with a blank would not
    // do.
    const char* label;
    // Tells the fixture which kind's helpers and which of the sharedVars to use; the rest of the
    // struct is names, texts and expectations.
    bool physical;
    const char* newItem;
    const char* newWindow;
    const char* nameBox;
    const char* descriptionBox;
    const char* openItem;
    const char* openWindow;
    const char* deleteItem;
    const char* deleteWindow;
    const char* firstStep; // where New and Open lead
    const char* firstStepGrid;
    QString newTitle;
    QString openTitle;
    QString deleteTitle;
    QString noCompleteFunctional;
    QString nothingToOpen;
    QString nothingToDelete;
    QString viewpointWord;    // as the messages and the status bar name the kind
    QString nameExistsBefore; // the refusal of a name in use, before the name
    // A function and not a text, because one kind's sentence ends in the Viewpoint's name and the
    // other's does not. The lambdas given below capture nothing, which is what lets them convert
    // to a plain pointer.
    QString (*notStored)(const QString& name);
    Icon notStoredIcon;
    // Decides how the tests of a failed store go on: when true, the dialog is gone and the menus
    // are back, and a retry must open New again; when false, the same dialog still stands there as
    // typed.
    bool closesWhenNotStored;
    QString table;
    QString key;             // of the table's rows
    // Goes with tablesBelow.first(), so the two have to name the same table's key.
    QString locationKey;     // of the rows of the first table below
    // Glued as it is to the end of a WHERE clause, so it has to be empty or begin with " AND ".
    QString newRowCondition; // what else a new row holds
    // The order matters at both ends: the first table is read by locationKey, and the last one has
    // to have a dataflowID column, as the Delete test picks its rows by it. Those in between are
    // merely counted.
    QStringList tablesBelow; // what a Viewpoint's Delete takes with it
};

// Designated initialisers have to follow the order of the struct's fields. The tests hold a
// pointer to this object, which works because it lives as long as the program.
const DialogKind kPhysical{
    .label = "Physical",
    .physical = true,
    .newItem = "menuNewPA",
    .newWindow = "frmPassNew",
    .nameBox = "txtPassName",
    .descriptionBox = "txtPassDescr",
    .openItem = "menuOpenPA_complete",
    .openWindow = "frmPassOpen",
    .deleteItem = "menuDelPA",
    .deleteWindow = "frmPassDelete",
    .firstStep = "frmPassOverviewSubSys",
    .firstStepGrid = "dbgSubSys",
    .newTitle = QStringLiteral("Sub-set Physical Viewpoint: New"),
    .openTitle = QStringLiteral("Sub-set Physical Viewpoint: Open"),
    .deleteTitle = QStringLiteral("Sub-set Physical Viewpoint: Delete"),
    .noCompleteFunctional = QStringLiteral("No completed Functional Viewpoints are available"),
    .nothingToOpen = QStringLiteral("No Physical Viewpoints to open"),
    .nothingToDelete = QStringLiteral("No Physical Viewpoints to delete"),
    .viewpointWord = QStringLiteral("Physical Viewpoint"),
    .nameExistsBefore = QStringLiteral("Invalid name selected. A Physical System named "),
    .notStored = [](const QString&) -> QString {
        // The name is left out on purpose: this kind's message does not carry it. The tests expect
        // a line break and the cause after this sentence.
        return QStringLiteral("The new Physical Viewpoint could not be stored.");
    },
    .notStoredIcon = Icon::Critical,
    .closesWhenNotStored = false,
    .table = QStringLiteral("PhysicalSystem"),
    .key = QStringLiteral("physicalSystemID"),
    .locationKey = QStringLiteral("subsystemID"),
    .newRowCondition = QStringLiteral(" AND status = 1"),
    .tablesBelow = {QStringLiteral("SubSystem"), QStringLiteral("Module"),
                    QStringLiteral("RelationSubsystemElement"), QStringLiteral("RelationModuleElement"),
                    QStringLiteral("PhysicalDataflow"), QStringLiteral("RelationDataflowPhysicalDataflow")},
};

// The texts are not the Physical ones with a word replaced: plurals, verbs and punctuation differ
// too, and the title of New says "Organisation" where Open and Delete say "Organisational". That
// is why each text is spelled out instead of built from viewpointWord.
const DialogKind kOrganisational{
    .label = "Organisational",
    .physical = false,
    .newItem = "menuNewOrg",
    .newWindow = "frmOrgNew",
    .nameBox = "txtOrgName",
    .descriptionBox = "txtOrgDescr",
    .openItem = "menuOpenOrg",
    .openWindow = "frmOrgOpen",
    .deleteItem = "menuDeleteOrg",
    .deleteWindow = "frmOrgDelete",
    .firstStep = "frmOrgDefineOrganisations",
    .firstStepGrid = "dbgOrganisations",
    .newTitle = QStringLiteral("Sub-set Organisation Viewpoint: New"),
    .openTitle = QStringLiteral("Sub-set Organisational Viewpoint: Open"),
    .deleteTitle = QStringLiteral("Sub-set Organisational Viewpoint: Delete"),
    .noCompleteFunctional = QStringLiteral("No completed Functional Viewpoints available"),
    .nothingToOpen = QStringLiteral("No Organisational Viewpoint to open"),
    .nothingToDelete = QStringLiteral("No Organisational Viewpoints to delete"),
    .viewpointWord = QStringLiteral("Organisational Viewpoint"),
    .nameExistsBefore = QStringLiteral("Invalid name selected.. An Organisational System named "),
    .notStored = [](const QString& name) -> QString {
        return QStringLiteral("Failed to insert new Organisational Viewpoint ") + name;
    },
    .notStoredIcon = Icon::Exclamation,
    .closesWhenNotStored = true,
    .table = QStringLiteral("OrganisationSystem"),
    .key = QStringLiteral("organisationSystemID"),
    .locationKey = QStringLiteral("organisationID"),
    .newRowCondition = QString(),
    .tablesBelow = {QStringLiteral("Organisation"), QStringLiteral("RelationOrganisationElement"),
                    QStringLiteral("OrganisationDataflow"),
                    QStringLiteral("RelationDataflowOrganisationDataflow")},
};

// googletest finds this overload through the namespace of DialogKind and prints the label; without
// it, a failed test would show the parameter as a bare address.
void PrintTo(const DialogKind* kind, std::ostream* os) {
    *os << kind->label;
}

// Messages are compared whole, so these texts have to match what the dialog shows to the letter,
// punctuation included.
const QString kNoName = QStringLiteral("You must to specify a name first!");
const QString kNameTooLong = QStringLiteral("The name is too long .. max 60 characters");

// The Organisational fixture holds the Physical one, so that both kinds' tables are there.
class ViewpointDialogs : public orgTest::OrgWindowTest,
                         public ::testing::WithParamInterface<const DialogKind*> {
protected:
    void SetUp() override {
        // The base comes first: it sets up the window and the database that the helpers below work
        // on.
        OrgWindowTest::SetUp();
        kind = GetParam();
    }

    // A Viewpoint of the kind on a Functional one (a Physical one with that status); its number.
    qint64 addViewpoint(const QString& name, const QString& base = kComplete,
                        const QVariant& descr = QStringLiteral("About it"), int physicalStatus = 1) {
        // The status reaches a Physical Viewpoint alone; for an Organisational one the argument is
        // dropped. An empty QVariant as descr gives a Viewpoint without a description.
        return kind->physical ? addPhysical(name, physicalStatus, base, descr)
                              : addOrganisational(name, base, descr);
    }
    // A Sub-system or an Organisation of the Viewpoint.
    void addLocation(const QString& id, qint64 viewpoint, const QString& name) {
        if (kind->physical)
            addSubSystem(id, viewpoint, name);
        else
            addOrganisation(id, viewpoint, name);
    }
    // Everything that a Viewpoint holds below it, one row in each of the kind's tables, the location
    // named by its prefix ("Sub", "Org") and the tag; the flow carries the Data Flow given.
    void addRowsBelow(qint64 viewpoint, const QString& tag, qint64 dataflowID) {
        // Each table named in tablesBelow has to get one row here, since the Delete test counts
        // one row per Viewpoint in it. A table added to that list needs its insert here as well.
        // With the tag "Kept" the location becomes "SubKept" or "OrgKept", so that two Viewpoints
        // can be filled without a clash of keys.
        const QString location = (kind->physical ? QStringLiteral("Sub") : QStringLiteral("Org")) + tag;
        addLocation(location, viewpoint, tag);
        if (!kind->physical) {
            // Both Viewpoints of the Delete test allocate the same element 1.2.1, so a Delete that
            // went by the element and not by the location would take the other one's row too.
            allocateTo(QStringLiteral("1.2.1"), location);
            addFlow(viewpoint, location, QStringLiteral("T1"), dataflowID);
            return;
        }
        allocate(QStringLiteral("1.2.1"), location);
        const QString module = QStringLiteral("Mod") + tag;
        // The Module row names its Sub-system, and the two inserts after it name the Module, so
        // the order runs from the top down.
        database->execute(
            QStringLiteral("INSERT INTO Module (moduleID, name, subsystemID) VALUES (?, 'm', ?)"),
            {module, location});
        database->execute(
            QStringLiteral("INSERT INTO RelationModuleElement (elementID, moduleID) VALUES ('1.2.1', ?)"),
            {module});
        // The flow runs between the Module and its own Sub-system, which saves the test a second
        // location.
        database->execute(QStringLiteral("INSERT INTO PhysicalDataflow (parentLocationID, targetLocationID, "
                                         "physicalSystemID) VALUES (?, ?, ?)"),
                          {module, location, viewpoint});
        // lastInsertRowId is read while the arguments are put together, before this insert runs,
        // so it still gives the PhysicalDataflow row from just above. Another insert placed
        // between the two would link the Data Flow to the wrong number.
        database->execute(
            QStringLiteral("INSERT INTO RelationDataflowPhysicalDataflow (dataflowID, physicalDataflowID) "
                           "VALUES (?, ?)"),
            {dataflowID, database->lastInsertRowId()});
    }
    // The kind's allocations as texts of the form element>location, for example "1.2.1>SubKept".
    QStringList stored() { return kind->physical ? allocations() : orgAllocations(); }

    // The number of the Viewpoint that the program holds as current; the tests expect -1 when
    // there is none.
    qint64 currentOid() const {
        return kind->physical ? sharedVars::currentPassOid : sharedVars::currentOrgOid;
    }
    QString currentName() const {
        return kind->physical ? sharedVars::currentPassName : sharedVars::currentOrgName;
    }
    // The Functional and the kind's report menus; the other kind's is off all along.
    void expectKindReportMenus(bool functional, bool own) {
        // The first flag is for the Functional report menu and the second for the kind's own: both
        // on while a Viewpoint of the kind is open in its wizard, both off before and after.
        if (kind->physical)
            expectReportMenus(functional, own);
        else
            expectOrgReportMenus(functional, own);
    }
    QString currentViewpointPanel(const QString& name) const {
        // The base is fixed to "Ring road", so this fits Viewpoints based on kComplete and no
        // others. For "depot" it gives "Current Physical Viewpoint: depot (based on Functional
        // Viewpoint: Ring road)".
        return QStringLiteral("Current ") + kind->viewpointWord + QStringLiteral(": ") + name +
               QStringLiteral(" (based on Functional Viewpoint: Ring road)");
    }

    // New with a name, the description left as the name's change made it unless one is given.
    QMdiSubWindow* typeNew(const QString& name, const std::optional<QString>& descr = std::nullopt) {
        trigger(kind->newItem);
        QMdiSubWindow* dialog = window(kind->newWindow);
        // An ASSERT returns without a value and so cannot stand in a function that returns a
        // pointer. The failure is recorded here, and the null goes back to the caller, which
        // asserts on it before it touches the dialog.
        EXPECT_NE(dialog, nullptr);
        if (!dialog)
            return nullptr;
        // The name goes in first, because its change may write a generated description; one set
        // before it could not be told from that. Passing an empty QString as descr clears the
        // generated text, while leaving the argument out keeps it.
        control<QLineEdit>(dialog, kind->nameBox)->setText(name);
        if (descr)
            control<QPlainTextEdit>(dialog, kind->descriptionBox)->setPlainText(*descr);
        return dialog;
    }
    // The quit question of the first step, answered Yes, ends the wizard that New or Open began.
    void quitFirstStep() {
        QMdiSubWindow* step = window(kind->firstStep);
        ASSERT_NE(step, nullptr);
        // The answer has to be waiting before the click, because the question comes up and is
        // answered while the click is handled.
        ports.messages->answer(Answer::Yes);
        click(step, "btnQuit");
        expectMessages({{orgTest::kQuitQuestion, Buttons::YesNo, Icon::Question}});
    }

    // Points at one of the two constants above and owns nothing; null until SetUp has run.
    const DialogKind* kind = nullptr;
};

// ---- New ---------------------------------------------------------------------------------------

TEST_P(ViewpointDialogs, NewWithoutACompleteFunctionalViewpointSaysSoAndCloses) {
    // No WHERE: every Functional Viewpoint drops to status 7, which New does not count as
    // complete, so its list would be empty.
    database->execute(QStringLiteral("UPDATE ArchitectureSubset SET status = 7"));
    trigger(kind->newItem);
    expectMessages({{kind->noCompleteFunctional, Buttons::Ok, Icon::Exclamation}});
    EXPECT_EQ(window(kind->newWindow), nullptr);
    expectViewpointMenus(true);
    expectKindReportMenus(false, false);
}

TEST_P(ViewpointDialogs, NewOffersTheCompleteFunctionalViewpointsByNameWithTheirDescriptions) {
    // Of the two added, the one with status 10 is offered and the one with status 7 is not. "Ring
    // road" comes from the fixture; "Airport" is added after it and still stands first, which
    // shows that the list goes by name.
    addFunctionalViewpoint(QStringLiteral("ArchA"), QStringLiteral("Airport"), 10, {}, {},
                           QStringLiteral("Runways"));
    addFunctionalViewpoint(QStringLiteral("ArchB"), QStringLiteral("Bypass"), 7, {}, {});
    trigger(kind->newItem);
    QMdiSubWindow* dialog = window(kind->newWindow);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), kind->newTitle);
    expectNoMessage();
    expectViewpointMenus(false);
    EXPECT_EQ(entries(dialog), (QStringList{QStringLiteral("Airport"), QStringLiteral("Ring road")}));
    // Nothing has been chosen yet: the dialog opens on its first entry and already shows that
    // one's description.
    EXPECT_EQ(description(dialog), QStringLiteral("Runways"));
    // choose also emits activated itself, because setCurrentIndex does not raise that signal as a
    // user's click would.
    choose(dialog, QStringLiteral("Ring road"));
    EXPECT_EQ(description(dialog), QStringLiteral("The ring road's traffic control"));
}

TEST_P(ViewpointDialogs, TabLeavesTheDescriptionBoxOfNewAsItLeavesTheNameBox) {
    trigger(kind->newItem);
    QMdiSubWindow* dialog = window(kind->newWindow);
    ASSERT_NE(dialog, nullptr);
    // A QPlainTextEdit takes Tab as text unless it is told to let it change the focus, which would
    // trap keyboard users in the box.
    mainWindowHost::expectTabMovesOn(control<QPlainTextEdit>(dialog, kind->descriptionBox));
}

// A description of three lines fits its box of three lines; a longer one scrolls.
TEST_P(ViewpointDialogs, TheDescriptionBoxShowsAScrollBarOnlyForMoreLinesThanItHolds) {
    trigger(kind->newItem);
    QMdiSubWindow* dialog = window(kind->newWindow);
    ASSERT_NE(dialog, nullptr);
    auto* box = control<QPlainTextEdit>(dialog, kind->descriptionBox);
    // One line and a full box of three expect no bar; six lines expect one.
    for (const int lines : {1, 3, 6}) {
        QStringList text;
        for (int i = 1; i <= lines; ++i)
            text.append(QStringLiteral("Line %1").arg(i));
        box->setPlainText(text.join(u'\n'));
        // Lets the pending layout events run first, since the bar may be shown or hidden by them
        // and not by setPlainText itself.
        QCoreApplication::processEvents();
        // isVisible is true only when the windows around the bar are shown as well, so the case of
        // six lines would fail in a hidden dialog.
        EXPECT_EQ(box->verticalScrollBar()->isVisible(), lines > 3) << lines;
    }
}

TEST_P(ViewpointDialogs, ANameChangeRewritesOnlyAGeneratedOrEmptyDescription) {
    // The date comes from the test's own clock, so the expected text does not depend on the day
    // the test runs.
    const QString generated = viewpointManagement::generatedDescription(ports.clock->time.date());
    trigger(kind->newItem);
    QMdiSubWindow* dialog = window(kind->newWindow);
    ASSERT_NE(dialog, nullptr);
    auto* name = control<QLineEdit>(dialog, kind->nameBox);
    auto* descr = control<QPlainTextEdit>(dialog, kind->descriptionBox);
    // Three name changes in a row: the first fills the empty description, and the next two meet a
    // text that the dialog generated itself and may rewrite.
    QTest::keyClicks(name, QStringLiteral("Dep"));
    EXPECT_EQ(descr->toPlainText(), generated);
    descr->setPlainText(QStringLiteral("Typed by hand"));
    QTest::keyClicks(name, QStringLiteral("ot"));
    EXPECT_EQ(descr->toPlainText(), QStringLiteral("Typed by hand"));
    // Once emptied, the description counts as nobody's text again, so the next change of the name,
    // here "Depot" to "Depo", fills it.
    descr->clear();
    QTest::keyClick(name, Qt::Key_Backspace);
    EXPECT_EQ(descr->toPlainText(), generated);
    // The box holds at most 255 characters.
    descr->setPlainText(QString(300, u'x'));
    // Of the 300 characters set, the last 45 are dropped, although they come from code and not
    // from the keyboard.
    EXPECT_EQ(descr->toPlainText().size(), 255);
    // Quit drops what was typed without asking.
    click(dialog, "btnExit");
    expectNoMessage();
}

TEST_P(ViewpointDialogs, NewStoresTheViewpointAndOpensTheFirstStepOfItsWizard) {
    // The quote would end a text pasted into SQL, and "%" and "_" are wildcards to LIKE; the name
    // has to come through all the same, letter for letter.
    const QString stored = QStringLiteral("O'Brien's 100%_team é");
    // The empty description overrides the generated one, and the blanks around the name are there
    // to be trimmed: the message, the row and the panel below all show the name without them.
    QMdiSubWindow* dialog = typeNew(QStringLiteral("  ") + stored + u' ', QString());
    ASSERT_NE(dialog, nullptr);
    click(dialog, "btnOk");
    expectMessages(
        {{QStringLiteral("Inserted new ") + kind->viewpointWord + u' ' + stored, Buttons::Ok, Icon::None}});
    EXPECT_EQ(window(kind->newWindow), nullptr);
    EXPECT_NE(window(kind->firstStep), nullptr);
    // No description is no value, not the text "NULL".
    EXPECT_EQ(count(kind->table +
                        QStringLiteral(" WHERE name = ? AND description IS NULL AND "
                                       "architectureSubsetID = ?") +
                        kind->newRowCondition,
                    {stored, kComplete}),
              1);
    EXPECT_EQ(currentName(), stored);
    EXPECT_GE(currentOid(), 1);
    EXPECT_EQ(panel1(), currentViewpointPanel(stored));
    expectViewpointMenus(false);
    expectKindReportMenus(true, true);
    // Quitting the first step ends the wizard but keeps the new row; what follows checks that the
    // menus and the status bar are back as they were.
    quitFirstStep();
    expectViewpointMenus(true);
    expectKindReportMenus(false, false);
    EXPECT_EQ(panel1(), QString());
    // The end of the kind's wizard leaves the Functional Viewpoint current.
    EXPECT_EQ(sharedVars::currentFassOid, kComplete);
    // The kind's own current Viewpoint is cleared, unlike the Functional one above.
    EXPECT_EQ(currentOid(), -1);
    EXPECT_TRUE(currentName().isEmpty());
}

TEST_P(ViewpointDialogs, NewRefusalsLeaveTheDialogOpenAsTyped) {
    addViewpoint(QStringLiteral("Depot_1"));
    struct Case {
        QString name;
        QString description;
        QString message;
    };
    const QList<Case> cases{
        {QString(), QString(), kNoName},
        {QStringLiteral("   "), QString(), kNoName},
        // Only the stored form counts: the same name in other letter case and with blanks is taken,
        // while "_" matches no other character.
        {QStringLiteral(" DEPOT_1 "), QString(),
         kind->nameExistsBefore + QStringLiteral("DEPOT_1 already exists")},
        {QString(61, u'n'), QStringLiteral("Long"), kNameTooLong},
    };
    // Opens New with an empty name; the loop then fills the same dialog again and again, which
    // works only as long as each refusal leaves it open.
    QMdiSubWindow* dialog = typeNew(QString());
    ASSERT_NE(dialog, nullptr);
    auto* name = control<QLineEdit>(dialog, kind->nameBox);
    auto* descr = control<QPlainTextEdit>(dialog, kind->descriptionBox);
    for (const Case& c : cases) {
        // Name before description again: the name's change may generate a text, which the next
        // line then replaces with the case's own.
        name->setText(c.name);
        descr->setPlainText(c.description);
        click(dialog, "btnOk");
        expectMessages({{c.message, Buttons::Ok, Icon::Exclamation}});
        // Compares with the first pointer, so a dialog that closed and opened anew would not pass
        // for one that stayed.
        EXPECT_EQ(window(kind->newWindow), dialog);
        EXPECT_EQ(name->text(), c.name);
    }
    expectViewpointMenus(false);
    // The one row is the "Depot_1" stored at the start; none of the refused names got in.
    EXPECT_EQ(count(kind->table), 1);
    // The length that counts is the stored one, without the blanks around the name; and "_" in the
    // stored name matches no other character.
    const QString stored = QStringLiteral("Depot-1") + QString(53, u'n');
    // The stored name is 7 + 53 = 60 characters, just at the limit, while the box holds 64 with
    // the four blanks. Measuring the typed text would refuse it.
    name->setText(QStringLiteral("  ") + stored + QStringLiteral("  "));
    click(dialog, "btnOk");
    expectMessages(
        {{QStringLiteral("Inserted new ") + kind->viewpointWord + u' ' + stored, Buttons::Ok, Icon::None}});
    EXPECT_EQ(count(kind->table + QStringLiteral(" WHERE name = ?"), {stored}), 1);
}

TEST_P(ViewpointDialogs, NewRefusesControlCharactersAndLongNamesWithTheFocusOnTheBoxToMend) {
    const QString nameControl = QStringLiteral("The name holds a control character (such as NUL or Escape), "
                                               "which cannot be stored: remove it first");
    const QString descriptionControl =
        QStringLiteral("The description holds a control character (such as NUL or Escape), which cannot be "
                       "stored: remove it first");
    struct Case {
        QString name;
        QString description;
        QString message;
        bool inDescription;
    };
    // In the first name the octal escapes end after three digits, so "\001C" is a control
    // character and then the letter C; a hexadecimal escape would swallow the C. The names of 300
    // and 10000 characters show that the box itself cuts nothing and that the refusal comes from
    // the check on OK.
    const QList<Case> cases{
        {QStringLiteral("A") + QChar(0) + QStringLiteral("B\001C\033D"), QString(), nameControl, false},
        {QStringLiteral("Depot"), QStringLiteral("Bell") + QChar(7), descriptionControl, true},
        {QString(300, u'n'), QString(), kNameTooLong, false},
        {QString(10000, u'n'), QString(), kNameTooLong, false},
        {QString(), QString(), kNoName, false},
    };
    trigger(kind->newItem);
    QMdiSubWindow* dialog = window(kind->newWindow);
    ASSERT_NE(dialog, nullptr);
    auto* name = control<QLineEdit>(dialog, kind->nameBox);
    auto* descr = control<QPlainTextEdit>(dialog, kind->descriptionBox);
    for (const Case& c : cases) {
        name->setText(c.name);
        descr->setPlainText(c.description);
        // Puts the focus on the button first, so that finding it in a box afterwards proves that
        // the refusal moved it there.
        control<QPushButton>(dialog, "btnOk")->setFocus();
        click(dialog, "btnOk");
        expectMessages({{c.message, Buttons::Ok, Icon::Exclamation}});
        EXPECT_EQ(window(kind->newWindow), dialog);
        EXPECT_EQ(name->text(), c.name);
        EXPECT_EQ(descr->toPlainText(), c.description);
        EXPECT_TRUE(c.inDescription ? descr->hasFocus() : name->hasFocus()) << c.message.toStdString();
    }
    // Line breaks and tabs are a description's own.
    name->setText(QStringLiteral("Depot"));
    descr->setPlainText(QStringLiteral("Two\nlines\tand a tab"));
    click(dialog, "btnOk");
    ASSERT_EQ(ports.messages->calls.size(), 1);
    EXPECT_EQ(ports.messages->calls.first().icon, Icon::None);
    // Emptied by hand, because quitFirstStep expects the quit question and nothing else in the
    // record.
    ports.messages->calls.clear();
    quitFirstStep();
    // The line break and the tab have to reach the row unchanged; they are control characters too,
    // but not among the refused ones.
    EXPECT_EQ(count(kind->table + QStringLiteral(" WHERE name = 'Depot' AND description = ?"),
                    {QStringLiteral("Two\nlines\tand a tab")}),
              1);
}

// The Organisational New closes on a row that cannot be stored, the Physical one stays as typed.
TEST_P(ViewpointDialogs, ARowThatCannotBeStoredIsReportedLeavesNothingAndTheRetryWorks) {
    // The trigger makes the database itself refuse any insert into the kind's table, with a text
    // that can be looked for in the message. Reading stays possible, so New opens as usual and
    // fails only on OK.
    database->execute(QStringLiteral("CREATE TRIGGER noDepot BEFORE INSERT ON ") + kind->table +
                      QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'the catalogue is full'); END"));
    QMdiSubWindow* dialog = typeNew(QStringLiteral("Depot"));
    ASSERT_NE(dialog, nullptr);
    click(dialog, "btnOk");
    ASSERT_EQ(ports.messages->calls.size(), 1);
    // Takes the message out of the record, so that the expectMessages after the retry meets that
    // click's message alone.
    const testsupport::RecordedMessage failure = ports.messages->calls.takeFirst();
    // The kind's own sentence comes first, then a line break, then the cause as the database gave
    // it.
    EXPECT_TRUE(failure.text.startsWith(kind->notStored(QStringLiteral("Depot")) + u'\n'))
        << failure.text.toStdString();
    EXPECT_TRUE(failure.text.contains(QStringLiteral("the catalogue is full")));
    EXPECT_EQ(failure.icon, kind->notStoredIcon);
    if (kind->closesWhenNotStored) {
        EXPECT_EQ(window(kind->newWindow), nullptr);
        expectViewpointMenus(true);
    } else {
        EXPECT_EQ(window(kind->newWindow), dialog);
        EXPECT_EQ(control<QLineEdit>(dialog, kind->nameBox)->text(), QStringLiteral("Depot"));
        expectViewpointMenus(false);
    }
    expectKindReportMenus(false, false);
    // Nothing was stored.
    EXPECT_EQ(count(kind->table), 0);
    // A failed store must not leave a half-made Viewpoint current, nor a transaction open, which
    // would get in the way of the retry below.
    EXPECT_EQ(currentOid(), -1);
    EXPECT_EQ(database->transactionDepth(), 0);

    database->execute(QStringLiteral("DROP TRIGGER noDepot"));
    // The kind that closed needs a new dialog. The other one goes on with the dialog still open,
    // so its retry also shows that what was typed is fit to be stored without typing it again.
    if (kind->closesWhenNotStored)
        dialog = typeNew(QStringLiteral("Depot"));
    ASSERT_NE(dialog, nullptr);
    click(dialog, "btnOk");
    expectMessages({{QStringLiteral("Inserted new ") + kind->viewpointWord + QStringLiteral(" Depot"),
                     Buttons::Ok, Icon::None}});
    EXPECT_EQ(count(kind->table + QStringLiteral(" WHERE name = 'Depot'")), 1);
}

TEST_P(ViewpointDialogs, AViewpointNumberThatTheProgramCannotHoldIsTakenBack) {
    // With number 32767 taken, the next row gets a higher one, which the program cannot hold.
    // Unlike with the trigger, the insert itself succeeds here and the failure comes after it.
    database->execute(QStringLiteral("INSERT INTO ") + kind->table + QStringLiteral(" (") + kind->key +
                          QStringLiteral(", name, architectureSubsetID) VALUES (32767, 'Last', ?)"),
                      {kComplete});
    QMdiSubWindow* dialog = typeNew(QStringLiteral("Depot"));
    ASSERT_NE(dialog, nullptr);
    click(dialog, "btnOk");
    ASSERT_EQ(ports.messages->calls.size(), 1);
    EXPECT_TRUE(
        ports.messages->calls.takeFirst().text.startsWith(kind->notStored(QStringLiteral("Depot")) + u'\n'));
    // The row was in the table for a moment, since its number is known only once it is inserted;
    // it has to be gone again, or a Viewpoint would stay that the user was told is not stored.
    EXPECT_EQ(count(kind->table + QStringLiteral(" WHERE name = 'Depot'")), 0);
    EXPECT_EQ(window(kind->firstStep), nullptr);
    EXPECT_EQ(window(kind->newWindow), kind->closesWhenNotStored ? nullptr : dialog);
    // The menus follow the dialog: back when it closed, still off while it stays open.
    expectViewpointMenus(kind->closesWhenNotStored);
}

TEST_P(ViewpointDialogs, QuitAndTheCloseBoxOfEachDialogGiveTheMenusBack) {
    // Open and Delete need something to list, or they would show a message instead of a dialog.
    // The same name in both kinds is no clash, as each has its own table.
    addPhysical(QStringLiteral("Depot"));
    addOrganisational(QStringLiteral("Depot"));
    for (const auto& [item, name] :
         {std::pair{kind->newItem, kind->newWindow}, std::pair{kind->openItem, kind->openWindow},
          std::pair{kind->deleteItem, kind->deleteWindow}}) {
        // Both ways out are tried on each of the three dialogs, six rounds in all; a round can
        // begin only if the one before gave the menus back.
        for (const bool useQuit : {true, false}) {
            trigger(item);
            QMdiSubWindow* dialog = window(name);
            ASSERT_NE(dialog, nullptr) << name;
            expectViewpointMenus(false);
            if (useQuit)
                click(dialog, "btnExit");
            else
                dialog->close();
            EXPECT_EQ(window(name), nullptr) << name;
            expectViewpointMenus(true);
            expectKindReportMenus(false, false);
            expectNoMessage();
        }
    }
    // Leaving Delete by either way removes nothing, and leaving New adds nothing.
    EXPECT_EQ(count(QStringLiteral("OrganisationSystem")), 1);
    EXPECT_EQ(count(QStringLiteral("PhysicalSystem")), 1);
}

// ---- Open --------------------------------------------------------------------------------------

TEST_P(ViewpointDialogs, OpenAndDeleteSayWhenThereIsNothingToList) {
    // The fixture brings no Viewpoint of either kind, so both lists are empty without further
    // setup.
    trigger(kind->openItem);
    expectMessages({{kind->nothingToOpen, Buttons::Ok, Icon::Exclamation}});
    EXPECT_EQ(window(kind->openWindow), nullptr);
    expectViewpointMenus(true);
    trigger(kind->deleteItem);
    expectMessages({{kind->nothingToDelete, Buttons::Ok, Icon::Exclamation}});
    EXPECT_EQ(window(kind->deleteWindow), nullptr);
    expectViewpointMenus(true);
}

TEST_P(ViewpointDialogs, OpenListsTheViewpointsAndResumesTheChosenOneAtTheFirstStep) {
    addFunctionalViewpoint(QStringLiteral("ArchA"), QStringLiteral("Airport"), 9, {}, {});
    // Status 5 instead of the 1 of a new row: Open lists a Physical Viewpoint that is further on
    // just the same. The Organisational kind ignores the number.
    addViewpoint(QStringLiteral("Apron"), QStringLiteral("ArchA"), QStringLiteral("Aircraft stands"), 5);
    // Names that differ in letter case only: the entry chosen is the Viewpoint opened.
    const qint64 upper = addViewpoint(QStringLiteral("DEPOT"), kComplete, QVariant());
    const qint64 lower = addViewpoint(QStringLiteral("depot"));
    // Only "depot" gets a location, so the grid of the first step shows which of the two
    // Viewpoints was really loaded.
    addLocation(QStringLiteral("W"), lower, QStringLiteral("Workshop"));
    trigger(kind->openItem);
    QMdiSubWindow* open = window(kind->openWindow);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->windowTitle(), kind->openTitle);
    // Checks the number of entries and the first one, but leaves open how "DEPOT" and "depot" are
    // ordered between themselves.
    EXPECT_EQ(entries(open).size(), 3);
    EXPECT_EQ(entries(open).first(), QStringLiteral("Apron"));
    EXPECT_EQ(description(open), QStringLiteral("Aircraft stands"));
    EXPECT_EQ(basedOn(open), QStringLiteral("Based on Airport"));
    choose(open, QStringLiteral("DEPOT"));
    // A description that is null in the table shows as an empty box, and the text of the entry
    // shown before does not linger.
    EXPECT_EQ(description(open), QString());
    choose(open, QStringLiteral("depot"));
    EXPECT_EQ(description(open), QStringLiteral("About it"));
    EXPECT_EQ(basedOn(open), QStringLiteral("Based on Ring road"));
    click(open, "btnOk");
    expectNoMessage();
    EXPECT_EQ(window(kind->openWindow), nullptr);
    QMdiSubWindow* step = window(kind->firstStep);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(column(control<QTableWidget>(step, kind->firstStepGrid), 3),
              QStringList{QStringLiteral("Workshop")});
    EXPECT_EQ(currentOid(), lower);
    EXPECT_NE(currentOid(), upper);
    EXPECT_EQ(currentName(), QStringLiteral("depot"));
    // Opening also makes the base current, although the user chose only the Viewpoint built on it.
    EXPECT_EQ(sharedVars::currentFassOid, kComplete);
    EXPECT_EQ(sharedVars::currentFassName, QStringLiteral("Ring road"));
    EXPECT_EQ(panel1(), currentViewpointPanel(QStringLiteral("depot")));
    expectViewpointMenus(false);
    expectKindReportMenus(true, true);
    quitFirstStep();
    expectViewpointMenus(true);
    expectKindReportMenus(false, false);
}

// ---- Delete ------------------------------------------------------------------------------------

TEST_P(ViewpointDialogs, DeleteAsksAndRemovesTheViewpointWithEverythingBelowIt) {
    // The two Viewpoints carry different Data Flows, 1 and 2, so that the rows left at the end can
    // be told apart and not merely counted.
    const qint64 kept = addViewpoint(QStringLiteral("Apron"));
    addRowsBelow(kept, QStringLiteral("Kept"), 1);
    const qint64 doomed = addViewpoint(QStringLiteral("Depot"));
    addRowsBelow(doomed, QStringLiteral("Doomed"), 2);
    // Has to be put together as addRowsBelow does it: prefix, then tag.
    const QString keptLocation =
        (kind->physical ? QStringLiteral("Sub") : QStringLiteral("Org")) + QStringLiteral("Kept");

    // No comes first, because Yes takes away the Viewpoint that both rounds choose.
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        trigger(kind->deleteItem);
        QMdiSubWindow* del = window(kind->deleteWindow);
        ASSERT_NE(del, nullptr);
        EXPECT_EQ(del->windowTitle(), kind->deleteTitle);
        EXPECT_EQ(control<QPushButton>(del, "btnOk")->text(), QStringLiteral("&Delete"));
        // Chooses an entry by name instead of relying on the one shown at the start, so a Delete
        // that ignored the choice would take the wrong Viewpoint and fail the counts.
        choose(del, QStringLiteral("Depot"));
        ports.messages->answer(answer);
        click(del, "btnOk");
        expectMessages({{QStringLiteral("Are you sure you want to delete the ") + kind->viewpointWord +
                             QStringLiteral(" Depot?"),
                         Buttons::YesNo, Icon::Question}});
        // Either way the dialog closes with the menus back.
        EXPECT_EQ(window(kind->deleteWindow), nullptr);
        expectViewpointMenus(true);
        // What is left of the doomed Viewpoint: after No the tables hold 1 + 1 = 2 rows, after Yes
        // 1 + 0 = 1.
        const int left = answer == Answer::No ? 1 : 0;
        EXPECT_EQ(
            count(kind->table + QStringLiteral(" WHERE ") + kind->key + QStringLiteral(" = ?"), {doomed}),
            left);
        EXPECT_EQ(count(kind->table), 1 + left);
        for (const QString& table : kind->tablesBelow)
            EXPECT_EQ(count(table), 1 + left) << table.toStdString();
    }
    // The other Viewpoint keeps what it holds.
    EXPECT_EQ(count(kind->table + QStringLiteral(" WHERE ") + kind->key + QStringLiteral(" = ?"), {kept}), 1);
    EXPECT_EQ(count(kind->tablesBelow.first() + QStringLiteral(" WHERE ") + kind->locationKey +
                        QStringLiteral(" = ?"),
                    {keptLocation}),
              1);
    // A count alone could not tell whose allocation survived; the text names the kept location.
    EXPECT_EQ(stored(), QStringList{QStringLiteral("1.2.1>") + keptLocation});
    EXPECT_EQ(count(kind->tablesBelow.last() + QStringLiteral(" WHERE dataflowID = 1")), 1);
    EXPECT_EQ(database->transactionDepth(), 0);
}

// Runs each test twice, with names that end in /Physical or /Organisational, so that one kind can
// be picked with a filter.
INSTANTIATE_TEST_SUITE_P(BothKinds, ViewpointDialogs, ::testing::Values(&kPhysical, &kOrganisational),
                         [](const ::testing::TestParamInfo<const DialogKind*>& info) {
                             return std::string(info.param->label);
                         });

} // namespace
