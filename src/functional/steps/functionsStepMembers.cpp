/*
 * Free functions that reach the Functions step window, looked up by name at each call, so no
 * pointer to a window is kept between calls. While none is open, the calls that act do nothing and
 * the two list accessors return a shared empty list.
 */
#include "functional/steps/functionsStepMembers.h"

#include "functional/steps/frmFassSelectionFunctions.h"

namespace functionsStepMembers {
namespace {

frmFassSelectionFunctions* functionsStep() {
    // A null result of the lookup stays null through the cast, which is the case that the callers
    // test.
    return qobject_cast<frmFassSelectionFunctions*>(
        selectionStepWindow::openStepWindow(frmFassSelectionFunctions::windowName()));
}

// Stands for a list of the Functions step while none is open; emptied at every use.
QStringList& noList() {
    static QStringList list;
    // Drops what was written through an earlier reference, since both accessors share this one
    // list.
    list.clear();
    return list;
}

} // namespace

QStringList& collAdditionalFuncId() {
    frmFassSelectionFunctions* step = functionsStep();
    return step ? step->collAdditionalFuncId() : noList();
}

QStringList& collSelectedFunction() {
    frmFassSelectionFunctions* step = functionsStep();
    return step ? step->collSelectedFunction() : noList();
}

void AddToSelectedFunctionList(const QString& functionID) {
    if (frmFassSelectionFunctions* step = functionsStep())
        step->AddToSelectedFunctionList(functionID);
}

void RemoveFromSelectedFunctionList(const QString& functionID) {
    if (frmFassSelectionFunctions* step = functionsStep())
        step->RemoveFromSelectedFunctionList(functionID);
}

void showFunctionsStep() {
    if (frmFassSelectionFunctions* step = functionsStep())
        step->show();
}

void refreshFunctionsStepAfterHandOver() {
    if (frmFassSelectionFunctions* step = functionsStep())
        step->refreshAfterHandOver();
}

} // namespace functionsStepMembers
