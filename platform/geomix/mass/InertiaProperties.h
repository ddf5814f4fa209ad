#pragma once
// Integral properties of bodies, in model units: area, volume and mass first, then the centre of
// mass, the principal moments of inertia about it and their axes (unit vectors, in the order
// of the moments). Init empties the record (all zero, axes along X, Y, Z).
#include "geomix/MbCartPoint3D.h"
#include "geomix/MbVector3D.h"

#include <array>

struct InertiaProperties
{
    double area = 0.0;
    double volume = 0.0;
    double mass = 0.0;
    MbCartPoint3D center;
    std::array<double, 3> moments{};
    std::array<MbVector3D, 3> axes{MbVector3D(1, 0, 0), MbVector3D(0, 1, 0), MbVector3D(0, 0, 1)};

    void Init() { *this = InertiaProperties(); }
};
