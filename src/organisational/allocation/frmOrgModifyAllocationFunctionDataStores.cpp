/*
 * Fits the shared allocation edit dialog to Organisations by passing its names, caption and
 * settings, the Organisations on offer and the owner window to the base class, without adding
 * behaviour of its own.
 */
#include "organisational/allocation/frmOrgModifyAllocationFunctionDataStores.h"

frmOrgModifyAllocationFunctionDataStores::frmOrgModifyAllocationFunctionDataStores(
    QList<allocation::Location> organisations, QWidget* owner)
    : allocationEditDialog(Design{QStringLiteral("frmOrgModifyAllocationFunctionDataStores"),
                                  QStringLiteral("Allocate  Function and DataStores to Organisations"),
                                  QStringLiteral("lblName"), QString(), QStringLiteral("cmbAllocation"),
                                  QStringLiteral("Organisation"), false, true, 5085, 1470},
                           std::move(organisations), owner) {}
