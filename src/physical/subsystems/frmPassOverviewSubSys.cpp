/*
 * Connects the generic list window to the Sub-system functions: the base class drives the grid and
 * its buttons, and the overrides here supply rows, dialogs and writes. New and Modify both open
 * the edit dialog with a check attached, and write only if it is accepted. Each read and write
 * takes the Viewpoint from sharedVars::currentPassOid at the moment it runs.
 */
#include "physical/subsystems/frmPassOverviewSubSys.h"

#include "data/sharedVars.h"
#include "viewpointWizard/grid/listGrid.h"
#include "physical/subsystems/frmModifySubSystem.h"
#include "physical/subsystems/subSystemsStep.h"
#include "platform/ports.h"

namespace {

// The grid's columns: the fixed blank, subsystemID and physicalSystemID hidden, then what is shown.
enum Column { Blank, SubsystemId, PhysicalSystemId, Name, Location };

listStepDesign design() {
    listStepDesign d;
    d.windowName = frmPassOverviewSubSys::windowName();
    d.caption = QStringLiteral("Sub-set Physical Viewpoint");
    d.subtitle = QStringLiteral(" Definition of Sub-systems");
    d.helpTopic = QStringLiteral("p_ss");
    d.kind = ViewpointKind::Physical;
    d.gridName = QStringLiteral("dbgSubSys");
    // The five entries follow the order of Column and of the cells that subSystemsStep::gridRows
    // returns. A column added or moved here must change in all three, or modifyEntry and
    // deleteEntry would read the wrong cell.
    d.grid.columns = {{QString(), true},
                      {QString(), true},
                      {QString(), true},
                      {QStringLiteral("Name"), false},
                      {QStringLiteral("Location"), false}};
    d.grid.noRowToModify = QStringLiteral("No SubSystem to modify");
    d.grid.noRowToDelete = QStringLiteral("No SubSystem to delete");
    d.grid.invalidRow = QStringLiteral("Invalid SubSystem selected");
    d.nothingCreatedMessage = QStringLiteral("No Subsystems created");
    d.nextWindow = QStringLiteral("frmPassOvwAllocSubSys");
    return d;
}

// The dialog refuses what the table cannot hold, keeping what was typed.
void checkAs(frmModifySubSystem& dialog, subSystemsStep::Write write) {
    // The mode is captured by value because the check outlives this call and runs while the dialog
    // is open. It matters for the length test: New may store one character more than was typed.
    dialog.check = [write](const QString& name, const QString& location) {
        const storedText::PairRefusal why = subSystemsStep::refusal(write, name, location);
        return modalEditDialog::Refusal{why.text, why.second};
    };
}

} // namespace

frmPassOverviewSubSys* frmPassOverviewSubSys::instance() {
    return singleInstance<frmPassOverviewSubSys>([] { return new frmPassOverviewSubSys(); });
}

frmPassOverviewSubSys::frmPassOverviewSubSys() : listStepWindow(design()) {}

QList<QStringList> frmPassOverviewSubSys::readRows() {
    return subSystemsStep::gridRows(sharedVars::currentPassOid);
}

void frmPassOverviewSubSys::newEntry() {
    frmModifySubSystem dialog(subSystemsStep::locationList(sharedVars::currentPassOid), this);
    dialog.nome.clear();
    dialog.location.clear();
    checkAs(dialog, subSystemsStep::Write::New);
    if (!dialog.showModally())
        return;
    // The write refers to the dialog's members directly, so it has to run before this method
    // returns and the dialog is destroyed.
    writeEntry(
        [&] { subSystemsStep::insertSubSystem(sharedVars::currentPassOid, dialog.nome, dialog.location); });
}

// The dialog starts from the texts in the grid, not from a new read of the table. The hidden
// SubsystemId cell identifies the record, so changing the name does not affect which one is
// updated.
void frmPassOverviewSubSys::modifyEntry(int row) {
    frmModifySubSystem dialog(subSystemsStep::locationList(sharedVars::currentPassOid), this);
    dialog.nome = grid()->cell(row, Name);
    dialog.location = grid()->cell(row, Location);
    checkAs(dialog, subSystemsStep::Write::Modify);
    if (!dialog.showModally())
        return;
    const QString subsystemID = grid()->cell(row, SubsystemId);
    // Modify stores both texts exactly as typed, so the cell values passed here equal what the
    // update writes.
    writeRow(row, {{Name, dialog.nome}, {Location, dialog.location}}, [&] {
        subSystemsStep::updateSubSystem(sharedVars::currentPassOid, subsystemID, dialog.nome,
                                        dialog.location);
    });
}

void frmPassOverviewSubSys::deleteEntry(int row) {
    const QString question = QStringLiteral("Deleting SubSystem ") + grid()->cell(row, Name) +
                             QStringLiteral(" plus other related elements... are you sure?");
    // Copied out beforehand, so that the write does not depend on the grid's row once the question
    // has been answered.
    const QString subsystemID = grid()->cell(row, SubsystemId);
    deleteAsked(question, ports::Icon::Question,
                [&] { subSystemsStep::deleteSubSystem(sharedVars::currentPassOid, subsystemID); });
}
