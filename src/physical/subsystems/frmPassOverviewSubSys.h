#pragma once

#include "viewpointWizard/grid/listStepWindow.h"

// The first window of the Physical Viewpoint wizard: the Sub-systems of the current Physical
// Viewpoint, each a name and a free-text location, defined one by one in frmModifySubSystem; OK moves
// on to the allocation of Functions and Data Stores to Sub-systems.
class frmPassOverviewSubSys : public listStepWindow {
    Q_OBJECT
public:
    // The open window, or a fresh one (loaded and sized) after the last one closed.
    static frmPassOverviewSubSys* instance();
    static QString windowName() { return QStringLiteral("frmPassOverviewSubSys"); }

private:
    frmPassOverviewSubSys();

    QList<QStringList> readRows() override;
    void newEntry() override;
    void modifyEntry(int row) override;
    void deleteEntry(int row) override;
};
