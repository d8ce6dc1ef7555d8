// The copying behind the Duplicates step, on the sample's complete Functional Viewpoint: what an
// element copy and its Data Flow copies write, what they re-point, what stays, the refusals, and a
// copy that fails part-way.
#include "duplicates/duplicatesFixture.h"

#include "data/dbError.h"
#include "viewpointWizard/allocation/allocationStep.h"

#include <algorithm>

using duplicateCopy::copyDataflows;
using duplicateCopy::copyElement;
using duplicateCopy::ElementKind;
using Outcome = duplicateCopy::ElementCopy::Outcome;
using duplicatesTest::DuplicatesTest;

namespace {

// Keeps the order of the list, so a comparison against its result checks the sequence of the flows
// as well as their names.
QStringList namesOf(const QList<duplicateCopy::ListedDataflow>& flows) {
    QStringList names;
    for (const duplicateCopy::ListedDataflow& flow : flows)
        names.append(flow.name);
    return names;
}

// Takes the text under which an element is listed, again in list order, which is what lets the
// Datastore test check the sorting.
QStringList shownOf(const QList<duplicateCopy::ListedElement>& elements) {
    QStringList shown;
    for (const duplicateCopy::ListedElement& element : elements)
        shown.append(element.shown);
    return shown;
}

// Adds two database probes to the shared fixture. Both read the tables directly, so a test does
// not have to trust the returned structures of copyElement and copyDataflows to know what was
// written.
class DuplicateCopyTest : public DuplicatesTest {
protected:
    // Returns the flow as one string with its six columns joined by '|', for example
    // "name|description|4.1.2/x|F|T1|T". When no row has the id, value(0) gives an empty string,
    // so the comparison fails instead of reading past the end of a list.
    QString dataflowRow(qint64 id) {
        return rows(
                   QStringLiteral("SELECT name, description, parentID, parentType, targetID, targetType FROM "
                                  "Dataflow WHERE dataflowID = ?"),
                   {id})
            .value(0);
    }
    // True when exactly one selection row ties the element to the base Viewpoint; a row written
    // twice fails just as a missing one does. The table and field names are spliced into the SQL
    // text, so pass literals there, while the element itself is bound.
    bool selected(const QString& table, const QString& field, const QVariant& element) {
        return count(table + QStringLiteral(" WHERE architectureSubsetID = ? AND ") + field +
                         QStringLiteral(" = ?"),
                     {base, element}) == 1;
    }
};

// Follows one Function through the whole sequence: list its flows, copy the element, copy two
// chosen flows, then repeat both Adds. The steps build on one another, which is why the outcomes
// that later lines need are asserted and not merely expected.
TEST_F(DuplicateCopyTest, AFunctionCopiedWithTwoOfItsThreeFlows) {
    const auto related =
        duplicateCopy::relatedDataflows(ElementKind::Function, QStringLiteral("4.1.2"), base);
    // The ids below are picked by position, so this has to stop the test if the list is shorter or
    // ordered otherwise; at(2) on a shorter list would be out of range.
    ASSERT_EQ(namesOf(related),
              (QStringList{QStringLiteral("stop_and_route_data"), QStringLiteral("trip_planning_criteria"),
                           QStringLiteral("trip_plan")}));
    const qint64 fromStore = related.at(0).dataflowID;
    const qint64 criteria = related.at(1).dataflowID;
    const qint64 plan = related.at(2).dataflowID;
    // The rows are read before any copying, so that the comparisons near the end can show that
    // neither the copied source nor the unchosen flow was altered.
    const QString planBefore = dataflowRow(plan);
    const QString criteriaBefore = dataflowRow(criteria);
    // Counts the other Viewpoint's selection, since a copy made for base must not turn up in
    // draft.
    const int draftFunctions =
        count(QStringLiteral("RelationArchitectureFunction WHERE architectureSubsetID = ?"), {draft});

    // The copy's identifier is the element's, a slash and the suffix: "4.1.2" with "x" gives
    // "4.1.2/x". No flow is passed here; copying flows is a separate call that needs this copy to
    // exist.
    const duplicateCopy::ElementCopy copy =
        copyElement(ElementKind::Function, base, QStringLiteral("4.1.2"), QStringLiteral("x"));
    ASSERT_EQ(copy.outcome, Outcome::Copied);
    EXPECT_EQ(copy.copyId, QStringLiteral("4.1.2/x"));
    // The copy: the element's row under the new identifier and name, every other column as it was.
    EXPECT_EQ(
        rows(QStringLiteral("SELECT name, description, subAreaId, requirements FROM Function WHERE "
                            "functionID = '4.1.2/x'")),
        rows(QStringLiteral("SELECT name || '/x', description, subAreaId, requirements FROM Function WHERE "
                            "functionID = '4.1.2'")));
    EXPECT_EQ(
        rows(QStringLiteral("SELECT userNeedID FROM RelationUserNeedFunction WHERE functionID = '4.1.2/x' "
                            "ORDER BY userNeedID")),
        rows(QStringLiteral("SELECT userNeedID FROM RelationUserNeedFunction WHERE functionID = '4.1.2' "
                            "ORDER BY userNeedID")));
    // The comparison above would also hold if both lists were empty. The fixed count of three
    // proves that there were User Need rows to carry over.
    EXPECT_EQ(count(QStringLiteral("RelationUserNeedFunction WHERE functionID = '4.1.2/x'")), 3);
    EXPECT_TRUE(selected(QStringLiteral("RelationArchitectureFunction"), QStringLiteral("functionID"),
                         QStringLiteral("4.1.2/x")));

    // The two flows are passed in the opposite order to the listing. The copies come back in the
    // order passed, which is what the positions 0 and 1 below rely on.
    const duplicateCopy::DataflowCopies flows = copyDataflows(
        ElementKind::Function, base, QStringLiteral("4.1.2"), QStringLiteral("x"), {plan, fromStore});
    EXPECT_TRUE(flows.alreadyCopied.isEmpty());
    ASSERT_EQ(namesOf(flows.copies),
              (QStringList{QStringLiteral("trip_plan/x"), QStringLiteral("stop_and_route_data/x")}));
    // Re-pointed: the end at the element now names the copy; the other end and both kinds stay.
    EXPECT_EQ(
        dataflowRow(flows.copies.at(0).dataflowID),
        QStringLiteral("trip_plan/x|One or more proposed trips with their legs and times.|4.1.2/x|F|T1|T"));
    // This flow runs into the element, so the target is the end that changes, from 4.1.2 to
    // 4.1.2/x, while the Datastore D5 stays its parent. The flow checked before it runs the other
    // way and has its parent changed.
    EXPECT_EQ(dataflowRow(flows.copies.at(1).dataflowID),
              QStringLiteral(
                  "stop_and_route_data/x|Stops, routes and walking links between stops.|D5|D|4.1.2/x|F"));
    // A flow row alone does not make the copy part of the Viewpoint; it also needs its selection
    // row for base.
    for (const duplicateCopy::ListedDataflow& flow : flows.copies)
        EXPECT_TRUE(selected(QStringLiteral("RelationArchitectureDataflow"), QStringLiteral("dataflowID"),
                             flow.dataflowID));

    // What stays: the sources, the flow that was not chosen, the element's own flows and the other
    // Viewpoint.
    EXPECT_EQ(dataflowRow(plan), planBefore);
    EXPECT_EQ(dataflowRow(criteria), criteriaBefore);
    // Any suffix would match this pattern, so it also catches a copy of the unchosen flow made
    // under a name other than "/x".
    EXPECT_EQ(count(QStringLiteral("Dataflow WHERE name LIKE 'trip_planning_criteria/%'")), 0);
    // The copies name 4.1.2/x at their re-pointed end, and the original's list must not pick them
    // up. A lookup matching on the start of the identifier would return five flows here in place
    // of three.
    EXPECT_EQ(namesOf(duplicateCopy::relatedDataflows(ElementKind::Function, QStringLiteral("4.1.2"), base)),
              namesOf(related));
    // The copy's own list holds the two new flows in the order they were made, trip_plan/x first,
    // although their sources are listed the other way round.
    EXPECT_EQ(
        namesOf(duplicateCopy::relatedDataflows(ElementKind::Function, QStringLiteral("4.1.2/x"), base)),
        namesOf(flows.copies));
    EXPECT_EQ(count(QStringLiteral("RelationArchitectureFunction WHERE architectureSubsetID = ?"), {draft}),
              draftFunctions);

    // The same Add again copies nothing and names each flow already copied.
    const QList<int> before = footprint();
    const duplicateCopy::DataflowCopies again = copyDataflows(
        ElementKind::Function, base, QStringLiteral("4.1.2"), QStringLiteral("x"), {plan, fromStore});
    EXPECT_TRUE(again.copies.isEmpty());
    // The ids reported are those of the source flows, in the order passed, and not the ids of the
    // existing copies. A caller can therefore match them against what it asked for.
    EXPECT_EQ(again.alreadyCopied, (QList<qint64>{plan, fromStore}));
    EXPECT_EQ(footprint(), before);
    // And the element itself cannot be copied under that suffix again.
    EXPECT_EQ(copyElement(ElementKind::Function, base, QStringLiteral("4.1.2"), QStringLiteral("X")).outcome,
              Outcome::SuffixExists);
    EXPECT_EQ(footprint(), before);
}

// The same path for a Datastore, which has its own table and selection table, and with a longer
// suffix than a single letter.
TEST_F(DuplicateCopyTest, ADatastoreCopyIsListedAfterItsElementAndItsDeeperIdentifiers) {
    const duplicateCopy::ElementCopy copy =
        copyElement(ElementKind::Datastore, base, QStringLiteral("D5"), QStringLiteral("north"));
    ASSERT_EQ(copy.outcome, Outcome::Copied);
    EXPECT_EQ(
        rows(QStringLiteral("SELECT name, description FROM Datastore WHERE datastoreID = 'D5/north'")),
        rows(QStringLiteral("SELECT name || '/north', description FROM Datastore WHERE datastoreID = 'D5'")));
    EXPECT_TRUE(selected(QStringLiteral("RelationArchitectureDatastore"), QStringLiteral("datastoreID"),
                         QStringLiteral("D5/north")));
    // User Need rows belong to Functions, so copying a Datastore must not write to that table.
    EXPECT_EQ(count(QStringLiteral("RelationUserNeedFunction WHERE functionID = 'D5/north'")), 0);
    // The numbers in the identifiers are compared as numbers: D13 comes last, where plain text
    // order would put it straight after D1. The copy D5/north follows D5.1 and still precedes D6.
    EXPECT_EQ(
        shownOf(duplicateCopy::elements(ElementKind::Datastore, base)),
        (QStringList{QStringLiteral("D1"), QStringLiteral("D3"), QStringLiteral("D4"), QStringLiteral("D5"),
                     QStringLiteral("D5.1"), QStringLiteral("D5/north"), QStringLiteral("D6"),
                     QStringLiteral("D7"), QStringLiteral("D8"), QStringLiteral("D13")}));

    const auto related = duplicateCopy::relatedDataflows(ElementKind::Datastore, QStringLiteral("D5"), base);
    ASSERT_EQ(namesOf(related), (QStringList{QStringLiteral("stop_names_for_announcement"),
                                             QStringLiteral("stop_and_route_data")}));
    // One of the two related flows is chosen. It starts at D5, so its parent becomes D5/north and
    // its target, Function 2.4.4, stays.
    const duplicateCopy::DataflowCopies flows =
        copyDataflows(ElementKind::Datastore, base, QStringLiteral("D5"), QStringLiteral("north"),
                      {related.at(0).dataflowID});
    ASSERT_EQ(flows.copies.size(), 1);
    EXPECT_EQ(dataflowRow(flows.copies.at(0).dataflowID),
              QStringLiteral(
                  "stop_names_for_announcement/north|The names of the stops of a route.|D5/north|D|2.4.4|F"));
}

TEST_F(DuplicateCopyTest, AFlowWithTheElementAtBothEndsIsRePointedAtBoth) {
    // Found without regard to case, and re-pointed by the same comparison: both ends are D7's.
    const qint64 loop = addSelectedDataflow(QStringLiteral("footpath_compaction"), QStringLiteral("d7"),
                                            QStringLiteral("d"), QStringLiteral("D7"), QStringLiteral("D"));
    const auto related = duplicateCopy::relatedDataflows(ElementKind::Datastore, QStringLiteral("D7"), base);
    // The flow matches the element at its parent and at its target. It must be listed once and not
    // once for each end, or the user would be offered the same flow twice.
    EXPECT_EQ(
        std::count_if(related.cbegin(), related.cend(),
                      [loop](const duplicateCopy::ListedDataflow& flow) { return flow.dataflowID == loop; }),
        1);
    ASSERT_EQ(copyElement(ElementKind::Datastore, base, QStringLiteral("D7"), QStringLiteral("b")).outcome,
              Outcome::Copied);
    const duplicateCopy::DataflowCopies flows =
        copyDataflows(ElementKind::Datastore, base, QStringLiteral("D7"), QStringLiteral("b"), {loop});
    ASSERT_EQ(flows.copies.size(), 1);
    // The parent was stored as d7 and becomes D7/b, so the new identifier takes its case from the
    // element passed in and not from the stored text. The kind column is carried over untouched,
    // which is why the small d remains beside it.
    EXPECT_EQ(dataflowRow(flows.copies.at(0).dataflowID),
              QStringLiteral("footpath_compaction/b|Added here|D7/b|d|D7/b|D"));
}

// Both flows are called journey_status, one leaving 4.1.2 for T1 and one arriving from 4.1.1, so
// both copies are called journey_status/y. The name alone cannot tell whether a flow has been
// copied; its ends have to be compared as well.
TEST_F(DuplicateCopyTest, TwoFlowsOfOneNameAreCopiedEachForItself) {
    const qint64 out = addSelectedDataflow(QStringLiteral("journey_status"), QStringLiteral("4.1.2"),
                                           QStringLiteral("F"), QStringLiteral("T1"), QStringLiteral("T"));
    const qint64 in = addSelectedDataflow(QStringLiteral("journey_status"), QStringLiteral("4.1.1"),
                                          QStringLiteral("F"), QStringLiteral("4.1.2"), QStringLiteral("F"));
    ASSERT_EQ(copyElement(ElementKind::Function, base, QStringLiteral("4.1.2"), QStringLiteral("y")).outcome,
              Outcome::Copied);
    const duplicateCopy::DataflowCopies flows =
        copyDataflows(ElementKind::Function, base, QStringLiteral("4.1.2"), QStringLiteral("y"), {out, in});
    // With a check by name only, the first copy would make the second flow look already copied,
    // and this list would hold its id.
    EXPECT_TRUE(flows.alreadyCopied.isEmpty());
    ASSERT_EQ(flows.copies.size(), 2);
    EXPECT_EQ(dataflowRow(flows.copies.at(0).dataflowID),
              QStringLiteral("journey_status/y|Added here|4.1.2/y|F|T1|T"));
    EXPECT_EQ(dataflowRow(flows.copies.at(1).dataflowID),
              QStringLiteral("journey_status/y|Added here|4.1.1|F|4.1.2/y|F"));
    // Each is then a copy that exists.
    EXPECT_EQ(
        copyDataflows(ElementKind::Function, base, QStringLiteral("4.1.2"), QStringLiteral("y"), {in, out})
            .alreadyCopied,
        (QList<qint64>{in, out}));
}

// Both ends of the flow have a copy under the suffix s, so either element's Add could claim it.
// The first Add makes the copy and the second must recognise it.
TEST_F(DuplicateCopyTest, AFlowBetweenTwoElementsCopiedUnderOneSuffixIsCopiedOnce) {
    const qint64 criteria = dataflowNamed(QStringLiteral("trip_planning_criteria")); // 4.1.1 to 4.1.2
    // Both elements are copied before any flow is, so that when the flow is copied for 4.1.1 the
    // element 4.1.2/s already exists.
    for (const char* element : {"4.1.1", "4.1.2"})
        ASSERT_EQ(copyElement(ElementKind::Function, base, QString::fromLatin1(element), QStringLiteral("s"))
                      .outcome,
                  Outcome::Copied);
    const duplicateCopy::DataflowCopies first =
        copyDataflows(ElementKind::Function, base, QStringLiteral("4.1.1"), QStringLiteral("s"), {criteria});
    ASSERT_EQ(first.copies.size(), 1);
    // section from field 2 drops the name and description and leaves the two ends. Only the end at
    // the element passed in is re-pointed: the target stays 4.1.2 even though 4.1.2/s is there.
    EXPECT_EQ(dataflowRow(first.copies.at(0).dataflowID).section(u'|', 2),
              QStringLiteral("4.1.1/s|F|4.1.2|F"));
    // The other element's Add finds that copy: the names stay one per flow.
    const QList<int> before = footprint();
    // The existing copy runs from 4.1.1/s to 4.1.2, so it does not name 4.1.2/s at all. It still
    // counts as this flow's copy, which means the check has to accept a copy whose other end was
    // the one re-pointed.
    const duplicateCopy::DataflowCopies second =
        copyDataflows(ElementKind::Function, base, QStringLiteral("4.1.2"), QStringLiteral("s"), {criteria});
    EXPECT_TRUE(second.copies.isEmpty());
    EXPECT_EQ(second.alreadyCopied, QList<qint64>{criteria});
    EXPECT_EQ(footprint(), before);
}

TEST_F(DuplicateCopyTest, NothingIsCopiedOrAttachedWhereThereIsNothingToCopy) {
    const QList<int> before = footprint();
    // A real flow that does touch 4.1.2, so the empty result at the end of the test comes from the
    // lack of a copy under z and not from an unknown flow.
    const qint64 plan = dataflowNamed(QStringLiteral("trip_plan"));
    // One refusal per entry; the text in what is printed with a failure to tell the entries apart.
    struct Case {
        const char* what;
        ElementKind kind;
        QString element;
        QString suffix;
        Outcome outcome;
    };
    // No element 4.1.2/x has been made in this test, yet the answer is NotAnOriginal and not
    // Missing. The slash in the identifier is therefore judged before the row is looked up.
    const Case cases[] = {
        {"empty suffix", ElementKind::Function, QStringLiteral("4.1.2"), QString(), Outcome::NoSuffix},
        {"a copy", ElementKind::Function, QStringLiteral("4.1.2/x"), QStringLiteral("y"),
         Outcome::NotAnOriginal},
        {"no row", ElementKind::Function, QStringLiteral("4.9.9"), QStringLiteral("y"), Outcome::Missing},
        {"no row", ElementKind::Datastore, QStringLiteral("D99"), QStringLiteral("y"), Outcome::Missing},
    };
    for (const Case& c : cases)
        EXPECT_EQ(copyElement(c.kind, base, c.element, c.suffix).outcome, c.outcome) << c.what;
    // Flows of an element that has no copy under the suffix are attached to nothing.
    EXPECT_TRUE(
        copyDataflows(ElementKind::Function, base, QStringLiteral("4.1.2"), QStringLiteral("z"), {plan})
            .copies.isEmpty());
    // One comparison covers the refused element copies and the flow call together, since none of
    // them may write.
    EXPECT_EQ(footprint(), before);
}

// Each refusal reports the room, the longest suffix that would have fitted: the column's length
// less the present text and the slash. For the identifier 4.1.2 that is 60 - 5 - 1 = 54.
TEST_F(DuplicateCopyTest, ASuffixTooLongIsRefusedBeforeAnythingIsWritten) {
    const QString longName = QString(250, u'n');
    const qint64 plan = dataflowNamed(QStringLiteral("trip_plan"));
    // Kept so that the loop can put the sample's name back after a case has replaced it.
    const QString functionName = text(QStringLiteral("SELECT name FROM Function WHERE functionID = '4.1.2'"));
    struct Case {
        const char* what;
        QString functionName; // empty: the sample's
        // Empty leaves the flow's name alone, as with the Function name above.
        QString planName;
        QString suffix;
        Outcome outcome;
        // Compared on its own as well as through the message, because the message for a room of
        // zero does not show the number.
        int room;
        QString message;
    };
    // The names leave 255 - 250 - 1 = 4, 255 - 254 - 1 = 0 and 255 - 252 - 1 = 2 characters. Zero
    // has a message of its own, as no suffix could be used. In the last case the element's own
    // name has room enough; a related flow sets the limit, although copyElement is not told which
    // flows will be chosen.
    const Case cases[] = {
        // 4.1.2 + "/" + 55 characters is one more than the 60 that the identifier columns hold,
        // the Organisational allocation included.
        {"identifier", QString(), QString(), QString(55, u's'), Outcome::IdentifierTooLong, 54,
         QStringLiteral("Unfortunately the suffix ") + QString(55, u's') +
             QStringLiteral(
                 " is too large for this element's identifier.\nThe maximum length is 54 characters")},
        // 250 + 1 + 5 is one more than the 255 of the name column.
        {"element name", longName, QString(), QStringLiteral("abcde"), Outcome::NameTooLong, 4,
         QStringLiteral("Unfortunately the suffix abcde is too large for this element's name, (or one of its "
                        "related dataflows' name).\nThe maximum length is 4 characters")},
        {"element name without room", QString(254, u'n'), QString(), QStringLiteral("a"),
         Outcome::NameTooLong, 0,
         QStringLiteral(
             "Unfortunately, this element, or one of its related dataflows, cannot have a suffix due to "
             "limitations within the database.\nConsequently this element cannot be duplicated!")},
        {"related flow's name", QString(), QString(252, u'p'), QStringLiteral("abc"), Outcome::NameTooLong, 2,
         QStringLiteral("Unfortunately the suffix abc is too large for this element's name, (or one of its "
                        "related dataflows' name).\nThe maximum length is 2 characters")},
    };
    // The cases share one database, so each sets the names it needs and restores them at the end
    // of its turn. The checks in between are EXPECT and not ASSERT, so that a failure does not
    // skip the restoring.
    for (const Case& c : cases) {
        if (!c.functionName.isEmpty())
            sql(QStringLiteral("UPDATE Function SET name = ? WHERE functionID = '4.1.2'"), {c.functionName});
        if (!c.planName.isEmpty())
            sql(QStringLiteral("UPDATE Dataflow SET name = ? WHERE dataflowID = ?"), {c.planName, plan});
        // Taken after the names are set, so that the comparison concerns copyElement alone.
        const QList<int> before = footprint();
        const duplicateCopy::ElementCopy copy =
            copyElement(ElementKind::Function, base, QStringLiteral("4.1.2"), c.suffix);
        EXPECT_EQ(copy.outcome, c.outcome) << c.what;
        EXPECT_EQ(copy.room, c.room) << c.what;
        // The outcome decides which of the two builders makes the text; both take the refused
        // suffix and the room found for it.
        const QString message = copy.outcome == Outcome::IdentifierTooLong
                                    ? duplicateCopy::identifierTooLongMessage(c.suffix, copy.room)
                                    : duplicateCopy::nameTooLongMessage(c.suffix, copy.room);
        EXPECT_EQ(message, c.message) << c.what;
        EXPECT_EQ(footprint(), before) << c.what;
        sql(QStringLiteral("UPDATE Function SET name = ? WHERE functionID = '4.1.2'"), {functionName});
        sql(QStringLiteral("UPDATE Dataflow SET name = 'trip_plan' WHERE dataflowID = ?"), {plan});
    }

    // Exactly as long as the columns allow: copied, and the copy can be allocated in both kinds of
    // Viewpoint.
    const QString suffix(54, u's');
    // The accepted side of the boundary: 5 + 1 + 54 makes exactly 60 characters, where the first
    // case above, one character longer, was refused.
    const duplicateCopy::ElementCopy copy =
        copyElement(ElementKind::Function, base, QStringLiteral("4.1.2"), suffix);
    ASSERT_EQ(copy.outcome, Outcome::Copied);
    EXPECT_EQ(copy.copyId.size(), 60);
    // The organisation has to be there before the next statement allocates the copy to it.
    sql(QStringLiteral(
            "INSERT INTO Organisation (organisationID, name, organisationSystemID) VALUES ('OrgA', "
            "'Transit operator', ?)"),
        {orgId});
    sql(QStringLiteral(
            "INSERT INTO RelationOrganisationElement (elementID, organisationID) VALUES (?, 'OrgA')"),
        {copy.copyId});
    sql(QStringLiteral("INSERT INTO RelationSubsystemElement (elementID, subsystemID) VALUES (?, 'SubA')"),
        {copy.copyId});
}

// In SQLite, RAISE(ABORT) undoes the statement that fired the trigger and leaves earlier ones of
// the same transaction standing. The rows written before the refusal disappear only if the copying
// runs in a transaction and rolls it back when the error passes through.
TEST_F(DuplicateCopyTest, ACopyThatFailsPartWayLeavesNothingOfIt) {
    const qint64 plan = dataflowNamed(QStringLiteral("trip_plan"));
    const qint64 fromStore = dataflowNamed(QStringLiteral("stop_and_route_data"));
    // The element's last write, its selection row, is refused: its row and User Need rows go too.
    sql(QStringLiteral("CREATE TRIGGER refuseSelection BEFORE INSERT ON RelationArchitectureFunction "
                       "BEGIN SELECT RAISE(ABORT, 'selection refused'); END"));
    QList<int> before = footprint();
    EXPECT_THROW(copyElement(ElementKind::Function, base, QStringLiteral("4.1.2"), QStringLiteral("x")),
                 db::Error);
    EXPECT_EQ(footprint(), before);
    EXPECT_EQ(count(QStringLiteral("Function WHERE functionID = '4.1.2/x'")), 0);
    EXPECT_EQ(count(QStringLiteral("RelationUserNeedFunction WHERE functionID = '4.1.2/x'")), 0);
    // The rollback must also close the transaction. Left open, it would take in the statements
    // that follow, and they would be lost or kept with it.
    EXPECT_EQ(database->transactionDepth(), 0);

    // The trigger has to go before the element can be copied for real, and that copy is needed for
    // the flow half of the test: without it copyDataflows has nothing to attach flows to and would
    // never reach the insert.
    sql(QStringLiteral("DROP TRIGGER refuseSelection"));
    ASSERT_EQ(copyElement(ElementKind::Function, base, QStringLiteral("4.1.2"), QStringLiteral("x")).outcome,
              Outcome::Copied);
    // The second of two flows is refused: the first, written before it, goes with it.
    sql(QStringLiteral("CREATE TRIGGER refuseFlow BEFORE INSERT ON Dataflow WHEN NEW.name = "
                       "'stop_and_route_data/x' BEGIN SELECT RAISE(ABORT, 'flow refused'); END"));
    // Read again because the element copy just made has added rows that must survive the failed
    // flow copy.
    before = footprint();
    // The order matters: trip_plan is written first and goes through, then stop_and_route_data/x
    // is refused. Passed the other way round, the call would fail at its first insert and prove
    // nothing about undoing an earlier one.
    EXPECT_THROW(copyDataflows(ElementKind::Function, base, QStringLiteral("4.1.2"), QStringLiteral("x"),
                               {plan, fromStore}),
                 db::Error);
    EXPECT_EQ(footprint(), before);
    EXPECT_EQ(count(QStringLiteral("Dataflow WHERE name = 'trip_plan/x'")), 0);
    EXPECT_EQ(database->transactionDepth(), 0);
}

// Checks the copies from the side of the allocation step, which has to list them as elements in
// their own right. The original is allocated first and the copy made afterwards, so an allocation
// carried over by the copying would show.
TEST_F(DuplicateCopyTest, TheCopyIsAnUnallocatedElementOfThePhysicalAllocationStep) {
    sql(QStringLiteral("INSERT INTO SubSystem (subsystemID, name, location, physicalSystemID) VALUES "
                       "('SubC', 'Control centre', 'city', ?)"),
        {passId});
    sql(QStringLiteral(
        "INSERT INTO RelationSubsystemElement (elementID, subsystemID) VALUES ('4.1.2', 'SubC')"));
    ASSERT_EQ(copyElement(ElementKind::Function, base, QStringLiteral("4.1.2"), QStringLiteral("x")).outcome,
              Outcome::Copied);
    ASSERT_EQ(copyElement(ElementKind::Datastore, base, QStringLiteral("D5"), QStringLiteral("x")).outcome,
              Outcome::Copied);
    const allocation::AllocationStep step(allocation::subSystems(), passId, base);
    const auto functionRows = step.rows(allocation::ElementKind::Function);
    const auto at = std::find_if(functionRows.cbegin(), functionRows.cend(),
                                 [](const allocation::ElementRow& row) { return row.elementId == u"4.1.2"; });
    // The iterator is dereferenced next, so the test must stop here if 4.1.2 is not listed; the
    // same holds for the row after it.
    ASSERT_NE(at, functionRows.cend());
    EXPECT_EQ(at->cell.label, QStringLiteral("Control centre"));
    ASSERT_NE(std::next(at), functionRows.cend());
    // The copy is expected directly after its element, not at the end of the list.
    EXPECT_EQ(std::next(at)->elementId, QStringLiteral("4.1.2/x"));
    EXPECT_FALSE(std::next(at)->cell.allocated());
    const auto datastoreRows = step.rows(allocation::ElementKind::Datastore);
    // For the Datastore its presence and its lack of an allocation are checked, but not its
    // position.
    EXPECT_TRUE(
        std::any_of(datastoreRows.cbegin(), datastoreRows.cend(), [](const allocation::ElementRow& row) {
            return row.elementId == u"D5/x" && !row.cell.allocated();
        }));
    // Allocated to a second Sub-system, the copy stands there beside its element.
    sql(QStringLiteral("INSERT INTO SubSystem (subsystemID, name, location, physicalSystemID) VALUES "
                       "('SubD', 'Depot', 'harbour', ?)"),
        {passId});
    // A second step is built once SubD exists, so that the store works on a step that was made
    // with that Sub-system in the database.
    allocation::AllocationStep again(allocation::subSystems(), passId, base);
    again.store(QStringLiteral("4.1.2/x"), QStringLiteral("SubD"), QString());
    // The pattern takes in the element and its copy. Two rows with different Sub-systems show that
    // storing the copy's allocation neither moved nor replaced that of 4.1.2.
    EXPECT_EQ(
        rows(QStringLiteral("SELECT elementID, subsystemID FROM RelationSubsystemElement WHERE elementID "
                            "LIKE '4.1.2%' ORDER BY elementID")),
        (QStringList{QStringLiteral("4.1.2|SubC"), QStringLiteral("4.1.2/x|SubD")}));
}

} // namespace
