#pragma once

#include <QList>
#include <QString>

#include <ostream>

namespace db {
class Database;
}

namespace testsupport {

// One stored Physical or Organisation Data Flow and the Data Flows it carries, as a test writes it
// out.
struct Flow {
    QString parentID;
    QString parentName;
    QString targetID;
    QString targetName;
    QList<qint64> dataflows; // ascending
    QString pdName;          // empty for Null

    bool operator==(const Flow&) const = default;
    // By location names, then identifiers.
    bool operator<(const Flow& other) const;
};

void PrintTo(const Flow& flow, std::ostream* os);

// Where a kind's flows are stored, named here rather than taken from the program's own table.
struct FlowTables {
    QString table;           // PhysicalDataflow
    QString idColumn;        // physicalDataflowID, also the flow's column in the relation table
    QString viewpointColumn; // physicalSystemID
    QString relationTable;   // RelationDataflowPhysicalDataflow
};
inline const FlowTables kPhysicalFlowTables{
    QStringLiteral("PhysicalDataflow"), QStringLiteral("physicalDataflowID"),
    QStringLiteral("physicalSystemID"), QStringLiteral("RelationDataflowPhysicalDataflow")};
inline const FlowTables kOrganisationFlowTables{
    QStringLiteral("OrganisationDataflow"), QStringLiteral("organisationDataflowID"),
    QStringLiteral("organisationSystemID"), QStringLiteral("RelationDataflowOrganisationDataflow")};

enum class FlowOrder {
    ById,            // the order of the naming
    ByLocationNames, // then by the locations' identifiers
};

// A Viewpoint's stored flows with their links, in that order.
QList<Flow> storedFlows(db::Database& database, const FlowTables& tables, qint64 viewpointId,
                        FlowOrder order);

} // namespace testsupport
