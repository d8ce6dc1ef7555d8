// The New, Open and Delete dialogs of Physical Viewpoints, driven through the menus of the real main
// window, every message answered and recorded.
#include "physical/dialogs/frmPassOpen.h"
#include "physical/dialogs/passManagement.h"
#include "physicalFixture.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>

using physicalTest::PhysicalWindowTest;
using ports::Answer;
using ports::Buttons;
using ports::Icon;

namespace {

class PassDialogsTest : public PhysicalWindowTest {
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
    static QString description(QWidget* w, const char* name = "txtDescr") {
        return control<QPlainTextEdit>(w, name)->toPlainText();
    }
    // The quit question of the Sub-systems step, answered Yes, ends the wizard that New or Open began.
    void quitSubSystemsStep() {
        QMdiSubWindow* step = window("frmPassOverviewSubSys");
        ASSERT_NE(step, nullptr);
        ports.messages->answer(Answer::Yes);
        click(step, "btnQuit");
        ports.messages->calls.clear();
    }
};

// ---- New ---------------------------------------------------------------------------------------

TEST_F(PassDialogsTest, NewWithoutACompleteFunctionalViewpointSaysSoAndCloses) {
    database->execute(QStringLiteral("UPDATE ArchitectureSubset SET status = 7"));
    trigger("menuNewPA");
    expectMessages({{QStringLiteral("No completed Functional Viewpoints are available"), Buttons::Ok,
                     Icon::Exclamation}});
    EXPECT_EQ(window("frmPassNew"), nullptr);
    expectViewpointMenus(true);
    expectReportMenus(false, false);
}

TEST_F(PassDialogsTest, NewOffersTheCompleteFunctionalViewpointsByNameWithTheirDescriptions) {
    addFunctionalViewpoint(QStringLiteral("ArchA"), QStringLiteral("Airport"), 10, {}, {},
                           QStringLiteral("Runways"));
    addFunctionalViewpoint(QStringLiteral("ArchB"), QStringLiteral("Bypass"), 7, {}, {});
    trigger("menuNewPA");
    QMdiSubWindow* dialog = window("frmPassNew");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Sub-set Physical Viewpoint: New"));
    expectNoMessage();
    expectViewpointMenus(false);
    EXPECT_EQ(entries(dialog), (QStringList{QStringLiteral("Airport"), QStringLiteral("Ring road")}));
    EXPECT_EQ(description(dialog), QStringLiteral("Runways"));
    choose(dialog, QStringLiteral("Ring road"));
    EXPECT_EQ(description(dialog), QStringLiteral("The ring road's traffic control"));
}

TEST_F(PassDialogsTest, TabLeavesTheDescriptionBoxOfNewAsItLeavesTheNameBox) {
    trigger("menuNewPA");
    QMdiSubWindow* dialog = window("frmPassNew");
    ASSERT_NE(dialog, nullptr);
    mainWindowHost::expectTabMovesOn(control<QPlainTextEdit>(dialog, "txtPassDescr"));
}

// A description of three lines fits its box of three lines; a longer one scrolls.
TEST_F(PassDialogsTest, TheDescriptionBoxShowsAScrollBarOnlyForMoreLinesThanItHolds) {
    trigger("menuNewPA");
    QMdiSubWindow* dialog = window("frmPassNew");
    ASSERT_NE(dialog, nullptr);
    auto* box = control<QPlainTextEdit>(dialog, "txtPassDescr");
    for (const int lines : {1, 3, 6}) {
        QStringList text;
        for (int i = 1; i <= lines; ++i)
            text.append(QStringLiteral("Line %1").arg(i));
        box->setPlainText(text.join(u'\n'));
        QCoreApplication::processEvents();
        EXPECT_EQ(box->verticalScrollBar()->isVisible(), lines > 3) << lines;
    }
}

TEST_F(PassDialogsTest, ANameChangeRewritesOnlyAGeneratedOrEmptyDescription) {
    trigger("menuNewPA");
    QMdiSubWindow* dialog = window("frmPassNew");
    auto* name = control<QLineEdit>(dialog, "txtPassName");
    auto* descr = control<QPlainTextEdit>(dialog, "txtPassDescr");
    const QString generated = viewpointManagement::generatedDescription(ports.clock->time.date());
    QTest::keyClicks(name, QStringLiteral("Dep"));
    EXPECT_EQ(descr->toPlainText(), generated);
    descr->setPlainText(QStringLiteral("Typed by hand"));
    QTest::keyClicks(name, QStringLiteral("ot"));
    EXPECT_EQ(descr->toPlainText(), QStringLiteral("Typed by hand"));
    descr->clear();
    QTest::keyClick(name, Qt::Key_Backspace);
    EXPECT_EQ(descr->toPlainText(), generated);
    // The box holds at most 255 characters.
    descr->setPlainText(QString(300, u'x'));
    EXPECT_EQ(descr->toPlainText().size(), 255);
}

TEST_F(PassDialogsTest, NewStoresTheViewpointAndOpensTheSubSystemsStep) {
    trigger("menuNewPA");
    QMdiSubWindow* dialog = window("frmPassNew");
    control<QLineEdit>(dialog, "txtPassName")->setText(QStringLiteral("  O'Brien's depot "));
    control<QPlainTextEdit>(dialog, "txtPassDescr")->clear();
    click(dialog, "btnOk");
    expectMessages(
        {{QStringLiteral("Inserted new Physical Viewpoint O'Brien's depot"), Buttons::Ok, Icon::None}});
    EXPECT_EQ(window("frmPassNew"), nullptr);
    EXPECT_NE(window("frmPassOverviewSubSys"), nullptr);
    EXPECT_EQ(count(QStringLiteral("PhysicalSystem WHERE name = ? AND status = 1 AND description IS NULL AND "
                                   "architectureSubsetID = ?"),
                    {QStringLiteral("O'Brien's depot"), kComplete}),
              1);
    EXPECT_EQ(panel1(), QStringLiteral("Current Physical Viewpoint: O'Brien's depot (based on Functional "
                                       "Viewpoint: Ring road)"));
    expectViewpointMenus(false);
    expectReportMenus(true, true);
    quitSubSystemsStep();
    expectViewpointMenus(true);
    expectReportMenus(false, false);
    EXPECT_EQ(panel1(), QString());
    // The end of the Physical wizard leaves the Functional Viewpoint current.
    EXPECT_EQ(sharedVars::currentFassOid, kComplete);
    EXPECT_EQ(sharedVars::currentPassOid, -1);
}

TEST_F(PassDialogsTest, NewRefusalsLeaveTheDialogOpenAsTyped) {
    addPhysical(QStringLiteral("Depot"));
    trigger("menuNewPA");
    QMdiSubWindow* dialog = window("frmPassNew");
    auto* name = control<QLineEdit>(dialog, "txtPassName");
    for (const QString& typed : {QString(), QStringLiteral("  "), QStringLiteral(" DEPOT")}) {
        name->setText(typed);
        click(dialog, "btnOk");
        const QString message = typed.trimmed().isEmpty()
                                    ? viewpointManagement::emptyNameMessage
                                    : passManagement::nameExistsMessage(QStringLiteral("DEPOT"));
        expectMessages({{message, Buttons::Ok, Icon::Exclamation}});
        EXPECT_EQ(window("frmPassNew"), dialog);
        EXPECT_EQ(name->text(), typed);
    }
    expectViewpointMenus(false);
    EXPECT_EQ(count(QStringLiteral("PhysicalSystem")), 1);
}

TEST_F(PassDialogsTest, QuitAndTheCloseBoxOfEachDialogGiveTheMenusBack) {
    addPhysical(QStringLiteral("Depot"));
    struct Case {
        const char* item;
        const char* window;
    };
    for (const Case& c : {Case{"menuNewPA", "frmPassNew"}, Case{"menuOpenPA_complete", "frmPassOpen"},
                          Case{"menuDelPA", "frmPassDelete"}}) {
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
            expectReportMenus(false, false);
            expectNoMessage();
        }
    }
    EXPECT_EQ(count(QStringLiteral("PhysicalSystem")), 1);
}

