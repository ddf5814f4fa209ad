#pragma once
// The arc that rounds the corner at `at` between the sides towards `before` and `after`: tangent
// to both, of the radius, and how much of each side it takes (trim). A radius of 0, or sides
// that run on straight, leave the corner sharp (trim 0); sides that turn back on themselves
// give BadSize.
#include "geomix/MbCartPoint3D.h"

namespace model::curve {

struct Corner
{
    double trim = 0.0; // length cut from each side at the corner
    MbCartPoint3D start, middle, end;
};

unsigned RoundCorner(const MbCartPoint3D& before, const MbCartPoint3D& at,
                     const MbCartPoint3D& after, double radius, Corner& corner);

} // namespace model::curve
