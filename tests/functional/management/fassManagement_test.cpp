// The logic of the Open, Clone and Delete dialogs of Functional Viewpoints, on the sample database.
#include "functional/management/fassManagement.h"

#include "managementFixture.h"
#include "sharedVarsGuard.h"

#include <QSet>

using namespace fassManagement;
using managementTest::ManagementTest;

namespace {

// Identifiers are dropped here, so a comparison of the result proves names and their order but not
// which row an entry stands for. Where two names differ only in case, the identifier has to be
// checked as well.
QStringList namesOf(const QList<ViewpointEntry>& entries) {
    QStringList names;
    for (const ViewpointEntry& e : entries)
        names.append(e.name);
    return names;
}

// Collects the elements as a set, so the order of the rows and repeated elements do not count in a
// comparison. The table and field names are joined into the SQL because a placeholder can stand
// for a value but not for a name; the identifier is bound.
QSet<QString> elementsOf(db::Database& database, const managementTest::SelectionSample& s,
                         const QString& id) {
    QSet<QString> elements;
    db::Recordset rs = database.openRecordset(QStringLiteral("SELECT ") + QString::fromLatin1(s.field) +
                                                  QStringLiteral(" FROM ") + QString::fromLatin1(s.table) +
                                                  QStringLiteral(" WHERE architectureSubsetID = ?"),
                                              db::RecordsetType::ForwardOnly, QVariantList{id});
    for (; !rs.eof(); rs.moveNext())
        elements.insert(rs.text(0));
    return elements;
}

} // namespace

TEST_F(ManagementTest, EmptyDatabaseListsNothing) {
    EXPECT_TRUE(viewpointsToOpen().isEmpty());
    EXPECT_TRUE(viewpointsToDelete().isEmpty());
}

// The rows go in out of order by both name and identifier, "bravo" with Arch2 before "Bravo" with
// Arch1, so a list that kept the order of insertion would fail.
TEST_F(ManagementTest, ListsKeepEachViewpointWithItsOwnIdentifier) {
    addViewpoint(QStringLiteral("Arch2"), QStringLiteral("bravo"), 1);
    addViewpoint(QStringLiteral("Arch1"), QStringLiteral("Bravo"), 1);
    addViewpoint(QStringLiteral("Arch3"), QStringLiteral("50%_off"), 1);
    addViewpoint(QStringLiteral("Arch4"), QStringLiteral("Road's end"), 1);
    // This row is written in SQL directly so that no name is given for it at all.
    database->execute(
        QStringLiteral("INSERT INTO ArchitectureSubset (architectureSubsetID, status) VALUES ('A', 1)"));

    const QList<ViewpointEntry> open = viewpointsToOpen();
    // In name order without regard to case; equal names by identifier. A Viewpoint without a name is
    // listed as the empty text by Open and left out by Delete.
    EXPECT_EQ(namesOf(open), (QStringList{QString(), QStringLiteral("50%_off"), QStringLiteral("Bravo"),
                                          QStringLiteral("bravo"), QStringLiteral("Road's end")}));
    // Under a comparison without case "Bravo" and "bravo" are equal, so the identifier decides:
    // Arch1 comes before Arch2, although Arch2 was inserted first.
    EXPECT_EQ(open.at(2).id, QStringLiteral("Arch1"));
    EXPECT_EQ(open.at(3).id, QStringLiteral("Arch2"));
    const QList<ViewpointEntry> deletable = viewpointsToDelete();
    // mid(1) drops the leading nameless entry; the other four must appear in Delete in the same
    // order as in Open.
    EXPECT_EQ(namesOf(deletable), namesOf(open).mid(1));
}

// The date is the text after the first four characters, ten characters at most:
// "Arch20/12/2012-14:05:09-517" gives "20/12/2012". A shorter identifier gives what there is, so
// "Arch20/1" gives "20/1", and one that ends within or right after the first four gives no date.
TEST_F(ManagementTest, CreationDateIsTheDatePartOfTheIdentifier) {
    EXPECT_EQ(creationDateText(kComplete), QStringLiteral("Created on 20/12/2012"));
    EXPECT_EQ(creationDateText(QStringLiteral("Arch20/1")), QStringLiteral("Created on 20/1"));
    EXPECT_EQ(creationDateText(QStringLiteral("Arch")), QStringLiteral("Created on "));
    EXPECT_EQ(creationDateText(QStringLiteral("Ar")), QStringLiteral("Created on "));
}

