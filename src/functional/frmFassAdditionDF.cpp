/*
 * Sets up a selection step window around an AdditionalDataflowsStep, handed to the base class as a
 * unique pointer, and gives its controls uniform rows.
 */
#include "functional/frmFassAdditionDF.h"

#include "functional/additionalDataflowsStep.h"
#include "functional/laterStepWindow.h"

frmFassAdditionDF::frmFassAdditionDF()
    : selectionStepWindow(std::make_unique<functional::AdditionalDataflowsStep>()) {}

frmFassAdditionDF* frmFassAdditionDF::instance() {
    return instanceOf<frmFassAdditionDF>();
}

void frmFassAdditionDF::buildOwnControls(QWidget* client) {
    laterStepWindow::useUniformRows(client);
}
