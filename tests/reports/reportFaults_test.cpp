// Every report under faults: texts that could split a field or a line, a report file on a full
// disk or killed half-way, another program holding a lock, and a Viewpoint that another instance of
// the program has deleted meanwhile.
#include "data/connection.h"
#include "otherProgram.h"
#include "reports/frmRep.h"
#include "reports/reportWriter.h"
#include "reportsFixture.h"

#include <QFileInfo>

#include <chrono>
#include <csignal>
#include <thread>

#include <sys/resource.h>
#include <sys/stat.h>

using namespace reportsTest;
using testsupport::OtherProgram;

namespace {

// Key of the Organisational Viewpoint that addBadViewpoints inserts. The current oid and the
// DELETE of the deletion test use the same constant, so the report and the other program mean the
// same row.
constexpr qint16 kOrg = 61;

// A text with everything that could split a field or a line, or that SQL could take for more than a
// value.
// Short enough for any name column.
const QString kBad =
    QStringLiteral("Q \" ' , 100% _u_ Gr\u00f6\u00dfe \u05e2\u05d1\u05e8\u05d9\u05ea\u200f\r\nnext\nend");
// Starts with all of kBad, so the long text has the same splitting characters plus a length of
// more than 10000 characters in one field.
const QString kLong = kBad + QString(10000, u'w');
// Identifiers with odd characters: the suffix of a copy is typed by the user.
const QString kOddFunction = QStringLiteral("20.7.1/a,b\"c d%_'");
const QString kOddDatastore = QStringLiteral("D20.7/x,y\"z");
const QString kOddTerminator = QStringLiteral("T2,0\"");

// Gives the form expected from those reports that show a double quote as an apostrophe: the start
// Q " ' of kBad becomes Q ' '. The text is taken by value, so the constants keep their quotes.
QString apostrophes(QString text) {
    return text.replace(u'"', u'\'');
}

// The report keys with the number of fields of each of their lines and a value that one of their
// lines must hold as one whole field.
struct ReportCase {
    const char* key;
    // Counted against the header line too, since the test checks every record that is not empty.
    qsizetype fields;
    QString wholeField;
};

// GoogleTest finds this by the type of its argument, so it has to stay in the namespace of
// ReportCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const ReportCase& c, std::ostream* os) {
    *os << c.key;
}

// The expected value depends on how a report treats quotes: some cases hold kBad or kLong with
// apostrophes, others hold the text or the identifier unchanged. The list is built at the first
// call, from constants defined above it.
const QList<ReportCase>& reportCases() {
    static const QList<ReportCase> cases{
        {"FassSelectedUN", 2, apostrophes(kBad)},
        {"FassSelectedFunctions", 4, kOddFunction},
        {"FassSelectedDatastores", 3, kOddDatastore},
        {"FassSelectedDataflows", 4, kLong},
        {"FassSelectedTerminatorsAndActors", 2, kOddTerminator},
        {"FassUnselectedDataflowsOfSelectedFunctions", 4, apostrophes(kLong)},
        {"FassUnselectedDataflowsOfSelectedDatastores", 4, apostrophes(kLong)},
        {"PassFunctions", 5, kOddFunction},
        {"PassDatastores", 5, kOddDatastore},
        {"PassDataflows", 7, kLong},
        {"OrgFunctions", 3, kOddFunction},
        {"OrgDatastores", 3, kOddDatastore},
        {"OrgDataflows", 7, kLong},
    };
    return cases;
}

// Every report key, the all-elements report included.
QStringList allKeys() {
    // Read from the program's own table of report kinds, so a kind added there runs through every
    // EveryReport test without a change here. Its key must then begin with a letter that the
    // deletion test can match to a Viewpoint.
    QStringList keys;
    for (const frmRep::ReportKind& kind : frmRep::reportKinds())
        keys.append(kind.key);
    return keys;
}

