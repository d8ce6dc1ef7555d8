#pragma once

#include <QString>

// The files that belong to the open architecture database: its own file and those that the engine
// keeps beside it while it writes (the rollback journal, the write-ahead log and its index). A
// report or an export written over any of them would damage the database, or be deleted by the
// engine at its next read; both are refused by this one check.
namespace openDatabaseFiles {

enum class Kind {
    None,     // no file of the open database
    Database, // the database's own file
    SideFile, // its "-journal", "-wal" or "-shm" file
};

// Which file of the open database (sharedVars::currentDatabase and currentMdbFullPathName) the path
// names, however it is spelt: another form of the path, a symbolic link (to a file that may not be
// there yet), a linked folder or a second hard link. A side file need not exist.
Kind fileNamedBy(const QString& path);

} // namespace openDatabaseFiles
