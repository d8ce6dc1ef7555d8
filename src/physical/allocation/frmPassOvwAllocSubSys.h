#pragma once

#include "viewpointWizard/allocation/allocationStepWindow.h"

// The allocation of the base Functional Viewpoint's Functions and Data Stores to the Sub-systems of
// the current Physical Viewpoint; OK moves on to the Modules step, Back to the Sub-systems step, Add
// Duplicates to the Duplicates step.
class frmPassOvwAllocSubSys : public allocationStepWindow {
    Q_OBJECT
public:
    // The open window, or a fresh one (loaded and sized) after the last one closed.
    static frmPassOvwAllocSubSys* instance();
    static QString windowName() { return QStringLiteral("frmPassOvwAllocSubSys"); }

private:
    frmPassOvwAllocSubSys();

    std::unique_ptr<allocation::AllocationStep> makeStep() const override;
    std::unique_ptr<allocationEditDialog> makeDialog(const QList<allocation::Location>& locations) override;
};
