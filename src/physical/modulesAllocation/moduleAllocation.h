#pragma once

#include "viewpointWizard/allocation/allocationStep.h"

#include <QHash>

// The allocation of the elements of a Physical Viewpoint's Sub-systems to the Modules of those
// Sub-systems, without a window: the allocation step whose locations are Modules, grouped by their
// Sub-systems. One row per element and Sub-system that has Modules, with the Module of that
// Sub-system that holds the element; a row's Module is always one of its own Sub-system, told apart
// from the others by its identifier.
namespace moduleAllocation {

// Where the allocations to Modules live. A Module reaches its Viewpoint through its Sub-system, so its
// locations are read through that join; the detail beside a shared name is the Sub-system's name.
allocation::Target modules();

// Whether the stored query qry_AvailableModulesCanBeRelatedToElements allows the element in the
// Module: at least one row.
bool ElementsCanBeAllocatedToModules(qint64 physicalSystemId, const QString& elementId,
                                     const QString& moduleId);
// The subsystemID of a Module, the empty text when there is none.
QString getSubSystemIDByModuleID(const QString& moduleId);

class ModuleAllocationStep : public allocation::AllocationStep {
public:
    explicit ModuleAllocationStep(qint64 physicalSystemId);

    // In one statement: every element allocated to a Sub-system of the Viewpoint that has Modules,
    // once per such Sub-system (the row's group), with the first Module of that Sub-system (by name)
    // that holds it. Ordered by the text of the element's filled identifier (as the tree fills it),
    // "." and the Module's name (or "not allocated"), in character-code order; rows of one text by
    // their Sub-systems' identifiers.
    QList<allocation::ElementRow> allRows() const override;
    // The Modules of the row's own Sub-system.
    QList<allocation::Location> locationsFor(const allocation::ElementRow& row) const override;
    // Among the Modules of the row's Sub-system: a listed text exactly, then a name as the database
    // compares names (several such are ambiguous); anything else names no Module for the row.
    allocation::Resolution resolveFor(const allocation::ElementRow& row, const QString& typed) const override;
    // A Module of the row's own Sub-system that the stored availability query allows.
    bool canStore(const allocation::ElementRow& row, const QString& newModuleId) const override;
    bool cutsUnallocatedRows() const override { return false; }

private:
    QHash<QString, QString> m_subSystemOf; // moduleID -> subsystemID
};

} // namespace moduleAllocation
