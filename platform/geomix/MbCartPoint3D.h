#pragma once
// A point of model space. Plain value; exact equality with ==, tolerant with IsSame.
#include "geomix/Math.h"
#include "geomix/MbVector3D.h"

class MbMatrix3D;
class MbAxis3D;

class MbCartPoint3D
{
public:
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    constexpr MbCartPoint3D() = default;
    constexpr MbCartPoint3D(double px, double py, double pz) : x(px), y(py), z(pz) {}

    double DistanceToPoint(const MbCartPoint3D& p) const;
    // Every coordinate within eps.
    bool IsSame(const MbCartPoint3D& p, double eps = Math::region) const;

    MbCartPoint3D& Move(const MbVector3D& v);
    MbCartPoint3D& Transform(const MbMatrix3D& matrix);
    // Turns the point about the axis line by the angle (right-hand rule about its direction).
    MbCartPoint3D& Rotate(const MbAxis3D& axis, double angle);

    MbCartPoint3D& operator+=(const MbVector3D& v) { return Move(v); }
    MbCartPoint3D& operator-=(const MbVector3D& v) { return Move(-v); }
    friend MbCartPoint3D operator+(MbCartPoint3D p, const MbVector3D& v) { return p += v; }
    friend MbCartPoint3D operator-(MbCartPoint3D p, const MbVector3D& v) { return p -= v; }
    friend MbVector3D operator-(const MbCartPoint3D& to, const MbCartPoint3D& from)
    {
        return {to.x - from.x, to.y - from.y, to.z - from.z};
    }
    friend bool operator==(const MbCartPoint3D&, const MbCartPoint3D&) = default;
};
