#pragma once

#include "viewpointWizard/dialogs/viewpointChooserDialog.h"

// Reopens a stored Physical Viewpoint: it becomes the current one, with its base Functional
// Viewpoint, and its wizard starts again at the Sub-systems step.
class frmPassOpen : public viewpointChooserDialog {
    Q_OBJECT
public:
    static frmPassOpen* instance();
    static QString windowName() { return QStringLiteral("frmPassOpen"); }

    // Places and shows the dialog with the Viewpoint and database menus off and lists the Physical
    // Viewpoints: with an open mode beginning with "c" ("complete") only those whose Physical Data
    // Flows are not yet named. With none to list it says so and closes.
    void initForm(const QString& openMode);

private:
    frmPassOpen();
    void okChosen(qint64 id, const QString& name) override;
};
