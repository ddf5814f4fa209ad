#include "geomix/ModelExtent.h"

#include <cmath>

namespace Math {

bool IsInExtent(double value)
{
    return std::abs(value) <= maxLength;
}

bool IsInExtent(const MbCartPoint& point)
{
    return IsInExtent(point.x) && IsInExtent(point.y);
}

bool IsInExtent(const MbCartPoint3D& point)
{
    return IsInExtent(point.x) && IsInExtent(point.y) && IsInExtent(point.z);
}

bool IsDistance(double value)
{
    return value >= 0.0 && value <= maxLength;
}

bool IsLength(double value)
{
    return value >= minLength && value <= maxLength;
}

bool IsRadius(double value)
{
    return value >= minRadius && value <= maxRadius;
}

bool IsDirection(const MbVector3D& vector)
{
    // A finite length holds only finite components.
    const double length = vector.Length();
    return std::isfinite(length) && length >= metricRegion;
}

bool IsAxis(const MbAxis3D& axis)
{
    return IsInExtent(axis.GetOrigin()) && IsDirection(axis.GetAxisZ());
}

bool IsPlacement(const MbPlacement3D& placement)
{
    return IsInExtent(placement.GetOrigin()) && IsDirection(placement.GetAxisX()) &&
           IsDirection(placement.GetAxisY()) && IsDirection(placement.GetAxisZ()) &&
           !placement.IsDegenerate();
}

} // namespace Math
