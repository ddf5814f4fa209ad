#pragma once
// The registration steps of the table of allowed process paths: under which main processes each
// command may run. The application's start-up handler fills one table with every row, in order,
// and hands it to the host's register.
#include "cmdengine/ProcessesTableRegister.h"

// One step: the path (root first) goes into the table under the key unless the key is there
// already ("(isUnique)" is reported and the first path stays); the path is handed to the lists
// of sub-processes in every case.
void AddProcessTreePath(ProcessesTable& table, unsigned key, const ProcessesTable::Path& path);

// Rows 245 to 481, in order: the surfaces main process, the assembly commands and their groups,
// the mates, the commands directly under the 3D main process with the sketch and the commands
// run inside it, direct editing, the vector take process and a few part-editing commands.
void AddProcessTreePaths245To481(ProcessesTable& table);
