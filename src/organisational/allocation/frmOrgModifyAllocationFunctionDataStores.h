#pragma once

#include "viewpointWizard/allocation/allocationEditDialog.h"

// The dialog in which one Function or Data Store is allocated to an Organisation of the current
// Organisational Viewpoint, or to none.
class frmOrgModifyAllocationFunctionDataStores : public allocationEditDialog {
    Q_OBJECT
public:
    frmOrgModifyAllocationFunctionDataStores(QList<allocation::Location> organisations, QWidget* owner);
};
