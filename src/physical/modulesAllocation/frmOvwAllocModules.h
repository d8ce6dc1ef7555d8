#pragma once

#include "viewpointWizard/allocation/allocationStepWindow.h"

// The allocation of the elements that the Allocation to Sub-systems step placed in Sub-systems with
// Modules to the Modules of those Sub-systems: one row per element and such Sub-system, beside the
// tree of the same elements under their Sub-systems. OK moves on to the Physical Data Flows once
// every row has a Module; Back returns to the Modules step.
class frmOvwAllocModules : public allocationStepWindow {
    Q_OBJECT
public:
    // The open window, or a fresh one (loaded and sized) after the last one closed.
    static frmOvwAllocModules* instance();
    static QString windowName() { return QStringLiteral("frmOvwAllocModules"); }

private:
    frmOvwAllocModules();

    std::unique_ptr<allocation::AllocationStep> makeStep() const override;
    std::unique_ptr<allocationEditDialog> makeDialog(const QList<allocation::Location>& locations) override;
};
