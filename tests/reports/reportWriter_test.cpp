// The one writer under every report: lines and CR LF, appending, closing, failures.
#include "reports/reportWriter.h"
#include "reportsFixture.h"

#include <QBuffer>
#include <QFile>

using namespace reportsTest;
using reportWriter::ReportLines;

namespace {

class ReportWriterTest : public ReportsTest {};

// The strings are copied into the closure, so the body stays valid however late the writer runs
// it. An empty second string still makes a line of its own.
reportWriter::Body twoLines(const QString& first, const QString& second) {
    return [first, second](ReportLines& out) {
        out.write(first);
        out.write(second);
    };
}

TEST_F(ReportWriterTest, everyLineEndsWithCrLfInUtf8WithoutAByteOrderMark) {
    const QByteArray bytes = bytesOf([](QIODevice& device) {
        reportWriter::writeTo(device, twoLines(QStringLiteral("Größe,\"Zoë\""), QString()));
    });
    // The literal is split before "e" because a hex escape takes in each hex digit that follows
    // it, so \x9fe would be read as one number. The empty second line shows as the last CR LF.
    EXPECT_EQ(bytes, QByteArray("Gr\xc3\xb6\xc3\x9f"
                                "e,\"Zo\xc3\xab\"\r\n\r\n"));
}

TEST_F(ReportWriterTest, aFileIsMadeWhenMissingAndAppendedToWhenThere) {
    const QString path = reportPath(QStringLiteral("r.csv"));
    {
        // The end of this block destroys the file object, which flushes and closes it before the
        // writer opens the same path.
        QFile earlier(path);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier content\n");
    }
    ASSERT_NO_THROW(reportWriter::appendToFile(path, twoLines(QStringLiteral("a"), QStringLiteral("b"))));
    // The second append adds all its lines after the first ones without looking for repeats, so a
    // and b stand twice in the file.
    ASSERT_NO_THROW(reportWriter::appendToFile(path, twoLines(QStringLiteral("a"), QStringLiteral("b"))));
    EXPECT_EQ(fileBytes(path), QByteArray("earlier content\na\r\nb\r\na\r\nb\r\n"));

    const QString fresh = reportPath(QStringLiteral("fresh.csv"));
    ASSERT_NO_THROW(reportWriter::appendToFile(fresh, twoLines(QStringLiteral("x"), QStringLiteral("y"))));
    EXPECT_EQ(fileBytes(fresh), QByteArray("x\r\ny\r\n"));
}

TEST_F(ReportWriterTest, theNameIsNormalisedForWriting) {
    const QString doubled = output.path() + QStringLiteral("//sub/.//r.csv");
    // Made before the append, since a missing folder makes the opening fail, as the next test
    // shows.
    QDir(output.path()).mkdir(QStringLiteral("sub"));
    ASSERT_NO_THROW(reportWriter::appendToFile(doubled, twoLines(QStringLiteral("a"), QStringLiteral("b"))));
    EXPECT_EQ(fileBytes(reportPath(QStringLiteral("sub/r.csv"))), QByteArray("a\r\nb\r\n"));
}

TEST_F(ReportWriterTest, aFileThatCannotBeOpenedThrowsTheSystemsNumberAndReasonAndNothingRuns) {
    const QString path = reportPath(QStringLiteral("missing-folder/r.csv"));
    bool ran = false;
    try {
        reportWriter::appendToFile(path, [&ran](ReportLines&) { ran = true; });
        FAIL() << "the file was taken as opened";
    } catch (const reportWriter::FileNotOpened& failure) {
        EXPECT_NE(failure.number(), 0);
        EXPECT_TRUE(failure.description().startsWith(path + QStringLiteral(": ")))
            << failure.description().toStdString();
        // The 2 is the length of ": ", so the text must hold a reason after the path and not end
        // there.
        EXPECT_GT(failure.description().size(), path.size() + 2);
    }
    EXPECT_FALSE(ran);
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(ReportWriterTest, aNulCharacterIsWrittenAsTheReplacementCharacterInEitherKindOfLine) {
    const QByteArray bytes = bytesOf([](QIODevice& device) {
        reportWriter::writeTo(device, [](ReportLines& out) {
            out.write(QStringLiteral("a") + QChar(0) + QStringLiteral("b") + QChar(0));
            // The length is given because the data holds NULs: of these four bytes three become
            // U+FFFD and the x stays.
            out.writeUtf8(QByteArrayView("\0x\0\0", 4));
        });
    });
    EXPECT_EQ(bytes, QByteArray("a\xEF\xBF\xBD"
                                "b\xEF\xBF\xBD\r\n"
                                "\xEF\xBF\xBDx\xEF\xBF\xBD\xEF\xBF\xBD\r\n"));
}

TEST_F(ReportWriterTest, aFailingBodyTravelsOnAndLeavesTheFileAsItWasAndFree) {
    const QString path = reportPath(QStringLiteral("r.csv"));
    EXPECT_THROW(reportWriter::appendToFile(path,
                                            [](ReportLines& out) {
                                                // This line goes out before the failure, so a writer
                                                // that passed lines straight to the file would leave
                                                // it there.
                                                out.write(QStringLiteral("header"));
                                                throw db::Error(db::errItemNotFound, QStringLiteral("gone"));
                                            }),
                 db::Error);
    // A report appears whole or not at all: nothing of it is there, and the file is free again.
    EXPECT_FALSE(QFile::exists(path));
    ASSERT_NO_THROW(reportWriter::appendToFile(path, twoLines(QStringLiteral("a"), QStringLiteral("b"))));
    EXPECT_EQ(fileBytes(path), QByteArray("a\r\nb\r\n"));
}

TEST_F(ReportWriterTest, aDeviceThatRefusesALineThrowsWithItsText) {
    QBuffer readOnly;
    readOnly.open(QIODevice::ReadOnly);
    try {
        reportWriter::writeTo(readOnly, twoLines(QStringLiteral("a"), QStringLiteral("b")));
        FAIL() << "no failure";
    } catch (const reportWriter::ReportError& error) {
        EXPECT_FALSE(error.text().isEmpty());
    }
}

TEST_F(ReportWriterTest, aFileThatCannotTakeTheLinesIsAFailureNeverASavedReport) {
    // /dev/full opens like an ordinary file but fails writes for lack of space, so the failure
    // comes after a successful open. A system without it skips the test.
    if (!QFile::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full here";
    try {
        reportWriter::appendToFile(QStringLiteral("/dev/full"),
                                   twoLines(QStringLiteral("a"), QStringLiteral("b")));
        FAIL() << "the lines were taken as written";
    } catch (const reportWriter::ReportError& error) {
        EXPECT_TRUE(error.text().startsWith(QStringLiteral("/dev/full: "))) << error.text().toStdString();
    }
}

// --- Reports of one line per row --------------------------------------------------------------

reportWriter::RowReport rowsOf(const QString& select) {
    reportWriter::RowReport report;
    report.header = QStringLiteral("A,B");
    report.source = [select] { return reportWriter::Source{select, {}}; };
    // The fields are named in lower case while the queries below use both AS A and AS a, so these
    // tests also depend on column names matching in either case.
    report.fields = {{QStringLiteral("a")}, {QStringLiteral("b")}};
    return report;
}

TEST_F(ReportWriterTest, quotedFieldsDoubleTheirQuotesAndANullIsAnEmptyField) {
    const auto report =
        rowsOf(QStringLiteral("SELECT 'say \"x\", then' AS A, NULL AS B UNION ALL SELECT 1, 'b'"));
    // In row one each inner quote is doubled and the NULL becomes "", quoted but empty. In row two
    // the number 1 is quoted just like text.
    EXPECT_EQ(bytesOf([&](QIODevice& d) { reportWriter::writeRowReport(report, d); }),
              crlf({QStringLiteral("A,B"), QStringLiteral("\"say \"\"x\"\", then\",\"\""),
                    QStringLiteral("\"1\",\"b\"")}));
}

TEST_F(ReportWriterTest, bareFieldsAreWrittenAsTheyAreUnlessThatWouldSplitThem) {
    auto report =
        rowsOf(QStringLiteral("SELECT 'plain 100%' AS a, NULL AS b UNION ALL SELECT 'say \"x\", then', 'x'"));
    // Here "plain 100%" and NULL give plain 100% and a comma with nothing after it. The value with
    // quotes and a comma is still quoted, or a reader would take it for two fields, while the x
    // beside it stays bare.
    report.quoting = reportWriter::Quoting::Bare;
    EXPECT_EQ(bytesOf([&](QIODevice& d) { reportWriter::writeRowReport(report, d); }),
              crlf({QStringLiteral("A,B"), QStringLiteral("plain 100%,"),
                    QStringLiteral("\"say \"\"x\"\", then\",x")}));
}

TEST_F(ReportWriterTest, aRowWithoutItsRequiredValueIsLeftOutAndQuotesCanBecomeApostrophes) {
    auto report = rowsOf(QStringLiteral("SELECT NULL AS a, 'x' AS b UNION ALL SELECT 'k', 'say \"x\"'"));
    // The first row has NULL in this column and is dropped whole, although its b has a value.
    report.requiredColumn = QStringLiteral("A");
    // Set for b alone: say "x" comes out as say 'x', so no quote is left to double.
    report.fields[1].quotesToApostrophes = true;
    EXPECT_EQ(bytesOf([&](QIODevice& d) { reportWriter::writeRowReport(report, d); }),
              crlf({QStringLiteral("A,B"), QStringLiteral("\"k\",\"say 'x'\"")}));
}

TEST_F(ReportWriterTest, aSourceThatFailsOrLacksAColumnLeavesTheFileUntouched) {
    const QString path = reportPath(QStringLiteral("r.csv"));
    // The query yields a but no b. The missing column must stop the report before even the header
    // reaches the file.
    EXPECT_THROW(reportWriter::appendRowReport(rowsOf(QStringLiteral("SELECT 1 AS a")), path), db::Error);
    EXPECT_THROW(reportWriter::appendRowReport(rowsOf(QStringLiteral("SELECT * FROM NoSuchTable")), path),
                 db::Error);
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
