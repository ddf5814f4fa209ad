#include "wiremodel3d/Curves/Corner.h"

#include "datummodel3d/BuildErrors.h"
#include "geomix/Math.h"

#include <algorithm>
#include <cmath>

namespace model::curve {

unsigned RoundCorner(const MbCartPoint3D& before, const MbCartPoint3D& at,
                     const MbCartPoint3D& after, double radius, Corner& corner)
{
    MbVector3D a = before - at, b = after - at;
    a.Normalize();
    b.Normalize();
    const double cosine = std::clamp(a.Dot(b), -1.0, 1.0);
    const double angle = std::acos(cosine); // between the two sides
    if (radius == 0.0 || std::abs(angle - 0.5 * Math::PI2) <= Math::angleRegion)
        return builderr::None; // a sharp corner, or none where the sides run on straight
    if (angle <= Math::angleRegion)
        return builderr::BadSize; // the line turns back on itself
    corner.trim = radius / std::tan(0.5 * angle);
    MbVector3D bisector = a + b;
    bisector.Normalize();
    const MbCartPoint3D centre = at + bisector * (radius / std::sin(0.5 * angle));
    corner.start = at + a * corner.trim;
    corner.end = at + b * corner.trim;
    MbVector3D toCorner = at - centre;
    toCorner.Normalize();
    corner.middle = centre + toCorner * radius;
    return builderr::None;
}

} // namespace model::curve
