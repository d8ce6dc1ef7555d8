#pragma once

#include "viewpointWizard/grid/listStepWindow.h"

// The first window of the Organisational Viewpoint wizard: the Organisations of the current
// Organisational Viewpoint, each a name and free-text additional comments, defined one by one in
// frmOrgModifyOrganisation; OK moves on to the allocation of Functions and Data Stores to
// Organisations.
class frmOrgDefineOrganisations : public listStepWindow {
    Q_OBJECT
public:
    // The open window, or a fresh one (loaded and sized) after the last one closed.
    static frmOrgDefineOrganisations* instance();
    static QString windowName() { return QStringLiteral("frmOrgDefineOrganisations"); }

private:
    frmOrgDefineOrganisations();

    QList<QStringList> readRows() override;
    void newEntry() override;
    void modifyEntry(int row) override;
    void deleteEntry(int row) override;
};
