#pragma once

#include "functional/steps/selectionStepWindow.h"

// The Additional Data Flows step of the Functional Viewpoint wizard.
class frmFassAdditionDF : public selectionStepWindow {
    Q_OBJECT
public:
    // The open window, or a fresh one after the last one closed.
    static frmFassAdditionDF* instance();
    static QString windowName() { return QStringLiteral("frmFassAdditionDF"); }

protected:
    void buildOwnControls(QWidget* client) override;

private:
    friend class selectionStepWindow;
    frmFassAdditionDF();
};