// Fills one Functional, one Physical and one Organisational Viewpoint with the odd texts and makes
// the last two current by their keys, so that one fixture serves the reports of all three kinds.
class ReportFaultsTest : public ReportsTest {
protected:
    void SetUp() override {
        ReportsTest::SetUp();
        // Has to come before addBadViewpoints, which inserts into the Organisational tables. A
        // failure here ends SetUp, and GoogleTest then does not run the test body.
        ASSERT_TRUE(connection::ensureOrganisationalSchema());
        addBadViewpoints();
        // The deletion test expects these three names in its message and spells them out again, so
        // a change here needs the same change there.
        sharedVars::currentFassName = QStringLiteral("Reports");
        sharedVars::currentPassName = QStringLiteral("Physical");
        sharedVars::currentOrgName = QStringLiteral("Organised");
    }

    // Every text of the Viewpoints, and of the elements that they name, holds kBad or kLong.
    void addBadViewpoints() {
        const QVariant null;
        insert(QStringLiteral("UserNeed"), {{QStringLiteral("20.7.1"), null, null, null, kBad}});
        choose(QStringLiteral("RelationArchitectureUserNeed"), {QStringLiteral("20.7.1")});
        insert(QStringLiteral("Function"), {{kOddFunction, kBad, kLong, null, null}});
        insert(QStringLiteral("RelationUserNeedFunction"), {{QStringLiteral("20.7.1"), kOddFunction}});
        // The Function must be chosen itself, or flow 9802 would not count as an unselected flow
        // of a selected Function. The same holds for the Data Store and flow 9803.
        choose(QStringLiteral("RelationArchitectureFunction"), {kOddFunction});
        insert(QStringLiteral("Datastore"), {{kOddDatastore, kBad, kLong}});
        choose(QStringLiteral("RelationArchitectureDatastore"), {kOddDatastore});
        // Flow 9801 runs from the Function to the Data Store and is the only one chosen below, so
        // it feeds the reports on selected flows. 9802 and 9803 give the two reports on unselected
        // flows a line each; the endings f and d keep the three names apart.
        insert(QStringLiteral("Dataflow"),
               {{9801, kBad, kLong, kOddFunction, QStringLiteral("F"), kOddDatastore, QStringLiteral("D")},
                // Not chosen: one at the Function, one at the Data Store.
                {9802, kBad + QStringLiteral(" f"), kLong, kOddFunction, QStringLiteral("F"), kOddTerminator,
                 QStringLiteral("T")},
                {9803, kBad + QStringLiteral(" d"), kLong, kOddDatastore, QStringLiteral("D"), kOddTerminator,
                 QStringLiteral("T")}});
        choose(QStringLiteral("RelationArchitectureDataflow"), {9801});
        insert(QStringLiteral("Actor"), {{QStringLiteral("T20.9"), kBad, null}});
        choose(QStringLiteral("RelationArchitectureActor"), {QStringLiteral("T20.9")});
        insert(QStringLiteral("Terminator"), {{kOddTerminator, kBad, null}});
        choose(QStringLiteral("RelationArchitectureTerminator"), {kOddTerminator});

        insert(QStringLiteral("PhysicalSystem"), {{kPass, QStringLiteral("Physical"), QString(), 5, kFass}});
        insert(QStringLiteral("SubSystem"), {{QStringLiteral("SubBad"), kBad, kLong, kPass}});
        insert(QStringLiteral("Module"), {{QStringLiteral("ModBad"), kBad, QStringLiteral("SubBad")}});
        // The Function is allocated to the SubSystem here and to the Module inside it below, while
        // the Data Store is allocated to the SubSystem alone.
        insert(QStringLiteral("RelationSubsystemElement"),
               {{kOddFunction, QStringLiteral("SubBad")}, {kOddDatastore, QStringLiteral("SubBad")}});
        insert(QStringLiteral("RelationModuleElement"), {{kOddFunction, QStringLiteral("ModBad")}});
        insert(QStringLiteral("PhysicalDataflow"),
               {{9901, QStringLiteral("SubBad"), kBad, QStringLiteral("SubBad"), kBad, kPass, kBad}});
        // Links chosen flow 9801 to physical flow 9901, with the functional flow in the first
        // column.
        insert(QStringLiteral("RelationDataflowPhysicalDataflow"), {{9801, 9901}});
        sharedVars::currentPassOid = kPass;

        insert(QStringLiteral("OrganisationSystem"), {{kOrg, QStringLiteral("Organised"), null, kFass}});
        insert(QStringLiteral("Organisation"), {{QStringLiteral("OrgBad"), kBad, null, kOrg}});
        insert(QStringLiteral("RelationOrganisationElement"),
               {{kOddFunction, QStringLiteral("OrgBad")}, {kOddDatastore, QStringLiteral("OrgBad")}});
        insert(QStringLiteral("OrganisationDataflow"),
               {{9951, QStringLiteral("OrgBad"), kBad, QStringLiteral("OrgBad"), kBad, kOrg, kBad}});
        // The columns stand the other way round than in RelationDataflowPhysicalDataflow: the
        // organisational flow 9951 comes first, the functional flow 9801 second.
        insert(QStringLiteral("RelationDataflowOrganisationDataflow"), {{9951, 9801}});
        sharedVars::currentOrgOid = kOrg;
    }

