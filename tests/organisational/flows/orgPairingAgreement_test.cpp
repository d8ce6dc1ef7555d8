// The Organisation Data Flows derivation gives, on random Organisational Viewpoints of the sample, the
// same flows (identifiers, names, order of their numbers) and the same links, in the same order, as
// the statements it replaced, which are kept below as the reference.
#include "flowsFixture.h"

#include <QHash>

#include <random>

using namespace flowsTest;

namespace {

// The derivation as it stood before its locations were ranked.
const QString kReferenceDerivation = QStringLiteral(
    "WITH chosenFlow AS (SELECT Dataflow.dataflowID, Dataflow.parentID, Dataflow.targetID "
    "FROM OrganisationSystem INNER JOIN ArchitectureSubset "
    "ON ArchitectureSubset.architectureSubsetID = OrganisationSystem.architectureSubsetID "
    "INNER JOIN RelationArchitectureDataflow "
    "ON RelationArchitectureDataflow.architectureSubsetID = ArchitectureSubset.architectureSubsetID "
    "INNER JOIN Dataflow ON Dataflow.dataflowID = RelationArchitectureDataflow.dataflowID "
    "WHERE OrganisationSystem.organisationSystemID = {Organisation System ID}), "
    "endAt (elementID, locationID, locationName, inside, outside) AS ("
    "SELECT elementID, locationID, locationName, MAX(inside), MAX(1 - inside) FROM ("
    "SELECT RelationOrganisationElement.elementID AS elementID, Organisation.organisationID AS locationID, "
    "Organisation.name AS locationName, 1 AS inside FROM Organisation "
    "INNER JOIN RelationOrganisationElement "
    "ON RelationOrganisationElement.organisationID = Organisation.organisationID "
    "WHERE Organisation.organisationSystemID = {Organisation System ID} "
    "UNION ALL SELECT Actor.actorID, Actor.actorID, Actor.name, 0 FROM Actor "
    "UNION ALL SELECT Terminator.terminatorID, Terminator.terminatorID, Terminator.name, 0 FROM Terminator) "
    "GROUP BY elementID, locationID, locationName), "
    "pairing (sourceID, sourceName, targetID, targetName, dataflowID) AS MATERIALIZED ("
    "SELECT source.locationID, source.locationName, target.locationID, target.locationName, "
    "chosenFlow.dataflowID FROM chosenFlow "
    "CROSS JOIN endAt AS source ON source.elementID = chosenFlow.parentID "
    "INNER JOIN endAt AS target ON target.elementID = chosenFlow.targetID "
    "WHERE (source.inside = 1 OR target.inside = 1) "
    "AND (source.locationID <> target.locationID OR (source.inside = 1 AND target.outside = 1) "
    "OR (source.outside = 1 AND target.inside = 1))) ");

// Follows the common table expressions above in one statement. Names are cut to the column's size
// and an empty one becomes NULL, both before grouping, so names that differ only beyond the cut
// fall together. The ORDER BY decides in which order rows are inserted and so numbered: by names
// without regard to ASCII case, with the identifiers deciding between equal names.
const QString kReferenceFlows = QStringLiteral(
    "INSERT INTO OrganisationDataflow (parentLocationID, parentLocationName, "
    "targetLocationID, targetLocationName, organisationSystemID) "
    "SELECT sourceID, NULLIF(substr(sourceName, 1, {Location Name Size}), ''), targetID, "
    "NULLIF(substr(targetName, 1, {Location Name Size}), ''), {Organisation System ID} "
    "FROM pairing GROUP BY sourceID, NULLIF(substr(sourceName, 1, {Location Name Size}), ''), "
    "targetID, NULLIF(substr(targetName, 1, {Location Name Size}), '') "
    "ORDER BY NULLIF(substr(sourceName, 1, {Location Name Size}), '') COLLATE NOCASE, "
    "NULLIF(substr(targetName, 1, {Location Name Size}), '') COLLATE NOCASE, sourceID, targetID");

// Runs after the flows are stored, because it takes their new identifiers from the table and finds
// the pairs again by the two location identifiers. GROUP BY leaves one link for each flow and
// dataflow, and ORDER BY fixes the order of writing that rows() reads back.
const QString kReferenceLinks =
    QStringLiteral("INSERT INTO RelationDataflowOrganisationDataflow (organisationDataflowID, dataflowID) "
                   "SELECT OrganisationDataflow.organisationDataflowID, pairing.dataflowID "
                   "FROM OrganisationDataflow CROSS JOIN pairing "
                   "ON pairing.sourceID = OrganisationDataflow.parentLocationID "
                   "AND pairing.targetID = OrganisationDataflow.targetLocationID "
                   "WHERE OrganisationDataflow.organisationSystemID = {Organisation System ID} "
                   "GROUP BY OrganisationDataflow.organisationDataflowID, pairing.dataflowID "
                   "ORDER BY OrganisationDataflow.organisationDataflowID, pairing.dataflowID");

// A rebuild's result with the flows numbered from 0 in the order of their identifiers and the links
// in the order in which they were written.
struct Result {
    // One line for each flow: parent identifier, parent name, target identifier, target name and
    // the flow's own name, with bars between them.
    QStringList flows;
    // Lines such as "0 <- 17", where 0 is the position of the flow in the list above and 17 the
    // identifier of a dataflow.
    QStringList links;
    // Compares the lists element by element, so the same rows in another order count as a
    // difference.
    bool operator==(const Result&) const = default;
};

// The links appear as a number only. When two results differ in links alone, the printed flows
// look the same.
void PrintTo(const Result& result, std::ostream* os) {
    *os << result.flows.size() << " flows, " << result.links.size() << " links\n"
        << result.flows.join(u'\n').toStdString();
}

// The parameter is the seed. The standard fixes the numbers that mt19937 gives but not how the
// distributions use them, so a seed gives the same Viewpoint again with the same standard library,
// not necessarily with another.
class OrgPairingAgreementTest : public FlowsTest, public ::testing::WithParamInterface<unsigned> {
protected:
    QStringList column(const QString& text, const QVariantList& params = {}) {
        QStringList values;
        db::Recordset rows = database->openRecordset(text, db::RecordsetType::Snapshot, params);
        for (; !rows.eof(); rows.moveNext())
            values.append(rows.text(0));
        return values;
    }

