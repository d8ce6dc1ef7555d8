#pragma once

#include "viewpointWizard/allocation/allocationStep.h"

// The allocation of the base Functional Viewpoint's Functions and Data Stores to the Organisations of
// an Organisational Viewpoint: where the allocation step finds them, and what RelationOrganisationElement
// cannot hold.
namespace organisationAllocation {

// The Organisations of an Organisational Viewpoint; two of one name are told apart by their comments.
allocation::Target organisations();

// Why the element cannot be allocated (an identifier, such as a copy's with a long suffix, longer than
// RelationOrganisationElement.elementID holds); the empty text when it can.
QString elementRefusal(const QString& elementId);

} // namespace organisationAllocation
