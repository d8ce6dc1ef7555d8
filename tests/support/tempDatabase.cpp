/*
 * Gives a test its own database file, which goes with its folder when the TempDatabase is
 * destroyed.
 */
#include "tempDatabase.h"

#include "data/Database.h"

#include <QFile>

#include <stdexcept>

namespace testsupport {

QString sampleDatabasePath() { return QStringLiteral(TAVIK_SAMPLE_DB); }

TempDatabase::TempDatabase(Kind kind) {
    if (!m_dir.isValid())
        throw std::runtime_error("cannot make a temporary folder");
    m_path = m_dir.filePath(QStringLiteral("architecture.sqlite"));
    if (kind == Kind::SampleCopy) {
        if (!QFile::copy(sampleDatabasePath(), m_path))
            throw std::runtime_error("cannot copy the sample database");
        // QFile::copy carries the source's permissions over, so a read-only sample would otherwise
        // give a copy that tests cannot write to.
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    } else {
        db::Database::create(m_path)->close();
    }
}

std::shared_ptr<db::Database> TempDatabase::open() const { return db::Database::open(m_path); }

} // namespace testsupport
