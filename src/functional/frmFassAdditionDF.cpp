#include "functional/frmFassAdditionDF.h"

#include "functional/additionalDataflowsStep.h"

frmFassAdditionDF::frmFassAdditionDF() : selectionStepWindow(std::make_unique<functional::AdditionalDataflowsStep>()) {}

frmFassAdditionDF* frmFassAdditionDF::instance() { return instanceOf<frmFassAdditionDF>(); }
