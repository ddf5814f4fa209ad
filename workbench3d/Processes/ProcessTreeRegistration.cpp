#include "workbench3d/Processes/ProcessTreeRegistration.h"

#include "cmdframe3d/Generals/BaseMainProc/BaseMainRegistratorImpl.h"
#include "workbench3d/Module/ModuleResources.h"
#include "workbench3d/Processes/ProcessTreePaths.h"

#include <memory>

int RegisterProcessTree3D()
{
    auto table = std::make_unique<ProcessesTable>();
    AddProcessTreePaths(*table);
    ProcessesTableRegister::Get().Register(GetWorkbench3dResourceModule(), std::move(table));
    return 1;
}

int RegisterMainSubProcesses3D()
{
    dst::RegisterMainsSubProcesses(GetWorkbench3dResourceModule());
    return 1;
}
