#pragma once

#include "viewpointWizard/duplicates/duplicatesWindow.h"

// The Duplicates step of the Physical Viewpoint: copies of the base Functional Viewpoint's elements,
// so that one Function or Data Store can be allocated to a second Sub-system. Opened by Add
// Duplicates of the Allocation to Sub-systems step; OK returns there.
class frmPassAllocateDuplicates : public duplicatesWindow {
    Q_OBJECT
public:
    // The open window, or a fresh one (loaded and sized) after the last one closed.
    static frmPassAllocateDuplicates* instance();
    static QString windowName() { return QStringLiteral("frmPassAllocateDuplicates"); }

private:
    frmPassAllocateDuplicates();
};