    // The report of that key written through the dispatch into that file.
    void save(const QString& key, const QString& path) {
        // The answer must be laid ready before the call, because SaveTheReport asks the file port
        // for the name while it runs.
        ports.files->answer(path);
        frmRep::SaveTheReport(key);
    }

    // The files of the output folder, hidden ones included.
    QStringList outputFiles() const {
        // Hidden and system entries are listed so that a temporary file with a leading dot, or a
        // link that leads nowhere, would show up as a leftover. Sorting by name lets the tests
        // compare the whole list.
        return QDir(output.path())
            .entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

    // Replaces what the file held, and the destructor of QFile flushes and closes it before the
    // caller goes on. ASSERT_TRUE needs a void function and on failure leaves only this helper,
    // not the test that called it.
    static void writeFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

// --- Texts that could split a field ------------------------------------------------------------

class EveryFieldStaysOneField : public ReportFaultsTest, public ::testing::WithParamInterface<ReportCase> {};

// Reads the written file back as CSV. A line of FassSelectedUN has 2 fields; if the comma inside
// kBad were written without quotes around the field, the record would come back with 3, and a bare
// line break would start a new record.
TEST_P(EveryFieldStaysOneField, inEveryLineOfTheReport) {
    const QString path = reportPath(QStringLiteral("bad.csv"));
    save(QString::fromUtf8(GetParam().key), path);
    ASSERT_EQ(savedShown, QStringList{path}) << ports.messages->texts().join(u'|').toStdString();
    const QList<QStringList> records = csvRecords(fileBytes(path));
    // The header and at least one line of data; with the header alone the loop below would prove
    // nothing about the odd texts.
    ASSERT_GE(records.size(), 2);
    bool found = false;
    for (const QStringList& record : records) {
        if (record == QStringList{QString()})
            continue; // the empty lines between the Actors and the Terminators
        // The failure text is cut to 300 characters because a record with kLong has more than
        // 10000.
        EXPECT_EQ(record.size(), GetParam().fields) << record.join(u'|').left(300).toStdString();
        // The comparison is with entire fields, so a value that was cut short or changed does not
        // count as found.
        found = found || record.contains(GetParam().wholeField);
    }
    EXPECT_TRUE(found) << "no field holds the whole value";
}

INSTANTIATE_TEST_SUITE_P(Reports, EveryFieldStaysOneField, ::testing::ValuesIn(reportCases()),
                         [](const ::testing::TestParamInfo<ReportCase>& info) {
                             // GoogleTest allows only letters, digits and underscores in such a
                             // name, so a report key must keep to them.
                             return std::string(info.param.key);
                         });

TEST(BareField, isQuotedOnlyWhenItWouldSplit) {
    struct Case {
        QString value;
        QString written;
    };
    // A comma, a double quote or a line break brings quotes around the field, and a quote inside
    // is doubled: say "x" is written as "say ""x""". Spaces, percent signs, underscores,
    // apostrophes and Hebrew letters do not. A null QString equals an empty one, so the third case
    // accepts either.
    const QList<Case> cases{
        {QStringLiteral("T20.1"), QStringLiteral("T20.1")},
        {QStringLiteral("100% _x_ 'y' \u05e2"), QStringLiteral("100% _x_ 'y' \u05e2")},
        {QString(), QString()},
        {QStringLiteral("a,b"), QStringLiteral("\"a,b\"")},
        {QStringLiteral("say \"x\""), QStringLiteral("\"say \"\"x\"\"\"")},
        {QStringLiteral("one\r\ntwo"), QStringLiteral("\"one\r\ntwo\"")},
        {QStringLiteral("one\ntwo"), QStringLiteral("\"one\ntwo\"")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(reportWriter::bareField(c.value), c.written);
}

// --- The file appears whole or not at all ---------------------------------------------------------

class EveryReport : public ReportFaultsTest, public ::testing::WithParamInterface<QString> {};

// The key becomes the last part of the test's name, which lets a single report be picked with a
// filter.
std::string keyName(const ::testing::TestParamInfo<QString>& info) {
    return info.param.toStdString();
}

// A disk that takes only a few more bytes: every file of this process may grow no further.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
        // write fail with an error that the report can handle, so this must happen before the
        // limit is lowered.
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_before);
        // Only the soft limit is lowered. The hard limit stays as it was, because an ordinary
        // process could not raise it again afterwards.
        rlimit limit = m_before;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undone in the reverse order: if the signal handler came back first, a write under the low
    // limit could still end the process.
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_handler);
    }
    // The object stands for a setting of the whole process, and a copy would restore it a second
    // time.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit m_before{};
    void (*m_handler)(int) = nullptr;
};

