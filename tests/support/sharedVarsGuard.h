#pragma once

#include <QString>

#include <memory>

namespace db {
class Database;
}

namespace testsupport {

// The current database and the current Viewpoints of the three kinds for the length of one test: the
// guard sets them when it is made and puts back what they held before when it goes, however the test
// ends, so that no test leaves a database or a Viewpoint current for the next one. The path and folder
// of the current database are put back too, whoever set them.
class SharedVarsGuard {
public:
    // Makes `database` the current one (none when null), with no Viewpoint of any kind current.
    explicit SharedVarsGuard(std::shared_ptr<db::Database> database = {});
    ~SharedVarsGuard();
    SharedVarsGuard(const SharedVarsGuard&) = delete;
    SharedVarsGuard& operator=(const SharedVarsGuard&) = delete;

private:
    std::shared_ptr<db::Database> m_database;
    QString m_mdbFullPathName;
    QString m_mdbFolder;
    QString m_fassOid;
    QString m_fassName;
    qint16 m_passOid;
    QString m_passName;
    qint16 m_orgOid;
    QString m_orgName;
};

} // namespace testsupport
