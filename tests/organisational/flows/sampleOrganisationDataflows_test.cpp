// On the bundled sample: an Organisational Viewpoint on the sample's complete Functional Viewpoint
// reaches its named Organisation Data Flows, the same that a plain reading of the pairings gives, and
// its three reports are written.
#include "flowsFixture.h"

#include "reports/reportOrg.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <set>

using namespace flowsTest;

namespace {

// Checks the derived Organisation Data Flows against a second, independent calculation. SetUp puts
// three Organisations on a Functional Viewpoint found by its status and spreads the selected
// elements over them in a fixed pattern, recording each allocation both in the database and in
// organisationsOf. The test then runs the refresh, compares the stored result, read by
// derivedLinks(), with expectedLinks(), which works from the raw Data Flows and that hash, and
// ends with the flow names and the line counts of the reports. The refresh has to follow the
// allocations and precede any reading of derived rows.
constexpr qint64 kOrg = 41;
const QStringList kOrganisations{QStringLiteral("OrgSampleA"), QStringLiteral("OrgSampleB"),
                                 QStringLiteral("OrgSampleC")};

using Link = std::tuple<QString, QString, qint64>; // source location, destination location, Data Flow

class SampleOrganisationDataflowsTest : public FlowsTest {
protected:
    void SetUp() override {
        FlowsTest::SetUp();
        // The ORDER BY makes the choice repeatable when several Viewpoints have status 9 or more:
        // the lowest architectureSubsetID comes first.
        fass = database
                   ->scalar(
                       QStringLiteral("SELECT architectureSubsetID FROM ArchitectureSubset WHERE status >= 9 "
                                      "ORDER BY architectureSubsetID"))
                   .toString();
        ASSERT_FALSE(fass.isEmpty());
        // The Organisations inserted below carry kOrg as their organisationSystemID, so the row it
        // refers to goes in first.
        sql(QStringLiteral(
                "INSERT INTO OrganisationSystem (organisationSystemID, name, architectureSubsetID) "
                "VALUES (?, 'Sample organisations', ?)"),
            {kOrg, fass});
        const QStringList names{QStringLiteral("Traffic centre"), QStringLiteral("City council"),
                                QStringLiteral("Transport authority")};
        for (qsizetype i = 0; i < kOrganisations.size(); ++i)
            sql(QStringLiteral("INSERT INTO Organisation (organisationID, name, organisationSystemID) "
                               "VALUES (?, ?, ?)"),
                {kOrganisations.at(i), names.at(i), kOrg});
        // Every selected element at one Organisation in turn, every seventh at none, the first at two.
        const QStringList elements = column(
            QStringLiteral("SELECT functionID FROM RelationArchitectureFunction WHERE architectureSubsetID "
                           "= ? UNION ALL SELECT datastoreID FROM RelationArchitectureDatastore WHERE "
                           "architectureSubsetID = ? ORDER BY 1"),
            {fass, fass});
        // With at least eight elements the pattern includes one left out (index 6) and an
        // allocated one after it (index 7).
        ASSERT_GT(elements.size(), 7);
        for (qsizetype i = 0; i < elements.size(); ++i) {
            // Indexes 6, 13, 20 and so on stay unallocated, which covers Data Flows with an end
            // that has no Organisation.
            if (i % 7 == 6)
                continue;
            // The turn runs on the element's index, so a skipped element still uses up its place:
            // index 5 goes to OrgSampleC, 6 is skipped, and 7 goes to OrgSampleB (7 % 3 = 1).
            allocate(elements.at(i), kOrganisations.at(i % 3));
        }
        // The loop has already put element 0 at OrgSampleA, so this second row gives it two
        // locations.
        allocate(elements.at(0), kOrganisations.at(1));
    }

    void allocate(const QString& element, const QString& organisation) {
        sql(QStringLiteral(
                "INSERT INTO RelationOrganisationElement (elementID, organisationID) VALUES (?, ?)"),
            {element, organisation});
        // Kept in step with the table, so that expectedLinks() needs no query on the allocations;
        // a row inserted without allocate() would be absent from the expected result.
        organisationsOf[element].append(organisation);
    }

    QStringList column(const QString& text, const QVariantList& params = {}) {
        QStringList values;
        db::Recordset rows = database->openRecordset(text, db::RecordsetType::Snapshot, params);
        for (; !rows.eof(); rows.moveNext())
            values.append(rows.text(0));
        return values;
    }

