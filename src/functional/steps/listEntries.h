#pragma once

#include "functional/steps/selectionStep.h"

#include <QList>

// The entries of the check-box lists of the later selection steps. Every entry keeps the identifier
// of its element as its key (a Data Flow's number, a Data Store's or a Terminator's or Actor's
// identifier) beside the text that it shows, so that a description or a save never has to find the
// element again by its shown text.
namespace functional::listEntries {

// The order of a sorted list box: by the shown text without regard to case. Entries whose texts
// differ only in case, or not at all, follow by text and then by key, so that the order is fixed.
bool listBoxLess(const StepNode& a, const StepNode& b);
void sortAsListBox(QList<StepNode>& entries);
// Puts the moved entries into a list that is in that order already, each where sorting the list
// with the moved entries appended would put it: the cost of a move grows with the list, not with
// a sort of it.
void mergeAsListBox(QList<StepNode>& sorted, QList<StepNode> moved);

// Takes the ticked entries out of the list and returns them unticked, from the last to the first
// (the order in which the steps walk a list when they move entries).
QList<StepNode> takeTicked(QList<StepNode>& entries);

} // namespace functional::listEntries
