#pragma once

#include "viewpointWizard/allocation/allocationEditDialog.h"

// The dialog in which one Function or Data Store is allocated to a Sub-system of the current
// Physical Viewpoint, or to none.
class frmModifyAllocationFunctionDataStores : public allocationEditDialog {
    Q_OBJECT
public:
    frmModifyAllocationFunctionDataStores(QList<allocation::Location> subSystems, QWidget* owner);
};