TEST_F(ManagementTest, DetailsAreReadByIdentifier) {
    addStandardViewpoints();
    // The name equals that of kComplete but for case. A lookup that went by name could return the
    // wrong description; one by identifier keeps the two apart.
    addViewpoint(QStringLiteral("Arch9"), QStringLiteral("charlie"), 1, 1, QStringLiteral("The other one"));
    EXPECT_EQ(viewpointDescription(kComplete), QStringLiteral("Complete one"));
    EXPECT_EQ(viewpointDescription(QStringLiteral("Arch9")), QStringLiteral("The other one"));
    // An unknown identifier gives empty text and no error. QString() compares equal to any empty
    // string, so a null and an empty result both pass.
    EXPECT_EQ(viewpointDescription(QStringLiteral("none")), QString());
    EXPECT_EQ(physicalViewpointNames(kComplete), QStringList{QStringLiteral("Charlie physical")});
    EXPECT_EQ(organisationalViewpointNames(kComplete), QStringList{QStringLiteral("Charlie organisation")});
    // kCreated has an Organisational Viewpoint but no Physical one, and kChecked the reverse, so a
    // function that read the wrong one of the two tables would be caught.
    EXPECT_TRUE(physicalViewpointNames(kCreated).isEmpty());
    EXPECT_EQ(organisationalViewpointNames(kCreated), QStringList{QStringLiteral("Alpha organisation")});
    EXPECT_TRUE(organisationalViewpointNames(kChecked).isEmpty());
}

// Plain TEST leaves out the ManagementTest fixture and its preparation, so the function meets the
// sample database as TempDatabase opens it. It must return an empty list; an exception would fail
// the test.
TEST(ManagementWithoutOrganisationalTables, OrganisationalListIsEmpty) {
    testsupport::TempDatabase temp;
    // The guard needs a name: a nameless temporary would end with this statement. As it is
    // declared after temp, it is destroyed first, while the temporary database object still
    // exists.
    const testsupport::SharedVarsGuard sharedState(temp.open());
    EXPECT_TRUE(organisationalViewpointNames(QStringLiteral("Arch1")).isEmpty());
}

// Two conditions must hold together: status 9 and at least one Physical Viewpoint. kChecked has
// the Physical Viewpoint but status 7, and ArchOrgOnly has status 9 but no Physical Viewpoint, so
// each of them fails on one condition alone.
TEST_F(ManagementTest, CloneIsOfferedOnlyForCompleteViewpointsWithAPhysicalOne) {
    addStandardViewpoints();
    addViewpoint(QStringLiteral("ArchOrgOnly"), QStringLiteral("Delta"), 9);
    addOrganisational(QStringLiteral("ArchOrgOnly"), QStringLiteral("Delta organisation"));
    EXPECT_TRUE(offersClone(kComplete));
    EXPECT_FALSE(offersClone(kChecked)) << "status 7 with a Physical Viewpoint";
    EXPECT_FALSE(offersClone(kCreated));
    EXPECT_FALSE(offersClone(QStringLiteral("ArchOrgOnly"))) << "complete, Organisational Viewpoints only";
}

TEST_F(ManagementTest, OpenMakesAViewpointCurrentThatOffersNoClone) {
    addStandardViewpoints();
    // The current Viewpoint starts with values that belong to no row, so the checks below can tell
    // a real change from what was there before.
    sharedVars::setCurrentFass(QStringLiteral("before"), QStringLiteral("Before"));
    EXPECT_EQ(openViewpoint(kChecked, QStringLiteral("Bravo")), OpenOutcome::Resume);
    EXPECT_EQ(sharedVars::currentFassOid, kChecked);
    EXPECT_EQ(sharedVars::currentFassName, QStringLiteral("Bravo"));
    EXPECT_TRUE(ports.messages->calls.isEmpty());
}

