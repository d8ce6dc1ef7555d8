// The report dispatch: keys, the save dialog and its proposed name, the refused targets, and every
// way a report ends.
#include "reports/frmRep.h"
#include "reportsFixture.h"

#include <QFileInfo>

#include <unistd.h>

using namespace reportsTest;

namespace {

// Gives each test a Functional and a Physical Viewpoint to report on, so keys of both kinds have
// data. Tests queue the save dialog's answers first, then call SaveTheReport and read what the
// recording ports and savedShown collected.
class DispatchTest : public ReportsTest {
protected:
    void SetUp() override {
        ReportsTest::SetUp();
        addFunctionalViewpoint();
        addPhysicalViewpoint();
    }

    // The one message shown, or a failure of the test.
    testsupport::RecordedMessage onlyMessage() {
        // With no message at all, value(0) gives a default one instead of reading past the end, so
        // the test goes on to fail on its text and does not crash.
        EXPECT_EQ(ports.messages->calls.size(), 1) << ports.messages->texts().join(u'|').toStdString();
        return ports.messages->calls.value(0);
    }
};

// One report: the key given to the dispatch, the start of the proposed file name, and the first
// line of the file written.
struct KeyCase {
    const char* key;
    const char* prefix;
    const char* header;
};

// The eleven report items of the Functional and Physical report menus.
const KeyCase kKeys[] = {
    {"FassSelectedUN", "SelectedUserNeeds-", "Number,Description"},
    {"FassSelectedFunctions", "SelectedFunctions-", "Number,Name,Description,User Needs"},
    {"FassSelectedDatastores", "SelectedDatastores-", "Number,Name,Description"},
    {"FassSelectedDataflows", "SelectedDataflows-", "Acronym,Description,Parent,Target"},
    {"FassSelectedTerminatorsAndActors", "SelectedTerminatorsAndActors-", "Actor ID,Name"},
    {"FassAll", "AllFunctionalViewpoint-", "Selected User Needs:"},
    {"FassUnselectedDataflowsOfSelectedFunctions", "UnselectedDataFlowsOfSelectedFunctions-",
     "Acronym,Description,Parent,Target"},
    {"FassUnselectedDataflowsOfSelectedDatastores", "UnselectedDataflowsOfSelectedDatastores-",
     "Acronym,Description,Parent,Target"},
    {"PassFunctions", "PhysicalFunctions-",
     "Sub-system Name,Sub-system Location,Function Id,Function Name,Module"},
    {"PassDatastores", "PhysicalDatastores-",
     "Sub-system Name,Sub-system Location,Data Store Id,Data Store Name,Module"},
    {"PassDataflows", "PhysicalDataflows-",
     "Physical Data Flow,Parent,Target,Functional Data Flow,Source,Destination,Description"},
};

// DispatchTest is already a GoogleTest fixture, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base.
class EachKey : public DispatchTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(EachKey, inAnyCaseProposesItsNameAndWritesItsReport) {
    const QString key = QString::fromUtf8(GetParam().key);
    const QString prefix = QString::fromUtf8(GetParam().prefix);
    int run = 0;
    // Three spellings of each key, each with a file of its own: r1.csv, r2.csv, r3.csv. Since
    // reports are appended to an existing file, a shared one would let the first run's header
    // satisfy the later checks.
    for (const QString& spelled : {key, key.toLower(), key.toUpper()}) {
        const QString path = reportPath(QStringLiteral("r%1.csv").arg(++run));
        ports.files->answer(path);
        frmRep::SaveTheReport(spelled);
        ASSERT_EQ(ports.files->calls.size(), run);
        // The expected time is a constant, so these tests need a clock that stands at 20 December
        // 2012, 14:05:09.
        EXPECT_EQ(ports.files->calls.last().proposedName, prefix + QStringLiteral("20-Dec-12-14-05-09"));
        // Only the start is compared, because the rows depend on the report. The header must end
        // in CR LF, and nothing may come before it.
        EXPECT_TRUE(fileBytes(path).startsWith(QByteArray(GetParam().header) + "\r\n"))
            << spelled.toStdString();
        // value() gives an empty string when no saved report was shown, so a missing one fails
        // here without an index out of range.
        EXPECT_EQ(savedShown.value(run - 1), path);
    }
    EXPECT_TRUE(ports.messages->calls.isEmpty()) << ports.messages->texts().join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Reports, EachKey, ::testing::ValuesIn(kKeys),
                         [](const ::testing::TestParamInfo<KeyCase>& info) {
                             // The key becomes part of the test's name. GoogleTest wants such
                             // names unique and made of letters, digits and underscores, which a
                             // new key has to respect.
                             return std::string(info.param.key);
                         });

TEST_F(DispatchTest, theSaveDialogStartsInTheDatabasesFolderWithTheCsvFilter) {
    frmRep::SaveTheReport(QStringLiteral("FassSelectedUN")); // cancelled: nothing queued
    ASSERT_EQ(ports.files->calls.size(), 1);
    const ports::FileDialogRequest& request = ports.files->calls.at(0);
    EXPECT_EQ(request.mode, ports::FileDialogRequest::Mode::Save);
    EXPECT_EQ(request.title, QStringLiteral("Select a file to save report"));
    // The dialog starts beside the open database.
    EXPECT_EQ(request.startFolder, temp.folder());
    EXPECT_EQ(request.filter, QStringLiteral("CSV Files(*.csv)"));
}

TEST_F(DispatchTest, theProposedNameHasTheDayTheEnglishMonthAndTheYearInTwoDigits) {
    // 7 March 2009, 9:04:00 becomes 07-Mar-09-09-04-00: day, month, year, hour, minute, second,
    // with each number padded to two digits. The first 09 is the year and the second the hour.
    const QDateTime at(QDate(2009, 3, 7), QTime(9, 4, 0));
    EXPECT_EQ(frmRep::proposedFileName(QStringLiteral("PhysicalDataflows-"), at),
              QStringLiteral("PhysicalDataflows-07-Mar-09-09-04-00"));
    // An empty prefix leaves the date alone, which is what a key without a known report gets.
    EXPECT_EQ(frmRep::proposedFileName(QString(), QDateTime(QDate(2026, 12, 20), QTime(14, 5, 33))),
              QStringLiteral("20-Dec-26-14-05-33"));
}

TEST_F(DispatchTest, cancelWritesNothingAndSaysNothing) {
    frmRep::SaveTheReport(QStringLiteral("PassFunctions"));
    EXPECT_TRUE(ports.messages->calls.isEmpty());
    EXPECT_TRUE(savedShown.isEmpty());
    EXPECT_TRUE(QDir(output.path()).isEmpty());
}

TEST_F(DispatchTest, aNameWithoutExtensionGetsCsvAndAnotherExtensionStays) {
    // Answers are used in the order they were queued, one for each dialog: "plain" goes to the
    // first report and "plain.txt" to the second.
    ports.files->answer(reportPath(QStringLiteral("plain")));
    ports.files->answer(reportPath(QStringLiteral("plain.txt")));
    frmRep::SaveTheReport(QStringLiteral("FassSelectedUN"));
    frmRep::SaveTheReport(QStringLiteral("FassSelectedUN"));
    // The name shown is the one written, with the added extension, and not the one chosen.
    EXPECT_EQ(savedShown, QStringList({reportPath(QStringLiteral("plain.csv")),
                                       reportPath(QStringLiteral("plain.txt"))}));
    EXPECT_TRUE(QFile::exists(reportPath(QStringLiteral("plain.csv"))));
    EXPECT_TRUE(QFile::exists(reportPath(QStringLiteral("plain.txt"))));
    EXPECT_FALSE(QFile::exists(reportPath(QStringLiteral("plain"))));
}

TEST_F(DispatchTest, anExistingFileIsAppendedToWithoutAQuestion) {
    const QString path = reportPath(QStringLiteral("r.csv"));
    ports.files->answer(path);
    ports.files->answer(path);
    frmRep::SaveTheReport(QStringLiteral("PassDatastores"));
    frmRep::SaveTheReport(QStringLiteral("PassDatastores"));
    // Values are in quotes and the header is not. A quote inside a value is doubled, so Nine "q"
    // is written as "Nine ""q""", and a value that is missing becomes a pair of quotes.
    const QByteArray once =
        crlf({QStringLiteral("Sub-system Name,Sub-system Location,Data Store Id,Data Store Name,Module"),
              QStringLiteral("\"Roadside\",\"\",\"D20.9\",\"Nine \"\"q\"\"\",\"\"")});
    // The second report follows the first complete with its header, so the file is exactly twice
    // the single report.
    EXPECT_EQ(fileBytes(path), once + once);
    EXPECT_TRUE(ports.messages->calls.isEmpty());
}

TEST_F(DispatchTest, reportSavedShowsTheNameAsTheDialogReturnedIt) {
    QDir(output.path()).mkdir(QStringLiteral("sub"));
    // The doubled slashes stay in the name shown, while the file system reads them as one, so the
    // file is found at sub/r.csv.
    const QString returned = output.path() + QStringLiteral("//sub//r.csv");
    ports.files->answer(returned);
    frmRep::SaveTheReport(QStringLiteral("FassSelectedDataflows"));
    EXPECT_EQ(savedShown, QStringList{returned});
    EXPECT_TRUE(QFile::exists(reportPath(QStringLiteral("sub/r.csv"))));
}

TEST_F(DispatchTest, aKeyOfNoKnownLetterProposesTheDateAloneThenSaysInvalidAndWritesNothing) {
    const QString path = reportPath(QStringLiteral("r.csv"));
    ports.files->answer(path);
    // The dialog comes before the key is judged: the user picks a file first and is then told that
    // the selection is invalid.
    frmRep::SaveTheReport(QStringLiteral("XSelectedUN"));
    EXPECT_EQ(ports.files->calls.at(0).proposedName, QStringLiteral("20-Dec-12-14-05-09"));
    const auto message = onlyMessage();
    EXPECT_EQ(message.text, QStringLiteral("Invalid report-type selection"));
    EXPECT_EQ(message.icon, ports::Icon::Exclamation);
    EXPECT_EQ(message.title, ports::applicationTitle);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(savedShown.isEmpty());
}

TEST_F(DispatchTest, anUnknownKeyOfAKnownLetterIsAProblemAndWritesNothing) {
    // Fass and Org are known beginnings, so these keys get past the "Invalid report-type" message
    // and fail later, as a problem in saving. Neither has a prefix of its own, and both propose
    // the date alone.
    for (const QString& key : {QStringLiteral("FassNothing"), QStringLiteral("OrgNothing")}) {
        // Cleared for each key, as onlyMessage counts all messages since the start. The dialog
        // calls are left to add up, and the last two checks read one for each key.
        ports.messages->calls.clear();
        const QString path = reportPath(key + QStringLiteral(".csv"));
        ports.files->answer(path);
        frmRep::SaveTheReport(key);
        const auto message = onlyMessage();
        EXPECT_EQ(message.text, QStringLiteral("A problem occurred whilst saving the report"));
        EXPECT_EQ(message.icon, ports::Icon::Exclamation);
        EXPECT_FALSE(QFile::exists(path));
    }
    EXPECT_EQ(ports.files->calls.at(0).proposedName, QStringLiteral("20-Dec-12-14-05-09"));
    EXPECT_EQ(ports.files->calls.at(1).proposedName, QStringLiteral("20-Dec-12-14-05-09"));
}

TEST_F(DispatchTest, aMissingStoredQueryIsAProblemWithTheEnginesTextAndNoFile) {
    // Removing the stored query makes the report fail in the engine and not in the file.
    database->deleteQueryDef(QStringLiteral("qryRepSelectedUN"));
    const QString path = reportPath(QStringLiteral("r.csv"));
    ports.files->answer(path);
    frmRep::SaveTheReport(QStringLiteral("FassSelectedUN"));
    const auto message = onlyMessage();
    // The text is the general line, a line break, the error's number, " - " and then the engine's
    // own words. Only the part before those words is compared.
    EXPECT_TRUE(message.text.startsWith(QStringLiteral("A problem occurred whilst saving the report\n") +
                                        QString::number(db::errQueryNotFound) + QStringLiteral(" - ")))
        << message.text.toStdString();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(savedShown.isEmpty());
}

TEST_F(DispatchTest, aFileThatCannotBeOpenedIsAProblemWithTheSystemsText) {
    // The folder does not exist, so opening the file fails. The message then names the path,
    // followed by the system's reason, which is not compared because it depends on the system.
    const QString path = reportPath(QStringLiteral("no-such-folder/r.csv"));
    ports.files->answer(path);
    frmRep::SaveTheReport(QStringLiteral("PassDataflows"));
    const auto message = onlyMessage();
    EXPECT_TRUE(message.text.startsWith(QStringLiteral("A problem occurred whilst saving the report\n") +
                                        path + QStringLiteral(": ")))
        << message.text.toStdString();
    EXPECT_TRUE(savedShown.isEmpty());
}

TEST_F(DispatchTest, theFunctionsReportShowsItsOwnBoxFirst) {
    ports.files->answer(reportPath(QStringLiteral("no-such-folder/r.csv")));
    frmRep::SaveTheReport(QStringLiteral("FassSelectedFunctions"));
    // The functions report shows a Critical box of its own, and the dispatch then adds its usual
    // one. A change that merges the two would show here as a count of one.
    ASSERT_EQ(ports.messages->calls.size(), 2);
    EXPECT_EQ(ports.messages->calls.at(0).icon, ports::Icon::Critical);
    EXPECT_TRUE(ports.messages->calls.at(1).text.startsWith(
        QStringLiteral("A problem occurred whilst saving the report")));
}

TEST_F(DispatchTest, allSelectedElementsFailsAsAWholeWhenItsFileCannotBeOpened) {
    ports.files->answer(reportPath(QStringLiteral("no-such-folder/r.csv")));
    frmRep::SaveTheReport(QStringLiteral("FassAll"));
    // One message for the whole report, and not one for each of its sections.
    const auto message = onlyMessage();
    EXPECT_TRUE(message.text.startsWith(QStringLiteral("A problem occurred whilst saving the report\n")));
    EXPECT_TRUE(savedShown.isEmpty());
}

TEST_F(DispatchTest, aFileThatCannotTakeTheReportIsAProblemNeverReportSaved) {
    // A report file on a full disk: every write fails.
    const QString full = reportPath(QStringLiteral("full.csv"));
    // On Linux /dev/full can be opened, but a write to it fails for lack of space. The link gives
    // it a .csv name in the output folder, so the dispatch treats it like an ordinary report file.
    if (!QFile::exists(QStringLiteral("/dev/full")) || !QFile::link(QStringLiteral("/dev/full"), full))
        GTEST_SKIP() << "no /dev/full here";
    ports.files->answer(full);
    frmRep::SaveTheReport(QStringLiteral("FassSelectedDataflows"));
    // Opening succeeds here, so only a check of the writing itself can find the failure. Without
    // one, the report would be announced as saved.
    EXPECT_TRUE(onlyMessage().text.startsWith(
        QStringLiteral("A problem occurred whilst saving the report\n") + full + QStringLiteral(": ")));
    EXPECT_TRUE(savedShown.isEmpty());
}

TEST_F(DispatchTest, theOpenDatabaseIsRefusedAndTheDialogAskedAgain) {
    // Read before the dispatch, to prove at the end that not a byte was appended to the database.
    const QByteArray before = fileBytes(temp.path());
    // Chosen as it is, and again through a name that leads to the same file.
    ports.files->answer(temp.path());
    ports.files->answer(temp.folder() + QStringLiteral("/./") + QFileInfo(temp.path()).fileName());
    const QString path = reportPath(QStringLiteral("r.csv"));
    ports.files->answer(path);
    frmRep::SaveTheReport(QStringLiteral("FassSelectedUN"));
    // Two refused answers and one accepted make three dialogs but only two messages. The report
    // then goes to the third name, with no need to start it again.
    EXPECT_EQ(ports.files->calls.size(), 3);
    ASSERT_EQ(ports.messages->calls.size(), 2);
    for (const auto& message : ports.messages->calls) {
        EXPECT_EQ(message.text, frmRep::textRefusedDatabase);
        EXPECT_EQ(message.icon, ports::Icon::Exclamation);
    }
    EXPECT_EQ(fileBytes(temp.path()), before);
    EXPECT_EQ(savedShown, QStringList{path});
}

// A report saved as the database's journal would be confirmed, then deleted by the engine at its
// next read as a hot journal.
TEST_F(DispatchTest, theFilesThatTheDatabaseKeepsBesideItAreRefusedByEveryName) {
    const QString databaseFile = temp.path();
    const QString folder = temp.folder();
    // The journal does not exist yet, so this link leads nowhere. The check has to follow it all
    // the same, since writing through it would create the journal.
    ASSERT_TRUE(
        QFile::link(databaseFile + QStringLiteral("-journal"), reportPath(QStringLiteral("link.csv"))));
    // Through this link the last part of the path is an ordinary name and only the folder is
    // disguised.
    ASSERT_TRUE(QFile::link(folder, reportPath(QStringLiteral("folderLink"))));
    {
        // A hard link needs a file that exists, so the -wal file is created here, empty.
        QFile stray(databaseFile + QStringLiteral("-wal"));
        ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
    }
    // Qt makes symbolic links only, so the system call is used. A hard link has no target path to
    // follow: only the identity of the file shows that hard.csv and the -wal file are one.
    ASSERT_EQ(::link(QFile::encodeName(databaseFile + QStringLiteral("-wal")).constData(),
                     QFile::encodeName(reportPath(QStringLiteral("hard.csv"))).constData()),
              0);
    // Eight names for the three side files: plain, through "/./" and "//", and through a symbolic
    // link, a linked folder and a hard link.
    const QStringList spellings{
        databaseFile + QStringLiteral("-journal"),
        databaseFile + QStringLiteral("-wal"),
        databaseFile + QStringLiteral("-shm"),
        folder + QStringLiteral("/./") + QFileInfo(databaseFile).fileName() + QStringLiteral("-journal"),
        folder + QStringLiteral("//") + QFileInfo(databaseFile).fileName() + QStringLiteral("-shm"),
        reportPath(QStringLiteral("link.csv")),
        reportPath(QStringLiteral("folderLink/")) + QFileInfo(databaseFile).fileName() +
            QStringLiteral("-journal"),
        reportPath(QStringLiteral("hard.csv")),
    };
    for (const QString& spelling : spellings)
        ports.files->answer(spelling);
    const QString path = reportPath(QStringLiteral("r.csv"));
    ports.files->answer(path);
    frmRep::SaveTheReport(QStringLiteral("PassFunctions"));
    // Eight refusals and the accepted r.csv make nine dialogs.
    EXPECT_EQ(ports.files->calls.size(), spellings.size() + 1);
    ASSERT_EQ(ports.messages->calls.size(), spellings.size())
        << ports.messages->texts().join(u'|').toStdString();
    for (const auto& message : ports.messages->calls) {
        EXPECT_EQ(message.text, frmRep::textRefusedDatabaseFile);
        EXPECT_EQ(message.buttons, ports::Buttons::Ok);
        EXPECT_EQ(message.icon, ports::Icon::Exclamation);
        EXPECT_EQ(message.title, ports::applicationTitle);
    }
    // Nothing was created through the links, and the -wal file is still empty, so nothing was
    // appended through its hard link either.
    EXPECT_FALSE(QFileInfo::exists(databaseFile + QStringLiteral("-journal")));
    EXPECT_FALSE(QFileInfo::exists(databaseFile + QStringLiteral("-shm")));
    EXPECT_EQ(QFileInfo(databaseFile + QStringLiteral("-wal")).size(), 0);
    EXPECT_EQ(savedShown, QStringList{path});
}

TEST_F(DispatchTest, aFileThatIsNotTextIsRefusedAndCancelThenEndsSilently) {
    const QString binary = reportPath(QStringLiteral("book.csv"));
    {
        QFile file(binary);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The length is given because the bytes include zeros, which would end a C string early.
        file.write(QByteArray("PK\x03\x04\x00\x00", 6));
    }
    ports.files->answer(binary);
    // Only one answer is queued. After the refusal the dialog is asked again, finds none and
    // counts as cancelled, which ends the dispatch without a second message.
    frmRep::SaveTheReport(QStringLiteral("PassFunctions"));
    EXPECT_EQ(onlyMessage().text, frmRep::textRefusedNotText);
    // Still six bytes: the refused file was not appended to.
    EXPECT_EQ(fileBytes(binary).size(), 6);
    EXPECT_TRUE(savedShown.isEmpty());
}

TEST_F(DispatchTest, aTextFileOfAnyContentIsAccepted) {
    const QString path = reportPath(QStringLiteral("old.csv"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("caf\xe9;old;data\n"); // not UTF-8, but text
    }
    // An empty text means that the name is accepted. That holds for an existing text file in any
    // encoding and for a file that does not exist yet.
    EXPECT_TRUE(frmRep::refusalOf(path).isEmpty());
    EXPECT_TRUE(frmRep::refusalOf(reportPath(QStringLiteral("new.csv"))).isEmpty());
}

} // namespace
