#include "reports/frmRep.h"

#include "data/Database.h"
#include "data/connection.h"
#include "data/dbError.h"
#include "data/sharedVars.h"
#include "data/viewpointRow.h"
#include "reports/openDatabaseFiles.h"
#include "reports/reportFass.h"
#include "reports/reportOrg.h"
#include "reports/reportPass.h"

#include <QFile>
#include <QFileInfo>

#include <array>
#include <exception>
#include <optional>

namespace frmRep {

const QString textInvalidReportType = QStringLiteral("Invalid report-type selection");
const QString textSaveProblem = QStringLiteral("A problem occurred whilst saving the report");
const QString textRefusedDatabase =
    QStringLiteral("A report cannot be saved in the open architecture database. Choose another file.");
const QString textRefusedDatabaseFile =
    QStringLiteral("A report cannot be saved in a file that the open architecture database keeps beside it "
                   "while it changes. Choose another file.");
const QString textRefusedNotText = QStringLiteral(
    "A report can only be added to a text file, and this file is not one. Choose another file.");
const QString textViewpointGone =
    QStringLiteral("The %1 Viewpoint \"%2\" is no longer in the database (it may have been deleted in "
                   "another window of the program), so no report has been written.");
const QString saveDialogTitle = QStringLiteral("Select a file to save report");
const QString saveDialogFilter = QStringLiteral("CSV Files(*.csv)");

namespace {

// Holds the one callback that setReportSavedWindow writes and SaveTheReport reads. As a local
// static it is constructed on first use, so it can be set at any point of start-up; until then it
// is empty and SaveTheReport skips it.
std::function<void(const QString&)>& reportSavedWindow() {
    static std::function<void(const QString&)> show;
    return show;
}

// The first bytes of a file are read to tell a text file from any other; a NUL byte never stands in
// a text report, and every database, workbook or archive holds one near its start.
constexpr qint64 kProbeSize = 64 * 1024;

// Only the first 65,536 bytes are examined, so a large file costs no more than a small one. An
// empty file has no NUL byte and counts as text, which lets a report go into it.
bool isTextFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true; // what cannot be read is left to the writer's own open
    return !file.read(kProbeSize).contains('\0');
}

// The text that follows textSaveProblem for a failure that reached the dispatch.
QString failureText(const std::exception_ptr& failure) {
    // Rethrowing lets the handlers sort the failure by type. The first matching handler wins, so
    // the specific types must stay ahead of std::exception. A type that none of them knows gives
    // an empty text, and showSaveProblem then shows its general sentence alone.
    try {
        std::rethrow_exception(failure);
    } catch (const db::Error& error) {
        return error.numberAndDescription();
    } catch (const reportWriter::ReportError& error) {
        return error.text();
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
    }
    return {};
}

// The Viewpoint that a report of that letter is written on, when one is current.
struct ReportedViewpoint {
    viewpointRow::Kind kind;
    QString name;
    QVariant id;
};

std::optional<ReportedViewpoint> reportedViewpoint(QChar letter) {
    using namespace sharedVars;
    // "-1" is left behind by a deleted Functional Viewpoint; below 1 is no Physical or Organisational
    // Viewpoint: then the report has no rows, as before.
    if (letter == u'f' && !currentFassOid.isEmpty() && currentFassOid != QStringLiteral("-1"))
        return ReportedViewpoint{viewpointRow::Kind::Functional, currentFassName, currentFassOid};
    if (letter == u'p' && currentPassOid >= 1)
        return ReportedViewpoint{viewpointRow::Kind::Physical, currentPassName, currentPassOid};
    if (letter == u'o' && currentOrgOid >= 1)
        return ReportedViewpoint{viewpointRow::Kind::Organisational, currentOrgName, currentOrgOid};
    return std::nullopt;
}

// One read of the database for the whole report: what the report finds is what the database held
// when it began, whatever another program changes meanwhile. It takes no write lock, so another
// program that holds one does not stop the report.
class ReadSnapshot {
public:
    // When a transaction is already running, SQLite would refuse a second BEGIN. The report then
    // reads inside the existing one, and m_database stays null so that the destructor does not end
    // a transaction it did not start.
    ReadSnapshot() {
        db::Database& database = sharedVars::database();
        if (database.transactionDepth() > 0)
            return;
        // DEFERRED takes no lock by itself: SQLite fixes the view of the data at the first SELECT.
        // In SaveTheReport that is the query of stillThere when a Viewpoint is current, so the
        // check and the writer see the same data.
        database.execute(QStringLiteral("BEGIN DEFERRED"));
        m_database = &database;
    }
    // Also runs while an exception from a writer is unwinding, and a destructor that let another
    // one out would end the program, so both statements swallow their failures. The Database is
    // not owned here and must outlive this object.
    ~ReadSnapshot() {
        if (!m_database || !m_database->isOpen())
            return;
        try {
            m_database->execute(QStringLiteral("COMMIT"));
        } catch (...) {
            // Nothing was written: whatever remains of the read ends with it.
            try {
                m_database->execute(QStringLiteral("ROLLBACK"));
            } catch (...) {
            }
        }
    }
    // A copy would end the same transaction a second time.
    ReadSnapshot(const ReadSnapshot&) = delete;
    ReadSnapshot& operator=(const ReadSnapshot&) = delete;

private:
    db::Database* m_database = nullptr;
};

void showSaveProblem(const QString& detail) {
    ports::message(detail.isEmpty() ? textSaveProblem : textSaveProblem + u'\n' + detail, ports::Buttons::Ok,
                   ports::Icon::Exclamation);
}

} // namespace

