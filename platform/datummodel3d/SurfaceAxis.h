#pragma once
// A surface turned about an axis (a circular cylinder or cone): its system (Z the axis), the
// radius of its circle in the system's XY plane and its half opening (0 for a cylinder).
#include "geomix/MbPlacement3D.h"
#include "geomix/surfaces/MbSurface.h"

#include <optional>

namespace model::datum {

struct RevolvedSurface
{
    MbPlacement3D axis;
    double radius = 0.0;
    double semiAngle = 0.0;
};

std::optional<RevolvedSurface> RevolvedSurfaceOf(const MbSurface* surface);

inline std::optional<MbPlacement3D> SurfaceAxisOf(const MbSurface* surface)
{
    const std::optional<RevolvedSurface> revolved = RevolvedSurfaceOf(surface);
    return revolved ? std::optional<MbPlacement3D>(revolved->axis) : std::nullopt;
}

} // namespace model::datum
