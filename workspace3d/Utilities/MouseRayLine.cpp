#include "workspace3d/Utilities/MouseRayLine.h"

#include "draw3d/ViewportProjector.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/IfComponent.h"
#include "workspace3d/Editor/IfD3Editor.h"
#include "workspace3d/Editor/IfD3VisualEditor.h"
#include "workspace3d/Windows/D3Window.h"

namespace editor::utils {

bool GetMouseRayLine(D3Window& window, const Point_<int>& point, MbAxis3D& line)
{
    const IfD3Editor* editor = QueryInterface<IfD3Editor>(window.GetD3Editor(false));
    if (!editor)
        return false;
    window.InitDrawMatrix();
    MbCartPoint3D origin;
    MbVector3D direction;
    ViewportProjector(window.GetD3Tool().GetDrawData())
        .Ray(point.x, window.GetClientHeight() - point.y, origin, direction);
    // Into the edit component: back through the placements from the top down to it.
    MbMatrix3D into;
    const IfComponent* top = editor->GetTopComponent(false);
    for (const IfComponent* c = editor->GetEditComponent(false); c && c != top;
         c = c->GetOwnerComponent())
        if (const IfAssmComponent* instance = QueryInterface<IfAssmComponent>(c)) {
            MbMatrix3D step;
            step.Init(instance->GetPlacement().GetMatrixInto(), into);
            into = step;
        }
    line = MbAxis3D(into.Apply(origin), into.Apply(direction));
    return true;
}

} // namespace editor::utils
