#pragma once

#include <QString>

#include <functional>

namespace db {
class Database;
}

namespace sampleBuilder {

// Builds an architecture database from a folder of SQL text: schema.sql, data.sql, the sample's
// Functional Viewpoints in viewpoints.sql when present, one stored query per file in queries/ (the
// file's base name is the query's name) and, when present, relations.tsv (name, primary table,
// foreign table, attributes, field or field:foreignField, tab-separated).
// Writes to a temporary file first, so that a failure leaves no half-built database behind.
// Throws db::Error on failure.
// When fill is given, it writes the rows in place of data.sql and viewpoints.sql (generated
// architectures, whose elements the sample's Viewpoints do not name).
void build(const QString& sourceFolder, const QString& outputPath,
           const std::function<void(db::Database&)>& fill = {});

// The same without viewpoints.sql: the reference architecture alone, on which the sample's
// Viewpoints are made afresh.
void buildReference(const QString& sourceFolder, const QString& outputPath);

// The file of the sample's Viewpoints in the folder.
inline const QString viewpointsFileName = QStringLiteral("viewpoints.sql");

} // namespace sampleBuilder