// ---- Open --------------------------------------------------------------------------------------

TEST_F(PassDialogsTest, OpenAndDeleteSayWhenThereIsNothingToList) {
    trigger("menuOpenPA_complete");
    expectMessages({{QStringLiteral("No Physical Viewpoints to open"), Buttons::Ok, Icon::Exclamation}});
    EXPECT_EQ(window("frmPassOpen"), nullptr);
    expectViewpointMenus(true);
    trigger("menuDelPA");
    expectMessages({{QStringLiteral("No Physical Viewpoints to delete"), Buttons::Ok, Icon::Exclamation}});
    EXPECT_EQ(window("frmPassDelete"), nullptr);
    expectViewpointMenus(true);
}

TEST_F(PassDialogsTest, OpenFromTheMenuLeavesOutViewpointsWhoseFlowsAreNamed) {
    addPhysical(QStringLiteral("Named flows"), 6);
    addPhysical(QStringLiteral("Depot"), 5, kComplete, QVariant());
    trigger("menuOpenPA_complete");
    QMdiSubWindow* open = window("frmPassOpen");
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->windowTitle(), QStringLiteral("Sub-set Physical Viewpoint: Open"));
    EXPECT_EQ(entries(open), QStringList{QStringLiteral("Depot")});
    EXPECT_EQ(description(open), QString());
    EXPECT_EQ(control<QLabel>(open, "AssociatedFVP")->text(), QStringLiteral("Based on Ring road"));
    click(open, "btnExit");

    trigger("menuDelPA");
    QMdiSubWindow* del = window("frmPassDelete");
    EXPECT_EQ(entries(del), (QStringList{QStringLiteral("Depot"), QStringLiteral("Named flows")}));
    EXPECT_EQ(control<QPushButton>(del, "btnOk")->text(), QStringLiteral("&Delete"));
    click(del, "btnExit");

    // Any other open mode lists every Physical Viewpoint.
    main->setViewpointMenusEnabled(true);
    frmPassOpen::instance()->initForm(QStringLiteral("modify"));
    EXPECT_EQ(entries(window("frmPassOpen")),
              (QStringList{QStringLiteral("Depot"), QStringLiteral("Named flows")}));
}

