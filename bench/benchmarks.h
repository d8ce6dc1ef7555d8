#pragma once

// The groups of benchmarks, registered for every scale that benchSupport holds.
void registerStepBenchmarks();
void registerCheckBenchmarks();
// The Physical and Organisational steps, the reports and the export (secondHalfBenchmarks).
void registerSecondHalfBenchmarks();
// Clone of a Functional Viewpoint (managementBenchmarks).
void registerManagementBenchmarks();

// The floor of the User Needs step's fill (stepBenchmarks), also the floor of the actions that open it.
extern const char* const userNeedsFillFloor;

// The floor of the check window (checkBenchmarks), also the floor of the OK that opens it.
extern const char* const checkWindowFloor;

class frmFassOverviewErrors;
// The check window shown and answering input (checkBenchmarks): what an action that opens it waits
// for; the rest of its report, written in later steps between the user's events, is not waited for.
void untilCheckWindowAnswers(frmFassOverviewErrors& window);
// Writes the rest of the report at once, so that nothing of one iteration is left to the next.
void settleCheckWindow(frmFassOverviewErrors& window);
