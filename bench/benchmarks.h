#pragma once

// The groups of benchmarks, registered for every scale that benchSupport holds.
void registerStepBenchmarks();
void registerCheckBenchmarks();
