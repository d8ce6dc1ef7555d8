/*
 * Gives the shared selectionStepWindow a UserNeedsStep to work on, with no controls added here.
 */
#include "functional/frmFassSelUN.h"

#include "functional/userNeedsStep.h"

frmFassSelUN::frmFassSelUN() : selectionStepWindow(std::make_unique<functional::UserNeedsStep>()) {}

frmFassSelUN* frmFassSelUN::instance() {
    return instanceOf<frmFassSelUN>();
}