TEST_F(ManagementTest, OpenOffersTheCloneAndNoPutsTheCurrentViewpointBack) {
    addStandardViewpoints();
    sharedVars::setCurrentFass(QStringLiteral("before"), QStringLiteral("Before"));
    // The answer has to be queued before the call, because openViewpoint asks its question and
    // acts on the answer before it returns.
    ports.messages->answer(ports::Answer::No);
    EXPECT_EQ(openViewpoint(kComplete, QStringLiteral("Charlie")), OpenOutcome::Declined);
    ASSERT_EQ(ports.messages->calls.size(), 1);
    EXPECT_EQ(ports.messages->calls.at(0).text,
              QStringLiteral("This Functional Viewpoint is already associated with a Physical System.\n"
                             "Do you want to clone it?"));
    EXPECT_EQ(ports.messages->calls.at(0).buttons, ports::Buttons::YesNo);
    EXPECT_EQ(ports.messages->calls.at(0).icon, ports::Icon::Question);
    // Identifier and name are a pair and both must be back after a No; an identifier of one
    // Viewpoint beside the name of another would mislead the code that reads them later.
    EXPECT_EQ(sharedVars::currentFassOid, QStringLiteral("before"));
    EXPECT_EQ(sharedVars::currentFassName, QStringLiteral("Before"));

    // The same call with the other answer now keeps the chosen Viewpoint as current. The question
    // of the first round is still recorded, which is why the count of one was checked before this
    // point.
    ports.messages->answer(ports::Answer::Yes);
    EXPECT_EQ(openViewpoint(kComplete, QStringLiteral("Charlie")), OpenOutcome::Clone);
    EXPECT_EQ(sharedVars::currentFassOid, kComplete);
    EXPECT_EQ(sharedVars::currentFassName, QStringLiteral("Charlie"));
}

TEST_F(ManagementTest, OpenRefusesAndSaysWhyWithoutTouchingTheCurrentViewpoint) {
    addStandardViewpoints();
    sharedVars::setCurrentFass(QStringLiteral("before"), QStringLiteral("Before"));
    // "-1" is what currentFassOid holds after a delete, so it can reach this function without
    // being the key of a Viewpoint. It gives Refused, while an identifier that merely has no row
    // gives Gone.
    EXPECT_EQ(openViewpoint(QStringLiteral("-1"), QStringLiteral("Odd")), OpenOutcome::Refused);
    EXPECT_EQ(openViewpoint(QStringLiteral("Arch-gone"), QStringLiteral("Gone")), OpenOutcome::Gone);
    ASSERT_EQ(ports.messages->calls.size(), 2);
    // The expected text comes from textOpenRefused itself, so this checks that the right reason
    // and name were used, not the wording.
    EXPECT_EQ(ports.messages->calls.at(0).text,
              textOpenRefused(OpenRefusal::InvalidIdentifier, QStringLiteral("Odd")));
    EXPECT_EQ(ports.messages->calls.at(1).text, textOpenRefused(OpenRefusal::Gone, QStringLiteral("Gone")));
    for (const testsupport::RecordedMessage& m : ports.messages->calls) {
        EXPECT_EQ(m.buttons, ports::Buttons::Ok);
        EXPECT_EQ(m.icon, ports::Icon::Exclamation);
    }
    // A nameless entry opens nothing and says nothing.
    EXPECT_EQ(openViewpoint(kCreated, QString()), OpenOutcome::Nothing);
    // The count is still two, which shows that the nameless entry added no message.
    EXPECT_EQ(ports.messages->calls.size(), 2);
    EXPECT_EQ(sharedVars::currentFassOid, QStringLiteral("before"));
    EXPECT_EQ(sharedVars::currentFassName, QStringLiteral("Before"));
}

