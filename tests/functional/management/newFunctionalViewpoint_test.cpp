/*
 * Runs create() against a test database and checks its three results: Refused, Created and
 * NotStored. After a call the tests compare what the user was told, through the recorded messages,
 * with the rows in ArchitectureSubset and the current Viewpoint in sharedVars, because these have
 * to agree. The fixture first removes the sample Viewpoints, so expected row counts are absolute
 * numbers. Recorded messages pile up over calls, so loops clear them before the call they judge.
 */
#include "data/lookups.h"
#include "functional/management/newFunctionalViewpoint.h"
#include "functionalTestSupport.h"
#include "withoutSampleViewpoints.h"

using namespace functional::newFunctionalViewpoint;

namespace {

class NewViewpointTest : public FunctionalDatabaseTest {
protected:
    void SetUp() override {
        FunctionalDatabaseTest::SetUp();
        testsupport::removeSampleViewpoints(*database);
        // The writer captures this fixture and keeps the last text written, which lets a test see
        // both what was shown and that nothing was.
        sharedVars::setStatusPanelWriter([this](const QString& text) { statusPanel = text; });
    }
    void TearDown() override {
        // An empty writer replaces the one that captures this fixture, so that later status texts
        // cannot reach a destroyed object.
        sharedVars::setStatusPanelWriter({});
        FunctionalDatabaseTest::TearDown();
    }

    int viewpoints() { return rowCount(QStringLiteral("SELECT COUNT(*) FROM ArchitectureSubset")); }

    QString statusPanel;
};

} // namespace

TEST_F(NewViewpointTest, RefusalsKeepEverythingAsItWas) {
    makeViewpoint(QStringLiteral("ArchOld"), 3);
    // The doubled apostrophe is SQL's escape, so the stored name is Road's end.
    database->execute(QStringLiteral("UPDATE ArchitectureSubset SET name = 'Road''s end'"));
    struct Case {
        QString name;
        QString description;
        QString message;
    };
    // 256 characters is one more than the longest description that another test here stores. The
    // last name is compared after trimming and without regard to case, so "  road's END  " meets
    // the stored "Road's end"; the message quotes the trimmed name in the spelling that was typed.
    const Case cases[] = {
        {QString(), QString(), emptyNameMessage},
        // Blanks alone would make an empty name.
        {QStringLiteral("    "), QStringLiteral("some"), emptyNameMessage},
        {QStringLiteral("Fine"), QString(256, u'd'), descriptionTooLongMessage},
        {QStringLiteral("  road's END  "), QString(), nameExistsMessage(QStringLiteral("road's END"))},
    };
    for (const Case& c : cases) {
        ports.messages->calls.clear();
        EXPECT_EQ(create(c.name, c.description), Outcome::Refused) << c.name.toStdString();
        // Stops the test here if nothing was recorded, as first() needs a non-empty list.
        ASSERT_EQ(ports.messages->calls.size(), 1);
        const testsupport::RecordedMessage& message = ports.messages->calls.first();
        EXPECT_EQ(message.text, c.message);
        EXPECT_EQ(message.icon, ports::Icon::Exclamation);
        EXPECT_EQ(message.buttons, ports::Buttons::Ok);
        EXPECT_EQ(message.title, ports::applicationTitle);
        // The row made at the start is still the only one, and it is still the current Viewpoint.
        EXPECT_EQ(viewpoints(), 1);
        EXPECT_EQ(sharedVars::currentFassOid, QStringLiteral("ArchOld"));
    }
}

TEST_F(NewViewpointTest, ANewViewpointIsStoredMadeCurrentAndShown) {
    // The outer blanks go from both texts, while the two blanks inside the name stay.
    EXPECT_EQ(create(QStringLiteral("  North  corridor "), QStringLiteral("  A description  ")),
              Outcome::Created);
    // create() returns just an Outcome, so the new identifier is read from the shared state it
    // sets.
    const QString id = sharedVars::currentFassOid;
    // The identifier is made from the fixed clock and chance of the test ports.
    EXPECT_EQ(id, QStringLiteral("Arch20/12/2012-14:05:09-500"));
    EXPECT_EQ(sharedVars::currentFassName, QStringLiteral("North  corridor"));
    EXPECT_EQ(status(id), 1);
    EXPECT_EQ(database
                  ->scalar(QStringLiteral(
                               "SELECT description FROM ArchitectureSubset WHERE architectureSubsetID = ?"),
                           {id})
                  .toString(),
              QStringLiteral("A description"));
    ASSERT_EQ(ports.messages->calls.size(), 1);
    EXPECT_EQ(ports.messages->calls.first().text,
              QStringLiteral("Inserted new Functional Viewpoint North  corridor"));
    EXPECT_EQ(ports.messages->calls.first().icon, ports::Icon::None);
    EXPECT_EQ(ports.messages->calls.first().title, ports::applicationTitle);
    EXPECT_EQ(statusPanel, QStringLiteral("Current Functional Viewpoint: North  corridor"));
}

