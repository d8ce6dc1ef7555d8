/*
 * Forwards the hand-over of Functions to the FunctionsStep that the window is built with, and
 * renders after each call that changes the chosen side. The two list accessors return references
 * into the step, so a write through them reaches it directly and draws nothing.
 */
#include "functional/steps/frmFassSelectionFunctions.h"

#include "functional/steps/functionsStep.h"

#include <QPushButton>

frmFassSelectionFunctions::frmFassSelectionFunctions()
    : selectionStepWindow(std::make_unique<functional::FunctionsStep>()) {}

frmFassSelectionFunctions* frmFassSelectionFunctions::instance() {
    return instanceOf<frmFassSelectionFunctions>();
}

functional::FunctionsStep& frmFassSelectionFunctions::functionsStep() const {
    // The cast is unchecked: it holds because the constructor installs a FunctionsStep.
    return static_cast<functional::FunctionsStep&>(step());
}

QStringList& frmFassSelectionFunctions::collAdditionalFuncId() {
    return functionsStep().collAdditionalFuncId;
}

QStringList& frmFassSelectionFunctions::collSelectedFunction() {
    return functionsStep().collSelectedFunction;
}

void frmFassSelectionFunctions::AddToSelectedFunctionList(const QString& functionID) {
    functionsStep().AddToSelectedFunctionList(functionID);
    render();
}

void frmFassSelectionFunctions::RemoveFromSelectedFunctionList(const QString& functionID) {
    functionsStep().RemoveFromSelectedFunctionList(functionID);
    render();
}

void frmFassSelectionFunctions::refreshAfterHandOver() {
    // Cleared before the render, so that the drawing already shows the emptied description.
    functionsStep().clearDescription();
    render();
}

void frmFassSelectionFunctions::buildOwnControls(QWidget* client) {
    // The button of the Sub-area exploring window, which no window opens: hidden, disabled, idle.
    auto* explore = new QPushButton(QStringLiteral("(Not used)"), client);
    explore->setObjectName(QStringLiteral("btnExplore"));
    explore->setEnabled(false);
    explore->hide();
}
