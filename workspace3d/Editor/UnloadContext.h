#pragma once
// The unload context handed to the controller's change of reading regime.
#include "modelctl3d/UnloadContextAbs.h"

// A new context over the components and the document (neither owned, neither looked into);
// the caller deletes it.
UnloadContextAbs* CreateUnloadContext(const IFC_Array<IfComponent>& components,
                                      VexlorDocument& document);
