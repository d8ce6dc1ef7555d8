/*
 * Checks the step that chooses Data Stores, keyed by identifier and sorted by the numeric value of
 * their dotted parts. The viewpoint's status decides what open() offers: below 7 the ends of the
 * chosen flows, from 7 on the unchosen rest of the Data Stores. Status, flows and Data Stores
 * therefore have to be in the database before open() is called. Moving entries rebuilds the
 * receiving list without ticks, and saveSelection() replaces the viewpoint's set by the
 * identifiers themselves. The last test covers the static text and query functions without a
 * database.
 */
#include "functional/steps/datastoresStep.h"
#include "laterStepsFixture.h"

using namespace functional;
using namespace laterSteps;

namespace {

class DatastoresStepTest : public LaterStepTest {
protected:
    // Not part of SetUp, because the status has to be fixed before the step opens and differs
    // between tests. Tests that need other rows set up the viewpoint themselves.
    void open(int status) {
        makeViewpoint(QStringLiteral("ArchA"), status);
        // Ends: D1 (3, 6), D3 (68), D5.3 and D5.10 (123), D9 and D9.1 (252).
        chooseFlows(QStringLiteral("ArchA"), {3, 6, 68, 123, 252});
        // D3 is an end of flow 68 too; being chosen already, it must not be offered a second time.
        chooseDatastores(QStringLiteral("ArchA"), {QStringLiteral("D3")});
        step.open();
    }
    void addDatastore(const QString& id, const QString& name) {
        database->execute(
            QStringLiteral("INSERT INTO Datastore (datastoreID, name, description) VALUES (?, ?, 'x')"),
            {id, name});
    }
    DatastoresStep step;
};

} // namespace

TEST_F(DatastoresStepTest, BelowStatusSevenOffersTheEndsOfTheChosenFlowsInIdentifierOrder) {
    // Status 6 is the highest value that still limits the offer to the ends of the chosen flows.
    open(6);
    EXPECT_EQ(step.subtitle(), QStringLiteral(" Selection of Data Stores related to selected Data Flows"));
    EXPECT_EQ(
        textsOf(step.offered()),
        (QStringList{QStringLiteral("1 - Traffic data"), QStringLiteral("5.3 - Real-time vehicle positions"),
                     QStringLiteral("5.10 - Punctuality archive"), QStringLiteral("9 - Tariffs"),
                     QStringLiteral("9.1 - Toll tariffs")}));
    // Each entry keeps the identifier itself.
    EXPECT_EQ(keysOf(step.offered()),
              (QStringList{QStringLiteral("D1"), QStringLiteral("D5.3"), QStringLiteral("D5.10"),
                           QStringLiteral("D9"), QStringLiteral("D9.1")}));
    EXPECT_EQ(textsOf(step.chosen()), QStringList{QStringLiteral("3 - Incident log")});
    // The offered side reports its highlight as a key, the chosen side as a row number.
    EXPECT_EQ(step.currentOffered(), QStringLiteral("D1"));
    EXPECT_EQ(step.currentChosen(), -1);
    EXPECT_EQ(step.description(),
              QStringLiteral("Traffic data - Validated measurements, estimated states and "
                             "forecasts of the road network."));
}

TEST_F(DatastoresStepTest, FromStatusSevenOffersEveryUnchosenDatastore) {
    open(7);
    EXPECT_EQ(step.subtitle(), QStringLiteral(" Selection of Data Stores"));
    // 25 in the sample, less the chosen one; D19 has no flows at all.
    EXPECT_EQ(step.offered().size(), 24);
    // No flow can lead to D19, so finding it shows that the offer no longer depends on the chosen
    // flows.
    EXPECT_NE(rowOf(step.offered(), QStringLiteral("D19")), -1);
    EXPECT_EQ(rowOf(step.offered(), QStringLiteral("D3")), -1);
    // D9.1 comes before D10.
    EXPECT_LT(rowOf(step.offered(), QStringLiteral("D9.1")), rowOf(step.offered(), QStringLiteral("D10")));
    EXPECT_LT(rowOf(step.offered(), QStringLiteral("D9.2")), rowOf(step.offered(), QStringLiteral("D10")));
}

