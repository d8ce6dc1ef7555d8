#pragma once

#include <QString>

namespace db {

class Database;

// Whether two paths name one and the same file, however they are spelt: another form of the path,
// a symbolic link or a second hard link. False when either path names no file.
bool sameFile(const QString& first, const QString& second);

// Writes a copy of the whole database (its tables and rows, indexes, triggers and the catalogue of
// stored queries and relations) to targetPath with the engine's VACUUM INTO. The engine reads the
// database as one snapshot, so a copy is whole even while another program writes to the file; the
// database itself is only read and stays open. The target must not exist yet or be an empty file (one
// that the caller has just made for the copy): a file with content is never written over
// (errNameInUse), and the database's own file is refused (errInvalidOperation). On any failure the
// target is left as it was: removed when the copy had made it, emptied again when it was empty.
void copyTo(Database& source, const QString& targetPath);

} // namespace db
