#include "data/databaseCopy.h"

#include "data/Database.h"
#include "data/dbError.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <sys/stat.h>

namespace db {
namespace {

bool identityOf(const QString& path, struct stat& info) {
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &info) == 0;
}

// Puts the target back as it was before the copy began; what cannot be put back is left to the
// caller, which removes the file that it made.
void restoreTarget(const QString& target, bool existed) {
    if (existed)
        QFile::resize(target, 0);
    else
        QFile::remove(target);
}

} // namespace

bool sameFile(const QString& first, const QString& second) {
    struct stat a {};
    struct stat b {};
    if (!identityOf(first, a) || !identityOf(second, b))
        return false;
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

void copyTo(Database& source, const QString& targetPath) {
    if (!source.isOpen())
        throw Error(errDatabaseClosed, QStringLiteral("The database is not open."));
    if (sameFile(targetPath, source.path()))
        throw Error(errInvalidOperation,
                    QStringLiteral("The database cannot be copied onto its own file %1.").arg(targetPath));
    const QFileInfo target(targetPath);
    const bool existed = target.exists() || target.isSymLink();
    if (existed && (!target.isFile() || target.size() > 0))
        throw Error(errNameInUse,
                    QStringLiteral("The file %1 exists already; a copy is written only to a new file.")
                        .arg(targetPath));

    // An absolute name: the engine must never take it for a URI.
    const QByteArray name = QFile::encodeName(target.absoluteFilePath());
    // The engine's own page-by-page copy, under one read of the source: never a copy of bytes that
    // another connection may be writing.
    sqlite3* handle = source.handle();
    sqlite3* copy = nullptr;
    const auto fail = [&](int code, const QString& message) {
        sqlite3_close_v2(copy);
        restoreTarget(target.absoluteFilePath(), existed);
        throw Error(code, message);
    };
    if (const int rc =
            sqlite3_open_v2(name.constData(), &copy,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
        rc != SQLITE_OK)
        fail(copy ? sqlite3_extended_errcode(copy) : rc,
             copy ? QString::fromUtf8(sqlite3_errmsg(copy)) : QString::fromUtf8(sqlite3_errstr(rc)));
    sqlite3_extended_result_codes(copy, 1);
    sqlite3_backup* backup = sqlite3_backup_init(copy, "main", handle, "main");
    if (!backup)
        fail(sqlite3_extended_errcode(copy), QString::fromUtf8(sqlite3_errmsg(copy)));
    // A lock of another program on the source is waited for as every statement waits for one.
    int rc = sqlite3_backup_step(backup, -1);
    for (int waited = 0; (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) && waited < source.busyTimeoutMs();
         waited += 20) {
        sqlite3_sleep(20);
        rc = sqlite3_backup_step(backup, -1);
    }
    sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE)
        fail(rc, QString::fromUtf8(sqlite3_errstr(rc)));
    if (sqlite3_close(copy) != SQLITE_OK) {
        const Error failure(sqlite3_extended_errcode(copy), QString::fromUtf8(sqlite3_errmsg(copy)));
        sqlite3_close_v2(copy);
        copy = nullptr;
        restoreTarget(target.absoluteFilePath(), existed);
        throw failure;
    }
}

} // namespace db
