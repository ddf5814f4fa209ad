#include "modelstore3d/SelectedObjectDimensions.h"

#include "modelstore3d/D3Document.h"

bool IsShowDimensionsForSelectObject(const IfComponent& component)
{
    const D3Document* document = GetDocument(component);
    return document && document->GetComponentOptions().IsShowDimensionsForSelectObject();
}

void SetShowDimensionsForSelectObject(IfComponent& component, bool show)
{
    if (D3Document* document = GetDocument(component))
        document->GetComponentOptions().SetShowDimensionsForSelectObject(show);
}
