#pragma once

#include <QString>

// The one open connection to the architecture database, the path helpers, and the upgrade that adds
// the Organisational tables and their relations to a database that lacks them.
namespace connection {

// Opens the file and makes it sharedVars::currentDatabase; empty afterwards when the open failed.
// A path of fewer than five characters changes nothing.
void connettiDatabase(const QString& mdbFullPathName);
void closeDatabase();

QString getFileBaseName(const QString& path);
QString getFolderOfPath(const QString& path);
QString normalisePath(const QString& path);
// The only mode is "input": true when the file can be opened for reading.
bool FileExists(const QString& path, const QString& mode = QStringLiteral("input"));

// The first of the reference tables and the Viewpoints' table that the open database lacks, so that
// it is no architecture database; the empty text when it has them all (or no database is open).
QString missingArchitectureTable();

bool ensureOrganisationalSchema();
bool createOrganisationTable();
bool createOrganisationSystemTable();
bool createRelationOrganisationElementTable();
bool createOrganisationDataflowTable();
bool createRelationDataflowOrganisationDataflowTable();
bool createOrganisationRelations();

} // namespace connection
