#pragma once
// The view code's rules for axes. Normalising: a vector is made of length 1 only when it has a direction
// (length at least 1e-30) and is not of length 1 already (within 1e-30), so unit axes keep their
// exact components.
#include "geomix/MbVector3D.h"

#include <cmath>

inline void NormaliseAxis(MbVector3D& v)
{
    const double length = v.Length();
    if (length >= 1e-30 && std::abs(length - 1.0) > 1e-30)
        v *= 1.0 / length;
}

inline MbVector3D NormalisedAxis(MbVector3D v)
{
    NormaliseAxis(v);
    return v;
}

// Whether two points or vectors agree within eps in each component.
template <class Triple>
bool SameComponents(const Triple& u, const Triple& v, double eps)
{
    return std::abs(u.x - v.x) <= eps && std::abs(u.y - v.y) <= eps && std::abs(u.z - v.z) <= eps;
}
