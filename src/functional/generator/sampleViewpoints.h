#pragma once

#include "functional/generator/viewpointGenerator.h"

#include <QList>
#include <QString>

#include <memory>

namespace db {
class Database;
}

// The Functional Viewpoints that come with the sample architecture, so that a new user finds one
// complete Viewpoint to build Physical and Organisational Viewpoints and reports on, and one that
// the check has sent back with errors. They are made with the generator on the sample's reference
// architecture and kept as SQL text beside it (viewpoints.sql), so that the sample stays text.
namespace functional::sampleViewpoints {

struct SampleViewpoint {
    viewpointGenerator::Plan plan;
    int status; // what the walk must end with
};

// The complete one first, then the one with errors.
QList<SampleViewpoint> sampleViewpoints();

// Makes them in a database that holds the reference architecture and no Viewpoint of theirs; throws
// db::Error when one does not end with its status (the complete one also without an error, the
// other with some).
void generate(const std::shared_ptr<db::Database>& database);

// The rows of the sample's Viewpoints in `database` (ArchitectureSubset and the selection tables)
// as the SQL text of viewpoints.sql, in a fixed order.
QString sqlText(db::Database& database);

// Builds the reference architecture from the sample's SQL folder, makes the Viewpoints on it and
// writes their rows to viewpoints.sql in that folder. Returns the file's path.
QString writeViewpointsFile(const QString& sqlFolder);

} // namespace functional::sampleViewpoints
