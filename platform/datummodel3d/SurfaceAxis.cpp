#include "datummodel3d/SurfaceAxis.h"

#include "geomix/surfaces/MbConeSurface.h"
#include "geomix/surfaces/MbCylinderSurface.h"

namespace model::datum {

std::optional<MbPlacement3D> SurfaceAxisOf(const MbSurface* surface)
{
    if (const auto* cylinder = dynamic_cast<const MbCylinderSurface*>(surface))
        return cylinder->GetPlacement();
    if (const auto* cone = dynamic_cast<const MbConeSurface*>(surface))
        return cone->GetPlacement();
    return std::nullopt;
}

} // namespace model::datum