TEST_F(PassDialogsTest, OpenMakesTheChosenViewpointCurrentAndResumesAtTheSubSystemsStep) {
    addFunctionalViewpoint(QStringLiteral("ArchA"), QStringLiteral("Airport"), 9, {}, {});
    addPhysical(QStringLiteral("Apron"), 5, QStringLiteral("ArchA"), QStringLiteral("Aircraft stands"));
    const qint64 depot = addPhysical(QStringLiteral("Depot"), 1);
    trigger("menuOpenPA_complete");
    QMdiSubWindow* open = window("frmPassOpen");
    EXPECT_EQ(description(open), QStringLiteral("Aircraft stands"));
    EXPECT_EQ(control<QLabel>(open, "AssociatedFVP")->text(), QStringLiteral("Based on Airport"));
    choose(open, QStringLiteral("Depot"));
    EXPECT_EQ(description(open), QStringLiteral("About it"));
    EXPECT_EQ(control<QLabel>(open, "AssociatedFVP")->text(), QStringLiteral("Based on Ring road"));
    click(open, "btnOk");
    expectNoMessage();
    EXPECT_EQ(window("frmPassOpen"), nullptr);
    EXPECT_NE(window("frmPassOverviewSubSys"), nullptr);
    EXPECT_EQ(sharedVars::currentPassOid, depot);
    EXPECT_EQ(sharedVars::currentPassName, QStringLiteral("Depot"));
    EXPECT_EQ(sharedVars::currentFassOid, kComplete);
    EXPECT_EQ(panel1(),
              QStringLiteral("Current Physical Viewpoint: Depot (based on Functional Viewpoint: Ring road)"));
    expectViewpointMenus(false);
    expectReportMenus(true, true);
    quitSubSystemsStep();
    expectViewpointMenus(true);
}

// ---- Delete ------------------------------------------------------------------------------------

TEST_F(PassDialogsTest, DeleteAsksAndRemovesTheViewpointWithEverythingBelowIt) {
    const qint64 kept = addPhysical(QStringLiteral("Apron"));
    addSubSystem(QStringLiteral("SubKept"), kept, QStringLiteral("Tower"));
    const qint64 doomed = addPhysical(QStringLiteral("Depot"));
    addSubSystem(QStringLiteral("SubDoomed"), doomed, QStringLiteral("Yard"));
    allocate(QStringLiteral("1.2.1"), QStringLiteral("SubDoomed"));
    database->execute(QStringLiteral("INSERT INTO Module (moduleID, name, subsystemID) VALUES ('ModD', 'm', "
                                     "'SubDoomed')"));
    database->execute(
        QStringLiteral("INSERT INTO RelationModuleElement (elementID, moduleID) VALUES ('1.2.1', "
                       "'ModD')"));
    database->execute(QStringLiteral("INSERT INTO PhysicalDataflow (parentLocationID, targetLocationID, "
                                     "physicalSystemID) VALUES ('ModD', 'SubDoomed', ?)"),
                      {doomed});
    database->execute(
        QStringLiteral("INSERT INTO RelationDataflowPhysicalDataflow (dataflowID, physicalDataflowID) "
                       "VALUES (1, ?)"),
        {database->lastInsertRowId()});

    for (const Answer answer : {Answer::No, Answer::Yes}) {
        trigger("menuDelPA");
        QMdiSubWindow* del = window("frmPassDelete");
        ASSERT_NE(del, nullptr);
        EXPECT_EQ(del->windowTitle(), QStringLiteral("Sub-set Physical Viewpoint: Delete"));
        choose(del, QStringLiteral("Depot"));
        ports.messages->answer(answer);
        click(del, "btnOk");
        expectMessages({{QStringLiteral("Are you sure you want to delete the Physical Viewpoint Depot?"),
                         Buttons::YesNo, Icon::Question}});
        // Either way the dialog closes with the menus back.
        EXPECT_EQ(window("frmPassDelete"), nullptr);
        expectViewpointMenus(true);
        const int left = answer == Answer::No ? 1 : 0;
        EXPECT_EQ(count(QStringLiteral("PhysicalSystem WHERE physicalSystemID = ?"), {doomed}), left);
        EXPECT_EQ(count(QStringLiteral("SubSystem WHERE subsystemID = 'SubDoomed'")), left);
        EXPECT_EQ(count(QStringLiteral("Module")), left);
        EXPECT_EQ(count(QStringLiteral("RelationModuleElement")), left);
        EXPECT_EQ(count(QStringLiteral("RelationSubsystemElement")), left);
        EXPECT_EQ(count(QStringLiteral("PhysicalDataflow")), left);
        EXPECT_EQ(count(QStringLiteral("RelationDataflowPhysicalDataflow")), left);
    }
    EXPECT_EQ(count(QStringLiteral("SubSystem WHERE subsystemID = 'SubKept'")), 1);
}

} // namespace
