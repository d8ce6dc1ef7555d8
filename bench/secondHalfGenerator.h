#pragma once

#include <QString>

#include <memory>

namespace db {
class Database;
}

// Adds to a generated architecture (architectureGenerator) what the Physical and Organisational
// wizards and the reports work on, made by the program's own logic as a user would make it:
// - a complete Functional Viewpoint: every User Need and, at every later step, what keeps the check
//   free of errors (so nearly every Function, Data Store and Data Flow of the architecture);
// - copies of some of its Functions and Data Stores under a suffix, with some of their Data Flows,
//   as the Duplicates step makes them;
// - a Physical Viewpoint on it: Sub-systems, Modules in most of them, every element allocated to a
//   Sub-system (some to two, and each copy to another one than its element), every element of a
//   Sub-system with Modules allocated to one of them, the Physical Data Flows rebuilt and named;
// - an Organisational Viewpoint on it: Organisations, every element allocated (some to two), the
//   Organisation Data Flows rebuilt and named.
namespace secondHalfGenerator {

// The architectureSubsetID of the complete Functional Viewpoint (status 9, passed by the check).
extern const char* const kCompleteViewpointId;
// The names of the Physical and Organisational Viewpoints: their identifiers are the database's
// counters, so they are found by name (physicalSystemId, organisationSystemId below).
extern const char* const kPhysicalViewpointId;
extern const char* const kOrganisationalViewpointId;

// Adds the second half to the database at databasePath (closed again at the end). The scale follows
// from the architecture's size. The current database and Viewpoints of the program are as before
// afterwards. Throws db::Error when a step of the logic refuses or fails.
void addSecondHalf(const QString& databasePath);

// The physicalSystemID and organisationSystemID of the two Viewpoints in an open database; -1 when
// there is none.
qint64 physicalSystemId(db::Database& database);
qint64 organisationSystemId(db::Database& database);

} // namespace secondHalfGenerator