TEST_F(DatastoresStepTest, CopiesAndLongerPartsTakeTheirDottedPlace) {
    addDatastore(QStringLiteral("D5.1/A"), QStringLiteral("Timetables/A"));
    addDatastore(QStringLiteral("D5/A"), QStringLiteral("Public transport network/A"));
    // The name contains a dot followed by zeros, much like the padded numbers used for sorting; it
    // has to come through both moves unaltered.
    addDatastore(QStringLiteral("D20"), QStringLiteral("Archive v.00."));
    open(9);
    // Gathers the shown identifiers of the D5 family in list order, taking the text before the
    // first separator. The sort texts begin 005, 005.001, 005.001/A, 005.002, 005.003, 005.010 and
    // 005/A, which is why 5.10 follows 5.3 and 5/A comes last.
    QStringList family;
    for (const StepNode& entry : step.offered()) {
        if (entry.key.startsWith(QStringLiteral("D5")))
            family.append(entry.text.section(QStringLiteral(" - "), 0, 0));
    }
    // "." sorts before "/", and the blank before the name before both.
    EXPECT_EQ(family, (QStringList{QStringLiteral("5"), QStringLiteral("5.1"), QStringLiteral("5.1/A"),
                                   QStringLiteral("5.2"), QStringLiteral("5.3"), QStringLiteral("5.10"),
                                   QStringLiteral("5/A")}));
    const int archive = rowOf(step.offered(), QStringLiteral("D20"));
    // Stops the test if the entry is missing, since -1 must not reach at() below.
    ASSERT_NE(archive, -1);
    EXPECT_EQ(step.offered().at(archive).text, QStringLiteral("20 - Archive v.00."));
    step.tickOffered(QStringLiteral("D20"), true);
    step.add();
    EXPECT_EQ(step.chosen().at(rowOf(step.chosen(), QStringLiteral("D20"))).text,
              QStringLiteral("20 - Archive v.00."));
    step.tickChosen(rowOf(step.chosen(), QStringLiteral("D20")), true);
    step.remove();
    EXPECT_EQ(step.offered().at(rowOf(step.offered(), QStringLiteral("D20"))).text,
              QStringLiteral("20 - Archive v.00."));
}

TEST_F(DatastoresStepTest, AddAndRemoveRebuildTheReceivingListUnticked) {
    open(6);
    step.add(); // nothing ticked: nothing changes
    EXPECT_EQ(step.offered().size(), 5);
    // The highlight stays as well, whereas add() without ticks in the Data Flows step moves it to
    // the first chosen entry.
    EXPECT_EQ(step.currentOffered(), QStringLiteral("D1"));
    EXPECT_EQ(step.currentChosen(), -1);

    // D3 is ticked on the receiving side to show that add() drops this tick; the Data Flows step
    // would keep it.
    step.tickChosen(0, true);
    step.tickOffered(QStringLiteral("D9.1"), true);
    step.tickOffered(QStringLiteral("D1"), true);
    step.add();
    EXPECT_EQ(keysOf(step.chosen()),
              (QStringList{QStringLiteral("D1"), QStringLiteral("D3"), QStringLiteral("D9.1")}));
    for (const StepNode& entry : step.chosen())
        EXPECT_FALSE(entry.ticked) << entry.key.toStdString();
    EXPECT_EQ(keysOf(step.offered()),
              (QStringList{QStringLiteral("D5.3"), QStringLiteral("D5.10"), QStringLiteral("D9")}));
    // The first chosen entry is now D1, which sorts before D3, and the description follows it.
    EXPECT_EQ(step.currentChosen(), 0);
    EXPECT_EQ(step.currentOffered(), QString());
    EXPECT_TRUE(step.description().startsWith(QStringLiteral("Traffic data - ")));

    // The same check for the other direction: D9 is ticked on the side that remove() fills, while
    // row 2 of the chosen list is D9.1.
    step.tickOffered(QStringLiteral("D9"), true);
    step.tickChosen(2, true);
    step.remove();
    EXPECT_EQ(keysOf(step.offered()), (QStringList{QStringLiteral("D5.3"), QStringLiteral("D5.10"),
                                                   QStringLiteral("D9"), QStringLiteral("D9.1")}));
    // Row 2 is D9, whose tick was lost when the offered list was rebuilt.
    EXPECT_FALSE(step.offered().at(2).ticked);
    EXPECT_EQ(step.currentOffered(), QStringLiteral("D5.3"));
    EXPECT_EQ(step.currentChosen(), -1);
    // D9.1 arrived unticked and the tick on D9 is gone, so neither side has a tick left that was
    // not acted on.
    EXPECT_FALSE(step.hasUnmovedTicks());
}

