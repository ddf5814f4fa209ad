#pragma once
// Before components are unloaded: the changed documents of those that are loaded are written to
// their files, so that nothing changed is lost with the unload; a document that cannot be
// written keeps its component loaded (the component joins the protected list).
#include "basekit/IFC_Array.h"
#include "partmodel3d/SALoadType.h"

class IfComponent;

namespace editor::utils {

// Whether the load type keeps the component's document in memory: 0, 1, 2, 3, 8, 10 and 12.
using ::IsLoadedLoadType;

// For each leaving component that is an instance with a loaded load type and whose document has
// unsaved changes: writes the document; when that fails, appends the component to the
// protected list (once). When something was written and bit 0x2 of the application
// configuration is clear, a balloon tells so, once.
void SaveChangedBeforeUnload(const IFC_Array<IfComponent>& leaving,
                             IFC_Array<IfComponent>& protectedComponents);

} // namespace editor::utils