TEST_F(NewViewpointTest, NamesAndDescriptionsAreStoredAsTypedAndFoundAgain) {
    const QString long300 = QString(300, u'x');
    const QString quoteName = QStringLiteral("Road's \"end\"");
    struct Case {
        QString typed;
        QString stored;
        QString description;
    };
    // Quotes, SQL text and wildcards have to come back unchanged. The 255 accented letters take
    // 510 bytes in UTF-8 and still fit, so the limit counts characters. With two leading blanks
    // and 300 x, 50 x are stored: leading blanks go before the cut, or just 48 would be left.
    const Case cases[] = {
        {quoteName, quoteName, QStringLiteral("It's a \"test\"; DROP TABLE ArchitectureSubset; --")},
        {QStringLiteral("100% of _all_"), QStringLiteral("100% of _all_"), QStringLiteral("%_%")},
        {QStringLiteral("Straße über Åland ČŠŽ"), QStringLiteral("Straße über Åland ČŠŽ"),
         QString(255, QChar(0x00e9))},
        {QStringLiteral("  ") + long300, QString(50, u'x'), QString()},
        // Cut first, then trimmed: the blank at place 50 goes.
        {QString(49, u'y') + QStringLiteral(" tail"), QString(49, u'y'), QString()},
    };
    int draw = 0;
    for (const Case& c : cases) {
        // A different random part for each new identifier.
        ports.random->values = {0.1 * ++draw};
        ports.messages->calls.clear();
        ASSERT_EQ(create(c.typed, c.description), Outcome::Created) << c.typed.toStdString();
        const QString id = sharedVars::currentFassOid;
        EXPECT_EQ(sharedVars::currentFassName, c.stored);
        EXPECT_EQ(lookups::getArchitectureSubsetIDByName(c.stored), id);
        EXPECT_EQ(
            database
                ->scalar(QStringLiteral("SELECT name FROM ArchitectureSubset WHERE architectureSubsetID = ?"),
                         {id})
                .toString(),
            c.stored);
        EXPECT_EQ(database
                      ->scalar(QStringLiteral("SELECT description FROM ArchitectureSubset "
                                              "WHERE architectureSubsetID = ?"),
                               {id})
                      .toString(),
                  c.description);
        EXPECT_EQ(ports.messages->texts(), QStringList({insertedMessage(c.stored)}));
        // The same name a second time is refused.
        ports.messages->calls.clear();
        // The long names are typed in full again, so the refusal shows that the check compares the
        // shortened form that was stored.
        EXPECT_EQ(create(c.typed, QString()), Outcome::Refused);
        EXPECT_EQ(ports.messages->texts(), QStringList({nameExistsMessage(c.stored)}));
    }
    // "%" and "_" are no patterns: a name they would match is still free.
    ports.random->values = {0.99};
    // Read as a LIKE pattern, the stored "100% of _all_" would match this name, with "%" and both
    // "_" standing for an X.
    EXPECT_EQ(create(QStringLiteral("100X of XallX"), QString()), Outcome::Created);
}

TEST_F(NewViewpointTest, ANewViewpointIsCurrentOnlyWhenItsRowWasStored) {
    makeViewpoint(QStringLiteral("ArchBefore"), 4);
    struct Case {
        const char* what;
        std::function<void()> breakIt;
    };
    // The cases share one database and run in this order: the first deletes qryInserttoArch, the
    // second puts another query under that name.
    const Case cases[] = {
        {"no stored query", [this] { database->deleteQueryDef(QStringLiteral("qryInserttoArch")); }},
        {"a query that stores nothing",
         [this] {
             // The replacement takes the same three parameters, so it runs without an error, but
             // no row has the new identifier and nothing changes. Success therefore has to be
             // judged by the stored row, not by the query having run.
             database->createQueryDef(
                 QStringLiteral("qryInserttoArch"),
                 QStringLiteral("DELETE FROM ArchitectureSubset WHERE architectureSubsetID = "
                                "{Architecture Subset ID} AND name = {Architecture Subset Name} "
                                "AND description = {Architecture Subset Description}"));
         }},
    };
    for (const Case& c : cases) {
        c.breakIt();
        ports.messages->calls.clear();
        EXPECT_EQ(create(QStringLiteral("Unlucky"), QString()), Outcome::NotStored) << c.what;
        ASSERT_EQ(ports.messages->calls.size(), 1) << c.what;
        // More text follows the line break, so just the fixed beginning is compared.
        EXPECT_TRUE(ports.messages->calls.first().text.startsWith(notStoredMessage + u'\n')) << c.what;
        EXPECT_EQ(ports.messages->calls.first().icon, ports::Icon::Critical);
        EXPECT_EQ(sharedVars::currentFassOid, QStringLiteral("ArchBefore"));
        EXPECT_EQ(viewpoints(), 1);
        EXPECT_TRUE(statusPanel.isEmpty());
    }
}
