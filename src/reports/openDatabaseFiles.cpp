#include "reports/openDatabaseFiles.h"

#include "data/Database.h"
#include "data/sharedVars.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <sys/stat.h>

namespace openDatabaseFiles {
namespace {

const QStringList kSideSuffixes{QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")};

struct Identity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const Identity&) const = default;
};

bool identityOf(const QString& path, Identity& identity) {
    struct stat info {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    identity = Identity{info.st_dev, info.st_ino};
    return true;
}

// The name that a path ends at once its links are followed, even to a file that is not there yet.
QString followLinks(QString path) {
    // As many links as the system itself follows before it gives up.
    for (int link = 0; link < 40; ++link) {
        const QFileInfo info(path);
        if (!info.isSymLink())
            break;
        path = info.symLinkTarget();
    }
    return QFileInfo(path).absoluteFilePath();
}

// A file known by its folder and its name, so that a file not yet made can be compared.
struct Place {
    Identity folder;
    QString name;
    bool operator==(const Place&) const = default;
};

bool placeOf(const QString& path, Place& place) {
    const QFileInfo info(followLinks(path));
    place.name = info.fileName();
    return identityOf(info.absolutePath(), place.folder);
}

// The database as it was named and as the file that its links lead to: the engine keeps its side
// files beside the file itself.
QStringList databaseNames() {
    QStringList names;
    QStringList given{sharedVars::currentMdbFullPathName};
    if (sharedVars::currentDatabase)
        given.append(sharedVars::currentDatabase->path());
    for (const QString& path : given) {
        if (path.isEmpty())
            continue;
        names.append(path);
        const QString real = QFileInfo(path).canonicalFilePath();
        if (!real.isEmpty())
            names.append(real);
    }
    return names;
}

bool sameFile(const QString& path, const QString& candidate, const Place& chosen, bool chosenPlaced) {
    Identity a;
    Identity b;
    if (identityOf(path, a) && identityOf(candidate, b) && a == b)
        return true;
    Place place;
    return chosenPlaced && placeOf(candidate, place) && place == chosen;
}

} // namespace

Kind fileNamedBy(const QString& path) {
    if (path.isEmpty())
        return Kind::None;
    const QStringList names = databaseNames();
    Place chosen;
    const bool chosenPlaced = placeOf(path, chosen);
    for (const QString& database : names) {
        if (sameFile(path, database, chosen, chosenPlaced))
            return Kind::Database;
    }
    for (const QString& database : names) {
        for (const QString& suffix : kSideSuffixes) {
            if (sameFile(path, database + suffix, chosen, chosenPlaced))
                return Kind::SideFile;
        }
    }
    return Kind::None;
}

} // namespace openDatabaseFiles
