#pragma once

#include "functional/steps/selectionStepWindow.h"

// The User Needs step of the Functional Viewpoint wizard.
class frmFassSelUN : public selectionStepWindow {
    Q_OBJECT
public:
    // The open window, or a fresh one after the last one closed.
    static frmFassSelUN* instance();
    static QString windowName() { return QStringLiteral("frmFassSelUN"); }

private:
    friend class selectionStepWindow;
    frmFassSelUN();
};
