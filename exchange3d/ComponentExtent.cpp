#include "exchange3d/ComponentExtent.h"

#include "geomix/MbMatrix3D.h"
#include "geomix/topology/MbSolid.h"
#include "partmodel3d/DetailSolid.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/PartRebuildResult.h"

namespace converters {
namespace {
void Measure(const IfComponent& component, const MbMatrix3D& toTop, ComponentExtent& extent)
{
    if (const PartRebuildResult* part = component.ReturnPartRebuildResult()) {
        const DetailSolid& detail = part->GetDetailSolid();
        for (const unsigned id : detail.GetFinalShellThreadIds()) {
            const ShellThread* thread = detail.GetById(id);
            if (!thread || !thread->GetSolid())
                continue;
            MbCube box;
            thread->GetSolid()->AddGabaritTo(box);
            extent.box.Include(box.Transform(toTop));
            extent.solids |= thread->GetType() == ShellThreadType::body;
            extent.surfaces |= thread->GetType() == ShellThreadType::surface;
        }
    }
    for (std::size_t i = 0; i < component.GetSubComponentCount(); ++i) {
        const IfComponent* sub = component.GetSubComponent(i);
        if (!sub)
            continue;
        MbMatrix3D subToTop = toTop;
        if (const auto* instance = QueryInterface<IfAssmComponent>(sub))
            subToTop.Init(instance->GetPlacement().GetMatrixFrom(), toTop);
        Measure(*sub, subToTop, extent);
    }
}
} // namespace

ComponentExtent MeasureComponent(const IfComponent& component)
{
    ComponentExtent extent;
    Measure(component, MbMatrix3D(), extent);
    return extent;
}
} // namespace converters