    // Organisations under names that repeat, also in another case, as an Actor's or Terminator's
    // name, and longer than the column keeps; every element at no, one or two of them.
    qint64 randomViewpoint(std::mt19937& chance, const QString& prefix) {
        // Takes the first by identifier, so both Viewpoints of a test rest on the same Functional
        // Viewpoint and share its elements and dataflows. A rebuild that mixed up the two would
        // therefore show.
        const QString fass = database
                                 ->scalar(QStringLiteral(
                                     "SELECT architectureSubsetID FROM ArchitectureSubset WHERE status >= 9 "
                                     "ORDER BY architectureSubsetID"))
                                 .toString();
        sql(QStringLiteral("INSERT INTO OrganisationSystem (name, architectureSubsetID) VALUES (?, ?)"),
            {QStringLiteral("Random ") + prefix, fass});
        // Has to be read before the next insert, which would replace it.
        const qint64 viewpoint = database->lastInsertRowId();
        // The two spellings of Traffic centre are equal to the NOCASE ordering but different to
        // GROUP BY, so the order of such flows falls to the identifiers. The names of Actors and
        // Terminators are added so that an Organisation can share a name with one of them.
        QStringList names{QStringLiteral("Traffic centre"), QStringLiteral("TRAFFIC CENTRE"),
                          QStringLiteral("Council"), QStringLiteral("Police")};
        names += column(QStringLiteral("SELECT name FROM Actor ORDER BY actorID LIMIT 2"));
        names += column(QStringLiteral("SELECT name FROM Terminator ORDER BY terminatorID LIMIT 2"));
        // The bounds are inclusive, hence size minus one. The list must not be empty, as the upper
        // bound would then be -1, below the lower one.
        auto pick = [&chance](const QStringList& from) {
            return from.at(int(std::uniform_int_distribution<qsizetype>(0, from.size() - 1)(chance)));
        };
        auto percent = [&chance] { return std::uniform_int_distribution<int>(0, 99)(chance); };
        QStringList organisations;
        // At least one, since pick() needs something to choose from when the elements are
        // allocated.
        const int organisationCount = std::uniform_int_distribution<int>(1, 6)(chance);
        for (int o = 0; o < organisationCount; ++o) {
            // The prefix keeps the identifiers of the two Viewpoints apart: Orga0 and Orgb0, for
            // example.
            const QString id = QStringLiteral("Org%1%2").arg(prefix).arg(o);
            sql(QStringLiteral(
                    "INSERT INTO Organisation (organisationID, name, organisationSystemID) VALUES (?, ?, ?)"),
                {id, pick(names), viewpoint});
            organisations.append(id);
        }
        // The order matters as much as the rows: each element takes the next random numbers, so
        // another order would give another Viewpoint for the same seed.
        const QStringList elements =
            column(QStringLiteral(
                       "SELECT functionID FROM RelationArchitectureFunction WHERE architectureSubsetID = ? "
                       "UNION ALL SELECT datastoreID FROM RelationArchitectureDatastore WHERE "
                       "architectureSubsetID = ? ORDER BY 1"),
                   {fass, fass});
        for (const QString& element : elements) {
            // The second number is drawn only if the first is 15 or more. About 15 in 100 elements
            // get no place, 68 get one (85 times 0.8) and 17 are meant for two.
            const int places = percent() < 15 ? 0 : percent() < 80 ? 1 : 2;
            QStringList chosen;
            for (int k = 0; k < places; ++k) {
                const QString organisation = pick(organisations);
                // The same Organisation drawn twice counts once, so the pair is not inserted
                // again. With a single Organisation, an element meant for two places ends up at
                // one.
                if (chosen.contains(organisation))
                    continue;
                chosen.append(organisation);
                sql(QStringLiteral(
                        "INSERT INTO RelationOrganisationElement (elementID, organisationID) VALUES (?, ?)"),
                    {element, organisation});
            }
        }
        return viewpoint;
    }