TEST_F(DatastoresStepTest, OpeningWithNothingOfferedDescribesTheFirstChosen) {
    // No flows are chosen, so at status 6 there are no ends to offer.
    makeViewpoint(QStringLiteral("ArchA"), 6);
    // Given in reverse, so that the order checked below comes from the step and not from the order
    // of insertion.
    chooseDatastores(QStringLiteral("ArchA"), {QStringLiteral("D6"), QStringLiteral("D2")});
    step.open();
    EXPECT_TRUE(step.offered().isEmpty());
    EXPECT_EQ(keysOf(step.chosen()), (QStringList{QStringLiteral("D2"), QStringLiteral("D6")}));
    // With no offered entry to highlight, open() falls back to the first row of the chosen list.
    EXPECT_EQ(step.currentChosen(), 0);
    step.clickChosen(1);
    // A name with a quote is described like any other.
    EXPECT_EQ(step.description(),
              QStringLiteral("Travellers' profiles - Accounts, preferences, subscriptions and "
                             "entitlements of registered travellers."));
    // The four select buttons stay enabled, on an empty list too.
    const ButtonStates states = step.buttonStates();
    EXPECT_TRUE(states.selectOffered && states.clearOffered && states.selectAll && states.clearSelection);
    EXPECT_FALSE(states.add);
    EXPECT_TRUE(states.remove);
    step.tickAll(Side::Offered, true);
    // Ticking an empty offered list must not pull the highlight away from the row clicked before.
    EXPECT_EQ(step.currentChosen(), 1);
}

TEST_F(DatastoresStepTest, AnEndWithoutADatastoreRowIsOfferedAndSaved) {
    makeViewpoint(QStringLiteral("ArchA"), 6);
    // The flow ends at D30, for which there is no row in Datastore; the identifier is known from
    // the flow alone.
    database->execute(
        QStringLiteral("INSERT INTO Dataflow (name, description, parentID, parentType, targetID, "
                       "targetType) VALUES ('to_nowhere', '', '1.1.1', 'F', 'D30', 'D')"));
    chooseFlows(QStringLiteral("ArchA"), {int(database->lastInsertRowId())});
    step.open();
    ASSERT_EQ(keysOf(step.offered()), QStringList{QStringLiteral("D30")});
    // The missing name counts as empty, which leaves the number and the separator.
    EXPECT_EQ(step.offered().first().text, QStringLiteral("30 - "));
    // The description needs the Datastore row, so here it is empty altogether, without even a
    // separator.
    EXPECT_EQ(step.description(), QString());
    step.tickAll(Side::Offered, true);
    step.add();
    EXPECT_EQ(step.saveSelection(), SaveOutcome::Saved);
    // The identifier is stored complete with its letter, not in the shown form 30.
    EXPECT_EQ(rows(QStringLiteral("RelationArchitectureDatastore"), QStringLiteral("datastoreID"),
                   QStringLiteral("ArchA")),
              QStringList{QStringLiteral("D30")});
}

