#pragma once

#include "viewpointWizard/dialogs/newViewpointDialog.h"

// The naming window of a new Organisational Viewpoint: its name and description and the complete
// Functional Viewpoint that it rests on; OK stores it and hands over to the Organisations step. When
// the row cannot be stored, it says so and closes with the menus back on.
class frmOrgNew : public newViewpointDialog {
    Q_OBJECT
public:
    static frmOrgNew* instance();
    static QString windowName() { return QStringLiteral("frmOrgNew"); }

private:
    frmOrgNew();
};
