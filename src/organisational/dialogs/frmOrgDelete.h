#pragma once

#include "viewpointWizard/dialogs/viewpointChooserDialog.h"

// Deletes a stored Organisational Viewpoint with its Organisations, their allocations and its
// Organisation Data Flows, after asking.
class frmOrgDelete : public viewpointChooserDialog {
    Q_OBJECT
public:
    static frmOrgDelete* instance();
    static QString windowName() { return QStringLiteral("frmOrgDelete"); }

    // Places and shows the dialog with the Viewpoint and database menus off and lists every
    // Organisational Viewpoint; with none it says so and closes.
    void initForm();

private:
    frmOrgDelete();
    void okChosen(qint64 id, const QString& name) override;
};