// Each row ties a report type to the prefix of its proposed file name and to its writer. A key
// must begin with F, P or O, because SaveTheReport picks the Viewpoint to check from that letter,
// not from the writer's namespace: three Fass keys use writers of reportPass and are still checked
// against the Functional Viewpoint.
const QList<ReportKind>& reportKinds() {
    static const QList<ReportKind> kinds{
        {QStringLiteral("FassSelectedUN"), QStringLiteral("SelectedUserNeeds-"),
         &reportFass::writeSelectedUserNeedsReport},
        {QStringLiteral("FassSelectedFunctions"), QStringLiteral("SelectedFunctions-"),
         &reportFass::writeSelectedFunctionsReport},
        {QStringLiteral("FassSelectedDatastores"), QStringLiteral("SelectedDatastores-"),
         &reportFass::writeSelectedDatastoresReport},
        {QStringLiteral("FassSelectedDataflows"), QStringLiteral("SelectedDataflows-"),
         &reportFass::writeSelectedDataflowsReport},
        {QStringLiteral("FassSelectedTerminatorsAndActors"), QStringLiteral("SelectedTerminatorsAndActors-"),
         &reportPass::writeSelectedTerminatorsAndActorsReport},
        {QStringLiteral("FassAll"), QStringLiteral("AllFunctionalViewpoint-"),
         &reportFass::writeAllSelectedElementsReport},
        {QStringLiteral("FassUnselectedDataflowsOfSelectedFunctions"),
         QStringLiteral("UnselectedDataFlowsOfSelectedFunctions-"),
         &reportPass::writeUnselectedDataflowsOfSelectedFunctionsReport},
        {QStringLiteral("FassUnselectedDataflowsOfSelectedDatastores"),
         QStringLiteral("UnselectedDataflowsOfSelectedDatastores-"),
         &reportPass::writeUnselectedDataflowsOfSelectedDatastoresReport},
        {QStringLiteral("PassFunctions"), QStringLiteral("PhysicalFunctions-"),
         &reportPass::writePhysicalFunctionsReport},
        {QStringLiteral("PassDatastores"), QStringLiteral("PhysicalDatastores-"),
         &reportPass::writePhysicalDatastoresReport},
        {QStringLiteral("PassDataflows"), QStringLiteral("PhysicalDataflows-"),
         &reportPass::writePhysicalDataflowsReport},
        {QStringLiteral("OrgFunctions"), QStringLiteral("OrganisationalFunctions-"),
         &reportOrg::writeOrganisationalFunctionsReport},
        {QStringLiteral("OrgDatastores"), QStringLiteral("OrganisationalDatastores-"),
         &reportOrg::writeOrganisationalDatastoresReport},
        {QStringLiteral("OrgDataflows"), QStringLiteral("OrganisationalDataflows-"),
         &reportOrg::writeOrganisationalDataflowsReport},
    };
    return kinds;
}

// The pointer leads into the static list of reportKinds(), so it stays valid and the caller must
// not delete it. It is null for an unknown type. Case is ignored, which is why the lower-case key
// from SaveTheReport still matches.
const ReportKind* findReportKind(const QString& reportType) {
    for (const ReportKind& kind : reportKinds()) {
        if (kind.key.compare(reportType, Qt::CaseInsensitive) == 0)
            return &kind;
    }
    return nullptr;
}

