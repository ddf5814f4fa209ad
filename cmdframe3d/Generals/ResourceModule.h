#pragma once
// The resource module of this library: every caption, prompt and message of its processes is a
// numeric id in it. The first request registers the library's table of resource names with the
// host's resource loader (released when the library unloads); every request answers the same
// handle.
#include "textbank/ResourceModuleHandle.h"
#include "textbank/ResourceName.h"

#include <functional>

ResourceModuleHandle GetCmdframe3dResourceModule();

// Registers the module's names with the loader on the first call (and its release at unload),
// then answers the one handle of the module.
const ResourceModuleHandle& ResolveResourceModule(std::function<void(ResourceNameMap&)> fill,
                                                  const wchar_t* name, std::size_t length);

// Writes the library's table of resource names into the map: an entry of the table replaces what
// the map held for its name and kind; other entries stay.
void FillModuleResourceNames(ResourceNameMap& names);
