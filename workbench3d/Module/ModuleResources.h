#pragma once
// The module's resources: every id the module hands to the host (process ids, captions, the
// process-path table) is paired with the handle of the resource module "workbench3d". The first
// request registers the module's table of resource names with the host's resource loader (released
// when the library unloads); every request answers the same handle.
#include "textbank/ResourceLoader.h"
#include "textbank/ResourceModuleHandle.h"

// Registers the module under `name` with `fill` on the first call, then answers the one handle.
const ResourceModuleHandle& GetModuleResourceHandle(ResourceLoader::NameFiller fill,
                                                    const wchar_t* name, std::size_t length);

// The handle of "workbench3d" with the module's own table of names.
const ResourceModuleHandle& GetWorkbench3dResourceModule();