TEST_F(DatastoresStepTest, SaveReplacesTheViewpointsDatastoresByTheirIdentifiers) {
    makeViewpoint(QStringLiteral("ArchB"), 6, false);
    // D3 is also in ArchB, so taking it out of ArchA shows whether the delete keeps to one
    // viewpoint.
    chooseDatastores(QStringLiteral("ArchB"), {QStringLiteral("D3"), QStringLiteral("D7")});
    addDatastore(QStringLiteral("D5.1/A"), QStringLiteral("Timetables/A"));
    // Status 7 is needed because none of the chosen flows ends at D5.1/A or D6. The new Data Store
    // has to be inserted before this call to be offered.
    open(7);
    step.tickOffered(QStringLiteral("D5.1/A"), true);
    step.tickOffered(QStringLiteral("D6"), true);
    step.add();
    step.tickChosen(rowOf(step.chosen(), QStringLiteral("D3")), true);
    step.remove();
    EXPECT_EQ(step.saveSelection(), SaveOutcome::Saved);
    EXPECT_EQ(rows(QStringLiteral("RelationArchitectureDatastore"), QStringLiteral("datastoreID"),
                   QStringLiteral("ArchA")),
              (QStringList{QStringLiteral("D5.1/A"), QStringLiteral("D6")}));
    EXPECT_EQ(rows(QStringLiteral("RelationArchitectureDatastore"), QStringLiteral("datastoreID"),
                   QStringLiteral("ArchB")),
              (QStringList{QStringLiteral("D3"), QStringLiteral("D7")}));
}

TEST_F(DatastoresStepTest, StatusIsRaisedToFiveOnlyFromBelow) {
    open(4);
    EXPECT_EQ(step.statusThatCounts(), 4);
    EXPECT_TRUE(step.raiseStatus());
    EXPECT_EQ(status(QStringLiteral("ArchA")), 5);
    database->execute(QStringLiteral("UPDATE ArchitectureSubset SET status = 6"));
    step.open();
    // 6 is above the 5 this step raises to, so the result is false and the status stays.
    EXPECT_FALSE(step.raiseStatus());
    EXPECT_EQ(status(QStringLiteral("ArchA")), 6);
}

TEST(DatastoreEntries, ShowTheIdentifierWithoutItsLetter) {
    struct Case {
        const char* id;
        const char* shown;
        const char* sort;
    };
    // Sorting pads each dotted number to three digits, so 5.1 becomes 005.001 and text order
    // equals number order. A part after a slash is copied as it is, the leading letter is dropped
    // in either case, and the shown text gets no padding: 10.0 stays 10.0.
    const Case cases[] = {
        {"D5.1", "5.1 - n", "005.001 - n"},
        {"D5.1/North", "5.1/North - n", "005.001/North - n"},
        {"d12", "12 - n", "012 - n"},
        {"D10.0", "10.0 - n", "010.000 - n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DatastoresStep::entryText(QString::fromLatin1(c.id), QStringLiteral("n")),
                  QString::fromLatin1(c.shown));
        EXPECT_EQ(DatastoresStep::sortText(QString::fromLatin1(c.id), QStringLiteral("n")),
                  QString::fromLatin1(c.sort));
    }
    // 6 and 7 lie on the two sides of the switch. A negative status falls on the lower side and
    // gets the limited offer.
    EXPECT_EQ(DatastoresStep::offeringQueryFor(6), QStringLiteral("qryIdentifiedDatastores"));
    EXPECT_EQ(DatastoresStep::offeringQueryFor(7), QStringLiteral("qryAllDatastores"));
    EXPECT_EQ(DatastoresStep::offeringQueryFor(-1), QStringLiteral("qryIdentifiedDatastores"));
}
