#pragma once

#include "functional/steps/selectionStepWindow.h"

// The Data Flows step of the Functional Viewpoint wizard.
class frmFassSelDataFlows : public selectionStepWindow {
    Q_OBJECT
public:
    // The open window, or a fresh one after the last one closed.
    static frmFassSelDataFlows* instance();
    static QString windowName() { return QStringLiteral("frmFassSelDataFlows"); }

protected:
    void buildOwnControls(QWidget* client) override;

private:
    friend class selectionStepWindow;
    frmFassSelDataFlows();
};
