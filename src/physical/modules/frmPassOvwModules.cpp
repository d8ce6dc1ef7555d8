/*
 * Runs the Modules grid of the wizard: modulesStep does the reading and writing, listStepWindow
 * supplies the window around it. Rows arrive as text cells with a hidden moduleID, by which Modify
 * and Delete address the database. New and Modify open a frmModifyModules dialog whose check calls
 * back to nameRefusal here, and an accepted entry is written through writeEntry. The status read
 * in beforeFill is held until submit, which decides from it what to record.
 */
#include "physical/modules/frmPassOvwModules.h"

#include "data/sharedVars.h"
#include "viewpointWizard/grid/listGrid.h"
#include "physical/modules/frmModifyModules.h"
#include "physical/modules/modulesStep.h"
#include "platform/ports.h"

namespace {

// The grid's columns: the fixed empty one and moduleID hidden, then what is shown.
enum Column { Blank, ModuleId, Name, SubSystem };

const QString kAllocationToModules = QStringLiteral("frmOvwAllocModules");
const QString kPhysicalDataflows = QStringLiteral("frmPassNamingPhysDF");

listStepDesign design() {
    listStepDesign d;
    d.windowName = frmPassOvwModules::windowName();
    d.caption = QStringLiteral("Sub-set Physical Viewpoint");
    d.subtitle = QStringLiteral(" Definition of Modules");
    d.helpTopic = QStringLiteral("p_m");
    d.kind = ViewpointKind::Physical;
    d.gridName = QStringLiteral("dbgModules");
    // Same order as the Column enum and the cells that modulesStep::gridRows returns; a change to
    // one needs the same change in the other two.
    d.grid.columns = {{QString(), true},
                      {QString(), true},
                      {QStringLiteral("Module"), false},
                      {QStringLiteral("Sub-System"), false}};
    d.grid.noRowToModify = QStringLiteral("No Module to modify");
    d.grid.noRowToDelete = QStringLiteral("No Module to delete");
    d.grid.invalidRow = QStringLiteral("Invalid Module selected");
    d.backWindow = QStringLiteral("frmPassOvwAllocSubSys");
    d.treeQuery = QStringLiteral("qryEleUnderSub");
    d.treeLabel = QStringLiteral("Functions and Data Stores under Sub-systems:");
    return d;
}

} // namespace

frmPassOvwModules* frmPassOvwModules::instance() {
    return singleInstance<frmPassOvwModules>([] { return new frmPassOvwModules(); });
}

frmPassOvwModules::frmPassOvwModules() : listStepWindow(design()) {}

bool frmPassOvwModules::ModuleAlreadyExists(const QString& name, int exceptRow) const {
    for (int row = 0; row < grid()->rowCount(); ++row) {
        if (row != exceptRow && grid()->cell(row, Name) == name)
            return true;
    }
    return false;
}

QString frmPassOvwModules::nameRefusal(const QString& name, int exceptRow) const {
    if (const QString refusal = modulesStep::nameRefusal(name); !refusal.isEmpty())
        return refusal;
    // Looks at the grid's rows only, so it covers the Modules of this Viewpoint as they were last
    // read.
    if (ModuleAlreadyExists(name, exceptRow))
        return QStringLiteral("Module ") + name + QStringLiteral(" already exists");
    return {};
}

QList<QStringList> frmPassOvwModules::readRows() {
    return modulesStep::gridRows(sharedVars::currentPassOid);
}

void frmPassOvwModules::beforeFill() {
    // submit() decides from this value and does not read the status again.
    m_rememberedStatus = sharedVars::getPhysicalSystemStatus(sharedVars::currentPassOid);
}

void frmPassOvwModules::newEntry() {
    frmModifyModules dialog(modulesStep::subSystems(sharedVars::currentPassOid), modulesStep::nameSize(),
                            this);
    dialog.nome.clear();
    dialog.subsystem = allocation::notAllocated;
    dialog.allocationId.clear();
    // Refused in the dialog, which keeps what was typed.
    dialog.check = [this](const QString& name, const QString&) {
        // -1 equals no row index, so the name is compared with every listed Module.
        return modalEditDialog::Refusal{nameRefusal(name, -1)};
    };
    if (!dialog.showModally())
        return;
    // The lambda reads the dialog's fields when it runs, after showModally() has accepted them.
    writeEntry(
        [&] { modulesStep::insertModule(sharedVars::currentPassOid, dialog.nome, dialog.allocationId); });
}

void frmPassOvwModules::modifyEntry(int row) {
    const QList<allocation::Location> subSystems = modulesStep::subSystems(sharedVars::currentPassOid);
    // Taken before the dialog opens, so the write addresses the Module by its identifier and not
    // by a row position.
    const QString moduleID = grid()->cell(row, ModuleId);
    frmModifyModules dialog(subSystems, modulesStep::nameSize(), this);
    dialog.nome = grid()->cell(row, Name);
    dialog.subsystem = grid()->cell(row, SubSystem);
    // The grid holds only the Sub-system's name, so the identifier comes from the database. If the
    // Module has been deleted meanwhile this is the empty text, and updateModule reports the loss
    // when the entry is written.
    dialog.allocationId = modulesStep::subSystemOf(moduleID);
    // The row's own entry, by its identifier, where two Sub-systems share the name.
    for (const allocation::Location& subSystem : subSystems) {
        // resolveSubSystem tries labels before names, so presetting the label lets an unchanged
        // Sub-system resolve to itself; a bare name shared by two would come back as Ambiguous.
        if (subSystem.id == dialog.allocationId)
            dialog.subsystem = subSystem.label;
    }
    // The row being modified is left out of the comparison, so a Module can keep its name while
    // only its Sub-system changes.
    dialog.check = [this, row](const QString& name, const QString&) {
        return modalEditDialog::Refusal{nameRefusal(name, row)};
    };
    if (!dialog.showModally())
        return;
    writeEntry([&] {
        modulesStep::updateModule(sharedVars::currentPassOid, moduleID, dialog.nome, dialog.allocationId);
    });
}

void frmPassOvwModules::deleteEntry(int row) {
    const QString question = QStringLiteral("Deleting Module ") + grid()->cell(row, Name) +
                             QStringLiteral(" from SubSystem ") + grid()->cell(row, SubSystem) +
                             QStringLiteral(" plus other related elements... are you sure?");
    const QString moduleID = grid()->cell(row, ModuleId);
    deleteAsked(question, ports::Icon::Question,
                [&] { modulesStep::deleteModule(sharedVars::currentPassOid, moduleID); });
}

void frmPassOvwModules::submit() {
    // The count is the grid's, taken before the window closes.
    const int modules = grid()->rowCount();
    // A remembered status of 3 records 4 with two Modules and 5 with none. A remembered 4 yields
    // no value, so nothing is written and the window simply moves on.
    if (const std::optional<qint16> status = modulesStep::statusAfterOk(m_rememberedStatus, modules)) {
        // The step stays open while its status cannot be recorded.
        if (writeStep([&] { modulesStep::recordStatus(sharedVars::currentPassOid, *status); }) !=
            Written::Yes)
            return;
    }
    // The next step depends on the count alone: if 4 was remembered and the last Module has since
    // been deleted, the status stays 4 but the wizard still goes to the Physical Data Flows.
    moveTo(modules == 0 ? kPhysicalDataflows : kAllocationToModules);
}
