// The New, Open and Delete dialogs of Organisational Viewpoints, driven through the menus of the real
// main window; where the Physical twins behave alike, one table of cases runs both kinds.
#include "orgFixture.h"

#include "organisational/dialogs/orgManagement.h"

#include <QLabel>
#include <QPlainTextEdit>

using orgTest::column;
using ports::Answer;
using ports::Buttons;
using ports::Icon;

namespace {

// What the two kinds' New dialogs are called and where they lead.
struct NewDialog {
    const char* item;
    const char* window;
    const char* nameBox;
    const char* descriptionBox;
};
const NewDialog kPhysicalNew{"menuNewPA", "frmPassNew", "txtPassName", "txtPassDescr"};
const NewDialog kOrgNew{"menuNewOrg", "frmOrgNew", "txtOrgName", "txtOrgDescr"};

class OrgDialogsTest : public orgTest::OrgWindowTest {
protected:
    static QStringList entries(QWidget* w) {
        QStringList texts;
        auto* box = control<QComboBox>(w, "cmbSource");
        for (int i = 0; box && i < box->count(); ++i)
            texts.append(box->itemText(i));
        return texts;
    }
    static void choose(QWidget* w, const QString& text) {
        auto* box = control<QComboBox>(w, "cmbSource");
        const int index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        ASSERT_GE(index, 0) << text.toStdString();
        box->setCurrentIndex(index);
        Q_EMIT box->activated(index);
    }
    static QString description(QWidget* w) { return control<QPlainTextEdit>(w, "txtDescr")->toPlainText(); }
    static QString basedOn(QWidget* w) { return control<QLabel>(w, "AssociatedFVP")->text(); }

