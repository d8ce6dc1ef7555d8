/*
 * Gives the shared selectionStepWindow a DataflowsStep to work on and, as its own addition,
 * uniform rows in the client area.
 */
#include "functional/frmFassSelDataFlows.h"

#include "functional/dataflowsStep.h"
#include "functional/laterStepWindow.h"

frmFassSelDataFlows::frmFassSelDataFlows()
    : selectionStepWindow(std::make_unique<functional::DataflowsStep>()) {}

frmFassSelDataFlows* frmFassSelDataFlows::instance() {
    return instanceOf<frmFassSelDataFlows>();
}

void frmFassSelDataFlows::buildOwnControls(QWidget* client) {
    laterStepWindow::useUniformRows(client);
}
