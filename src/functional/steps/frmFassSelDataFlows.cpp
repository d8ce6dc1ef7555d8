/*
 * Pairs the shared selection window with a DataflowsStep, handed over at construction, and adds
 * only uniform rows in the client area.
 */
#include "functional/steps/frmFassSelDataFlows.h"

#include "functional/steps/dataflowsStep.h"
#include "functional/steps/laterStepWindow.h"

frmFassSelDataFlows::frmFassSelDataFlows()
    : selectionStepWindow(std::make_unique<functional::DataflowsStep>()) {}

frmFassSelDataFlows* frmFassSelDataFlows::instance() {
    return instanceOf<frmFassSelDataFlows>();
}

void frmFassSelDataFlows::buildOwnControls(QWidget* client) {
    laterStepWindow::useUniformRows(client);
}