TEST_F(ManagementTest, OpenThatFailsLeavesTheCurrentViewpointAsItWas) {
    addStandardViewpoints();
    sharedVars::setCurrentFass(QStringLiteral("before"), QStringLiteral("Before"));
    // The clone test reads the Physical Viewpoints, which are no longer there to read.
    database->execute(QStringLiteral("ALTER TABLE PhysicalSystem RENAME TO PhysicalSystemAway"));
    // The error must reach the caller and not be taken for "no Physical Viewpoints", which would
    // resume a Viewpoint that should be offered for cloning.
    EXPECT_THROW(openViewpoint(kComplete, QStringLiteral("Charlie")), db::Error);
    EXPECT_EQ(sharedVars::currentFassOid, QStringLiteral("before"));
    EXPECT_EQ(sharedVars::currentFassName, QStringLiteral("Before"));
    // The read fails before there is anything to ask, so no question may have been shown.
    EXPECT_TRUE(ports.messages->calls.isEmpty());
}

TEST_F(ManagementTest, NamingRefusals) {
    addStandardViewpoints();
    addViewpoint(QStringLiteral("ArchQ"), QStringLiteral("Road's end"), 1);
    // Fifty characters is the length at which a name is cut, so this one is stored whole and
    // serves to catch a longer name that becomes equal to it after the cut.
    const QString fifty = QString(50, u'n');
    addViewpoint(QStringLiteral("ArchL"), fifty, 1);
    struct Case {
        QString name;
        QString description;
        QString refusal;
    };
    // %1 takes the name as typed, after trimming and cutting, not as stored: "charlie" is refused
    // with "charlie" in the text although the row says "Charlie".
    const QString taken =
        QStringLiteral("Invalid name selected. A Functional Viewpoint named %1 already exists");
    // An empty refusal means that the input is accepted. The name is trimmed and cut to 50
    // characters before it is compared, so fifty plus "tail" (54 characters) counts as taken. The
    // comparison ignores case but takes % and _ literally: "Char%" and "Charli_" are free although
    // both would match "Charlie" as patterns. A description of 255 characters passes and one of
    // 256 does not.
    const Case cases[] = {
        {QString(), QString(), QStringLiteral("You must to specify a name first!")},
        {QStringLiteral("   "), QString(), QStringLiteral("You must to specify a name first!")},
        {QStringLiteral("charlie"), QString(), taken.arg(QStringLiteral("charlie"))},
        {QStringLiteral("  Charlie  "), QString(), taken.arg(QStringLiteral("Charlie"))},
        {QStringLiteral("ROAD'S END"), QString(), taken.arg(QStringLiteral("ROAD'S END"))},
        {fifty + QStringLiteral("tail"), QString(), taken.arg(fifty)},
        {QStringLiteral("Char%"), QString(), QString()},
        {QStringLiteral("Charli_"), QString(), QString()},
        {QStringLiteral("Echo"), QString(256, u'd'),
         QStringLiteral("The description is to long .. max 255 characters")},
        {QStringLiteral("Echo"), QString(255, u'd'), QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(namingRefusal(c.name, c.description), c.refusal) << c.name.toStdString();
}

TEST_F(ManagementTest, CloneCopiesRowSelectionsAndStatus) {
    addStandardViewpoints();
    // The last part of the new identifier is made from this number: 0.25 gives 250. The source has
    // the same date and time in its identifier and differs just in that part, 517.
    ports.random->values = {0.25};
    sharedVars::currentFassOid = kComplete;
    sharedVars::currentFassName = QStringLiteral("Charlie");
    const int before = allViewpointRows();

    const QString id =
        cloneViewpoint(kComplete, QStringLiteral("  Road's end  "), QStringLiteral(" A copy "));

    EXPECT_EQ(id, QStringLiteral("Arch20/12/2012-14:05:09-250"));
    // The clone, not its source, is current afterwards, under the trimmed name.
    EXPECT_EQ(sharedVars::currentFassOid, id);
    EXPECT_EQ(sharedVars::currentFassName, QStringLiteral("Road's end"));
    db::Recordset row = database->openRecordset(
        QStringLiteral(
            "SELECT name, description, status FROM ArchitectureSubset WHERE architectureSubsetID = ?"),
        db::RecordsetType::ForwardOnly, QVariantList{id});
    // ASSERT ends the test here if the row is missing, because the next lines read its fields.
    ASSERT_FALSE(row.eof());
    EXPECT_EQ(row.text(QStringLiteral("name")), QStringLiteral("Road's end"));
    EXPECT_EQ(row.text(QStringLiteral("description")), QStringLiteral("A copy"));
    // The status is taken over from the source and not reset to that of a new Viewpoint.
    EXPECT_EQ(row.value(QStringLiteral("status")).toInt(), 9);
    for (const managementTest::SelectionSample& s : managementTest::selectionSamples())
        EXPECT_EQ(elementsOf(*database, s, id), elementsOf(*database, s, kComplete)) << s.table;
    // One row and the twelve selection rows; nothing else is touched.
    EXPECT_EQ(allViewpointRows(), before + 1 + 12);
    // The source keeps its twelve selection rows; the clone got copies and did not take them over.
    EXPECT_EQ(selectionRows(kComplete), 12);
}

// cloneViewpoint does not itself demand a complete source with a Physical Viewpoint. That
// condition belongs to offersClone and openViewpoint, so sources with status 7 and 1 are copied
// here as they are.
TEST_F(ManagementTest, CloneGivesTheSourceStatusWhateverItIs) {
    addStandardViewpoints();
    cloneViewpoint(kChecked, QStringLiteral("Copy of seven"), QString());
    EXPECT_EQ(sharedVars::getCurrentFassStatus(), 7);
    EXPECT_EQ(selectionRows(sharedVars::currentFassOid), 12);
    // Sets the random part of the second identifier by hand, since two clones must not end up with
    // the same identifier.
    ports.random->values = {0.1};
    // Sixty letters and two spaces come in; the spaces go and the rest is cut to 50, the longest
    // name that is stored.
    cloneViewpoint(kCreated, QString(60, u'x') + QStringLiteral("  "), QString());
    EXPECT_EQ(sharedVars::getCurrentFassStatus(), 1);
    EXPECT_EQ(sharedVars::currentFassName, QString(50, u'x'));
    EXPECT_EQ(selectionRows(sharedVars::currentFassOid), 6);
}

TEST_F(ManagementTest, FailedCloneLeavesNothingBehind) {
    addStandardViewpoints();
    // The trigger comes after the standard Viewpoints, whose own selection rows it would otherwise
    // refuse. In SQLite, RAISE(ABORT) undoes just the statement that failed, so rows written by
    // earlier statements go away only if the clone rolls back its whole transaction.
    database->execute(QStringLiteral("CREATE TRIGGER refuseActor BEFORE INSERT ON RelationArchitectureActor "
                                     "BEGIN SELECT RAISE(ABORT, 'refused by test'); END"));
    sharedVars::currentFassOid = kComplete;
    sharedVars::currentFassName = QStringLiteral("Charlie");
    const int before = allViewpointRows();
    EXPECT_THROW(cloneViewpoint(kComplete, QStringLiteral("Half copy"), QString()), db::Error);
    EXPECT_EQ(allViewpointRows(), before);
    // The source must still be current: switching to the clone before its rows are stored for good
    // would leave an identifier without a row.
    EXPECT_EQ(sharedVars::currentFassOid, kComplete);
    EXPECT_EQ(sharedVars::currentFassName, QStringLiteral("Charlie"));
    // A transaction left open would take in later statements of the same connection, so the depth
    // must be back at zero after a failure too.
    EXPECT_EQ(database->transactionDepth(), 0);
}

namespace {

// The rows of one selection table that belong to a Viewpoint, "rowid|element" in rowid order.
QStringList rowsByRowid(db::Database& database, const managementTest::SelectionSample& s, const QString& id) {
    QStringList rows;
    // quote() keeps the kind of value visible: a number reads 40 and a text reads '40'. A copy
    // that turned one into the other would show here, while plain text would hide it.
    db::Recordset rs = database.openRecordset(
        QStringLiteral("SELECT rowid, quote(") + QString::fromLatin1(s.field) + QStringLiteral(") FROM ") +
            QString::fromLatin1(s.table) + QStringLiteral(" WHERE architectureSubsetID = ? ORDER BY rowid"),
        db::RecordsetType::ForwardOnly, QVariantList{id});
    for (; !rs.eof(); rs.moveNext())
        rows.append(rs.text(0) + u'|' + rs.text(1));
    return rows;
}

} // namespace

// The copy made one row at a time read the source's elements as the engine gives them for the
// Viewpoint, and inserted them in that order after the table's last row: the clone's rows are those,
// with those rowids. A trigger that drops one row silently leaves that one out and nothing else.
TEST_F(ManagementTest, CloneWritesTheRowsInTheOrderOfTheCopyMadeRowByRow) {
    addStandardViewpoints();
    // Elements written in another order than the key reads them, after rows of other Viewpoints.
    database->executeScript(QStringLiteral(
        "INSERT INTO RelationArchitectureFunction VALUES ('Arch20/12/2012-14:05:09-517', 'b.2'),"
        " ('Arch20/12/2012-14:05:09-517', 'A.1'), ('Arch20/12/2012-14:05:09-517', '10.1');"
        "INSERT INTO RelationArchitectureDataflow VALUES ('Arch20/12/2012-14:05:09-517', 40),"
        " ('Arch20/12/2012-14:05:09-517', 3);"
        "CREATE TRIGGER dropOne BEFORE INSERT ON RelationArchitectureUserNeed"
        " WHEN NEW.architectureSubsetID <> 'Arch20/12/2012-14:05:09-517' AND NEW.userNeedID = '1.1.1.1'"
        " BEGIN SELECT RAISE(IGNORE); END;"));
    // The expectation has to be worked out before the clone is made, because afterwards the
    // highest rowid of each table already includes the new rows.
    QList<QStringList> expected;
    for (const managementTest::SelectionSample& s : managementTest::selectionSamples()) {
        // Starts at the table's highest rowid, or at 0 for an empty table. The increment below
        // comes before use, so with a highest rowid of 40 the first new row is expected at 41.
        qint64 next =
            database
                ->scalar(QStringLiteral("SELECT IFNULL(MAX(rowid), 0) FROM ") + QString::fromLatin1(s.table))
                .toLongLong();
        QStringList rows;
        // There is no ORDER BY on purpose: the order in which the engine gives the rows for this
        // condition is the very thing the clone has to keep.
        db::Recordset rs = database->openRecordset(
            QStringLiteral("SELECT quote(") + QString::fromLatin1(s.field) + QStringLiteral(") FROM ") +
                QString::fromLatin1(s.table) + QStringLiteral(" WHERE architectureSubsetID = ?"),
            db::RecordsetType::ForwardOnly, QVariantList{kComplete});
        for (; !rs.eof(); rs.moveNext()) {
            // Leaves out the User Need that the trigger drops and does not count it. The rows
            // after it close up without a gap: from 40, three elements with the second dropped
            // give 41 and 42. The inner quotes are those that quote() adds to a text.
            if (rs.text(0) != QStringLiteral("'1.1.1.1'") ||
                QLatin1String(s.field) != QLatin1String("userNeedID"))
                rows.append(QString::number(++next) + u'|' + rs.text(0));
        }
        expected.append(rows);
    }

    const QString id = cloneViewpoint(kComplete, QStringLiteral("In order"), QString());

    // The samples are walked in the same order as when expected was filled, so index i stands for
    // the same table in both lists.
    const QList<managementTest::SelectionSample> samples = managementTest::selectionSamples();
    for (qsizetype i = 0; i < samples.size(); ++i)
        EXPECT_EQ(rowsByRowid(*database, samples.at(i), id).join(u' ').toStdString(),
                  expected.at(i).join(u' ').toStdString())
            << samples.at(i).table;
    // The standard twelve, three added Functions and two added Dataflows, less the User Need that
    // the trigger dropped: 16 rows.
    EXPECT_EQ(selectionRows(id), 12 + 3 + 2 - 1);
    EXPECT_EQ(database->transactionDepth(), 0);
}

TEST_F(ManagementTest, DeleteQuestionNamesNinePhysicalViewpointsAtMost) {
    const QString head =
        QStringLiteral("\n Are you sure you want delete the Functional Viewpoint \"Road's end\" ");
    // Without Physical Viewpoints the question ends right after the name; the part about related
    // systems is left out.
    EXPECT_EQ(deleteQuestion(QStringLiteral("Road's end"), {}), head + u'?');

    // The identifiers are ten times the position, so a list numbered by identifier would read 10,
    // 20, 30 and fail.
    QList<PhysicalViewpoint> physicals;
    for (int k = 1; k <= 12; ++k)
        physicals.append({k * 10, QStringLiteral("P") + QString::number(k)});
    const QString listHead =
        head + QStringLiteral("\n and all the related Physical Specific System as well?\n These are: \n");
    EXPECT_EQ(deleteQuestion(QStringLiteral("Road's end"), physicals.mid(0, 1)),
              listHead + QStringLiteral("   1. P1\n"));
    QString nine = listHead;
    for (int k = 1; k <= 9; ++k)
        nine += QStringLiteral("   %1. P%1\n").arg(k);
    // Nine entries fit exactly, so there is no line of dots yet; with ten it appears once, and
    // twelve give the same text as ten.
    EXPECT_EQ(deleteQuestion(QStringLiteral("Road's end"), physicals.mid(0, 9)), nine);
    EXPECT_EQ(deleteQuestion(QStringLiteral("Road's end"), physicals.mid(0, 10)),
              nine + QStringLiteral("     ...... \n"));
    EXPECT_EQ(deleteQuestion(QStringLiteral("Road's end"), physicals),
              nine + QStringLiteral("     ...... \n"));
}

TEST_F(ManagementTest, PhysicalViewpointsAreListedInIdentifierOrder) {
    addStandardViewpoints();
    // "Another" sorts before "Charlie physical" but is added later, so an order by name would put
    // it first and fail the checks below.
    const qint64 second = addPhysical(kComplete, QStringLiteral("Another"));
    const QList<PhysicalViewpoint> physicals = physicalViewpointsOf(kComplete);
    ASSERT_EQ(physicals.size(), 2);
    EXPECT_EQ(physicals.at(0).id, physicalOfComplete);
    EXPECT_EQ(physicals.at(0).name, QStringLiteral("Charlie physical"));
    EXPECT_EQ(physicals.at(1).id, second);
    EXPECT_TRUE(physicalViewpointsOf(kCreated).isEmpty());
}

TEST_F(ManagementTest, DeleteRemovesTheViewpointAndEverythingBasedOnIt) {
    addStandardViewpoints();
    // Two Physical Viewpoints of one name: both go.
    addPhysical(kComplete, QStringLiteral("Charlie physical"));
    // Counts the rows of every Viewpoint, kComplete included, before the delete; the rows of
    // kComplete are taken off further down.
    const int others = allViewpointRows();
    // 1 + 12 + 14 + 5 = 32 rows: seven belong to each Physical Viewpoint and five to the
    // Organisational one.
    const int ofComplete = 1 + 12 + 2 * 7 + 5; // row, selections, two Physical and one Organisational
    deleteViewpoint(kComplete, physicalViewpointsOf(kComplete));

    EXPECT_EQ(count(QStringLiteral("ArchitectureSubset WHERE architectureSubsetID = ?"), {kComplete}), 0);
    EXPECT_EQ(selectionRows(kComplete), 0);
    EXPECT_EQ(count(QStringLiteral("PhysicalSystem WHERE architectureSubsetID = ?"), {kComplete}), 0);
    EXPECT_EQ(count(QStringLiteral("OrganisationSystem WHERE architectureSubsetID = ?"), {kComplete}), 0);
    EXPECT_EQ(allViewpointRows(), others - ofComplete) << "the other Viewpoints keep every row";
    EXPECT_EQ(selectionRows(kChecked), 12);
    EXPECT_EQ(count(QStringLiteral("PhysicalSystem WHERE physicalSystemID = ?"), {physicalOfChecked}), 1);
    EXPECT_EQ(count(QStringLiteral("Organisation WHERE organisationSystemID = ?"), {organisationalOfCreated}),
              1);
}

TEST_F(ManagementTest, DeleteTakesPhysicalViewpointsThatTheListMissed) {
    addStandardViewpoints();
    // The list is empty although kChecked has a Physical Viewpoint. The delete must go by what the
    // database holds, or a system added after the list was read would stay without its Viewpoint.
    deleteViewpoint(kChecked, {});
    EXPECT_EQ(count(QStringLiteral("PhysicalSystem WHERE architectureSubsetID = ?"), {kChecked}), 0);
    EXPECT_EQ(count(QStringLiteral("SubSystem WHERE physicalSystemID = ?"), {physicalOfChecked}), 0);
}

TEST_F(ManagementTest, DeleteByIdentifierSparesANameThatDiffersOnlyInCase) {
    addViewpoint(QStringLiteral("ArchUpper"), QStringLiteral("Bravo"), 9);
    addViewpoint(QStringLiteral("ArchLower"), QStringLiteral("bravo"), 9);
    addPhysical(QStringLiteral("ArchUpper"), QStringLiteral("Kept"));
    deleteViewpoint(QStringLiteral("ArchLower"), physicalViewpointsOf(QStringLiteral("ArchLower")));
    // existingViewpointID gives back the identifier if there is such a row and empty text if not.
    EXPECT_EQ(existingViewpointID(QStringLiteral("ArchLower")), QString());
    EXPECT_EQ(existingViewpointID(QStringLiteral("ArchUpper")), QStringLiteral("ArchUpper"));
    EXPECT_EQ(selectionRows(QStringLiteral("ArchUpper")), 12);
    EXPECT_EQ(count(QStringLiteral("PhysicalSystem")), 1);
}

TEST_F(ManagementTest, DeleteLeavesNoCurrentIdentifierButKeepsTheName) {
    addStandardViewpoints();
    sharedVars::setCurrentFass(kCreated, QStringLiteral("Kept name"));
    deleteViewpoint(kChecked, physicalViewpointsOf(kChecked));
    // The Viewpoint deleted here, kChecked, is not the current one, kCreated, and still the
    // current identifier becomes "-1". The name stays, so after a delete the two no longer belong
    // together.
    EXPECT_EQ(sharedVars::currentFassOid, QStringLiteral("-1"));
    EXPECT_EQ(sharedVars::currentFassName, QStringLiteral("Kept name"));

    sharedVars::setCurrentFass(kCreated, QStringLiteral("Alpha"));
    deleteViewpoint(QString(), {});
    EXPECT_EQ(sharedVars::currentFassOid, kCreated) << "nothing deleted, nothing changed";
}

TEST_F(ManagementTest, FailedDeleteLeavesTheDatabaseAsItWas) {
    addStandardViewpoints();
    // The refusal hits the Viewpoint's own row. Any rows of other tables that were deleted before
    // it must come back with the rollback, which the total below shows.
    database->execute(QStringLiteral("CREATE TRIGGER refuseDelete BEFORE DELETE ON ArchitectureSubset "
                                     "BEGIN SELECT RAISE(ABORT, 'refused by test'); END"));
    const int before = allViewpointRows();
    EXPECT_THROW(deleteViewpoint(kComplete, physicalViewpointsOf(kComplete)), db::Error);
    EXPECT_EQ(allViewpointRows(), before);
    EXPECT_EQ(database->transactionDepth(), 0);
}

TEST_F(ManagementTest, EmptyIdentifierDeletesNothing) {
    addStandardViewpoints();
    const int before = allViewpointRows();
    EXPECT_EQ(existingViewpointID(QStringLiteral("Arch-gone")), QString());
    // An empty identifier returns without a delete and without an error, so a caller with nothing
    // chosen needs no check of its own.
    deleteViewpoint(QString(), {});
    EXPECT_EQ(allViewpointRows(), before);
}
