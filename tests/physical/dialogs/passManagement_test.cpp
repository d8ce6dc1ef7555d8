// Creating, listing and opening Physical Viewpoints without a window: what is stored, what is
// refused, and what becomes current.
#include "data/lookups.h"
#include "physical/dialogs/passManagement.h"
#include "physicalFixture.h"

using passManagement::Outcome;
using physicalTest::PhysicalTest;

namespace {

// The tests call passManagement directly and judge each call from four sides: the returned
// Outcome, the messages recorded in ports.messages, the row in PhysicalSystem and the current
// Viewpoint in sharedVars. A refusal has to leave the last two untouched, so most failure tests
// check them as well as the message.
class PassManagementTest : public PhysicalTest {
protected:
    // The base is the same for every call, so a test varies just the name and the description.
    // Left out, the description is a null QString.
    Outcome create(const QString& name, const QString& description = QString()) {
        return passManagement::create(name, description, kComplete, QStringLiteral("Ring road"));
    }
    // The column name is joined into the statement because SQL cannot bind an identifier, so pass
    // literal column names here. The name is bound, which lets it hold quotes or percent signs.
    QVariant stored(const QString& field, const QString& name) {
        return database->scalar(QStringLiteral("SELECT ") + field +
                                    QStringLiteral(" FROM PhysicalSystem WHERE name = ?"),
                                {name});
    }
};

TEST_F(PassManagementTest, NewStoresTheCleanedNameStatusOneAndItsBaseAndMakesItCurrent) {
    ASSERT_EQ(create(QStringLiteral("  Depot  "), QStringLiteral("  The depot's systems ")),
              Outcome::Created);
    EXPECT_EQ(ports.messages->texts(), QStringList{QStringLiteral("Inserted new Physical Viewpoint Depot")});
    EXPECT_EQ(ports.messages->calls.first().icon, ports::Icon::None);
    EXPECT_EQ(stored(QStringLiteral("description"), QStringLiteral("Depot")).toString(),
              QStringLiteral("The depot's systems"));
    EXPECT_EQ(stored(QStringLiteral("status"), QStringLiteral("Depot")).toInt(), 1);
    EXPECT_EQ(stored(QStringLiteral("architectureSubsetID"), QStringLiteral("Depot")).toString(), kComplete);
    // The number is given out on insertion, so it is compared with the stored row and not with a
    // literal.
    EXPECT_EQ(sharedVars::currentPassOid,
              stored(QStringLiteral("physicalSystemID"), QStringLiteral("Depot")).toInt());
    EXPECT_EQ(sharedVars::currentPassName, QStringLiteral("Depot"));
    EXPECT_EQ(sharedVars::currentFassOid, kComplete);
    EXPECT_EQ(sharedVars::currentFassName, QStringLiteral("Ring road"));
}

TEST_F(PassManagementTest, AnEmptyOrBlankDescriptionIsStoredAsNoValue) {
    for (const QString& description : {QString(), QStringLiteral("   ")}) {
        // The length keeps the names apart: "Viewpoint 0" and "Viewpoint 3". With one shared name
        // the second round would be refused as a duplicate.
        const QString name = QStringLiteral("Viewpoint ") + QString::number(description.size());
        ASSERT_EQ(create(name, description), Outcome::Created);
        EXPECT_TRUE(stored(QStringLiteral("description"), name).isNull()) << description.size();
        // Counting the row shows that it exists and that its column is NULL, not an empty string.
        EXPECT_EQ(count(QStringLiteral("PhysicalSystem WHERE name = ? AND description IS NULL"), {name}), 1);
    }
}

TEST_F(PassManagementTest, RefusalsComeInTheirOrderAndStoreNothing) {
    addPhysical(QStringLiteral("Depot"));
    struct Case {
        QString name;
        QString description;
        QString message;
    };
    const QString tooLong(256, u'x');
    // The first case breaks two rules at once, an empty name and 256 characters of description,
    // and expects the name's message: the name is tested first. "Yard" is free, so just its
    // description fails. The last description has exactly 255 characters, which is allowed,
    // leaving the name as the one reason. Its message quotes the typed name without its blanks,
    // "depot", not the stored "Depot".
    const QList<Case> cases{
        {QString(), tooLong, viewpointManagement::emptyNameMessage},
        {QStringLiteral("   "), QString(), viewpointManagement::emptyNameMessage},
        {QStringLiteral("Yard"), tooLong, viewpointManagement::descriptionTooLongMessage},
        // Differs from a stored name only in its blanks and in letter case.
        {QStringLiteral("  depot "), tooLong.left(255),
         passManagement::nameExistsMessage(QStringLiteral("depot"))},
    };
    for (const Case& c : cases) {
        // Emptied in every round, so the count of one below belongs to this case alone.
        ports.messages->calls.clear();
        EXPECT_EQ(create(c.name, c.description), Outcome::Refused) << c.message.toStdString();
        ASSERT_EQ(ports.messages->calls.size(), 1);
        EXPECT_EQ(ports.messages->calls.first().text, c.message);
        EXPECT_EQ(ports.messages->calls.first().icon, ports::Icon::Exclamation);
    }
    // The one row is the "Depot" added at the start.
    EXPECT_EQ(count(QStringLiteral("PhysicalSystem")), 1);
    EXPECT_EQ(sharedVars::currentPassOid, -1);
}

TEST_F(PassManagementTest, TheLengthTestIsMadeOnTheStoredDescription) {
    // 255 characters once the blanks around them go.
    const QString description = QStringLiteral("  ") + QString(255, u'd') + QStringLiteral("  ");
    // The typed text has 2 + 255 + 2 = 259 characters. Measured before trimming it would be
    // refused, so the trimming has to come first.
    ASSERT_EQ(create(QStringLiteral("Yard"), description), Outcome::Created);
    EXPECT_EQ(stored(QStringLiteral("description"), QStringLiteral("Yard")).toString(), QString(255, u'd'));
}

TEST_F(PassManagementTest, NamesOfEveryKindAreStoredAsTyped) {
    // Quotes, pattern signs, letters outside ASCII and a name of 60 characters. "50%_off" also
    // serves the last lookup: taken as a LIKE pattern, "50%" would match it.
    for (const QString& name : {QStringLiteral("O'Brien's \"yard\""), QStringLiteral("50%_off"),
                                QStringLiteral("Gare du Nord – Süd ÆØÅ"), QString(60, u'n')}) {
        ports.messages->calls.clear();
        ASSERT_EQ(create(name), Outcome::Created) << name.toStdString();
        EXPECT_EQ(ports.messages->texts(), QStringList{passManagement::insertedMessage(name)});
        EXPECT_EQ(count(QStringLiteral("PhysicalSystem WHERE name = ?"), {name}), 1);
        EXPECT_EQ(sharedVars::currentPassName, name);
    }
    // "_" and "%" match no other name.
    EXPECT_FALSE(lookups::PhysicalSystemAlreadyExists(QStringLiteral("50%")));
}

TEST_F(PassManagementTest, ANumberBeyondWhatTheProgramHoldsIsReportedAndTakenBack) {
    // 32767 is the largest signed 16-bit number, so the row created next gets a number that no
    // longer fits.
    database->execute(
        QStringLiteral("INSERT INTO PhysicalSystem (physicalSystemID, name, status) VALUES (32767, "
                       "'Last', 1)"));
    // Set by hand so that the check at the end shows the failed creation left it alone.
    sharedVars::currentPassOid = -1;
    EXPECT_EQ(create(QStringLiteral("One too many")), Outcome::NotStored);
    ASSERT_EQ(ports.messages->calls.size(), 1);
    // The fixed sentence comes first and the cause follows on a new line; the cause itself is not
    // pinned down here.
    EXPECT_TRUE(ports.messages->calls.first().text.startsWith(passManagement::notStoredMessage + u'\n'));
    EXPECT_EQ(ports.messages->calls.first().icon, ports::Icon::Critical);
    EXPECT_EQ(count(QStringLiteral("PhysicalSystem WHERE name = 'One too many'")), 0);
    EXPECT_EQ(sharedVars::currentPassOid, -1);
    EXPECT_TRUE(sharedVars::currentPassName.isEmpty());
}

TEST_F(PassManagementTest, ARowTheEngineRefusesIsReportedAndNothingBecomesCurrent) {
    // The name passes the program's own tests, and the insertion then fails inside the engine. The
    // text given to RAISE must reach the user in the message.
    database->execute(
        QStringLiteral("CREATE TRIGGER refuseYard BEFORE INSERT ON PhysicalSystem WHEN NEW.name = "
                       "'Yard' BEGIN SELECT RAISE(ABORT, 'no yards here'); END"));
    EXPECT_EQ(create(QStringLiteral("Yard")), Outcome::NotStored);
    ASSERT_EQ(ports.messages->calls.size(), 1);
    EXPECT_TRUE(ports.messages->calls.first().text.contains(QStringLiteral("no yards here")));
    EXPECT_EQ(count(QStringLiteral("PhysicalSystem")), 0);
    EXPECT_EQ(sharedVars::currentPassOid, -1);
}

TEST_F(PassManagementTest, OpenModesAndTheListsTheyGive) {
    // The second argument decides what can be opened: 6 is left out, 5 and 1 are listed. The
    // letter case of the names matters too: "b named" stands between the other two just when case
    // is ignored, since in plain character order it would come last.
    addPhysical(QStringLiteral("b named"), 6);
    addPhysical(QStringLiteral("A modules"), 5);
    addPhysical(QStringLiteral("C created"), 1);
    struct Case {
        QString mode;
        bool onlyOpenable;
    };
    // A capital makes no difference and "c" alone is enough. An empty mode counts as any other
    // mode and lists everything.
    for (const Case& c :
         {Case{QStringLiteral("complete"), true}, Case{QStringLiteral("Complete"), true},
          Case{QStringLiteral("c"), true}, Case{QStringLiteral("modify"), false}, Case{QString(), false}})
        EXPECT_EQ(passManagement::listsOnlyOpenable(c.mode), c.onlyOpenable) << c.mode.toStdString();
    QStringList openable;
    for (const auto& entry : passManagement::physicalViewpoints(true))
        openable.append(entry.name);
    EXPECT_EQ(openable, (QStringList{QStringLiteral("A modules"), QStringLiteral("C created")}));
    QStringList all;
    for (const auto& entry : passManagement::physicalViewpoints(false))
        all.append(entry.name);
    EXPECT_EQ(all, (QStringList{QStringLiteral("A modules"), QStringLiteral("b named"),
                                QStringLiteral("C created")}));
}

TEST_F(PassManagementTest, TheGeneratedDescriptionGivesWayToATypedOne) {
    // A fixed date keeps the test independent of the day it runs. Just the opening words and the
    // year are checked, so the form of day and month stays free.
    const QString generated = viewpointManagement::generatedDescription(QDate(2012, 12, 20));
    EXPECT_TRUE(generated.startsWith(QStringLiteral("Generated on ")));
    EXPECT_TRUE(generated.contains(QStringLiteral("2012")));
    // The first argument is the text to judge, the second the last generated text. Two empty texts
    // count as generated, while one added character is enough to make the text a typed one.
    EXPECT_TRUE(viewpointManagement::descriptionIsGenerated(QString(), QString()));
    EXPECT_TRUE(viewpointManagement::descriptionIsGenerated(generated, generated));
    EXPECT_FALSE(viewpointManagement::descriptionIsGenerated(QStringLiteral("Typed"), generated));
    EXPECT_FALSE(viewpointManagement::descriptionIsGenerated(generated + u'!', generated));
}

TEST_F(PassManagementTest, MakeCurrentTakesTheBaseAndRefusesANumberTheProgramCannotHold) {
    const qint64 id = addPhysical(QStringLiteral("Depot"));
    // Just the number and the name are passed in; the base and its name have to be found from the
    // stored row.
    passManagement::makeCurrent(id, QStringLiteral("Depot"));
    EXPECT_EQ(sharedVars::currentPassOid, id);
    EXPECT_EQ(sharedVars::currentFassOid, kComplete);
    EXPECT_EQ(sharedVars::currentFassName, QStringLiteral("Ring road"));
    // 40000 is above 32767. The error must come before anything is assigned, or the current number
    // and name would no longer belong together.
    EXPECT_THROW(passManagement::makeCurrent(40000, QStringLiteral("Far")), db::Error);
    EXPECT_EQ(sharedVars::currentPassOid, id);
    EXPECT_EQ(sharedVars::currentPassName, QStringLiteral("Depot"));
}

} // namespace
