#pragma once

#include "viewpointWizard/flows/flowNamingWindow.h"

// The last window of the Organisational wizard: the Organisation Data Flows of the current
// Organisational Viewpoint, rebuilt and named on every opening; Back leads to the Allocation to
// Organisations step. An Organisational Viewpoint has no status to raise.
class frmOrgNamingOrgDF : public flowNamingWindow {
    Q_OBJECT
public:
    // The open window, or a fresh one (loaded and sized) after the last one closed.
    static frmOrgNamingOrgDF* instance();
    static QString windowName() { return QStringLiteral("frmOrgNamingOrgDF"); }

private:
    frmOrgNamingOrgDF();
};
