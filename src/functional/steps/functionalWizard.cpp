#include "functional/steps/functionalWizard.h"

#include "data/sharedVars.h"
#include "functional/steps/selectionStepWindow.h"
#include "functional/steps/stepTable.h"
#include "platform/mainWindowPort.h"
#include "platform/wizard.h"

#include <QMdiSubWindow>

namespace functionalWizard {

void endOfWizard() {
    wizard::endOfWizard([] {
        // The check window ends the wizard itself when it closes; it is closed only when it shows.
        for (QMdiSubWindow* window : mainWindowPort::childWindows()) {
            if (window->objectName() == functional::checkWindowName && window->isVisible())
                window->close();
        }
        sharedVars::clearCurrentFass();
        sharedVars::showCurrentFass();
    });
}

bool stepWindowsOpen() {
    return !selectionStepWindow::openStepWindows().isEmpty();
}

} // namespace functionalWizard
