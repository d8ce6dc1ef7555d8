#include "functional/frmFassSelDataFlows.h"

#include "functional/dataflowsStep.h"

frmFassSelDataFlows::frmFassSelDataFlows() : selectionStepWindow(std::make_unique<functional::DataflowsStep>()) {}

frmFassSelDataFlows* frmFassSelDataFlows::instance() { return instanceOf<frmFassSelDataFlows>(); }
