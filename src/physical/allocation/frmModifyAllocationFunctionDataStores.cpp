/*
 * Configures allocationEditDialog with the names, texts and dimensions for allocating to a
 * Sub-system.
 */
#include "physical/allocation/frmModifyAllocationFunctionDataStores.h"

// The design values are positional, so their order must follow Design. The list is taken by value
// and moved on.
frmModifyAllocationFunctionDataStores::frmModifyAllocationFunctionDataStores(
    QList<allocation::Location> subSystems, QWidget* owner)
    : allocationEditDialog(Design{QStringLiteral("frmModifyAllocationFunctionDataStores"),
                                  QStringLiteral("Allocation of Function and DataStores"),
                                  QStringLiteral("lblName"), QString(), QStringLiteral("cmbAllocation"),
                                  QStringLiteral("SubSystem"), false, true, 4710, 1470},
                           std::move(subSystems), owner) {}
