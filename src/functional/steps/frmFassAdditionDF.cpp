/*
 * Pairs the shared selection window with an AdditionalDataflowsStep, handed over at construction,
 * and adds only uniform rows in the client area.
 */
#include "functional/steps/frmFassAdditionDF.h"

#include "functional/steps/additionalDataflowsStep.h"
#include "functional/steps/laterStepWindow.h"

frmFassAdditionDF::frmFassAdditionDF()
    : selectionStepWindow(std::make_unique<functional::AdditionalDataflowsStep>()) {}

frmFassAdditionDF* frmFassAdditionDF::instance() {
    return instanceOf<frmFassAdditionDF>();
}

void frmFassAdditionDF::buildOwnControls(QWidget* client) {
    laterStepWindow::useUniformRows(client);
}