    // The pairings read plainly: the locations of each end of each selected Data Flow.
    std::set<Link> expectedLinks() {
        enum Kind { Actor, Organisation, Terminator };
        const QStringList actors = column(QStringLiteral("SELECT actorID FROM Actor"));
        const QStringList terminators = column(QStringLiteral("SELECT terminatorID FROM Terminator"));
        // Gives the locations of one end of a Data Flow. An unallocated element gives an empty
        // list, so its Data Flows produce no link, while element 0 gives two entries. The Kind is
        // kept beside the identifier because the pairing rule depends on it.
        const auto locations = [&](const QString& end) {
            QList<std::pair<Kind, QString>> found;
            if (actors.contains(end))
                found.append({Actor, end});
            if (terminators.contains(end))
                found.append({Terminator, end});
            for (const QString& organisation : organisationsOf.value(end))
                found.append({Organisation, organisation});
            return found;
        };
        std::set<Link> links;
        db::Recordset rows = database->openRecordset(
            QStringLiteral("SELECT Dataflow.dataflowID, parentID, targetID FROM Dataflow INNER JOIN "
                           "RelationArchitectureDataflow ON RelationArchitectureDataflow.dataflowID = "
                           "Dataflow.dataflowID WHERE architectureSubsetID = ?"),
            db::RecordsetType::Snapshot, {fass});
        for (; !rows.eof(); rows.moveNext()) {
            // Each source location is paired with each target location, so an end at two
            // Organisations and an end at one give two candidate links for the same Data Flow.
            for (const auto& [sourceKind, source] : locations(rows.text(1))) {
                for (const auto& [targetKind, target] : locations(rows.text(2))) {
                    const bool organisationAtOneEnd =
                        sourceKind == Organisation || targetKind == Organisation;
                    // Only the pair inside one Organisation is dropped, not the whole Data Flow:
                    // from element 0 (OrgSampleA and OrgSampleB) to element 3 (OrgSampleA), A to A
                    // goes and B to A stays.
                    const bool withinOne =
                        sourceKind == Organisation && targetKind == Organisation && source == target;
                    if (organisationAtOneEnd && !withinOne)
                        links.insert({source, target, rows.value(0).toLongLong()});
                }
            }
        }
        return links;
    }

    // The join returns one row for each Data Flow carried, so a stored flow carrying three Data
    // Flows becomes three links, the same shape as expectedLinks() returns.
    std::set<Link> derivedLinks() {
        std::set<Link> links;
        db::Recordset rows = database->openRecordset(
            QStringLiteral("SELECT parentLocationID, targetLocationID, dataflowID FROM OrganisationDataflow "
                           "INNER JOIN RelationDataflowOrganisationDataflow ON "
                           "RelationDataflowOrganisationDataflow.organisationDataflowID = "
                           "OrganisationDataflow.organisationDataflowID WHERE organisationSystemID = ?"),
            db::RecordsetType::Snapshot, {kOrg});
        for (; !rows.eof(); rows.moveNext())
            links.insert({rows.text(0), rows.text(1), rows.value(2).toLongLong()});
        return links;
    }

    // Opened without text mode, so the "\r\n" pairs reach the count unchanged. A file that cannot
    // be opened gives -1, which no expected count of 1 or more can match.
    static qint64 linesIn(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return -1;
        return file.readAll().count("\r\n");
    }

    QString fass;
    QHash<QString, QStringList> organisationsOf;
};

TEST_F(SampleOrganisationDataflowsTest, reachesItsNamedFlowsAndWritesItsThreeReports) {
    EXPECT_EQ(organisationDataflows::refreshOrganisationDataflows(kOrg), 1);

    const std::set<Link> expected = expectedLinks();
    // Two empty sets would compare equal, so the next check proves something only if links are
    // expected.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(derivedLinks(), expected);
    // Dropping the Data Flow number leaves the distinct pairs of locations: five Data Flows from A
    // to B make five links but one pair. The count below also catches a stored flow that is
    // repeated, which the set in derivedLinks() would hide.
    std::set<std::pair<QString, QString>> pairs;
    for (const auto& [source, target, dataflow] : expected)
        pairs.insert({source, target});
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM OrganisationDataflow WHERE organisationSystemID = ?"),
              {kOrg}),
        qint64(pairs.size()));

    // Every flow between differently named locations is named, O01001 upwards without a gap.
    const QList<flowNaming::NamedFlow> shown =
        flowNaming::namedFlows(organisationDataflows::organisationDataflowKind(), kOrg);
    // An empty list would pass the loop below without checking a name.
    ASSERT_FALSE(shown.isEmpty());
    for (qsizetype i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown.at(i).pdName, QStringLiteral("O01%1").arg(i + 1, 3, 10, QChar(u'0')));

    QTemporaryDir output;
    // The report writers are given only a path, so the current Viewpoint is set before they are
    // called.
    sharedVars::currentOrgOid = qint16(kOrg);
    const QString functions = QDir(output.path()).filePath(QStringLiteral("functions.csv"));
    const QString datastores = QDir(output.path()).filePath(QStringLiteral("datastores.csv"));
    const QString dataflows = QDir(output.path()).filePath(QStringLiteral("dataflows.csv"));
    EXPECT_TRUE(reportOrg::writeOrganisationalFunctionsReport(functions));
    EXPECT_TRUE(reportOrg::writeOrganisationalDatastoresReport(datastores));
    EXPECT_TRUE(reportOrg::writeOrganisationalDataflowsReport(dataflows));
    // One line more than the joined rows is expected. The join counts allocations, not elements,
    // so a Function at two Organisations adds two lines and an unallocated one adds none.
    EXPECT_EQ(
        linesIn(functions),
        1 + count(QStringLiteral("SELECT COUNT(*) FROM RelationOrganisationElement INNER JOIN Function ON "
                                 "Function.functionID = RelationOrganisationElement.elementID")));
    EXPECT_EQ(
        linesIn(datastores),
        1 + count(QStringLiteral("SELECT COUNT(*) FROM RelationOrganisationElement INNER JOIN Datastore ON "
                                 "Datastore.datastoreID = RelationOrganisationElement.elementID")));
    // Counted by link, so a Data Flow takes a line for each pair of locations it joins.
    EXPECT_EQ(linesIn(dataflows), 1 + qint64(expected.size()));
}

} // namespace
