#include "workbench3d/Processes/ProcessTreePaths.h"

#include "diagkit/Assert.h"

void AddProcessTreePath(ProcessesTable& table, unsigned key, const ProcessesTable::Path& path)
{
    const bool isUnique = table.AddPath(key, path);
    VX_ASSERT(isUnique);
    table.AddToMainsSubProcesses(key, path);
}

void AddProcessTreePaths(ProcessesTable& table, const ProcessTreeRows& rows)
{
    for (const auto& [key, path] : rows)
        AddProcessTreePath(table, key, path);
}

void AddProcessTreePaths(ProcessesTable& table)
{
    AddProcessTreePaths(table, ProcessTreeRows1To244());
    AddProcessTreePaths(table, ProcessTreeRows245To481());
}