    // New with a name, the description left as the name's change made it unless one is given.
    QMdiSubWindow* typeNew(const QString& name, const std::optional<QString>& descr = std::nullopt) {
        trigger("menuNewOrg");
        QMdiSubWindow* dialog = window("frmOrgNew");
        EXPECT_NE(dialog, nullptr);
        if (!dialog)
            return nullptr;
        control<QLineEdit>(dialog, "txtOrgName")->setText(name);
        if (descr)
            control<QPlainTextEdit>(dialog, "txtOrgDescr")->setPlainText(*descr);
        return dialog;
    }
    // The quit question of the Organisations step, answered Yes, ends the wizard that New or Open began.
    void quitOrganisationsStep() {
        QMdiSubWindow* step = window("frmOrgDefineOrganisations");
        ASSERT_NE(step, nullptr);
        ports.messages->answer(Answer::Yes);
        click(step, "btnQuit");
        expectMessages({{orgTest::kQuitQuestion, Buttons::YesNo, Icon::Question}});
    }
};

// ---- New ---------------------------------------------------------------------------------------

TEST_F(OrgDialogsTest, NewWithoutACompleteFunctionalViewpointSaysSoAndCloses) {
    database->execute(QStringLiteral("UPDATE ArchitectureSubset SET status = 7"));
    trigger("menuNewOrg");
    expectMessages(
        {{QStringLiteral("No completed Functional Viewpoints available"), Buttons::Ok, Icon::Exclamation}});
    EXPECT_EQ(window("frmOrgNew"), nullptr);
    expectViewpointMenus(true);
    expectOrgReportMenus(false, false);
}

TEST_F(OrgDialogsTest, NewOffersTheCompleteFunctionalViewpointsByNameWithTheirDescriptions) {
    addFunctionalViewpoint(QStringLiteral("ArchA"), QStringLiteral("Airport"), 10, {}, {},
                           QStringLiteral("Runways"));
    addFunctionalViewpoint(QStringLiteral("ArchB"), QStringLiteral("Bypass"), 7, {}, {});
    trigger("menuNewOrg");
    QMdiSubWindow* dialog = window("frmOrgNew");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Sub-set Organisation Viewpoint: New"));
    expectNoMessage();
    expectViewpointMenus(false);
    EXPECT_EQ(entries(dialog), (QStringList{QStringLiteral("Airport"), QStringLiteral("Ring road")}));
    EXPECT_EQ(description(dialog), QStringLiteral("Runways"));
    choose(dialog, QStringLiteral("Ring road"));
    EXPECT_EQ(description(dialog), QStringLiteral("The ring road's traffic control"));
}

TEST_F(OrgDialogsTest, ANameChangeRewritesOnlyAGeneratedOrEmptyDescriptionInBothKinds) {
    const QString generated = viewpointManagement::generatedDescription(ports.clock->time.date());
    for (const NewDialog& kind : {kPhysicalNew, kOrgNew}) {
        trigger(kind.item);
        QMdiSubWindow* dialog = window(kind.window);
        ASSERT_NE(dialog, nullptr) << kind.window;
        auto* name = control<QLineEdit>(dialog, kind.nameBox);
        auto* descr = control<QPlainTextEdit>(dialog, kind.descriptionBox);
        QTest::keyClicks(name, QStringLiteral("Dep"));
        EXPECT_EQ(descr->toPlainText(), generated) << kind.window;
        descr->setPlainText(QStringLiteral("Typed by hand"));
        QTest::keyClicks(name, QStringLiteral("ot"));
        EXPECT_EQ(descr->toPlainText(), QStringLiteral("Typed by hand")) << kind.window;
        descr->clear();
        QTest::keyClick(name, Qt::Key_Backspace);
        EXPECT_EQ(descr->toPlainText(), generated) << kind.window;
        // The box holds at most 255 characters.
        descr->setPlainText(QString(300, u'x'));
        EXPECT_EQ(descr->toPlainText().size(), 255) << kind.window;
        click(dialog, "btnExit");
    }
    expectNoMessage();
}

TEST_F(OrgDialogsTest, NewStoresTheViewpointAndOpensTheOrganisationsStep) {
    QMdiSubWindow* dialog = typeNew(QStringLiteral("  O'Brien's 100%_team é "), QString());
    ASSERT_NE(dialog, nullptr);
    click(dialog, "btnOk");
    expectMessages({{QStringLiteral("Inserted new Organisational Viewpoint O'Brien's 100%_team é"),
                     Buttons::Ok, Icon::None}});
    EXPECT_EQ(window("frmOrgNew"), nullptr);
    EXPECT_NE(window("frmOrgDefineOrganisations"), nullptr);
    // No description is no value, not the text "NULL".
    EXPECT_EQ(count(QStringLiteral("OrganisationSystem WHERE name = ? AND description IS NULL AND "
                                   "architectureSubsetID = ?"),
                    {QStringLiteral("O'Brien's 100%_team é"), kComplete}),
              1);
    EXPECT_EQ(sharedVars::currentOrgName, QStringLiteral("O'Brien's 100%_team é"));
    EXPECT_GE(sharedVars::currentOrgOid, 1);
    EXPECT_EQ(panel1(), QStringLiteral("Current Organisational Viewpoint: O'Brien's 100%_team é (based on "
                                       "Functional Viewpoint: Ring road)"));
    expectViewpointMenus(false);
    expectOrgReportMenus(true, true);
    quitOrganisationsStep();
    expectViewpointMenus(true);
    expectOrgReportMenus(false, false);
    EXPECT_EQ(panel1(), QString());
    // The end of the Organisational wizard leaves the Functional Viewpoint current.
    EXPECT_EQ(sharedVars::currentFassOid, kComplete);
    EXPECT_EQ(sharedVars::currentOrgOid, -1);
    EXPECT_TRUE(sharedVars::currentOrgName.isEmpty());
}

TEST_F(OrgDialogsTest, NewRefusalsLeaveTheDialogOpenAsTyped) {
    addOrganisational(QStringLiteral("Depot_1"));
    struct Case {
        QString name;
        QString description;
        QString message;
    };
    const QList<Case> cases{
        {QString(), QString(), QStringLiteral("You must to specify a name first!")},
        {QStringLiteral("   "), QString(), QStringLiteral("You must to specify a name first!")},
        // Only the stored form counts: the same name in other letter case and with blanks is taken,
        // while "_" matches no other character.
        {QStringLiteral(" DEPOT_1 "), QString(),
         QStringLiteral("Invalid name selected.. An Organisational System named DEPOT_1 already exists")},
        {QString(61, u'n'), QStringLiteral("Long"),
         QStringLiteral("The name is too long .. max 60 characters")},
    };
    QMdiSubWindow* dialog = typeNew(QString());
    ASSERT_NE(dialog, nullptr);
    auto* name = control<QLineEdit>(dialog, "txtOrgName");
    auto* descr = control<QPlainTextEdit>(dialog, "txtOrgDescr");
    for (const Case& c : cases) {
        name->setText(c.name);
        descr->setPlainText(c.description);
        click(dialog, "btnOk");
        expectMessages({{c.message, Buttons::Ok, Icon::Exclamation}});
        EXPECT_EQ(window("frmOrgNew"), dialog);
        EXPECT_EQ(name->text(), c.name);
    }
    expectViewpointMenus(false);
    EXPECT_EQ(count(QStringLiteral("OrganisationSystem")), 1);
    // The length that counts is the stored one, without the blanks around the name; and "_" in the
    // stored name matches no other character.
    const QString stored = QStringLiteral("Depot-1") + QString(53, u'n');
    name->setText(QStringLiteral("  ") + stored + QStringLiteral("  "));
    click(dialog, "btnOk");
    expectMessages(
        {{QStringLiteral("Inserted new Organisational Viewpoint ") + stored, Buttons::Ok, Icon::None}});
    EXPECT_EQ(count(QStringLiteral("OrganisationSystem WHERE name = ?"), {stored}), 1);
}

TEST_F(OrgDialogsTest, NewRefusesControlCharactersAndLongNamesInBothKindsWithTheFocusOnTheBoxToMend) {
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
    const QList<Case> cases{
        {QStringLiteral("A") + QChar(0) + QStringLiteral("B\001C\033D"), QString(), nameControl, false},
        {QStringLiteral("Depot"), QStringLiteral("Bell") + QChar(7), descriptionControl, true},
        {QString(300, u'n'), QString(), QStringLiteral("The name is too long .. max 60 characters"), false},
        {QString(10000, u'n'), QString(), QStringLiteral("The name is too long .. max 60 characters"), false},
        {QString(), QString(), QStringLiteral("You must to specify a name first!"), false},
    };
    for (const NewDialog& kind : {kPhysicalNew, kOrgNew}) {
        SCOPED_TRACE(kind.window);
        trigger(kind.item);
        QMdiSubWindow* dialog = window(kind.window);
        ASSERT_NE(dialog, nullptr);
        auto* name = control<QLineEdit>(dialog, kind.nameBox);
        auto* descr = control<QPlainTextEdit>(dialog, kind.descriptionBox);
        for (const Case& c : cases) {
            name->setText(c.name);
            descr->setPlainText(c.description);
            control<QPushButton>(dialog, "btnOk")->setFocus();
            click(dialog, "btnOk");
            expectMessages({{c.message, Buttons::Ok, Icon::Exclamation}});
            EXPECT_EQ(window(kind.window), dialog);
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
        ports.messages->calls.clear();
        if (kind.window == kOrgNew.window)
            quitOrganisationsStep();
        else {
            ports.messages->answer(Answer::Yes);
            click(window("frmPassOverviewSubSys"), "btnQuit");
            ports.messages->calls.clear();
        }
    }
    EXPECT_EQ(count(QStringLiteral("PhysicalSystem WHERE name = 'Depot' AND description = ?"),
                    {QStringLiteral("Two\nlines\tand a tab")}),
              1);
    EXPECT_EQ(count(QStringLiteral("OrganisationSystem WHERE name = 'Depot'")), 1);
}

TEST_F(OrgDialogsTest, ARowThatCannotBeStoredIsReportedLeavesNothingAndTheRetryWorks) {
    database->execute(QStringLiteral("CREATE TRIGGER noDepot BEFORE INSERT ON OrganisationSystem BEGIN "
                                     "SELECT RAISE(ABORT, 'the catalogue is full'); END"));
    QMdiSubWindow* dialog = typeNew(QStringLiteral("Depot"));
    ASSERT_NE(dialog, nullptr);
    click(dialog, "btnOk");
    ASSERT_EQ(ports.messages->calls.size(), 1);
    const testsupport::RecordedMessage failure = ports.messages->calls.takeFirst();
    EXPECT_TRUE(
        failure.text.startsWith(QStringLiteral("Failed to insert new Organisational Viewpoint Depot\n")));
    EXPECT_TRUE(failure.text.contains(QStringLiteral("the catalogue is full")));
    EXPECT_EQ(failure.icon, Icon::Exclamation);
    // The dialog closes with the menus back on, and nothing was stored.
    EXPECT_EQ(window("frmOrgNew"), nullptr);
    expectViewpointMenus(true);
    expectOrgReportMenus(false, false);
    EXPECT_EQ(count(QStringLiteral("OrganisationSystem")), 0);
    EXPECT_EQ(sharedVars::currentOrgOid, -1);
    EXPECT_EQ(database->transactionDepth(), 0);

    database->execute(QStringLiteral("DROP TRIGGER noDepot"));
    dialog = typeNew(QStringLiteral("Depot"));
    click(dialog, "btnOk");
    expectMessages(
        {{QStringLiteral("Inserted new Organisational Viewpoint Depot"), Buttons::Ok, Icon::None}});
    EXPECT_EQ(count(QStringLiteral("OrganisationSystem WHERE name = 'Depot'")), 1);
}

TEST_F(OrgDialogsTest, AViewpointNumberThatTheProgramCannotHoldIsTakenBack) {
    database->execute(QStringLiteral("INSERT INTO OrganisationSystem (organisationSystemID, name, "
                                     "architectureSubsetID) VALUES (32767, 'Last', ?)"),
                      {kComplete});
    QMdiSubWindow* dialog = typeNew(QStringLiteral("Depot"));
    ASSERT_NE(dialog, nullptr);
    click(dialog, "btnOk");
    ASSERT_EQ(ports.messages->calls.size(), 1);
    EXPECT_TRUE(ports.messages->calls.takeFirst().text.startsWith(
        QStringLiteral("Failed to insert new Organisational Viewpoint Depot\n")));
    EXPECT_EQ(count(QStringLiteral("OrganisationSystem WHERE name = 'Depot'")), 0);
    EXPECT_EQ(window("frmOrgDefineOrganisations"), nullptr);
    expectViewpointMenus(true);
}

TEST_F(OrgDialogsTest, QuitAndTheCloseBoxOfEachDialogOfBothKindsGiveTheMenusBack) {
    addPhysical(QStringLiteral("Depot"));
    addOrganisational(QStringLiteral("Depot"));
    struct Case {
        const char* item;
        const char* window;
    };
    for (const Case& c : {Case{"menuNewPA", "frmPassNew"}, Case{"menuOpenPA_complete", "frmPassOpen"},
                          Case{"menuDelPA", "frmPassDelete"}, Case{"menuNewOrg", "frmOrgNew"},
                          Case{"menuOpenOrg", "frmOrgOpen"}, Case{"menuDeleteOrg", "frmOrgDelete"}}) {
        for (const bool useQuit : {true, false}) {
            trigger(c.item);
            QMdiSubWindow* dialog = window(c.window);
            ASSERT_NE(dialog, nullptr) << c.window;
            expectViewpointMenus(false);
            if (useQuit)
                click(dialog, "btnExit");
            else
                dialog->close();
            EXPECT_EQ(window(c.window), nullptr) << c.window;
            expectViewpointMenus(true);
            expectOrgReportMenus(false, false);
            expectNoMessage();
        }
    }
    EXPECT_EQ(count(QStringLiteral("OrganisationSystem")), 1);
    EXPECT_EQ(count(QStringLiteral("PhysicalSystem")), 1);
}

// ---- Open --------------------------------------------------------------------------------------

TEST_F(OrgDialogsTest, OpenAndDeleteSayWhenThereIsNothingToList) {
    trigger("menuOpenOrg");
    expectMessages({{QStringLiteral("No Organisational Viewpoint to open"), Buttons::Ok, Icon::Exclamation}});
    EXPECT_EQ(window("frmOrgOpen"), nullptr);
    expectViewpointMenus(true);
    trigger("menuDeleteOrg");
    expectMessages(
        {{QStringLiteral("No Organisational Viewpoints to delete"), Buttons::Ok, Icon::Exclamation}});
    EXPECT_EQ(window("frmOrgDelete"), nullptr);
    expectViewpointMenus(true);
}

TEST_F(OrgDialogsTest, OpenListsEveryViewpointAndResumesTheChosenOneAtTheOrganisationsStep) {
    addFunctionalViewpoint(QStringLiteral("ArchA"), QStringLiteral("Airport"), 9, {}, {});
    addOrganisational(QStringLiteral("Apron"), QStringLiteral("ArchA"), QStringLiteral("Aircraft stands"));
    // Names that differ in letter case only: the entry chosen is the Viewpoint opened.
    const qint64 upper = addOrganisational(QStringLiteral("DEPOT"), kComplete, QVariant());
    const qint64 lower = addOrganisational(QStringLiteral("depot"));
    addOrganisation(QStringLiteral("OrgA"), lower, QStringLiteral("Workshop"));
    trigger("menuOpenOrg");
    QMdiSubWindow* open = window("frmOrgOpen");
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->windowTitle(), QStringLiteral("Sub-set Organisational Viewpoint: Open"));
    EXPECT_EQ(entries(open).size(), 3);
    EXPECT_EQ(entries(open).first(), QStringLiteral("Apron"));
    EXPECT_EQ(description(open), QStringLiteral("Aircraft stands"));
    EXPECT_EQ(basedOn(open), QStringLiteral("Based on Airport"));
    choose(open, QStringLiteral("DEPOT"));
    EXPECT_EQ(description(open), QString());
    choose(open, QStringLiteral("depot"));
    EXPECT_EQ(description(open), QStringLiteral("About it"));
    EXPECT_EQ(basedOn(open), QStringLiteral("Based on Ring road"));
    click(open, "btnOk");
    expectNoMessage();
    EXPECT_EQ(window("frmOrgOpen"), nullptr);
    QMdiSubWindow* step = window("frmOrgDefineOrganisations");
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(column(control<QTableWidget>(step, "dbgOrganisations"), 3),
              QStringList{QStringLiteral("Workshop")});
    EXPECT_EQ(sharedVars::currentOrgOid, lower);
    EXPECT_NE(sharedVars::currentOrgOid, upper);
    EXPECT_EQ(sharedVars::currentOrgName, QStringLiteral("depot"));
    EXPECT_EQ(sharedVars::currentFassOid, kComplete);
    EXPECT_EQ(sharedVars::currentFassName, QStringLiteral("Ring road"));
    EXPECT_EQ(
        panel1(),
        QStringLiteral("Current Organisational Viewpoint: depot (based on Functional Viewpoint: Ring road)"));
    expectViewpointMenus(false);
    expectOrgReportMenus(true, true);
    quitOrganisationsStep();
    expectViewpointMenus(true);
    expectOrgReportMenus(false, false);
}

// ---- Delete ------------------------------------------------------------------------------------

TEST_F(OrgDialogsTest, DeleteAsksAndRemovesTheViewpointWithEverythingBelowIt) {
    const qint64 kept = addOrganisational(QStringLiteral("Apron"));
    addOrganisation(QStringLiteral("OrgKept"), kept, QStringLiteral("Tower"));
    allocateTo(QStringLiteral("1.2.1"), QStringLiteral("OrgKept"));
    const qint64 keptFlow = addFlow(kept, QStringLiteral("OrgKept"), QStringLiteral("A1"));
    const qint64 doomed = addOrganisational(QStringLiteral("Depot"));
    addOrganisation(QStringLiteral("OrgDoomed"), doomed, QStringLiteral("Yard"));
    allocateTo(QStringLiteral("1.2.1"), QStringLiteral("OrgDoomed"));
    addFlow(doomed, QStringLiteral("OrgDoomed"), QStringLiteral("T1"), 2);

    for (const Answer answer : {Answer::No, Answer::Yes}) {
        trigger("menuDeleteOrg");
        QMdiSubWindow* del = window("frmOrgDelete");
        ASSERT_NE(del, nullptr);
        EXPECT_EQ(del->windowTitle(), QStringLiteral("Sub-set Organisational Viewpoint: Delete"));
        EXPECT_EQ(control<QPushButton>(del, "btnOk")->text(), QStringLiteral("&Delete"));
        choose(del, QStringLiteral("Depot"));
        ports.messages->answer(answer);
        click(del, "btnOk");
        expectMessages(
            {{QStringLiteral("Are you sure you want to delete the Organisational Viewpoint Depot?"),
              Buttons::YesNo, Icon::Question}});
        // The dialog closes either way, the menus back on.
        EXPECT_EQ(window("frmOrgDelete"), nullptr);
        expectViewpointMenus(true);
        EXPECT_EQ(count(QStringLiteral("OrganisationSystem")), answer == Answer::Yes ? 1 : 2);
    }
    EXPECT_EQ(count(QStringLiteral("Organisation")), 1);
    EXPECT_EQ(orgAllocations(), QStringList{QStringLiteral("1.2.1>OrgKept")});
    EXPECT_EQ(count(QStringLiteral("OrganisationDataflow")), 1);
    EXPECT_EQ(count(QStringLiteral("RelationDataflowOrganisationDataflow WHERE organisationDataflowID = ?"),
                    {keptFlow}),
              1);
    EXPECT_EQ(count(QStringLiteral("RelationDataflowOrganisationDataflow")), 1);
    EXPECT_EQ(database->transactionDepth(), 0);
}

TEST_F(OrgDialogsTest, DeleteTakesTheRowsBelowEvenWithoutTheCascadingRelations) {
    // A database whose Organisational tables came without their relations.
    QStringList triggers;
    db::Recordset rs = database->openRecordset(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'trigger' AND name LIKE '%rganisation%' "
                       "AND name NOT LIKE '%noEmptyText%'"),
        db::RecordsetType::Snapshot);
    for (; !rs.eof(); rs.moveNext())
        triggers.append(rs.text(QStringLiteral("name")));
    rs.close();
    ASSERT_FALSE(triggers.isEmpty());
    for (const QString& trigger : std::as_const(triggers))
        database->execute(QStringLiteral("DROP TRIGGER \"") + trigger + u'"');
    const qint64 doomed = addOrganisational(QStringLiteral("Depot"));
    addOrganisation(QStringLiteral("OrgDoomed"), doomed, QStringLiteral("Yard"));
    allocateTo(QStringLiteral("1.2.1"), QStringLiteral("OrgDoomed"));
    addFlow(doomed, QStringLiteral("OrgDoomed"), QStringLiteral("T1"));
    trigger("menuDeleteOrg");
    ports.messages->answer(Answer::Yes);
    click(window("frmOrgDelete"), "btnOk");
    ports.messages->calls.clear();
    for (const char* table : {"OrganisationSystem", "Organisation", "RelationOrganisationElement",
                              "OrganisationDataflow", "RelationDataflowOrganisationDataflow"})
        EXPECT_EQ(count(QString::fromLatin1(table)), 0) << table;
}

} // namespace
