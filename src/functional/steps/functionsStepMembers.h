#pragma once

#include <QString>
#include <QStringList>

// The members of the open Functions step (frmFassSelectionFunctions) that the Sub-area exploring
// window works with. The exploring window works beside an open Functions step and never opens one:
// while none is open, the lists are empty stand-ins and the calls do nothing.
namespace functionsStepMembers {

// Function identifiers handed over to the Functions step (each also its own key, compared without
// regard to case).
QStringList& collAdditionalFuncId();
// Function identifiers that the exploring window has handed over already.
QStringList& collSelectedFunction();

// The Functions step's own members of these names.
void AddToSelectedFunctionList(const QString& functionID);
void RemoveFromSelectedFunctionList(const QString& functionID);

// Shows the Functions step again.
void showFunctionsStep();
// After a hand-over: empties the Functions step's description box and sets its buttons for its
// chosen list (Remove enabled when it has entries).
void refreshFunctionsStepAfterHandOver();

} // namespace functionsStepMembers
