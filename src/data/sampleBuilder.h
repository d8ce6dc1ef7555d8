#pragma once

#include <QString>

#include <functional>

namespace db {
class Database;
}

namespace sampleBuilder {

// Builds an architecture database from a folder of SQL text: schema.sql, data.sql, one stored query
// per file in queries/ (the file's base name is the query's name) and, when present, relations.tsv
// (name, primary table, foreign table, attributes, field or field:foreignField, tab-separated).
// Writes to a temporary file first, so that a failure leaves no half-built database behind.
// Throws db::Error on failure.
// When fill is given, it writes the rows in place of data.sql (generated architectures).
void build(const QString& sourceFolder, const QString& outputPath,
           const std::function<void(db::Database&)>& fill = {});

} // namespace sampleBuilder
