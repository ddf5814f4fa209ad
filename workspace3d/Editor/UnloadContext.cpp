#include "workspace3d/Editor/UnloadContext.h"

UnloadContextAbs* CreateUnloadContext(const IFC_Array<IfComponent>& components,
                                      VexlorDocument& document)
{
    return new UnloadContextAbs(document, components);
}
