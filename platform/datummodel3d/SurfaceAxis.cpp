#include "datummodel3d/SurfaceAxis.h"

#include "geomix/surfaces/MbConeSurface.h"
#include "geomix/surfaces/MbCylinderSurface.h"

namespace model::datum {

std::optional<RevolvedSurface> RevolvedSurfaceOf(const MbSurface* surface)
{
    if (const auto* cylinder = dynamic_cast<const MbCylinderSurface*>(surface))
        return RevolvedSurface{cylinder->GetPlacement(), cylinder->GetRadius(), 0.0};
    if (const auto* cone = dynamic_cast<const MbConeSurface*>(surface))
        return RevolvedSurface{cone->GetPlacement(), cone->GetRadius(), cone->GetSemiAngle()};
    return std::nullopt;
}

} // namespace model::datum
