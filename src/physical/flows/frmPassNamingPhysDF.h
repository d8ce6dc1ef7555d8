#pragma once

#include "viewpointWizard/flows/flowNamingWindow.h"

// The last window of the Physical wizard: the Physical Data Flows of the current Physical
// Viewpoint, rebuilt and named on every opening, which also raises the Viewpoint's status to "flows
// named"; Back leads to the Allocation to Modules step.
class frmPassNamingPhysDF : public flowNamingWindow {
    Q_OBJECT
public:
    // The open window, or a fresh one (loaded and sized) after the last one closed.
    static frmPassNamingPhysDF* instance();
    static QString windowName() { return QStringLiteral("frmPassNamingPhysDF"); }

private:
    frmPassNamingPhysDF();
};
