#pragma once

#include "data/Recordset.h"

#include <QString>
#include <QVariantList>

// One-value look-ups, name tests, and the shared deletes and copies, all on
// sharedVars::currentDatabase. Every value is bound as a parameter. Names are matched exactly (as the
// engine compares text: without regard to case), so "_" or "%" in a name never finds another row.
//
// Failures: a query that cannot be opened (no open database, a missing table or stored query) throws
// db::Error to the caller; a failure while reading the opened rows gives the empty text where stated.
namespace lookups {

// The named field of the current row as text, the empty text at the end of the rows or when the
// field cannot be read; the recordset is closed in every case.
QString getFieldValueAndClose(db::Recordset& rs, const QString& fieldName);

// Identifiers by name. The name is cleaned first (leading and trailing blanks removed). The first row
// that the engine returns wins; the empty text when none.
QString getDataflowIDByName(const QString& name);
QString getPhysicalSystemIDByName(const QString& name);
QString getOrganisationSystemIDByName(const QString& name);
QString getArchitectureSubsetIDByName(const QString& name);

// Names by identifier. An empty or non-numeric identifier given as text finds nothing.
QString getPhysicalSystemNameByID(const QString& physicalSystemID);
QString getPhysicalSystemNameByID(qint64 physicalSystemID);
QString getOrganisationSystemNameByID(const QString& organisationSystemID);
QString getOrganisationSystemNameByID(qint64 organisationSystemID);
QString getArchitectureSubsetNameByID(const QString& architectureSubsetID);

// The Functional Viewpoint on which a Physical or Organisational Viewpoint is based; an identifier
// below 0 stands for the current one (sharedVars::currentPassOid, currentOrgOid).
QString getArchitectureSubsetIDOfPhysicalSystem(qint64 physicalSystemID);
QString getArchitectureSubsetNameOfPhysicalSystem(qint64 physicalSystemID);
QString getArchitectureSubsetIDOfOrganisationSystem(qint64 organisationSystemID);
QString getArchitectureSubsetNameOfOrganisationSystem(qint64 organisationSystemID);

// Names and descriptions of reference elements; the empty text when there is no row.
QString getFunctionName(const QString& functionID);
QString getFunctionDescription(const QString& functionID);
QString getDatastoreName(const QString& datastoreID);
QString getDatastoreDescription(const QString& datastoreID);
// The description box's text for a Function or Data Store of the reference: "id: name - description",
// a Data Store's identifier with its "D" in upper case; the empty text when there is no such element.
QString elementDescription(bool datastore, const QString& elementId);

// Used by the database export window: the name is taken as given (not trimmed).
QString lookUpArchitectureSubsetID(const QString& name);
// 0 when the Functional Viewpoint has no Physical Viewpoint; db::Error for a number beyond 16 bits.
qint64 getFirstPhysicalSystemID(const QString& architectureSubsetID);

// Descriptions for a text box (the window sets the text): the column "descr" of the first row that
// sql selects with params; the empty text for an empty sql, no row, or a failure after the opening.
QString descriptionBySQL(const QString& sql, const QVariantList& params = {});
// The description of the Viewpoint of that name (cleaned as the look-ups by name clean it).
QString architectureSubsetDescription(const QString& name);
QString physicalSystemDescription(const QString& name);
QString organisationSystemDescription(const QString& name);

// Whether a name is taken. The name is compared as given: callers pass it in the form in which it will
// be stored (tools::cleanForSQL, without quote doubling).
bool ArchitectureSubsetAlreadyExists(const QString& name);
bool PhysicalSystemAlreadyExists(const QString& name);
bool OrganisationSystemAlreadyExists(const QString& name);
// A complete Functional Viewpoint (status 9 or more) on which a Physical Viewpoint is based.
bool ArchitectureSubsetHasPhysicalSystem(const QString& architectureSubsetID);

// Deletes, one by one, the rows of one table that sql selects with params, at most maxRows of them;
// maxRows goes down by one per row tried. A row whose deletion fails is skipped and not counted.
// Returns the number deleted.
int deleteRowsBySQL(const QString& sql, int& maxRows, const QVariantList& params = {});

// Copies the rows of one selection table that belong to sourceID to newID, in one transaction and
// in the order in which the engine reads them. Returns the number of the source's rows; throws
// db::Error (and copies nothing) when a row is refused.
int copyRelationRows(const QString& table, const QString& sourceID, const QString& newID,
                     const QString& keyField, const QString& elementField);

// Deletes a Viewpoint and everything below it, after asking when ask is true. Each runs in one
// transaction (a savepoint inside the caller's): true when it was deleted, false when there was
// nothing to delete, the user answered No, or (Organisational) ask is false. A failure throws db::Error
// and leaves every row in place.
bool deleteOrganisationSystemByName(const QString& name, bool ask);
// The Organisational Viewpoint of that number, asked by its stored name: its Organisation Data Flows
// with their links, its Organisations with their allocations and its row go, whether or not the
// database holds the cascading relations.
// Given as text, an identifier that is not a whole number deletes nothing.
bool deleteOrganisationSystemByID(const QString& organisationSystemID, bool ask);
bool deleteOrganisationSystemByID(qint64 organisationSystemID, bool ask);
bool deletePhysicalSystemByName(const QString& name, bool ask);
bool deletePhysicalSystemByID(const QString& physicalSystemID, bool ask);
bool deletePhysicalSystemByID(qint64 physicalSystemID, bool ask);

} // namespace lookups
