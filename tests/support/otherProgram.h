#pragma once

#include "data/Database.h"
#include "data/sharedVars.h"

#include <QFile>
#include <QString>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace testsupport {

// Another program with the same database file open, through the engine itself: it takes the locks
// another process would take and deletes what another instance of this program would delete.
class OtherProgram {
public:
    explicit OtherProgram(const QString& path) {
        EXPECT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &m_handle), SQLITE_OK);
    }
    ~OtherProgram() { sqlite3_close(m_handle); }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    bool run(const QString& sql) {
        return sqlite3_exec(m_handle, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    // A write transaction begun and held: every other writer waits for it, readers do not.
    bool holdWriteLock() { return run(QStringLiteral("BEGIN IMMEDIATE")); }
    // A read held open: a writer may prepare its changes but cannot commit them.
    bool holdReadLock() { return run(QStringLiteral("BEGIN; SELECT count(*) FROM sqlite_master;")); }
    bool release() { return run(QStringLiteral("ROLLBACK")); }

    // Deletes the Functional Viewpoint with its selections, as the Delete window of another
    // instance does.
    bool deleteViewpoint(const QString& id) {
        QString sql = QStringLiteral("BEGIN;");
        for (const QString& table : sharedVars::getRelationArchitectureTables())
            sql += QStringLiteral("DELETE FROM ") + table +
                   QStringLiteral(" WHERE architectureSubsetID = '") + id + QStringLiteral("';");
        sql += QStringLiteral("DELETE FROM ArchitectureSubset WHERE architectureSubsetID = '") + id +
               QStringLiteral("'; COMMIT;");
        return run(sql);
    }

private:
    sqlite3* m_handle = nullptr;
};

// The disk full as the program's own connection sees it: the file may not grow by a single page
// (pages freed by deletes are still reused). A write that needs more space fails as on a full disk.
inline void fillTheDisk(db::Database& database) {
    const qint64 pages = database.scalar(QStringLiteral("PRAGMA page_count")).toLongLong();
    database.execute(QStringLiteral("PRAGMA max_page_count = %1").arg(pages));
}

// A lock test need not wait the program's whole busy timeout.
inline void shortenBusyTimeout(db::Database& database) {
    database.setBusyTimeoutMs(200);
}

} // namespace testsupport
