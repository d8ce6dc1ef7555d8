#pragma once

#include "functional/steps/functionsStep.h"
#include "functional/steps/selectionStepWindow.h"

#include <QStringList>

class QPushButton;

// The Functions step of the Functional Viewpoint wizard.
class frmFassSelectionFunctions : public selectionStepWindow {
    Q_OBJECT
public:
    // The open window, or a fresh one after the last one closed.
    static frmFassSelectionFunctions* instance();
    static QString windowName() { return QStringLiteral("frmFassSelectionFunctions"); }

    // What the Sub-area exploring window uses of the step (functional::FunctionsStep has the rules).
    QStringList& collAdditionalFuncId();
    QStringList& collSelectedFunction();
    void AddToSelectedFunctionList(const QString& functionID);
    void RemoveFromSelectedFunctionList(const QString& functionID);
    // After a hand-over: the description box emptied, the buttons set for the chosen side.
    void refreshAfterHandOver();

protected:
    void buildOwnControls(QWidget* client) override;

private:
    friend class selectionStepWindow;
    frmFassSelectionFunctions();
    functional::FunctionsStep& functionsStep() const;
};
