#pragma once
// The STEP file of the import benchmarks: the assembly of AssemblyLayout written with OCCT's
// STEP writer (one named shape per part, one named component per instance), made once per
// instance count in the temporary folder and kept for the program's run.
#include <cstddef>
#include <string>

std::string AssemblyStepFile(std::size_t instances);
