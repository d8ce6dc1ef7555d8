#pragma once

#include "viewpointWizard/duplicates/duplicatesWindow.h"

// The Duplicates step of the Organisational Viewpoint, the Physical step's design on the current
// Organisational Viewpoint: copies of the base Functional Viewpoint's elements, so that one Function
// or Data Store can be allocated to a second Organisation. Opened by Add Duplicates of the Allocation
// to Organisations step; OK returns there.
class frmOrgAllocateDuplicates : public duplicatesWindow {
    Q_OBJECT
public:
    // The open window, or a fresh one (loaded and sized) after the last one closed.
    static frmOrgAllocateDuplicates* instance();
    static QString windowName() { return QStringLiteral("frmOrgAllocateDuplicates"); }

private:
    frmOrgAllocateDuplicates();
};
