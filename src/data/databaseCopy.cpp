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
    sqlite3* handle = source.handle();
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(handle, "VACUUM INTO ?1", -1, &stmt, nullptr) != SQLITE_OK) {
        const Error failure(sqlite3_extended_errcode(handle), QString::fromUtf8(sqlite3_errmsg(handle)));
        sqlite3_finalize(stmt);
        throw failure;
    }
    sqlite3_bind_text(stmt, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE) {
        const Error failure(sqlite3_extended_errcode(handle), QString::fromUtf8(sqlite3_errmsg(handle)));
        sqlite3_finalize(stmt);
        restoreTarget(target.absoluteFilePath(), existed);
        throw failure;
    }
    sqlite3_finalize(stmt);
}

} // namespace db
