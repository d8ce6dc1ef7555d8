#include "reports/export/exportCopy.h"

#include "data/Database.h"
#include "data/connection.h"
#include "data/databaseCopy.h"
#include "data/dbError.h"
#include "data/lookups.h"
#include "data/sharedVars.h"
#include "data/sqlText.h"
#include "data/tools.h"
#include "reports/openDatabaseFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>

namespace exportCopy {

const QString textNoDatabase =
    QStringLiteral("No architecture database is open, so there is nothing to export.");
const QString textRefusedOpenDatabase = QStringLiteral(
    "The export cannot be written over the open architecture database. Type the name of another file.");
const QString textRefusedOpenDatabaseFile = QStringLiteral(
    "The export cannot be written over a file that the open architecture database keeps beside it "
    "while it changes. Type the name of another file.");
const QString textRefusedNoName = QStringLiteral("Type the name of the file for the export.");
const QString textRefusedFolder = QStringLiteral("%1 is a folder. Type the name of a file for the export.");
const QString textViewpointsUnread =
    QStringLiteral("The current Viewpoints could not be read, so nothing was exported.");
const QString textCopyFailed =
    QStringLiteral("The database could not be copied to %1, so nothing was exported.");
const QString textNotCompleted =
    QStringLiteral("The export to %1 could not be completed. The unfinished copy has been removed.");

namespace {

const QString kSqliteSuffix = QStringLiteral(".sqlite");

// The Viewpoint tables that the copy empties before it takes the kept rows back, in this order;
// RelationModuleElement is emptied on its own, just before its rows are copied.
const QStringList& emptiedTables() {
    static const QStringList tables{QStringLiteral("RelationDataflowPhysicalDataflow"),
                                    QStringLiteral("PhysicalDataflow"),
                                    QStringLiteral("Module"),
                                    QStringLiteral("RelationSubsystemElement"),
                                    QStringLiteral("SubSystem"),
                                    QStringLiteral("PhysicalSystem"),
                                    QStringLiteral("RelationArchitectureActor"),
                                    QStringLiteral("RelationArchitectureDataflow"),
                                    QStringLiteral("RelationArchitectureDatastore"),
                                    QStringLiteral("RelationArchitectureFunction"),
                                    QStringLiteral("RelationArchitectureTerminator"),
                                    QStringLiteral("RelationArchitectureUserNeed"),
                                    QStringLiteral("ArchitectureSubset")};
    return tables;
}

void deleteAllRows(const QString& table, db::Database& database) {
    database.execute(QStringLiteral("DELETE FROM ") + sqlText::quoteIdentifier(table));
}

// The rows that the copy keeps of each table, in the order in which they are put back: those of the
// Functional Viewpoint, of the Physical Viewpoints based on it, and the contents of the kept Physical
// Viewpoint (its Sub-systems, their allocations and Modules, its physical data flows and what they
// carry, the allocations to its Modules).
struct KeptRows {
    QString table;
    QString condition;
};

const QString kOfFass = QStringLiteral("architectureSubsetID = {Architecture Subset ID}");
const QString kOfPass = QStringLiteral("physicalSystemID = {Physical System ID}");
const QString kOfItsSubSystems =
    QStringLiteral("subsystemID IN (SELECT subsystemID FROM main.SubSystem WHERE physicalSystemID = "
                   "{Physical System ID})");

const QList<KeptRows>& keptRows() {
    static const QList<KeptRows> kept{
        {QStringLiteral("ArchitectureSubset"), kOfFass},
        {QStringLiteral("RelationArchitectureActor"), kOfFass},
        {QStringLiteral("RelationArchitectureDataflow"), kOfFass},
        {QStringLiteral("RelationArchitectureDatastore"), kOfFass},
        {QStringLiteral("RelationArchitectureFunction"), kOfFass},
        {QStringLiteral("RelationArchitectureTerminator"), kOfFass},
        {QStringLiteral("RelationArchitectureUserNeed"), kOfFass},
        {QStringLiteral("PhysicalSystem"), kOfFass},
        {QStringLiteral("SubSystem"), kOfPass},
        {QStringLiteral("RelationSubsystemElement"), kOfItsSubSystems},
        {QStringLiteral("Module"), kOfItsSubSystems},
        {QStringLiteral("PhysicalDataflow"), kOfPass},
        {QStringLiteral("RelationDataflowPhysicalDataflow"),
         QStringLiteral("physicalDataflowID IN (SELECT physicalDataflowID FROM main.PhysicalDataflow "
                        "WHERE physicalSystemID = {Physical System ID})")},
        {QStringLiteral("RelationModuleElement"),
         QStringLiteral("moduleID IN (SELECT Module.moduleID FROM main.SubSystem INNER JOIN main.Module "
                        "ON SubSystem.subsystemID = Module.subsystemID "
                        "WHERE SubSystem.physicalSystemID = {Physical System ID})")},
    };
    return kept;
}

QString keptTable(qsizetype index) {
    return QStringLiteral("tavik_kept_%1").arg(index);
}

// Puts the kept rows of one table back, every column named.
void putBack(db::Database& copy, const QString& table, qsizetype index) {
    const QString quoted = sqlText::quoteIdentifier(table);
    QStringList columns;
    for (const QString& column : copy.columnNames(QStringLiteral("SELECT * FROM main.") + quoted, {}))
        columns.append(sqlText::quoteIdentifier(column));
    const QString list = columns.join(QStringLiteral(", "));
    copy.execute(QStringLiteral("INSERT INTO main.") + quoted + QStringLiteral(" (") + list +
                 QStringLiteral(") SELECT ") + list + QStringLiteral(" FROM temp.") + keptTable(index));
}

QString failureText(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const NumberedError& error) {
        return error.numberAndDescription();
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
    }
    return {};
}

// Blanks alone, as the path is trimmed of them; a tab or a line break is part of a name.
bool namesNoFile(const QString& typed) {
    const QString name = typed.mid(typed.lastIndexOf(u'/') + 1);
    return tools::trimBlanks(name).isEmpty();
}

Result failed(Result result, const QString& text, ports::Icon icon, const QString& detail = {}) {
    result.exported = false;
    result.message = detail.isEmpty() ? text : text + u'\n' + detail;
    result.icon = icon;
    return result;
}

// What the engine kept beside a work file: its journal, log and log index.
void removeSideFiles(const QString& work) {
    for (const QString& suffix : {QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(work + suffix);
}

// Whether the open file is still the one that the name stands for (not removed or replaced by another
// export meanwhile).
bool stillNamed(int fd, const QString& name) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::lstat(QFile::encodeName(name).constData(), &named) == 0 &&
           S_ISREG(named.st_mode) && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// Takes the file's advisory lock, if no running export holds it, and checks that the name still
// stands for it. A lock is let go by the system when its export ends in any way, killed included.
bool lockedAsNamed(int fd, const QString& name) {
    return ::flock(fd, LOCK_EX | LOCK_NB) == 0 && stillNamed(fd, name);
}

// The file beside the target in which the copy is made and reduced. Hidden, so that no one takes it
// for the export while it is unfinished; beside the target, so that it can take the target's name in
// one step. Held under an advisory lock for the whole export: a work file that nobody holds is what a
// killed export left behind, and the next export to that target takes it over, so that such files
// never pile up beside it.
class WorkFile {
public:
    WorkFile() = default;
    ~WorkFile() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    WorkFile(const WorkFile&) = delete;
    WorkFile& operator=(const WorkFile&) = delete;

    // An empty work file for the target, held: the first that no running export holds, emptied with
    // its journal gone if a killed export left it; every other one left behind is removed. False,
    // with why in `error`, when none can be had.
    bool claim(const QString& target, QString& error) {
        const QFileInfo info(target);
        const QString stem =
            info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".export");
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QString name = attempt == 0 ? stem : stem + QString::number(attempt);
            const QFileInfo candidate(name);
            if (candidate.isSymLink())
                continue;
            if (candidate.exists())
                takeLeftOver(name);
            else if (m_fd < 0 && !makeNew(name, error))
                return false;
        }
        if (m_fd >= 0)
            return true;
        error = QStringLiteral("No name is free for the unfinished copy beside %1.").arg(target);
        return false;
    }

    const QString& path() const { return m_path; }

private:
    void takeLeftOver(const QString& name) {
        const int fd = ::open(QFile::encodeName(name).constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0)
            return;
        if (!lockedAsNamed(fd, name)) {
            ::close(fd); // another export's, running now
            return;
        }
        // What is left of a killed export, with the journal that the engine would otherwise roll into
        // the next copy.
        removeSideFiles(name);
        if (m_fd < 0 && ::ftruncate(fd, 0) == 0) {
            m_fd = fd;
            m_path = name;
            return;
        }
        QFile::remove(name);
        ::close(fd);
    }

    bool makeNew(const QString& name, QString& error) {
        const int fd =
            ::open(QFile::encodeName(name).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                return true; // another export's, made just now
            error = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
        // Another export that found the new file before its lock was taken has it now.
        if (!lockedAsNamed(fd, name)) {
            ::close(fd);
            return true;
        }
        m_fd = fd;
        m_path = name;
        return true;
    }

    int m_fd = -1;
    QString m_path;
};

// The unfinished copy and whatever the engine kept beside it; its lock is still held.
void removeWorkFile(const QString& work) {
    QFile::remove(work);
    removeSideFiles(work);
}

// Gives the finished copy the target's name; a file of that name is replaced in the same step.
QString moveIntoPlace(const QString& work, const QString& target) {
    if (std::rename(QFile::encodeName(work).constData(), QFile::encodeName(target).constData()) == 0)
        return {};
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

controlRects::ControlRects designRects() {
    return {
        {QStringLiteral("Label1"), QRect(240, 120, 735, 255)},
        {QStringLiteral("txtNomeFile"), QRect(1080, 120, 4095, 288)},
        {QStringLiteral("OKButton"), QRect(120, 480, 2535, 375)},
        {QStringLiteral("CancelButton"), QRect(2760, 480, 2415, 375)},
    };
}

QString targetPathFor(const QString& typed) {
    const QString path = connection::normalisePath(typed);
    if (path.right(kSqliteSuffix.size()).toLower() == kSqliteSuffix)
        return path;
    return path + kSqliteSuffix;
}

void reduceCopy(db::Database& copy, const QString& architectureSubsetID, qint64 physicalSystemID) {
    const QList<KeptRows>& kept = keptRows();
    // The kept rows are set aside first, each table's by one statement, before anything is emptied.
    for (qsizetype i = 0; i < kept.size(); ++i) {
        const bool ofFass = kept.at(i).condition == kOfFass;
        copy.execute(
            QStringLiteral("CREATE TEMP TABLE ") + keptTable(i) + QStringLiteral(" AS SELECT * FROM main.") +
                sqlText::quoteIdentifier(kept.at(i).table) + QStringLiteral(" WHERE ") + kept.at(i).condition,
            ofFass ? db::NamedParams{{QStringLiteral("Architecture Subset ID"), architectureSubsetID}}
                   : db::NamedParams{{QStringLiteral("Physical System ID"), physicalSystemID}});
    }
    for (const QString& table : emptiedTables())
        deleteAllRows(table, copy);
    for (qsizetype i = 0; i < kept.size(); ++i) {
        // The allocations to Modules are emptied only now, just before their rows go back.
        if (kept.at(i).table == QStringLiteral("RelationModuleElement"))
            deleteAllRows(kept.at(i).table, copy);
        putBack(copy, kept.at(i).table, i);
    }
    for (qsizetype i = 0; i < kept.size(); ++i)
        copy.execute(QStringLiteral("DROP TABLE temp.") + keptTable(i));
}

Result exportDatabase(const QString& typed) {
    Result result;
    const std::shared_ptr<db::Database> source = sharedVars::currentDatabase;
    if (!source || !source->isOpen())
        return failed(result, textNoDatabase, ports::Icon::Exclamation);
    // Without a name of its own the export would be a hidden ".sqlite" in whatever folder is current.
    if (namesNoFile(typed))
        return failed(result, textRefusedNoName, ports::Icon::Exclamation);
    result.target = QFileInfo(targetPathFor(typed)).absoluteFilePath();
    switch (openDatabaseFiles::fileNamedBy(result.target)) {
    case openDatabaseFiles::Kind::Database:
        return failed(result, textRefusedOpenDatabase, ports::Icon::Exclamation);
    case openDatabaseFiles::Kind::SideFile:
        return failed(result, textRefusedOpenDatabaseFile, ports::Icon::Exclamation);
    case openDatabaseFiles::Kind::None:
        break;
    }
    if (QFileInfo(result.target).isDir())
        return failed(result, textRefusedFolder.arg(result.target), ports::Icon::Exclamation);

    // The kept Viewpoints are read before anything is written, so that a failing read leaves nothing
    // behind.
    QString architectureSubsetID;
    qint64 physicalSystemID = 0;
    try {
        architectureSubsetID = lookups::lookUpArchitectureSubsetID(sharedVars::currentFassName);
        physicalSystemID = lookups::getFirstPhysicalSystemID(architectureSubsetID);
    } catch (...) {
        return failed(result, textViewpointsUnread, ports::Icon::Critical,
                      failureText(std::current_exception()));
    }

    QString why;
    WorkFile workFile;
    if (!workFile.claim(result.target, why))
        return failed(result, textCopyFailed.arg(result.target), ports::Icon::Critical, why);
    const QString& work = workFile.path();
    try {
        db::copyTo(*source, work);
    } catch (...) {
        removeWorkFile(work);
        return failed(result, textCopyFailed.arg(result.target), ports::Icon::Critical,
                      failureText(std::current_exception()));
    }

    std::shared_ptr<db::Database> copy;
    try {
        copy = db::Database::open(work);
    } catch (...) {
        removeWorkFile(work);
        return failed(result, textCopyNotOpened, ports::Icon::None);
    }
    try {
        // The unfinished copy is nobody's data until it takes the target's name, and is removed on
        // any failure: its undo journal may stay in memory, which spares the file system a second
        // copy of every page the reduction changes. The commit still reaches the disk before the
        // rename.
        copy->execute(QStringLiteral("PRAGMA journal_mode = MEMORY"));
        db::Transaction transaction(*copy);
        reduceCopy(*copy, architectureSubsetID, physicalSystemID);
        transaction.commit();
        copy->close();
    } catch (...) {
        const QString detail = failureText(std::current_exception());
        copy->close();
        removeWorkFile(work);
        return failed(result, textNotCompleted.arg(result.target), ports::Icon::Critical, detail);
    }
    if (const QString refusal = moveIntoPlace(work, result.target); !refusal.isEmpty()) {
        removeWorkFile(work);
        return failed(result, textNotCompleted.arg(result.target), ports::Icon::Critical, refusal);
    }
    result.exported = true;
    return result;
}

} // namespace exportCopy