TEST_P(EveryReport, onAFullDiskLeavesTheFileAsItWasAndNothingBesideIt) {
    const QString path = reportPath(QStringLiteral("full.csv"));
    const QByteArray earlier("earlier report\r\n");
    writeFile(path, earlier);
    {
        // The earlier text has 16 bytes, so the limit is 24: the old content would fit in a new
        // file, but only 8 bytes of the report after it. The block ends before the checks, so they
        // run under the normal limit.
        const FullDisk full(rlim_t(earlier.size() + 8));
        save(GetParam(), path);
    }
    EXPECT_EQ(fileBytes(path), earlier);
    // The full list of the folder shows that a partly written file was also cleared away.
    EXPECT_EQ(outputFiles(), QStringList{QStringLiteral("full.csv")});
    EXPECT_TRUE(savedShown.isEmpty());
    ASSERT_FALSE(ports.messages->calls.isEmpty());
    const auto message = ports.messages->calls.last();
    EXPECT_TRUE(message.text.startsWith(frmRep::textSaveProblem + u'\n' + path + QStringLiteral(": ")))
        << message.text.toStdString();
    EXPECT_EQ(message.icon, ports::Icon::Exclamation);
}

TEST_P(EveryReport, onADeviceThatTakesNothingIsAProblemAndTheDeviceStaysADevice) {
    const QString full = reportPath(QStringLiteral("device.csv"));
    // The link bears the name that the report is given. Opening it works, but every write to
    // /dev/full fails for want of space.
    if (!QFileInfo(QStringLiteral("/dev/full")).exists() || !QFile::link(QStringLiteral("/dev/full"), full))
        GTEST_SKIP() << "no /dev/full here";
    save(GetParam(), full);
    ASSERT_FALSE(ports.messages->calls.isEmpty());
    EXPECT_TRUE(ports.messages->calls.last().text.startsWith(frmRep::textSaveProblem + u'\n' + full))
        << ports.messages->calls.last().text.toStdString();
    EXPECT_TRUE(savedShown.isEmpty());
    // Never replaced by a file of the report, as a report that renames its new file into place would.
    struct stat info {};
    // Looks at the device itself, while the check of the link below shows that the name in the
    // output folder was not replaced either.
    ASSERT_EQ(::stat("/dev/full", &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
    EXPECT_TRUE(QFileInfo(full).isSymLink());
}

TEST_P(EveryReport, onAViewpointDeletedMeanwhileIsRefusedAndWritesNothing) {
    const QString path = reportPath(QStringLiteral("gone.csv"));
    const QByteArray earlier("earlier report\r\n");
    writeFile(path, earlier);
    OtherProgram other(temp.path());
    // The first letter of the key tells the kind of Viewpoint: f for Fass, p for Pass, and any
    // other letter is taken as Org.
    const QChar letter = GetParam().at(0).toLower();
    QString kind;
    QString name;
    if (letter == u'f') {
        ASSERT_TRUE(other.deleteViewpoint(kFass));
        kind = QStringLiteral("Functional");
        name = QStringLiteral("Reports");
    } else if (letter == u'p') {
        ASSERT_TRUE(
            other.run(QStringLiteral("DELETE FROM PhysicalSystem WHERE physicalSystemID = %1").arg(kPass)));
        kind = QStringLiteral("Physical");
        name = QStringLiteral("Physical");
    } else {
        ASSERT_TRUE(other.run(
            QStringLiteral("DELETE FROM OrganisationSystem WHERE organisationSystemID = %1").arg(kOrg)));
        kind = QStringLiteral("Organisational");
        name = QStringLiteral("Organised");
    }
    // The shared variables still name the deleted Viewpoint as current, so the report can learn of
    // the deletion only from the database.
    save(GetParam(), path);
    ASSERT_EQ(ports.messages->calls.size(), 1) << ports.messages->texts().join(u'|').toStdString();
    EXPECT_EQ(ports.messages->calls.at(0).text, frmRep::textViewpointGone.arg(kind, name));
    EXPECT_EQ(ports.messages->calls.at(0).icon, ports::Icon::Exclamation);
    EXPECT_EQ(fileBytes(path), earlier);
    EXPECT_EQ(outputFiles(), QStringList{QStringLiteral("gone.csv")});
    EXPECT_TRUE(savedShown.isEmpty());
    // The refusal must also end any transaction that the report opened, or the connection would
    // stay inside it.
    EXPECT_EQ(database->transactionDepth(), 0);
}

TEST_P(EveryReport, isWrittenWhileAnotherProgramHoldsAWriteOrAReadLock) {
    testsupport::shortenBusyTimeout(*database);
    // A report only reads the project data, so neither kind of lock may stop it. Each round has
    // its own OtherProgram and its own file.
    for (const bool write : {true, false}) {
        SCOPED_TRACE(write ? "write lock" : "read lock");
        OtherProgram other(temp.path());
        ASSERT_TRUE(write ? other.holdWriteLock() : other.holdReadLock());
        const QString path = reportPath(write ? QStringLiteral("w.csv") : QStringLiteral("r.csv"));
        save(GetParam(), path);
        EXPECT_TRUE(ports.messages->calls.isEmpty()) << ports.messages->texts().join(u'|').toStdString();
        // The list grows over both rounds, so the write lock's file is at 0 and the read lock's at
        // 1. value() gives an empty string when there is no such entry, so the check fails without
        // a crash.
        EXPECT_EQ(savedShown.value(write ? 0 : 1), path);
        EXPECT_FALSE(fileBytes(path).isEmpty());
        // The report has let go of the file: the other program can commit.
        EXPECT_TRUE(other.run(QStringLiteral("COMMIT")));
    }
}

TEST_P(EveryReport, underAnExclusiveLockWaitsThenSaysSoAndWritesNothing) {
    testsupport::shortenBusyTimeout(*database);
    OtherProgram other(temp.path());
    // In SQLite an exclusive lock keeps out readers as well, outside WAL mode, so here the report
    // cannot even begin to read.
    ASSERT_TRUE(other.run(QStringLiteral("BEGIN EXCLUSIVE")));
    const QString path = reportPath(QStringLiteral("locked.csv"));
    save(GetParam(), path);
    // Let go before the first ASSERT, which could otherwise leave the test with the lock still
    // held.
    other.release();
    ASSERT_EQ(ports.messages->calls.size(), 1) << ports.messages->texts().join(u'|').toStdString();
    const auto message = ports.messages->calls.at(0);
    EXPECT_TRUE(message.text.startsWith(frmRep::textSaveProblem + u'\n')) << message.text.toStdString();
    EXPECT_TRUE(message.text.contains(QStringLiteral("locked"))) << message.text.toStdString();
    EXPECT_TRUE(outputFiles().isEmpty());
    EXPECT_TRUE(savedShown.isEmpty());
    EXPECT_EQ(database->transactionDepth(), 0);
}

// A NUL that the database holds in a name would make the report file binary, and the next report
// into it would be refused as "not a text file".
TEST_P(EveryReport, writesNoNulByteSoTheNextReportIsAddedToTheSameFile) {
    for (const char* column :
         {"UserNeed.description", "Function.name", "Datastore.name", "Dataflow.name", "Actor.name",
          "Terminator.name", "SubSystem.name", "Module.name", "PhysicalDataflow.pdName", "Organisation.name",
          "OrganisationDataflow.pdName"}) {
        const QStringList parts = QString::fromLatin1(column).split(u'.');
        // Puts a NUL and an n after the text that is there, so the n shows whether the report goes
        // on past the NUL.
        sql(QStringLiteral("UPDATE %1 SET %2 = %2 || char(0) || 'n'").arg(parts.at(0), parts.at(1)));
    }
    const QString path = reportPath(QStringLiteral("nul.csv"));
    save(GetParam(), path);
    save(GetParam(), path);
    EXPECT_TRUE(ports.messages->calls.isEmpty()) << ports.messages->texts().join(u'|').toStdString();
    EXPECT_EQ(savedShown, QStringList({path, path}));
    const QByteArray bytes = fileBytes(path);
    EXPECT_FALSE(bytes.contains('\0'));
    // These three bytes are U+FFFD in UTF-8. The NUL is replaced by that character, and the n
    // after it is still written.
    EXPECT_TRUE(bytes.contains("\xEF\xBF\xBDn"));
}

INSTANTIATE_TEST_SUITE_P(Reports, EveryReport, ::testing::ValuesIn(allKeys()), keyName);

// The busy timeout is not shortened here, since it has to outlast the 100 milliseconds for which
// the lock is held.
TEST_F(ReportFaultsTest, aReportWaitsForAnExclusiveLockThatIsLetGoWithinTheBusyTimeout) {
    OtherProgram other(temp.path());
    ASSERT_TRUE(other.run(QStringLiteral("BEGIN EXCLUSIVE")));
    std::thread letGo([&other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        other.release();
    });
    const QString path = reportPath(QStringLiteral("waited.csv"));
    save(QStringLiteral("PassDataflows"), path);
    // The thread uses the other program by reference and must be joined before either goes out of
    // scope; destroying a thread that is still joinable ends the process.
    letGo.join();
    EXPECT_TRUE(ports.messages->calls.isEmpty()) << ports.messages->texts().join(u'|').toStdString();
    EXPECT_EQ(savedShown, QStringList{path});
}

// What the file holds under its name while a report is being written: the old content alone, so
// that a program killed half-way leaves the file as it was.
TEST_F(ReportFaultsTest, whileAReportIsWrittenTheFileUnderItsNameHoldsOnlyWhatItHeld) {
    const QString path = reportPath(QStringLiteral("r.csv"));
    const QByteArray earlier("earlier\r\n");
    writeFile(path, earlier);
    QByteArray halfway;
    ASSERT_NO_THROW(reportWriter::appendToFile(path, [&](reportWriter::ReportLines& out) {
        out.write(QStringLiteral("first"));
        // Long enough to go beyond a usual write buffer, so that bytes are really on their way to
        // the disk when the file is read on the next line.
        out.write(QString(100000, u'x'));
        halfway = fileBytes(path);
        out.write(QStringLiteral("last"));
    }));
    EXPECT_EQ(halfway, earlier);
    EXPECT_EQ(fileBytes(path), earlier + "first\r\n" + QByteArray(100000, 'x') + "\r\nlast\r\n");
    EXPECT_EQ(outputFiles(), QStringList{QStringLiteral("r.csv")});
}

TEST_F(ReportFaultsTest, anAppendedFileKeepsItsPermissionsAndAFileReachedByALinkStaysLinked) {
    const QString real = reportPath(QStringLiteral("real.csv"));
    writeFile(real, "old\r\n");
    // A mode set on purpose, so that a new file put in the old one's place with default
    // permissions would be noticed.
    ASSERT_EQ(::chmod(QFile::encodeName(real).constData(), 0640), 0);
    const QString link = reportPath(QStringLiteral("link.csv"));
    ASSERT_TRUE(QFile::link(real, link));
    save(QStringLiteral("FassSelectedUN"), link);
    ASSERT_EQ(savedShown, QStringList{link});
    // Renaming a new file onto the link's own name would have turned the link into a plain file
    // and left the real one without the report.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(fileBytes(real).startsWith("old\r\nNumber,Description\r\n"));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(real).constData(), &info), 0);
    // The mask drops the bits for the file type and keeps the nine permission bits.
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(outputFiles(), QStringList({QStringLiteral("link.csv"), QStringLiteral("real.csv")}));
}

} // namespace
