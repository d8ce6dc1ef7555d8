// The three reports of the Organisational Viewpoint, on flows and allocations written by hand.
#include "reports/reportOrg.h"
#include "reportsFixture.h"

#include "data/connection.h"

using namespace reportsTest;

namespace {

// The Viewpoint that is current in these tests; its rows are the ones expected in the reports.
constexpr qint16 kOrg = 51;
// Stands on the same Functional Viewpoint but is never made current, so a report that forgot to
// filter by Viewpoint would show its rows.
constexpr qint16 kOtherOrg = 52;

// Puts hand-written Organisational rows on top of the shared Functional Viewpoint. The expected
// lines further down are worked out from these rows, so a change to one of them usually changes
// those lines too.
class ReportOrgTest : public ReportsTest {
protected:
    void SetUp() override {
        ReportsTest::SetUp();
        // The Organisational tables come with the upgrade that opening a database runs.
        ASSERT_TRUE(connection::ensureOrganisationalSchema());
        // The Functional elements and flows come first because the Organisational rows refer to
        // them by key, such as 20.1.1, D20.9 and flow 9001.
        addFunctionalViewpoint();
        addOrganisationalViewpoint();
        sharedVars::currentOrgOid = kOrg;
    }

    // Two Organisations of one name, one without a name, one without allocations; an allocation of an
    // element that is neither a Function nor a Data Store; three flows, one of them never named (its
    // two locations bear one name) and one that carries nothing; and another Viewpoint's rows.
    void addOrganisationalViewpoint() {
        insert(QStringLiteral("OrganisationSystem"),
               {{kOrg, QStringLiteral("Organisations"), QVariant(), kFass},
                {kOtherOrg, QStringLiteral("Others"), QVariant(), kFass}});
        // OrgR1 and OrgR3 bear the same name, so the name alone cannot order their lines and the
        // key has to decide.
        insert(QStringLiteral("Organisation"),
               {{QStringLiteral("OrgR1"), QStringLiteral("Centre \"North\""), QVariant(), kOrg},
                {QStringLiteral("OrgR2"), QStringLiteral("Roads, south"), QVariant(), kOrg},
                {QStringLiteral("OrgR3"), QStringLiteral("Centre \"North\""), QVariant(), kOrg},
                {QStringLiteral("OrgR4"), QVariant(), QVariant(), kOrg},
                {QStringLiteral("OrgR5"), QStringLiteral("Idle"), QVariant(), kOrg},
                {QStringLiteral("OrgQ1"), QStringLiteral("Elsewhere"), QVariant(), kOtherOrg}});
        // Not in the order of the reports, so that their order must come from sorting. 20.1.1
        // belongs to both OrgR1 and OrgR2 and gives a line for each; T20 gives none in either
        // report on allocations.
        insert(QStringLiteral("RelationOrganisationElement"),
               {{QStringLiteral("20.1.10"), QStringLiteral("OrgR3")},
                {QStringLiteral("20.1.1"), QStringLiteral("OrgR1")},
                {QStringLiteral("20.1.2"), QStringLiteral("OrgR2")},
                {QStringLiteral("20.1.1"), QStringLiteral("OrgR2")},
                {QStringLiteral("D20.9"), QStringLiteral("OrgR1")},
                {QStringLiteral("D20.10"), QStringLiteral("OrgR4")},
                {QStringLiteral("T20"), QStringLiteral("OrgR2")},
                {QStringLiteral("20.1.1"), QStringLiteral("OrgQ1")},
                {QStringLiteral("D20.9"), QStringLiteral("OrgQ1")}});
        // The names run against the keys: 9201 is O01002 and 9202 is O01001, so sorting by key
        // instead of by name would show.
        insert(QStringLiteral("OrganisationDataflow"),
               {{9201, QStringLiteral("OrgR1"), QStringLiteral("Centre \"North\""), QStringLiteral("OrgR2"),
                 QStringLiteral("Roads, south"), kOrg, QStringLiteral("O01002")},
                {9202, QStringLiteral("OrgR2"), QStringLiteral("Roads, south"), QStringLiteral("T20"),
                 QStringLiteral("Outside"), kOrg, QStringLiteral("O01001")},
                {9203, QStringLiteral("OrgR1"), QStringLiteral("Centre \"North\""), QStringLiteral("OrgR3"),
                 QStringLiteral("Centre \"North\""), kOrg, QVariant()},
                {9204, QStringLiteral("OrgR4"), QStringLiteral("Nameless"), QStringLiteral("OrgR2"),
                 QStringLiteral("Roads, south"), kOrg, QStringLiteral("O01003")},
                {9205, QStringLiteral("OrgQ1"), QStringLiteral("Elsewhere"), QStringLiteral("T20"),
                 QStringLiteral("Outside"), kOtherOrg, QStringLiteral("O07001")}});
        // The organisational flow comes first, then the functional flow that it carries. 9201 and
        // 9202 carry two each and 9203 one, which makes the five lines expected for kOrg. 9204 has
        // no row here and so no line, and 9205 belongs to the other Viewpoint.
        insert(QStringLiteral("RelationDataflowOrganisationDataflow"),
               {{9201, 9004}, {9201, 9001}, {9202, 9002}, {9202, 9003}, {9203, 9005}, {9205, 9001}});
    }

