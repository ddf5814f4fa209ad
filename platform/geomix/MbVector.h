#pragma once
// A vector of a plane. Plain value.
#include "geomix/Math.h"

#include <cmath>

class MbVector
{
public:
    double x = 0.0;
    double y = 0.0;

    constexpr MbVector() = default;
    constexpr MbVector(double vx, double vy) : x(vx), y(vy) {}

    double Length() const { return std::hypot(x, y); }
    // Angle from the X axis, counter-clockwise, in [0, 2 pi); 0 for the zero vector.
    double DirectionAngle() const
    {
        const double a = std::atan2(y, x);
        if (a >= 0.0)
            return a;
        const double turned = a + Math::PI2;
        return turned < Math::PI2 ? turned : 0.0; // a tiny negative angle rounds to 2 pi
    }

    friend bool operator==(const MbVector&, const MbVector&) = default;
};
