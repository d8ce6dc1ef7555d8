// The Terminators and Actors, Unselected Data Flows and Physical Viewpoint reports.
#include "reports/reportPass.h"
#include "reportsFixture.h"

using namespace reportsTest;

namespace {

class ReportPassTest : public ReportsTest {
protected:
    // The physical reports mix both data sets: the line of PDF_1 holds Sub-system names next to
    // the functional flow zeta_flow with its ends 20.1.1 and D20.9. So both are filled in for all
    // the tests.
    void SetUp() override {
        ReportsTest::SetUp();
        addFunctionalViewpoint();
        addPhysicalViewpoint();
    }
};

// Two lists share one file. The two empty strings stand for two bare line ends that part the
// Actors from the Terminators, and the second list has a header of its own.
TEST_F(ReportPassTest, terminatorsAndActorsAreWrittenBareActorsFirst) {
    EXPECT_EQ(bytesOf([](QIODevice& d) { reportPass::writeSelectedTerminatorsAndActorsReport(d); }),
              crlf({QStringLiteral("Actor ID,Name"),
                    // A name with a comma is quoted, so that it stays one field.
                    QStringLiteral("T20.1,\"Walker, fast\""),
                    // No Actor row: no name.
                    QStringLiteral("T20.2,"), QString(), QString(), QStringLiteral("Terminator ID,Name"),
                    QStringLiteral("T20,Outside")}));
}

TEST_F(ReportPassTest, aNullIdentifierOfAnOutsideEndBeginsTheLineWithTheComma) {
    // The stored query is replaced to obtain a row with a Null identifier. Its condition keeps the
    // parameter in the text, and the row comes out only when the report supplies a value for it.
    // The Terminators are unaffected, so their part of the file stays as in the test before.
    replaceQuery(QStringLiteral("qrySelectedActors"),
                 QStringLiteral("SELECT NULL AS actorID, 'Nobody' AS Name "
                                "WHERE {Architecture Subset ID} IS NOT NULL"));
    EXPECT_EQ(bytesOf([](QIODevice& d) { reportPass::writeSelectedTerminatorsAndActorsReport(d); }),
              crlf({QStringLiteral("Actor ID,Name"), QStringLiteral(",Nobody"), QString(), QString(),
                    QStringLiteral("Terminator ID,Name"), QStringLiteral("T20,Outside")}));
}

// Reports of one line per row that differ only in their rows.
struct RowReportCase {
    // Becomes the last part of the test's name through the lambda of the instantiation, so it has
    // to be unique among the cases.
    const char* name;
    // The pointer's type selects the overload that writes to a device where a report also has one
    // that takes a path.
    void (*write)(QIODevice&);
    // Header first, then the rows in the order the report must write them, without line ends.
    QStringList lines;
};

// Runs on the rows of ReportPassTest as they are; a case brings only its function and the lines
// expected of it.
class RowReports : public ReportPassTest, public ::testing::WithParamInterface<RowReportCase> {};

TEST_P(RowReports, writeTheirHeaderAndOneQuotedLinePerRow) {
    EXPECT_EQ(bytesOf(GetParam().write), crlf(GetParam().lines));
}

// Quotes are treated in two ways here. The unselected flows turn them into apostrophes, so Say
// "hi" becomes "Say 'hi'", while the physical reports double them, so Centre "A" becomes "Centre
// ""A""". A missing value is an empty quoted field in both.
INSTANTIATE_TEST_SUITE_P(
    Reports, RowReports,
    ::testing::Values(
        RowReportCase{"UnselectedOfFunctions",
                      &reportPass::writeUnselectedDataflowsOfSelectedFunctionsReport,
                      // The quotes of a description become apostrophes; the nameless flow is left out.
                      {QStringLiteral("Acronym,Description,Parent,Target"),
                       QStringLiteral("\"unsel_f\",\"Say 'hi'\",\"20.1.1\",\"T2\"")}},
        RowReportCase{"UnselectedOfDatastores",
                      &reportPass::writeUnselectedDataflowsOfSelectedDatastoresReport,
                      {QStringLiteral("Acronym,Description,Parent,Target"),
                       QStringLiteral("\"unsel_d\",\"\",\"D20.9\",\"20.5.5\"")}},
        RowReportCase{
            "PhysicalFunctions",
            &reportPass::writePhysicalFunctionsReport,
            {QStringLiteral("Sub-system Name,Sub-system Location,Function Id,Function Name,Module"),
             QStringLiteral("\"Centre \"\"A\"\"\",\"Room 1, floor 2\",\"20.1.1\",\"Plain\",\"Server\""),
             // Allocated to the Sub-system but to no Module.
             QStringLiteral("\"Centre \"\"A\"\"\",\"Room 1, floor 2\",\"20.1.2\",\"\",\"\"")}},
        RowReportCase{
            "PhysicalDatastores",
            &reportPass::writePhysicalDatastoresReport,
            {QStringLiteral("Sub-system Name,Sub-system Location,Data Store Id,Data Store Name,Module"),
             QStringLiteral("\"Roadside\",\"\",\"D20.9\",\"Nine \"\"q\"\"\",\"\"")}},
        RowReportCase{
            "PhysicalDataflows",
            &reportPass::writePhysicalDataflowsReport,
            {QStringLiteral("Physical Data Flow,Parent,Target,Functional Data Flow,Source,Destination,"
                            "Description"),
             QStringLiteral("\"PDF_1\",\"Centre \"\"A\"\"\",\"Roadside\",\"zeta_flow\",\"20.1.1\","
                            "\"D20.9\",\"He said \"\"go\"\"\"")}}),
    [](const ::testing::TestParamInfo<RowReportCase>& info) { return std::string(info.param.name); });

// An element's Module lines are those of the Modules of that same Sub-system it is allocated to, by
// Module name; an allocation to a Module of another Sub-system or to a Module that is gone adds none.
TEST_F(ReportPassTest, physicalLinesShowTheModulesOfTheirOwnSubSystemByName) {
    // Alpha joins the Sub-system that already has Server, and is inserted later yet expected
    // first, which shows the order by Module name. Kiosk belongs to the other Sub-system.
    insert(QStringLiteral("Module"),
           {{QStringLiteral("ModReport2"), QStringLiteral("Alpha"), QStringLiteral("SubReport1")},
            {QStringLiteral("ModReport3"), QStringLiteral("Kiosk"), QStringLiteral("SubReport2")}});
    // Puts 20.1.1 in a second Sub-system as well. Without this row its allocation to Kiosk would
    // have no Sub-system line to appear on.
    insert(QStringLiteral("RelationSubsystemElement"),
           {{QStringLiteral("20.1.1"), QStringLiteral("SubReport2")}});
    // Traced through: 20.1.1 gives Alpha and Server under Centre "A" and Kiosk under Roadside.
    // ModGone has no Module row, so 20.1.2 keeps its single line with an empty Module. D20.9 is in
    // Roadside, so Kiosk counts and ModReport1 does not.
    insert(QStringLiteral("RelationModuleElement"),
           {{QStringLiteral("20.1.1"), QStringLiteral("ModReport2")},
            {QStringLiteral("20.1.1"), QStringLiteral("ModReport3")},
            {QStringLiteral("20.1.2"), QStringLiteral("ModGone")},
            {QStringLiteral("D20.9"), QStringLiteral("ModReport3")},
            {QStringLiteral("D20.9"), QStringLiteral("ModReport1")}});
    EXPECT_EQ(
        bytesOf([](QIODevice& d) { reportPass::writePhysicalFunctionsReport(d); }),
        crlf({QStringLiteral("Sub-system Name,Sub-system Location,Function Id,Function Name,Module"),
              QStringLiteral("\"Centre \"\"A\"\"\",\"Room 1, floor 2\",\"20.1.1\",\"Plain\",\"Alpha\""),
              QStringLiteral("\"Centre \"\"A\"\"\",\"Room 1, floor 2\",\"20.1.1\",\"Plain\",\"Server\""),
              QStringLiteral("\"Centre \"\"A\"\"\",\"Room 1, floor 2\",\"20.1.2\",\"\",\"\""),
              QStringLiteral("\"Roadside\",\"\",\"20.1.1\",\"Plain\",\"Kiosk\"")}));
    // The line with Kiosk replaces the one with an empty Module that the PhysicalDatastores case
    // expects; an element gets the empty field only when no Module of that Sub-system matches.
    EXPECT_EQ(
        bytesOf([](QIODevice& d) { reportPass::writePhysicalDatastoresReport(d); }),
        crlf({QStringLiteral("Sub-system Name,Sub-system Location,Data Store Id,Data Store Name,Module"),
              QStringLiteral("\"Roadside\",\"\",\"D20.9\",\"Nine \"\"q\"\"\",\"Kiosk\"")}));
}

TEST_F(ReportPassTest, aPhysicalViewpointWithoutRowsGivesTheHeaderAlone) {
    // No Physical Viewpoint in the test data has this number, so the queries run normally and
    // return no rows. That is not an error: the header is still written.
    sharedVars::currentPassOid = -1;
    EXPECT_EQ(bytesOf([](QIODevice& d) { reportPass::writePhysicalFunctionsReport(d); }),
              crlf({QStringLiteral("Sub-system Name,Sub-system Location,Function Id,Function Name,Module")}));
    EXPECT_EQ(bytesOf([](QIODevice& d) { reportPass::writePhysicalDataflowsReport(d); }),
              crlf({QStringLiteral(
                  "Physical Data Flow,Parent,Target,Functional Data Flow,Source,Destination,Description")}));
}

TEST_F(ReportPassTest, aNullInAnyPhysicalColumnIsAnEmptyField) {
    // The aliases have to stay, since the report looks its columns up by name. The row comes out
    // only if the report passes 4242 as the parameter, so the test also covers the choice of the
    // Viewpoint.
    replaceQuery(
        QStringLiteral("qryRepPDF"),
        QStringLiteral("SELECT NULL AS pdName, NULL AS parentlocationname, NULL AS targetlocationname, "
                       "NULL AS Name, NULL AS parentId, NULL AS targetId, NULL AS Description "
                       "WHERE {Physical System ID} = 4242"));
    // Seven columns make seven empty quoted fields with six commas; a Null must not drop its
    // field, or the later ones would shift under the wrong header.
    EXPECT_EQ(
        bytesOf([](QIODevice& d) { reportPass::writePhysicalDataflowsReport(d); }),
        crlf({QStringLiteral(
                  "Physical Data Flow,Parent,Target,Functional Data Flow,Source,Destination,Description"),
              QStringLiteral("\"\",\"\",\"\",\"\",\"\",\"\",\"\"")}));
}

// Reads the file back as a CSV reader would, instead of comparing text. The comma in "Room 1,
// floor 2" would give a sixth field if the quoting failed.
TEST_F(ReportPassTest, everyPhysicalLineReadsBackAsTheHeadersColumns) {
    const QString path = reportPath(QStringLiteral("p.csv"));
    ASSERT_TRUE(reportPass::writePhysicalFunctionsReport(path));
    ASSERT_TRUE(reportPass::writePhysicalFunctionsReport(path));
    const QList<QStringList> records = csvRecords(fileBytes(path));
    // A header and two rows, written twice, make six records. An ASSERT, because the fixed
    // positions below depend on that number.
    ASSERT_EQ(records.size(), 6);
    for (const QStringList& record : records)
        EXPECT_EQ(record.size(), 5) << record.join(u'|').toStdString();
    // The doubled quotes of the file come back as single ones.
    EXPECT_EQ(records.at(1).at(0), QStringLiteral("Centre \"A\""));
    EXPECT_EQ(records.at(1).at(1), QStringLiteral("Room 1, floor 2"));
    EXPECT_EQ(records.at(3), records.at(0)); // the header again for the second report
}

TEST_F(ReportPassTest, aMissingStoredQueryFailsBeforeTheFileIsTouched) {
    // Removes the query the report runs by name, so the failure comes from the source and not from
    // the file. It has to surface as an exception before the path is opened, and no empty or
    // header-only file may remain.
    database->deleteQueryDef(QStringLiteral("qry_ReportDatastoresAllocatedToSubsystemAndModules"));
    const QString path = reportPath(QStringLiteral("p.csv"));
    EXPECT_THROW(reportPass::writePhysicalDatastoresReport(path), db::Error);
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
