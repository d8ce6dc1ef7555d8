#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace db {
class Database;
}

namespace testsupport {

// The path of the sample architecture database that the build made.
QString sampleDatabasePath();

// A temporary folder holding a fresh copy of the sample database (or an empty new database).
class TempDatabase {
public:
    enum class Kind { SampleCopy, Empty };
    explicit TempDatabase(Kind kind = Kind::SampleCopy);

    QString path() const { return m_path; }
    QString folder() const { return m_dir.path(); }
    std::shared_ptr<db::Database> open() const;

private:
    QTemporaryDir m_dir;
    QString m_path;
};

} // namespace testsupport
