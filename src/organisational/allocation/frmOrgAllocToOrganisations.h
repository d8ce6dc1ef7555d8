#pragma once

#include "viewpointWizard/allocation/allocationStepWindow.h"

// The allocation of the base Functional Viewpoint's Functions and Data Stores to the Organisations of
// the current Organisational Viewpoint; OK moves on to the Organisation Data Flows step, Back to the
// Organisations step, Add Duplicates to the Organisational Duplicates step.
class frmOrgAllocToOrganisations : public allocationStepWindow {
    Q_OBJECT
public:
    // The open window, or a fresh one (loaded and sized) after the last one closed.
    static frmOrgAllocToOrganisations* instance();
    static QString windowName() { return QStringLiteral("frmOrgAllocToOrganisations"); }

private:
    frmOrgAllocToOrganisations();

    std::unique_ptr<allocation::AllocationStep> makeStep() const override;
    std::unique_ptr<allocationEditDialog> makeDialog(const QList<allocation::Location>& locations) override;
};
