#pragma once
// A point of a plane (sketch or parameter plane). Plain value.
#include "geomix/MbVector.h"

class MbCartPoint
{
public:
    double x = 0.0;
    double y = 0.0;

    constexpr MbCartPoint() = default;
    constexpr MbCartPoint(double px, double py) : x(px), y(py) {}

    friend MbCartPoint operator+(const MbCartPoint& p, const MbVector& v)
    {
        return {p.x + v.x, p.y + v.y};
    }
    friend MbVector operator-(const MbCartPoint& to, const MbCartPoint& from)
    {
        return {to.x - from.x, to.y - from.y};
    }
    friend bool operator==(const MbCartPoint&, const MbCartPoint&) = default;
};
