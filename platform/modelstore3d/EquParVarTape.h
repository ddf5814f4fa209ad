#pragma once
// A part's variables on the kernel's tapes, for undo snapshots: a count, then per variable its
// name, expression (empty for a plain value), value and comment, as the document file stores
// them, and its tolerance (a flag, then the deviations, qualification and display bits).
//
// Reading checks what it reads: a name that is not good or is repeated puts the tape into
// io::fail. The variables are replaced only when the whole list reads, and are then
// recalculated; otherwise they are left as they were.
#include <optional>

#include "partmodel3d/EquParVar.h"

class reader;
class writer;

// One variable's tolerance, as the variables and the document file (VariableTolerancesTape.h)
// write it.
void WriteTolerance(writer& out, const std::optional<EquParVar::Tolerance>& tolerance);
bool ReadTolerance(reader& in, std::optional<EquParVar::Tolerance>& tolerance);

writer& operator<<(writer& out, const EquParVar& variables);
reader& operator>>(reader& in, EquParVar& variables);
