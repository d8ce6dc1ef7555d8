#include "functional/frmFassSelDataStores.h"

#include "functional/datastoresStep.h"

frmFassSelDataStores::frmFassSelDataStores() : selectionStepWindow(std::make_unique<functional::DatastoresStep>()) {}

frmFassSelDataStores* frmFassSelDataStores::instance() { return instanceOf<frmFassSelDataStores>(); }
