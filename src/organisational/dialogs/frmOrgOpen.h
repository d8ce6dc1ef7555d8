#pragma once

#include "viewpointWizard/dialogs/viewpointChooserDialog.h"

// Reopens a stored Organisational Viewpoint, however far its wizard went: it becomes the current one,
// with its base Functional Viewpoint, and its wizard starts again at the Organisations step.
class frmOrgOpen : public viewpointChooserDialog {
    Q_OBJECT
public:
    static frmOrgOpen* instance();
    static QString windowName() { return QStringLiteral("frmOrgOpen"); }

    // Places and shows the dialog with the Viewpoint and database menus off and lists every
    // Organisational Viewpoint; with none it says so and closes.
    void initForm();

private:
    frmOrgOpen();
    void okChosen(qint64 id, const QString& name) override;
};
