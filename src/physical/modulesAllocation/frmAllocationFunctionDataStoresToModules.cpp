/*
 * Sets the texts, control names and sizes of the dialog that gives one element a Module, and
 * passes them with the list of Modules to the shared allocation dialog.
 */
#include "physical/modulesAllocation/frmAllocationFunctionDataStoresToModules.h"

modalEditDialog::Design frmAllocationFunctionDataStoresToModules::design() {
    Design d;
    d.windowName = QStringLiteral("frmAllocationFunctionDataStoresToModules");
    d.caption = QStringLiteral("Allocation of Functions/DataStores to Modules");
    d.nameLabelName = QStringLiteral("lblName");
    d.nameLabel = QStringLiteral("Function/DataStore");
    d.listName = QStringLiteral("cmbModules");
    d.listLabel = QStringLiteral("Module");
    // The element is only shown here; what the user changes is the Module.
    d.nameEditable = false;
    d.listRequired = true;
    // Room for the longer label.
    d.widthTwips = 5400;
    d.heightTwips = 1470;
    d.labelWidthTwips = 1500;
    return d;
}

frmAllocationFunctionDataStoresToModules::frmAllocationFunctionDataStoresToModules(
    QList<allocation::Location> modules, QWidget* owner)
    : allocationEditDialog(design(), std::move(modules), owner) {}
