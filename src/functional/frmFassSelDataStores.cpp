/*
 * Gives the shared selectionStepWindow a DatastoresStep to work on and, as its own addition,
 * uniform rows in the client area.
 */
#include "functional/frmFassSelDataStores.h"

#include "functional/datastoresStep.h"
#include "functional/laterStepWindow.h"

frmFassSelDataStores::frmFassSelDataStores()
    : selectionStepWindow(std::make_unique<functional::DatastoresStep>()) {}

frmFassSelDataStores* frmFassSelDataStores::instance() {
    return instanceOf<frmFassSelDataStores>();
}

void frmFassSelDataStores::buildOwnControls(QWidget* client) {
    laterStepWindow::useUniformRows(client);
}
