#include "workspace3d/Utilities/Sections/SectionUtils.h"

#include "draw3d/D3Draw.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/IfComponent.h"
#include "workspace3d/Editor/IfD3Editor.h"
#include "workspace3d/Editor/IfD3VisualEditor.h"
#include "workspace3d/Windows/D3PaintManager.h"
#include "workspace3d/Windows/D3Window.h"

namespace sections::utils {

bool IsCutted(D3Draw& draw, const MbCartPoint3D& point)
{
    // A copy: what the placements are asked may not change the tool's list under the walk.
    const std::vector<MbPlacement3D> sections = draw.GetSectionPlacements();
    for (const MbPlacement3D& section : sections)
        if (section.PointRelative(point, 1.2566370614359173e-6) != 1)
            return true;
    return false;
}

bool IsCutted(const IfD3VisualEditor& editor, const MbCartPoint3D& point)
{
    D3Window* view = editor.GetPaintManager().GetActiveView();
    if (!view)
        return false;
    MbCartPoint3D inTop = point;
    if (const IfD3Editor* documentEditor = QueryInterface<IfD3Editor>(&editor)) {
        const IfComponent* top = documentEditor->GetTopComponent(false);
        for (const IfComponent* c = documentEditor->GetEditComponent(false); c && c != top;
             c = c->GetOwnerComponent())
            if (const IfAssmComponent* instance = QueryInterface<IfAssmComponent>(c))
                inTop = instance->GetPlacement().GetMatrixFrom().Apply(inTop);
    }
    return IsCutted(view->GetD3Tool(), inTop);
}

} // namespace sections::utils
