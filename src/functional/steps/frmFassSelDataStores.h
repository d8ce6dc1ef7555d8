#pragma once

#include "functional/steps/selectionStepWindow.h"

// The Data Stores step of the Functional Viewpoint wizard.
class frmFassSelDataStores : public selectionStepWindow {
    Q_OBJECT
public:
    // The open window, or a fresh one after the last one closed.
    static frmFassSelDataStores* instance();
    static QString windowName() { return QStringLiteral("frmFassSelDataStores"); }

protected:
    void buildOwnControls(QWidget* client) override;

private:
    friend class selectionStepWindow;
    frmFassSelDataStores();
};
