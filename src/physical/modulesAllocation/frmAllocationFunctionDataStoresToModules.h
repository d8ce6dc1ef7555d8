#pragma once

#include "viewpointWizard/allocation/allocationEditDialog.h"

// The dialog in which one element of a row of the Allocation to Modules step is given one of the
// Modules of the row's Sub-system, or none.
class frmAllocationFunctionDataStoresToModules : public allocationEditDialog {
    Q_OBJECT
public:
    // The Modules of the row's Sub-system, by name.
    frmAllocationFunctionDataStoresToModules(QList<allocation::Location> modules, QWidget* owner);

    // The Module's name (in: the row's, out: as chosen or typed); allocationId carries its identifier.
    QString& module = allocation;

    // Fills cmbModules: "not allocated" first, then the Modules.
    void CaricaCmb() { fillAllocationCombo(); }

protected:
    void fillList() override { CaricaCmb(); }

private:
    static Design design();
};
