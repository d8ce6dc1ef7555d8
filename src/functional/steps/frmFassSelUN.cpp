/*
 * Runs the shared selection window on a UserNeedsStep, without controls of its own.
 */
#include "functional/steps/frmFassSelUN.h"

#include "functional/steps/userNeedsStep.h"

frmFassSelUN::frmFassSelUN() : selectionStepWindow(std::make_unique<functional::UserNeedsStep>()) {}

frmFassSelUN* frmFassSelUN::instance() {
    return instanceOf<frmFassSelUN>();
}
