/*
 * Pairs the shared selection window with a DatastoresStep, which supplies both lists, and adds
 * only uniform rows in the client area.
 */
#include "functional/steps/frmFassSelDataStores.h"

#include "functional/steps/datastoresStep.h"
#include "functional/steps/laterStepWindow.h"

frmFassSelDataStores::frmFassSelDataStores()
    : selectionStepWindow(std::make_unique<functional::DatastoresStep>()) {}

frmFassSelDataStores* frmFassSelDataStores::instance() {
    return instanceOf<frmFassSelDataStores>();
}

void frmFassSelDataStores::buildOwnControls(QWidget* client) {
    laterStepWindow::useUniformRows(client);
}