    static QByteArray headerOnly(const QString& header) { return crlf({header}); }
};

// One report with both of its ways out, its menu key and its expected content, so that every test
// below runs alike for all three.
struct OrgReportCase {
    const char* name;
    // Each case gives the same function name for this field and the next; the type of the pointer
    // picks the overload, here the one that writes to an open device.
    void (*write)(QIODevice&);
    // The overload that adds to a file by its path. It returns false on failure and puts the
    // reason in the second argument, which may be null.
    bool (*append)(const QString&, reportWriter::FileFailure*);
    const char* key;
    // Only the beginning of the proposed file name; the tests do not check what follows it.
    const char* prefix;
    // The header must be the first entry, since the test without a current Viewpoint takes it from
    // there.
    QStringList lines;
};

void PrintTo(const OrgReportCase& c, std::ostream* os) {
    *os << c.name;
}

// This header has a space after each comma and the other two have none. The comparison is byte for
// byte, so the difference matters.
const QString kFunctionsHeader = QStringLiteral("Organisation Name, Function Id, Function Name");
const QString kDatastoresHeader = QStringLiteral("Organisation Name,Data Store Id,Data Store Name");
const QString kDataflowsHeader = QStringLiteral(
    "Organisational Data Flow,Parent,Target,Functional Data Flow,Source,Destination,Description");

class OrgReports : public ReportOrgTest, public ::testing::WithParamInterface<OrgReportCase> {};

TEST_P(OrgReports, writeTheirHeaderAndOneQuotedLinePerRowByteForByte) {
    EXPECT_EQ(bytesOf(GetParam().write), crlf(GetParam().lines));
}

TEST_P(OrgReports, areAppendedAfterAFilesContent) {
    const QString path = reportPath(QStringLiteral("org.csv"));
    {
        // The inner block closes the file, so its bytes are on the disk before the report is
        // appended.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("earlier\r\n");
    }
    EXPECT_TRUE(GetParam().append(path, nullptr));
    // A second run adds the whole report again, header included, after the first.
    EXPECT_TRUE(GetParam().append(path, nullptr));
    EXPECT_EQ(fileBytes(path), "earlier\r\n" + crlf(GetParam().lines) + crlf(GetParam().lines));
}

TEST_P(OrgReports, areWrittenThroughTheirMenuKeyInAnyCase) {
    const QString path = reportPath(QStringLiteral("menu.csv"));
    ports.files->answer(path);
    // The key in capitals, such as ORGFUNCTIONS, must find the same report as the mixed spelling
    // in the table.
    frmRep::SaveTheReport(QString::fromLatin1(GetParam().key).toUpper());
    EXPECT_TRUE(ports.files->calls.at(0).proposedName.startsWith(QString::fromLatin1(GetParam().prefix)));
    EXPECT_TRUE(ports.messages->calls.isEmpty());
    EXPECT_EQ(savedShown, QStringList{path});
    EXPECT_EQ(fileBytes(path), crlf(GetParam().lines));
}

TEST_P(OrgReports, giveTheHeaderAloneWithoutACurrentViewpoint) {
    // The rows of kOrg stay in the database; only the choice of a current Viewpoint is taken away,
    // and that alone must leave nothing but the header.
    sharedVars::clearCurrentOrg();
    EXPECT_EQ(bytesOf(GetParam().write), crlf({GetParam().lines.at(0)}));
}

TEST_P(OrgReports, endWithFalseAndTheReasonWhenALineCannotBeWritten) {
    // The device opens like a file, and every line written to it fails for want of space.
    if (!QFile::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full";
    reportWriter::FileFailure failure;
    // The open succeeds here, so false can come only from noticing that a write or the final flush
    // failed.
    EXPECT_FALSE(GetParam().append(QStringLiteral("/dev/full"), &failure));
    EXPECT_FALSE(failure.description.isEmpty());
}

TEST_P(OrgReports, endWithFalseWhenTheFileCannotBeOpened) {
    reportWriter::FileFailure failure;
    const QString path = reportPath(QStringLiteral("no-such-folder/r.csv"));
    EXPECT_FALSE(GetParam().append(path, &failure));
    // The reason begins with the path, so a message made from it tells the user which file is
    // meant.
    EXPECT_TRUE(failure.description.startsWith(path + QStringLiteral(": ")))
        << failure.description.toStdString();
}

// In the Functions case OrgR1 comes before OrgR3 under their common name, giving 20.1.1 and then
// 20.1.10, and OrgR2 follows with two lines. OrgR5, with nothing allocated, and OrgQ1, of the
// other Viewpoint, do not appear.
INSTANTIATE_TEST_SUITE_P(
    Reports, OrgReports,
    ::testing::Values(
        OrgReportCase{"Functions",
                      &reportOrg::writeOrganisationalFunctionsReport,
                      &reportOrg::writeOrganisationalFunctionsReport,
                      "OrgFunctions",
                      "OrganisationalFunctions-",
                      // By the Organisation's name, then the Organisation, then the Function; the
                      // quotes of a value doubled, a Null name an empty field.
                      {kFunctionsHeader, QStringLiteral("\"Centre \"\"North\"\"\",\"20.1.1\",\"Plain\""),
                       QStringLiteral("\"Centre \"\"North\"\"\",\"20.1.10\",\"Ten, comma\""),
                       QStringLiteral("\"Roads, south\",\"20.1.1\",\"Plain\""),
                       QStringLiteral("\"Roads, south\",\"20.1.2\",\"\"")}},
        OrgReportCase{"Datastores",
                      &reportOrg::writeOrganisationalDatastoresReport,
                      &reportOrg::writeOrganisationalDatastoresReport,
                      "OrgDatastores",
                      "OrganisationalDatastores-",
                      // An Organisation without a name comes first.
                      {kDatastoresHeader, QStringLiteral("\"\",\"D20.10\",\"Ten\""),
                       QStringLiteral("\"Centre \"\"North\"\"\",\"D20.9\",\"Nine \"\"q\"\"\"")}},
        OrgReportCase{
            "Dataflows",
            &reportOrg::writeOrganisationalDataflowsReport,
            &reportOrg::writeOrganisationalDataflowsReport,
            "OrgDataflows",
            "OrganisationalDataflows-",
            // By the flow's name (the unnamed flow first), then the Data Flow's; a line break
            // inside a value stays as it is.
            {kDataflowsHeader,
             QStringLiteral("\"\",\"Centre \"\"North\"\"\",\"Centre \"\"North\"\"\",\"unsel_f\","
                            "\"20.1.1\",\"T2\",\"Say \"\"hi\"\"\""),
             QStringLiteral("\"O01001\",\"Roads, south\",\"Outside\",\"\",\"20.1.2\",\"T1\",\"no name\""),
             QStringLiteral("\"O01001\",\"Roads, south\",\"Outside\",\"alpha_flow\",\"20.1.1\",\"\",\"\""),
             QStringLiteral("\"O01002\",\"Centre \"\"North\"\"\",\"Roads, south\",\"Beta, flow\",\"T1\","
                            "\"20.1.2\",\"line one\nline two\""),
             QStringLiteral("\"O01002\",\"Centre \"\"North\"\"\",\"Roads, south\",\"zeta_flow\","
                            "\"20.1.1\",\"D20.9\",\"He said \"\"go\"\"\"")}}),
    [](const ::testing::TestParamInfo<OrgReportCase>& info) { return info.param.name; });

TEST_F(ReportOrgTest, aSourceThatCannotBeOpenedLeavesTheFileUntouchedAndIsAProblem) {
    // Without this table the query of the report on flows cannot be opened at all.
    sql(QStringLiteral("DROP TABLE RelationDataflowOrganisationDataflow"));
    const QString path = reportPath(QStringLiteral("flows.csv"));
    // An error of the database is thrown, whereas an error of the file is returned as false with
    // its reason.
    EXPECT_THROW(reportOrg::writeOrganisationalDataflowsReport(path), db::Error);
    // The source has to be opened before the file, or a failing query would leave an empty file
    // behind.
    EXPECT_FALSE(QFile::exists(path));

    ports.files->answer(path);
    // The same fault through the menu: the exception must not leave SaveTheReport but end as a
    // single message to the user.
    frmRep::SaveTheReport(QStringLiteral("OrgDataflows"));
    ASSERT_EQ(ports.messages->calls.size(), 1);
    EXPECT_TRUE(ports.messages->calls.at(0).text.startsWith(
        QStringLiteral("A problem occurred whilst saving the report")));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(savedShown.isEmpty());
}

} // namespace
