#pragma once
// The registration steps of the table of allowed process paths: under which main processes each
// command may run. The application's start-up handler fills one table with every row, in order,
// and hands it to the host's register.
#include "cmdengine/ProcessesTableRegister.h"

#include <utility>
#include <vector>

// A row: its key and its path, root first. Most paths end with their key; a path that stops
// short of it ends at the group process that hosts the key's command.
using ProcessTreeRows = std::vector<std::pair<unsigned, ProcessesTable::Path>>;

// One step: the path goes into the table under the key unless the key is there already
// ("(isUnique)" is reported and the first path stays); the path is handed to the lists of
// sub-processes in every case.
void AddProcessTreePath(ProcessesTable& table, unsigned key, const ProcessesTable::Path& path);

// Rows 1 to 244, in order: the part operations with their groups (boss, cut, fillet and draft,
// holes, patterns), the dynamic cross-section, the sketch plane, arrays, reference geometry,
// measurements, designations, sheet metal and curves.
const ProcessTreeRows& ProcessTreeRows1To244();

// Rows 245 to 481, in order: the surfaces main process, the assembly commands and their groups,
// the mates, the commands directly under the 3D main process with the sketch and the commands
// run inside it, direct editing, the vector take process and a few part-editing commands.
const ProcessTreeRows& ProcessTreeRows245To481();

// One step per row, in order.
void AddProcessTreePaths(ProcessesTable& table, const ProcessTreeRows& rows);
// Every row of the module's table, in registration order.
void AddProcessTreePaths(ProcessesTable& table);
