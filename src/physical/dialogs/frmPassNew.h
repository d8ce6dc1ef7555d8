#pragma once

#include "viewpointWizard/dialogs/newViewpointDialog.h"

// The naming window of a new Physical Viewpoint: its name and description and the complete
// Functional Viewpoint that it rests on; OK stores it and hands over to the Sub-systems step. A row
// that cannot be stored is reported and the dialog stays open.
class frmPassNew : public newViewpointDialog {
    Q_OBJECT
public:
    static frmPassNew* instance();
    static QString windowName() { return QStringLiteral("frmPassNew"); }

private:
    frmPassNew();
};
