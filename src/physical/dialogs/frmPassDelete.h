#pragma once

#include "viewpointWizard/dialogs/viewpointChooserDialog.h"

// Deletes a stored Physical Viewpoint with everything below it, after asking.
class frmPassDelete : public viewpointChooserDialog {
    Q_OBJECT
public:
    static frmPassDelete* instance();
    static QString windowName() { return QStringLiteral("frmPassDelete"); }

    // Places and shows the dialog with the Viewpoint and database menus off and lists every Physical
    // Viewpoint; with none it says so and closes.
    void initForm();

private:
    frmPassDelete();
    void okChosen(qint64 id, const QString& name) override;
};
