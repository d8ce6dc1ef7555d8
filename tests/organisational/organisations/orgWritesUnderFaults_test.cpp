// The writes of the Organisational Viewpoint's dialogs and of its Organisations step when the database
// is not theirs alone: another program holding a lock, another instance of the program deleting the
// Viewpoint or one of its Organisations, a full disk. Each write is all or nothing, says why it
// failed, and never leaves rows under a Viewpoint that has gone.
#include "../../physical/faultFixture.h"
#include "orgFixture.h"
#include "otherProgram.h"

#include "organisational/dialogs/orgManagement.h"
#include "organisational/organisations/frmOrgDefineOrganisations.h"
#include "organisational/organisations/organisationsStep.h"
#include "physical/wizard/viewpointWrite.h"

using namespace Qt::StringLiterals;
using faultTest::choose;
using faultTest::entries;
using faultTest::Fault;
using ports::Answer;
using ports::Buttons;
using ports::Icon;
using testsupport::OtherProgram;

namespace {

struct OrgAction {
    const char* label;
    const char* button;
    bool asks; // Delete asks first (answered Yes); New and Modify show the dialog
    bool onARow;
};

const QList<OrgAction> kActions{
    {"Organisation New", "cmdNew", false, false},
    {"Organisation Modify", "btnModify", false, true},
    {"Organisation Delete", "btnDelete", true, true},
};

struct OrgFaultCase {
    Fault fault;
    int action;
};

class OrgWritesUnderFaults : public orgTest::OrgWindowTest,
                             public ::testing::WithParamInterface<OrgFaultCase> {
protected:
    void SetUp() override {
        OrgWindowTest::SetUp();
        viewpoint = addOrganisational(u"Depot"_s);
        makeCurrentOrg(viewpoint, u"Depot"_s);
        main->setViewpointMenusEnabled(false);
        addOrganisation(u"OrgA"_s, viewpoint, u"Authority"_s, u"roads"_s);
        allocateTo(u"1.2.1"_s, u"OrgA"_s);
        testsupport::shortenBusyTimeout(*database);
    }

    QStringList snapshot() {
        return faultTest::rows(*database,
                               {"OrganisationSystem", "Organisation", "RelationOrganisationElement",
                                "OrganisationDataflow", "RelationDataflowOrganisationDataflow"});
    }

    void apply(Fault fault, OtherProgram& other) {
        const QString id = QString::number(viewpoint);
        switch (fault) {
        case Fault::WriteLock:
            ASSERT_TRUE(other.holdWriteLock());
            break;
        case Fault::ReadLock:
            ASSERT_TRUE(other.holdReadLock());
            break;
        case Fault::ViewpointGone:
            ASSERT_TRUE(other.run(
                u"BEGIN; DELETE FROM RelationOrganisationElement WHERE organisationID IN (SELECT "
                "organisationID FROM Organisation WHERE organisationSystemID = "_s +
                id + u"); DELETE FROM Organisation WHERE organisationSystemID = "_s + id +
                u"; DELETE FROM OrganisationSystem WHERE organisationSystemID = "_s + id + u"; COMMIT;"_s));
            break;
        case Fault::RowGone:
            ASSERT_TRUE(other.run(u"DELETE FROM RelationOrganisationElement WHERE organisationID = 'OrgA'; "
                                  "DELETE FROM Organisation WHERE organisationID = 'OrgA';"_s));
            break;
        case Fault::FullDisk:
            database->execute(u"VACUUM"_s);
            testsupport::fillTheDisk(*database);
            // The pages that the table has are filled too, under another Viewpoint.
            for (int i = 0; i < 100000; ++i) {
                try {
                    database->execute(
                        u"INSERT INTO Organisation (organisationID, name, additionalComments, "
                        "organisationSystemID) VALUES ('Fill' || hex(randomblob(8)), 'f', 'f', ?)"_s,
                        {filler});
                } catch (const db::Error&) {
                    break;
                }
            }
            break;
        }
    }

    qint64 viewpoint = 0;
    qint64 filler = 0;
};

TEST_P(OrgWritesUnderFaults, EachOrganisationWriteIsWholeOrNothingAndSaysWhy) {
    const auto [fault, a] = GetParam();
    const OrgAction& action = kActions.at(a);
    if (fault == Fault::FullDisk)
        filler = addOrganisational(u"Filler"_s);
    frmOrgDefineOrganisations::instance()->initForm();
    QMdiSubWindow* step = window("frmOrgDefineOrganisations");
    ASSERT_NE(step, nullptr);
    ports.messages->calls.clear();
    QStringList before;
    OtherProgram other(temp.path());
    if (action.asks) {
        apply(fault, other);
        before = snapshot();
        ports.messages->answer(Answer::Yes);
    } else {
        // The longest texts the table holds, in right-to-left letters with a quote, "%" and "_".
        const QString name = u"'%_"_s + QString(57, u'\x05D0');
        const QString comments = u"\"%_"_s + QString(251, u'\x0645');
        whenDialogShows([&, name, comments](QDialog& dialog) {
            apply(fault, other);
            before = snapshot();
            dialog.findChild<QLineEdit*>(u"txtName"_s)->setText(name);
            dialog.findChild<QComboBox*>()->setEditText(comments);
            dialog.findChild<QPushButton*>(u"cmdOK"_s)->click();
            if (dialog.isVisible())
                dialog.reject();
        });
    }
    click(step, action.button);
    mainWindowHost::flush();
    other.release();

    QStringList texts = ports.messages->texts();
    if (action.asks && !texts.isEmpty())
        texts.removeFirst(); // the question
    ASSERT_EQ(texts.size(), 1) << texts.join(u'|').toStdString();
    EXPECT_EQ(ports.messages->calls.last().icon, Icon::Critical);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(database->transactionDepth(), 0);
    if (fault == Fault::ViewpointGone) {
        EXPECT_EQ(texts.first(), viewpointWrite::stepGoneMessage.arg(u"Organisational"_s));
        EXPECT_EQ(count(u"Organisation WHERE organisationSystemID = ?"_s, {viewpoint}), 0);
        EXPECT_EQ(window("frmOrgDefineOrganisations"), nullptr);
        EXPECT_LT(sharedVars::currentOrgOid, 1);
        expectViewpointMenus(true);
        return;
    }
    if (fault == Fault::RowGone) {
        EXPECT_EQ(texts.first(), organisationsStep::organisationGoneMessage);
    } else {
        EXPECT_TRUE(texts.first().startsWith(viewpointWrite::writeFailedMessage + u'\n'))
            << texts.first().toStdString();
        EXPECT_TRUE(texts.first().contains(fault == Fault::FullDisk ? u"full"_s : u"locked"_s))
            << texts.first().toStdString();
    }
    EXPECT_NE(window("frmOrgDefineOrganisations"), nullptr);
    EXPECT_EQ(sharedVars::currentOrgOid, viewpoint);
    expectViewpointMenus(false);
}

QList<OrgFaultCase> orgFaultCases() {
    QList<OrgFaultCase> cases;
    for (int a = 0; a < kActions.size(); ++a) {
        for (const Fault fault :
             {Fault::WriteLock, Fault::ReadLock, Fault::ViewpointGone, Fault::RowGone, Fault::FullDisk}) {
            if ((fault == Fault::RowGone && !kActions.at(a).onARow) ||
                (fault == Fault::FullDisk && kActions.at(a).asks))
                continue;
            cases.append({fault, a});
        }
    }
    return cases;
}

std::string caseName(const ::testing::TestParamInfo<OrgFaultCase>& info) {
    return faultTest::caseName(kActions.at(info.param.action).label, info.param.fault);
}

INSTANTIATE_TEST_SUITE_P(Actions, OrgWritesUnderFaults, ::testing::ValuesIn(orgFaultCases()), caseName);

// ---- New, Open and Delete ------------------------------------------------------------------------

using OrgDialogsUnderFaults = orgTest::OrgWindowTest;

TEST_F(OrgDialogsUnderFaults, NewOnABaseDeletedElsewhereStoresNothingAndClosesWhenNoneIsLeft) {
    trigger("menuNewOrg");
    QMdiSubWindow* dialog = window("frmOrgNew");
    ASSERT_NE(dialog, nullptr);
    control<QLineEdit>(dialog, "txtOrgName")->setText(u"Depot"_s);
    OtherProgram other(temp.path());
    ASSERT_TRUE(other.run(u"DELETE FROM ArchitectureSubset"_s));
    click(dialog, "btnOk");
    expectMessages({{passManagement::baseGoneMessage(u"Ring road"_s, u"Organisational"_s), Buttons::Ok,
                     Icon::Exclamation},
                    {orgManagement::noCompleteFunctionalMessage, Buttons::Ok, Icon::Exclamation}});
    EXPECT_EQ(window("frmOrgNew"), nullptr);
    EXPECT_EQ(count(u"OrganisationSystem"_s), 0);
    EXPECT_LT(sharedVars::currentOrgOid, 1);
    expectViewpointMenus(true);
}

TEST_F(OrgDialogsUnderFaults, OpenAndDeleteOfAViewpointDeletedElsewhereSayItHasGoneAndListTheRest) {
    for (const char* menu : {"menuOpenOrg", "menuDeleteOrg"}) {
        SCOPED_TRACE(menu);
        addOrganisational(u"Apron"_s);
        const qint64 gone = addOrganisational(u"Depot"_s);
        trigger(menu);
        QMdiSubWindow* dialog =
            window(QByteArrayView(menu) == "menuDeleteOrg" ? "frmOrgDelete" : "frmOrgOpen");
        ASSERT_NE(dialog, nullptr);
        choose(dialog, u"Depot"_s);
        OtherProgram other(temp.path());
        ASSERT_TRUE(other.run(u"DELETE FROM OrganisationSystem WHERE organisationSystemID = "_s +
                              QString::number(gone)));
        click(dialog, "btnOk");
        expectMessages({{passManagement::viewpointGoneMessage(u"Depot"_s, u"Organisational"_s), Buttons::Ok,
                         Icon::Exclamation}});
        EXPECT_EQ(entries(dialog), QStringList{u"Apron"_s});
        EXPECT_EQ(window("frmOrgDefineOrganisations"), nullptr);
        EXPECT_LT(sharedVars::currentOrgOid, 1);
        click(dialog, "btnExit");
        database->execute(u"DELETE FROM OrganisationSystem"_s);
    }
}

TEST_F(OrgDialogsUnderFaults, ADeleteRefusedByALockDeletesNothingAndSaysSo) {
    testsupport::shortenBusyTimeout(*database);
    const qint64 depot = addOrganisational(u"Depot"_s);
    addOrganisation(u"OrgD"_s, depot, u"Authority"_s, u"roads"_s);
    trigger("menuDeleteOrg");
    QMdiSubWindow* dialog = window("frmOrgDelete");
    ASSERT_NE(dialog, nullptr);
    OtherProgram other(temp.path());
    ASSERT_TRUE(other.holdWriteLock());
    ports.messages->answer(Answer::Yes);
    click(dialog, "btnOk");
    ASSERT_EQ(ports.messages->calls.size(), 2) << ports.messages->texts().join(u'|').toStdString();
    const QString failure = ports.messages->calls.at(1).text;
    EXPECT_TRUE(
        failure.startsWith(passManagement::deleteFailedMessage(u"Depot"_s, u"Organisational"_s) + u'\n'))
        << failure.toStdString();
    EXPECT_TRUE(failure.contains(u"locked"_s));
    EXPECT_EQ(ports.messages->calls.at(1).icon, Icon::Critical);
    other.release();
    EXPECT_EQ(count(u"OrganisationSystem"_s), 1);
    EXPECT_EQ(count(u"Organisation"_s), 1);
    EXPECT_EQ(window("frmOrgDelete"), nullptr);
    expectViewpointMenus(true);
}

} // namespace
