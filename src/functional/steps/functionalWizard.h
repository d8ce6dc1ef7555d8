#pragma once

// The end of the Functional Viewpoint wizard: the end of every wizard (menus back, report menus
// off), the check window closed when it shows, and no current Functional Viewpoint (the status bar
// says so).
namespace functionalWizard {

void endOfWizard();

// Whether a selection step window is open.
bool stepWindowsOpen();

} // namespace functionalWizard