    Result rows(qint64 viewpoint) {
        Result result;
        // Maps stored identifiers to positions. Each rebuild inserts its flows anew, so the
        // identifiers may differ between two equal results: 41 and 42 in one and 58 and 59 in the
        // other both become 0 and 1.
        QHash<qint64, int> number;
        db::Recordset flows = database->openRecordset(
            QStringLiteral("SELECT organisationDataflowID, parentLocationID, parentLocationName, "
                           "targetLocationID, targetLocationName, pdName FROM OrganisationDataflow WHERE "
                           "organisationSystemID = ? ORDER BY organisationDataflowID"),
            db::RecordsetType::Snapshot, {viewpoint});
        for (; !flows.eof(); flows.moveNext()) {
            number.insert(flows.value(0).toLongLong(), int(number.size()));
            result.flows.append(
                QStringList{flows.text(1), flows.text(2), flows.text(3), flows.text(4), flows.text(5)}.join(
                    QStringLiteral(" | ")));
        }
        db::Recordset links = database->openRecordset(
            QStringLiteral("SELECT RelationDataflowOrganisationDataflow.organisationDataflowID, dataflowID "
                           "FROM RelationDataflowOrganisationDataflow INNER JOIN OrganisationDataflow ON "
                           "OrganisationDataflow.organisationDataflowID = "
                           "RelationDataflowOrganisationDataflow.organisationDataflowID WHERE "
                           "organisationSystemID = ? ORDER BY RelationDataflowOrganisationDataflow.rowid"),
            db::RecordsetType::Snapshot, {viewpoint});
        // A link whose flow was not read above would show as -1 and not pass for one of the
        // numbered flows.
        for (; !links.eof(); links.moveNext())
            result.links.append(QStringLiteral("%1 <- %2")
                                    .arg(number.value(links.value(0).toLongLong(), -1))
                                    .arg(links.value(1).toLongLong()));
        return result;
    }

    // Does the work of a rebuild with the reference statements: clear the Viewpoint's flows,
    // insert the new ones, then link them. A WITH clause lasts for one statement, so the
    // derivation is put in front of both inserts.
    void referenceRebuild(qint64 viewpoint) {
        const db::NamedParams params{
            {QStringLiteral("Organisation System ID"), viewpoint},
            {QStringLiteral("Location Name Size"), organisationDataflows::kLocationNameSize}};
        db::Transaction transaction(*database);
        sql(QStringLiteral("DELETE FROM OrganisationDataflow WHERE organisationSystemID = ?"), {viewpoint});
        database->execute(kReferenceDerivation + kReferenceFlows, params);
        database->execute(kReferenceDerivation + kReferenceLinks, params);
        transaction.commit();
    }
};

TEST_P(OrgPairingAgreementTest, theRebuildGivesTheRowsOfTheStatementsItReplaced) {
    // One generator serves both Viewpoints, so the second continues where the first stopped.
    // Swapping the two calls would change what each seed tests.
    std::mt19937 chance(GetParam());
    const qint64 viewpoint = randomViewpoint(chance, QStringLiteral("a"));
    const qint64 other = randomViewpoint(chance, QStringLiteral("b"));
    // Now and then an Actor's name longer than the column keeps, or empty.
    if (GetParam() % 3 == 0)
        sql(QStringLiteral("UPDATE Actor SET name = ? WHERE actorID = (SELECT MIN(actorID) FROM Actor)"),
            {QString(70, u'n')});
    // Seeds 12 and 24 meet both conditions and get the long and the empty name together. The long
    // one is cut from 70 to 60 characters, and the reference stores the empty one as NULL.
    if (GetParam() % 4 == 0)
        sql(QStringLiteral("UPDATE Terminator SET name = '' WHERE terminatorID = (SELECT MIN(terminatorID) "
                           "FROM Terminator)"));
    // The other Viewpoint gets its flows first, so that there is something to damage when this one
    // is rebuilt twice below.
    organisationDataflows::rebuildOrganisationDataflows(other);
    const Result others = rows(other);

    organisationDataflows::rebuildOrganisationDataflows(viewpoint);
    const Result current = rows(viewpoint);
    // Replaces the rows just read. Both results come from the same allocations and names, so a
    // difference can only come from the statements.
    referenceRebuild(viewpoint);
    const Result reference = rows(viewpoint);

    // Two empty results would also be equal. This makes sure that the seed led to flows with links
    // and that the comparison means something.
    EXPECT_FALSE(reference.links.isEmpty());
    EXPECT_EQ(current, reference);
    EXPECT_EQ(rows(other), others);
}

// The end of the range is not included: the seeds are 1 to 30.
INSTANTIATE_TEST_SUITE_P(Seeds, OrgPairingAgreementTest, ::testing::Range(1u, 31u));

} // namespace
