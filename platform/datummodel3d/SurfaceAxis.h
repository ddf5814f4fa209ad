#pragma once
// The system of a surface turned about an axis (a circular cylinder or cone): its Z is the axis.
#include "geomix/MbPlacement3D.h"
#include "geomix/surfaces/MbSurface.h"

#include <optional>

namespace model::datum {

std::optional<MbPlacement3D> SurfaceAxisOf(const MbSurface* surface);

} // namespace model::datum
