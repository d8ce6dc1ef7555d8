// The Functional Viewpoint reports: exact bytes on the fixture's small Viewpoint.
#include "reports/reportFass.h"
#include "reports/reportPass.h"
#include "reportsFixture.h"

using namespace reportsTest;

namespace {

// Compares the functional reports byte for byte with lines written out in the tests. Each test
// first adds the rows it needs to the fixture's Viewpoint, then hands a writer to bytesOf, which
// gives back what it wrote, and crlf joins the expected lines. The forms that take a path are
// tried on real files, where a second report is appended, a file that cannot be opened gives
// false, and a failing query throws. An element appears only if the current Viewpoint has chosen
// it, so tests that add nothing get the headers alone.
class ReportFassTest : public ReportsTest {};

TEST_F(ReportFassTest, selectedUserNeedsAreOrderedByTheirPartsAndShownWithoutFillingZeros) {
    addUserNeeds();
    EXPECT_EQ(bytesOf([](QIODevice& d) { reportFass::writeSelectedUserNeedsReport(d); }),
              crlf({QStringLiteral("Number,Description"), QStringLiteral("20.2.3.1,\"Filled\""),
                    QStringLiteral("20.2.9.1,\"Nine, with comma\""),
                    QStringLiteral("20.2.10.1,\"Ten 'quoted'\""), QStringLiteral("20.2.11.1,\"\"")}));
}

TEST_F(ReportFassTest, selectedFunctionsOneLinePerFunctionWithItsUserNeedsAndCopiesAfterIt) {
    addFunctions();
    // Functions follow their numbers, so 20.1.10 is last, and a copy such as 20.1.1/B comes
    // straight after the function it was taken from. Several User Needs share one quoted field,
    // separated by a comma and a space, so that they do not become extra columns.
    EXPECT_EQ(bytesOf([](QIODevice& d) { reportFass::writeSelectedFunctionsReport(d); }),
              crlf({
                  QStringLiteral("Number,Name,Description,User Needs"),
                  // A "|" sorts after the digits: 20.1.10.1 before 20.1.1.1.
                  QStringLiteral("20.1.1,\"Plain\",\"Desc \"\"q\"\"\",\"20.1.10.1, 20.1.1.1, 20.1.2.1\""),
                  QStringLiteral("20.1.1/B,\"Plain/B\",\"copy\",\"20.1.1.1\""),
                  // A suffix holding "." and digits stays whole and keeps its own line.
                  QStringLiteral("20.1.1/B.2,\"Dotted copy\",\"x\",\"\""),
                  // A Null name is an empty field, not the name of the line before.
                  QStringLiteral("20.1.2,\"\",\"Two\",\"20.3.1.1\""),
                  // Written 20.01.3: shown and looked up as 20.1.3, which has no row.
                  QStringLiteral("20.1.3,\"\",\"\",\"\""),
                  QStringLiteral("20.1.10,\"Ten, comma\",\"\",\"\""),
              }));
}

TEST_F(ReportFassTest, selectedDatastoresKeepTheirLetterAndTheirCopiesSuffixWhole) {
    addDatastores();
    // Filling zeros go only from the number itself: the 05 in the suffix /v1.05 must stay. The
    // copy follows D20.9, and D20.10 comes after both because 10 is compared as a number.
    EXPECT_EQ(
        bytesOf([](QIODevice& d) { reportFass::writeSelectedDatastoresReport(d); }),
        crlf({QStringLiteral("Number,Name,Description"), QStringLiteral("D20.9,\"Nine \"\"q\"\"\",\"desc9\""),
              QStringLiteral("D20.9/v1.05,\"Copy\",\"copy desc\""), QStringLiteral("D20.10,\"Ten\",\"\""),
              QStringLiteral("D20.11,\"\",\"\"")}));
}

TEST_F(ReportFassTest, selectedDataflowsByNameWithoutTheNamelessOnes) {
    addDataflows();
    // Upper and lower case are sorted together: by byte values "Beta, flow" would stand before
    // "alpha_flow". The line break within a description is kept as it is inside the quotes, so one
    // record may cover two lines of the file.
    EXPECT_EQ(bytesOf([](QIODevice& d) { reportFass::writeSelectedDataflowsReport(d); }),
              crlf({QStringLiteral("Acronym,Description,Parent,Target"),
                    QStringLiteral("\"alpha_flow\",\"\",\"20.1.1\",\"\""),
                    QStringLiteral("\"Beta, flow\",\"line one\nline two\",\"T1\",\"20.1.2\""),
                    QStringLiteral("\"zeta_flow\",\"He said \"\"go\"\"\",\"20.1.1\",\"D20.9\"")}));
}

TEST_F(ReportFassTest, theViewpointsIdentifierIsBoundNotJoinedIntoTheText) {
    // Joined into the query, the apostrophes would end the value early and the rest would be read
    // as a condition that is always true.
    const QString quoted = QStringLiteral("Arch'1 OR '1'='1");
    sql(QStringLiteral("INSERT INTO ArchitectureSubset VALUES (?, 'Quoted', '', 9)"), {quoted});
    addDataflows();
    // Flow 9005 is the only one chosen for this Viewpoint. A line for any other flow would show
    // that the identifier had not been matched as one value.
    insert(QStringLiteral("RelationArchitectureDataflow"), {{quoted, 9005}});
    // The writers take no Viewpoint as an argument. They read this shared variable, so it must be
    // set before the call.
    sharedVars::currentFassOid = quoted;
    EXPECT_EQ(bytesOf([](QIODevice& d) { reportFass::writeSelectedDataflowsReport(d); }),
              crlf({QStringLiteral("Acronym,Description,Parent,Target"),
                    QStringLiteral("\"unsel_f\",\"Say \"\"hi\"\"\",\"20.1.1\",\"T2\"")}));
}

TEST_F(ReportFassTest, aViewpointWithNothingSelectedGivesTheHeadersAlone) {
    EXPECT_EQ(bytesOf([](QIODevice& d) { reportFass::writeSelectedUserNeedsReport(d); }),
              crlf({QStringLiteral("Number,Description")}));
    EXPECT_EQ(bytesOf([](QIODevice& d) { reportFass::writeSelectedFunctionsReport(d); }),
              crlf({QStringLiteral("Number,Name,Description,User Needs")}));
    EXPECT_EQ(bytesOf([](QIODevice& d) { reportFass::writeSelectedDatastoresReport(d); }),
              crlf({QStringLiteral("Number,Name,Description")}));
    EXPECT_EQ(bytesOf([](QIODevice& d) { reportFass::writeSelectedDataflowsReport(d); }),
              crlf({QStringLiteral("Acronym,Description,Parent,Target")}));
    // This report has two parts, and both headers are written even with no rows, with two empty
    // lines between them.
    EXPECT_EQ(
        bytesOf([](QIODevice& d) { reportPass::writeSelectedTerminatorsAndActorsReport(d); }),
        crlf({QStringLiteral("Actor ID,Name"), QString(), QString(), QStringLiteral("Terminator ID,Name")}));
}

TEST_F(ReportFassTest, allSelectedElementsIsTheFiveReportsUnderTheirTitles) {
    addUserNeeds();
    addTerminatorsAndActors();
    // A line ",," parts one section from the next and does not follow the last. Functions, data
    // stores and data flows were not added, so these sections show a title and a header only. The
    // two empty lines near the end belong to the fifth report itself.
    const QByteArray expected = crlf({QStringLiteral("Selected User Needs:"),
                                      QStringLiteral("Number,Description"),
                                      QStringLiteral("20.2.3.1,\"Filled\""),
                                      QStringLiteral("20.2.9.1,\"Nine, with comma\""),
                                      QStringLiteral("20.2.10.1,\"Ten 'quoted'\""),
                                      QStringLiteral("20.2.11.1,\"\""),
                                      QStringLiteral(",,"),
                                      QStringLiteral("Selected Functions:"),
                                      QStringLiteral("Number,Name,Description,User Needs"),
                                      QStringLiteral(",,"),
                                      QStringLiteral("Selected Data Stores:"),
                                      QStringLiteral("Number,Name,Description"),
                                      QStringLiteral(",,"),
                                      QStringLiteral("Selected Data Flows:"),
                                      QStringLiteral("Acronym,Description,Parent,Target"),
                                      QStringLiteral(",,"),
                                      QStringLiteral("Selected Terminators And Actors:"),
                                      QStringLiteral("Actor ID,Name"),
                                      QStringLiteral("T20.1,\"Walker, fast\""),
                                      QStringLiteral("T20.2,"),
                                      QString(),
                                      QString(),
                                      QStringLiteral("Terminator ID,Name"),
                                      QStringLiteral("T20,Outside")});
    EXPECT_EQ(bytesOf([](QIODevice& d) { reportFass::writeAllSelectedElementsReport(d); }), expected);

    // The file form writes the same, and twice gives everything twice.
    const QString path = reportPath(QStringLiteral("all.csv"));
    ASSERT_TRUE(reportFass::writeAllSelectedElementsReport(path));
    // The same file again: the second call must add to it, not replace it.
    ASSERT_TRUE(reportFass::writeAllSelectedElementsReport(path));
    EXPECT_EQ(fileBytes(path), expected + expected);
}

TEST_F(ReportFassTest, allSelectedElementsWithASectionThatFailsWritesNothing) {
    addUserNeeds();
    // Data stores are the third section, so by the time this one fails the user needs and
    // functions before it could already have been written. None of that may reach the file.
    database->deleteQueryDef(QStringLiteral("qryRepSelectedDS"));
    const QString path = reportPath(QStringLiteral("all.csv"));
    // A failing query is thrown as db::Error, while a file that cannot be opened is told by a
    // false result. Callers have to handle both.
    EXPECT_THROW(reportFass::writeAllSelectedElementsReport(path), db::Error);
    EXPECT_FALSE(QFile::exists(path));
    // No half-written file under another name may stay in the folder either.
    EXPECT_TRUE(QDir(output.path()).isEmpty());
}

TEST_F(ReportFassTest, appendReportLineAddsOneLineOrNothing) {
    const QString path = reportPath(QStringLiteral("r.csv"));
    EXPECT_TRUE(reportFass::appendReportLine(path, QStringLiteral("one")));
    // The line is written as it is given, with no quoting, so the separator can go through the
    // same function.
    EXPECT_TRUE(reportFass::appendReportLine(path, QStringLiteral(",,")));
    EXPECT_EQ(fileBytes(path), QByteArray("one\r\n,,\r\n"));
    EXPECT_FALSE(
        reportFass::appendReportLine(reportPath(QStringLiteral("none/r.csv")), QStringLiteral("one")));
}

TEST_F(ReportFassTest, theFunctionsReportShowsTheSystemsReasonWhenItsFileCannotBeOpened) {
    // Filled in by the writer through the pointer, so the caller can learn the reason as well as
    // the result.
    reportWriter::FileFailure failure;
    EXPECT_FALSE(
        reportFass::writeSelectedFunctionsReport(reportPath(QStringLiteral("none/r.csv")), &failure));
    ASSERT_EQ(ports.messages->calls.size(), 1);
    const auto& box = ports.messages->calls.at(0);
    // The box and the returned failure must tell the same thing: the number on the first line, the
    // description on the second.
    EXPECT_EQ(box.text, QString::number(failure.number) + u'\n' + failure.description);
    EXPECT_EQ(box.icon, ports::Icon::Critical);
    EXPECT_EQ(box.title, ports::applicationTitle);
}

} // namespace