// With the prefix "PhysicalFunctions-", 5 March 2024 at 14:07:09 gives
// "PhysicalFunctions-05-Mar-24-14-07-09": the day is padded to two digits, 2024 % 100 is 24, and
// month 3 reads index 2. The time uses hyphens because Windows allows no colon in a file name. The
// date must be valid, since month 0 would make months.at throw.
QString proposedFileName(const QString& prefix, const QDateTime& at) {
    // English, whatever the machine's language, as the program's other dates.
    static constexpr std::array<const char*, 12> months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const QDate date = at.date();
    const QString day = QStringLiteral("%1").arg(date.day(), 2, 10, QChar(u'0'));
    const QString year = QStringLiteral("%1").arg(date.year() % 100, 2, 10, QChar(u'0'));
    return prefix + day + u'-' + QLatin1String(months.at(size_t(date.month() - 1))) + u'-' + year + u'-' +
           at.time().toString(QStringLiteral("HH-mm-ss"));
}

ports::FileDialogRequest saveDialogRequest(const QString& prefix) {
    ports::FileDialogRequest request;
    request.mode = ports::FileDialogRequest::Mode::Save;
    request.title = saveDialogTitle;
    request.startFolder = sharedVars::currentMdbFolder;
    request.proposedName = proposedFileName(prefix, ports::clock().now());
    request.filter = saveDialogFilter;
    // The report is appended to the file the user names: nothing to confirm.
    request.confirmOverwrite = false;
    request.defaultSuffix = QStringLiteral("csv");
    return request;
}

// "rep" and "rep." both become "rep.csv", while "rep.txt" stays as it is. Whatever follows the
// last dot counts as a suffix, so "rep.v2" is left alone too.
QString withDefaultExtension(const QString& fileName) {
    if (!QFileInfo(fileName).suffix().isEmpty())
        return fileName;
    return fileName.endsWith(u'.') ? fileName + QStringLiteral("csv") : fileName + QStringLiteral(".csv");
}

QString refusalOf(const QString& fileName) {
    const QString path = connection::normalisePath(fileName);
    const QFileInfo target(path);
    switch (openDatabaseFiles::fileNamedBy(path)) {
    case openDatabaseFiles::Kind::Database:
        return textRefusedDatabase;
    case openDatabaseFiles::Kind::SideFile:
        return textRefusedDatabaseFile;
    case openDatabaseFiles::Kind::None:
        break;
    }
    if (target.isFile() && !isTextFile(path))
        return textRefusedNotText;
    return {};
}

QString askReportFileName(const QString& prefix) {
    const ports::FileDialogRequest request = saveDialogRequest(prefix);
    // Ends only with an acceptable name or a cancelled dialog, which returns the empty text. The
    // request is built once, so the proposed name keeps its first time stamp on each retry. The
    // refusal is tested on the name with its extension, because that is the file that will be
    // written.
    for (;;) {
        const QString chosen = ports::fileDialogs().ask(request);
        if (chosen.isEmpty())
            return {};
        const QString fileName = withDefaultExtension(chosen);
        const QString refusal = refusalOf(fileName);
        if (refusal.isEmpty())
            return fileName;
        ports::message(refusal, ports::Buttons::Ok, ports::Icon::Exclamation);
    }
}

void SaveTheReport(const QString& reportType) {
    const QString key = reportType.toLower();
    const ReportKind* kind = findReportKind(key);
    const QString fileName = askReportFileName(kind ? kind->prefix : QString());
    if (fileName.isEmpty())
        return;
    const QChar letter = key.isEmpty() ? QChar() : key.at(0);
    if (letter != u'f' && letter != u'p' && letter != u'o') {
        ports::message(textInvalidReportType, ports::Buttons::Ok, ports::Icon::Exclamation);
        return;
    }
    // Every failure of the writer ends here, shown with its own text; the writer has closed its file.
    bool written = false;
    QString detail;
    try {
        const ReadSnapshot snapshot;
        // Another instance of the program may have deleted the Viewpoint since it was opened here.
        const std::optional<ReportedViewpoint> viewpoint = reportedViewpoint(letter);
        if (viewpoint && !viewpointRow::exists(viewpoint->kind, viewpoint->id)) {
            ports::message(textViewpointGone.arg(viewpointRow::of(viewpoint->kind).noun, viewpoint->name),
                           ports::Buttons::Ok, ports::Icon::Exclamation);
            return;
        }
        reportWriter::FileFailure failure;
        written = kind && kind->writer && kind->writer(fileName, &failure);
        detail = failure.description;
    } catch (...) {
        written = false;
        detail = failureText(std::current_exception());
    }
    if (!written) {
        showSaveProblem(detail);
        return;
    }
    if (reportSavedWindow())
        reportSavedWindow()(fileName);
}

// Replaces the earlier callback, and an empty function switches the step off. The callback runs
// outside the try block of SaveTheReport, so whatever it throws reaches the caller of
// SaveTheReport.
void setReportSavedWindow(std::function<void(const QString& reportFileName)> show) {
    reportSavedWindow() = std::move(show);
}

} // namespace frmRep
