// The stored queries of the later selection steps, read directly: the steps drop a repeated row
// themselves, so only here does a query that repeats one show.
#include "laterStepsFixture.h"

#include <QSet>

using namespace laterSteps;

namespace {

// Gives two Viewpoints the same Functions, so that a query which forgets its Viewpoint parameter
// returns rows of ArchB as well and fails the comparisons.
class LaterStepQueriesTest : public LaterStepTest {
protected:
    void SetUp() override {
        LaterStepTest::SetUp();
        makeViewpoint(QStringLiteral("ArchA"), 6);
        makeViewpoint(QStringLiteral("ArchB"), 6, false);
        chooseFunctions(QStringLiteral("ArchA"), sampleFunctions());
        chooseFunctions(QStringLiteral("ArchB"), sampleFunctions());
    }
    // One column of a stored query's rows for ArchA, in row order.
    QStringList column(const QString& query, const QString& field) {
        // Stored queries take their parameters by name. One pass from first row to last is all
        // that is needed, so a forward-only recordset will do.
        db::Recordset rs =
            database->openQuery(query, {{QStringLiteral("Architecture Subset ID"), QStringLiteral("ArchA")}},
                                db::RecordsetType::ForwardOnly);
        QStringList values;
        for (; !rs.eof(); rs.moveNext())
            values.append(rs.text(field));
        return values;
    }
    // Sorts its own copy as text and keeps repeated values, so a row returned twice still makes
    // the comparison fail. In this order D5.10 comes before D5.3.
    static QStringList sorted(QStringList values) {
        std::sort(values.begin(), values.end());
        return values;
    }
    // A table name cannot be bound as a parameter, so it is joined into the statement, while the
    // identifier is bound.
    int count(const QString& table, const QString& id) {
        return database
            ->scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table +
                         QStringLiteral(" WHERE architectureSubsetID = ?"),
                     {id})
            .toInt();
    }
};

} // namespace

TEST_F(LaterStepQueriesTest, IdentifiedAndSelectedDataflowsSplitTheFlowsOfTheFunctionsOnce) {
    // Flow 2 belongs to the sample Functions and 250 does not. The first must leave the identified
    // flows, and both must be listed as selected.
    chooseFlows(QStringLiteral("ArchA"), {2, 250});
    const QStringList identified =
        column(QStringLiteral("qryIdentifiedDataflows"), QStringLiteral("dataflowid"));
    QStringList expected;
    // Of the 14 flows of the sample Functions 13 remain, since 2 is already chosen.
    for (int flow : sampleFunctionFlows()) {
        if (flow != 2)
            expected.append(QString::number(flow));
    }
    EXPECT_EQ(sorted(identified), sorted(expected));
    EXPECT_EQ(sorted(column(QStringLiteral("qrySelectedDataflows"), QStringLiteral("dataflowid"))),
              (QStringList{QStringLiteral("2"), QStringLiteral("250")}));
    EXPECT_EQ(column(QStringLiteral("qrySelectedDataflows"), QStringLiteral("Name")).size(), 2);
}

TEST_F(LaterStepQueriesTest, IdentifiedDatastoresGivesEachEndOnce) {
    // D1 ends 3 and 6; D5.3 and D5.10 end 123; D3 is chosen.
    chooseFlows(QStringLiteral("ArchA"), {3, 6, 68, 123});
    chooseDatastores(QStringLiteral("ArchA"), {QStringLiteral("D3")});
    // D1 stands at the end of two chosen flows but may appear once, flow 123 contributes two Data
    // Stores, and D3 is left out although flow 68 comes from it.
    EXPECT_EQ(sorted(column(QStringLiteral("qryIdentifiedDatastores"), QStringLiteral("datastoreID"))),
              (QStringList{QStringLiteral("D1"), QStringLiteral("D5.10"), QStringLiteral("D5.3")}));
    EXPECT_EQ(column(QStringLiteral("qryAllDatastores"), QStringLiteral("datastoreID")).size(), 24);
    EXPECT_EQ(column(QStringLiteral("qrySelectedDatastores"), QStringLiteral("Name")),
              QStringList{QStringLiteral("Incident log")});
}

TEST_F(LaterStepQueriesTest, SelectedTandAListsBothKindsInOneColumn) {
    // Terminators and Actors are stored in separate tables; the query has to merge them, and both
    // kinds come back under the name actorID.
    choose(QStringLiteral("RelationArchitectureTerminator"), QStringLiteral("ArchA"), {QStringLiteral("T4")});
    choose(QStringLiteral("RelationArchitectureActor"), QStringLiteral("ArchA"),
           {QStringLiteral("T1.1"), QStringLiteral("T8.1")});
    // An Actor of the other Viewpoint, which must not turn up in ArchA's list.
    choose(QStringLiteral("RelationArchitectureActor"), QStringLiteral("ArchB"), {QStringLiteral("T2.1")});
    EXPECT_EQ(sorted(column(QStringLiteral("qrySelectedTandA"), QStringLiteral("actorID"))),
              (QStringList{QStringLiteral("T1.1"), QStringLiteral("T4"), QStringLiteral("T8.1")}));
}

TEST_F(LaterStepQueriesTest, TheDeleteQueriesRemoveExactlyTheViewpointsRows) {
    // Both Viewpoints get identical rows, so the counts of 0 and 2 below show whose rows the
    // deletes took.
    for (const QString& id : {QStringLiteral("ArchA"), QStringLiteral("ArchB")}) {
        chooseFlows(id, {1, 2});
        chooseDatastores(id, {QStringLiteral("D1"), QStringLiteral("D2")});
    }
    const db::NamedParams params{{QStringLiteral("Architecture Subset ID"), QStringLiteral("ArchA")}};
    database->executeQuery(QStringLiteral("qryDeleteDataflow"), params);
    database->executeQuery(QStringLiteral("qryDeleteDatastorefromArch"), params);
    EXPECT_EQ(count(QStringLiteral("RelationArchitectureDataflow"), QStringLiteral("ArchA")), 0);
    EXPECT_EQ(count(QStringLiteral("RelationArchitectureDatastore"), QStringLiteral("ArchA")), 0);
    EXPECT_EQ(count(QStringLiteral("RelationArchitectureDataflow"), QStringLiteral("ArchB")), 2);
    EXPECT_EQ(count(QStringLiteral("RelationArchitectureDatastore"), QStringLiteral("ArchB")), 2);
    // The Functions stay.
    EXPECT_EQ(count(QStringLiteral("RelationArchitectureFunction"), QStringLiteral("ArchA")), 5);
}
