/*
 * Shows the Organisations of the current Organisational Viewpoint in a list window and lets the
 * user add, change and delete them. The rows come from organisationsStep::gridRows; each action
 * first gets the user's answer and then hands one organisationsStep write to a helper of the base
 * window. Reads and writes take the Viewpoint from sharedVars::currentOrgOid when they run, so it
 * must be set beforehand. New and Modify share one dialog class and differ in the preset texts and
 * in the rule that checkAs gives it.
 */
#include "organisational/organisations/frmOrgDefineOrganisations.h"

#include "data/sharedVars.h"
#include "organisational/organisations/frmOrgModifyOrganisation.h"
#include "organisational/organisations/organisationsStep.h"
#include "viewpointWizard/grid/listGrid.h"
#include "platform/ports.h"

namespace {

// The grid's columns: the fixed blank, organisationID and organisationSystemID hidden, then what is
// shown.
enum Column { Blank, OrganisationId, OrganisationSystemId, Name, AdditionalComments };

listStepDesign design() {
    listStepDesign d;
    d.windowName = frmOrgDefineOrganisations::windowName();
    d.caption = QStringLiteral("Sub-set Organisational Viewpoint");
    d.subtitle = QStringLiteral(" Definition of Organisations");
    d.helpTopic = QStringLiteral("o_org");
    d.kind = ViewpointKind::Organisational;
    d.gridName = QStringLiteral("dbgOrganisations");
    // The order must match enum Column and the cells that organisationsStep::gridRows appends, as
    // cells are found by position alone: index 3 is the name in all three. The flag hides a
    // column.
    d.grid.columns = {{QString(), true},
                      {QString(), true},
                      {QString(), true},
                      {QStringLiteral("Name"), false},
                      {QStringLiteral("Additional Comments"), false}};
    d.grid.noRowToModify = QStringLiteral("No Organisation to modify");
    d.grid.noRowToDelete = QStringLiteral("No Organisations to delete");
    d.grid.invalidRow = QStringLiteral("Invalid Organisation selected");
    d.nothingCreatedMessage = QStringLiteral("No Organisations created");
    d.nextWindow = QStringLiteral("frmOrgAllocToOrganisations");
    return d;
}

// The dialog refuses what the table cannot hold, keeping what was typed.
void checkAs(frmOrgModifyOrganisation& dialog, organisationsStep::Write write) {
    // The callback runs after checkAs has returned, while the dialog is up, so it keeps its own
    // copy of write. The second value tells the dialog that the comments, not the name, are the
    // text to mend.
    dialog.check = [write](const QString& name, const QString& additionalComments) {
        const storedText::PairRefusal why = organisationsStep::refusal(write, name, additionalComments);
        return modalEditDialog::Refusal{why.text, why.second};
    };
}

} // namespace

frmOrgDefineOrganisations* frmOrgDefineOrganisations::instance() {
    return singleInstance<frmOrgDefineOrganisations>([] { return new frmOrgDefineOrganisations(); });
}

frmOrgDefineOrganisations::frmOrgDefineOrganisations() : listStepWindow(design()) {}

QList<QStringList> frmOrgDefineOrganisations::readRows() {
    return organisationsStep::gridRows(sharedVars::currentOrgOid);
}

void frmOrgDefineOrganisations::newEntry() {
    // The list is read anew for each dialog, so comments stored by an earlier New or Modify are
    // offered as well.
    frmOrgModifyOrganisation dialog(organisationsStep::commentList(sharedVars::currentOrgOid), this);
    dialog.nome.clear();
    dialog.additionalComments.clear();
    checkAs(dialog, organisationsStep::Write::New);
    if (!dialog.showModally())
        return;
    writeEntry([&] {
        organisationsStep::insertOrganisation(sharedVars::currentOrgOid, dialog.nome,
                                              dialog.additionalComments);
    });
}

void frmOrgDefineOrganisations::modifyEntry(int row) {
    frmOrgModifyOrganisation dialog(organisationsStep::commentList(sharedVars::currentOrgOid), this);
    // Comments stored by New end in the blank that it added. Modify adds none, so repeated edits
    // do not lengthen the text.
    dialog.nome = grid()->cell(row, Name);
    dialog.additionalComments = grid()->cell(row, AdditionalComments);
    checkAs(dialog, organisationsStep::Write::Modify);
    if (!dialog.showModally())
        return;
    // The cells change once the row is written; a failure leaves both as they were.
    const QString organisationID = grid()->cell(row, OrganisationId);
    // Just the two visible cells are replaced; the hidden identifiers stay, so a later Modify or
    // Delete of this row still reaches the same record.
    writeRow(row, {{Name, dialog.nome}, {AdditionalComments, dialog.additionalComments}}, [&] {
        organisationsStep::updateOrganisation(sharedVars::currentOrgOid, organisationID, dialog.nome,
                                              dialog.additionalComments);
    });
}

void frmOrgDefineOrganisations::deleteEntry(int row) {
    const QString question = QStringLiteral("Deleting Organisation ") + grid()->cell(row, Name) +
                             QStringLiteral(" plus other related elements... are you sure?");
    // The name serves the question alone. The delete goes by the hidden identifier, so two
    // Organisations with the same name are not confused.
    const QString organisationID = grid()->cell(row, OrganisationId);
    deleteAsked(question, ports::Icon::Exclamation,
                [&] { organisationsStep::deleteOrganisation(sharedVars::currentOrgOid, organisationID); });
}
