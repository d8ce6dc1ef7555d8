#pragma once

// The groups of benchmarks, registered for every scale that benchSupport holds.
void registerStepBenchmarks();
void registerCheckBenchmarks();
// The Physical and Organisational steps, the reports and the export (secondHalfBenchmarks).
void registerSecondHalfBenchmarks();
