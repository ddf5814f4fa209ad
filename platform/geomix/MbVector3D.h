#pragma once
// A free vector of model space. Plain value: copying is cheap, no invariant (any length,
// including zero). Angles are radians.
#include "geomix/Math.h"

class MbCartPoint3D;
class MbMatrix3D;
class MbAxis3D;

class MbVector3D
{
public:
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    constexpr MbVector3D() = default;
    constexpr MbVector3D(double vx, double vy, double vz) : x(vx), y(vy), z(vz) {}
    // The vector from one point to another.
    MbVector3D(const MbCartPoint3D& from, const MbCartPoint3D& to);

    double Length() const;
    double Dot(const MbVector3D& v) const { return x * v.x + y * v.y + z * v.z; }
    MbVector3D Cross(const MbVector3D& v) const
    {
        return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
    }

    // Makes the length 1. A vector no longer than Math::region has no direction: it is left as
    // it is and the answer is false.
    bool Normalize();
    MbVector3D& Invert();

    // Angle between the two directions, in [0, pi]; 0 when either vector is zero.
    double Angle(const MbVector3D& v) const;
    // Parallel or opposite within the angle eps. A zero vector is colinear with every vector.
    bool Colinear(const MbVector3D& v, double eps = Math::angleRegion) const;
    // At a right angle within the angle eps. A zero vector is orthogonal to every vector.
    bool Orthogonal(const MbVector3D& v, double eps = Math::angleRegion) const;
    bool IsZero(double eps = Math::region) const;
    // Every coordinate within eps.
    bool IsSame(const MbVector3D& v, double eps = Math::region) const;

    // Applies the linear part of the matrix (a vector has no position).
    MbVector3D& Transform(const MbMatrix3D& matrix);
    // Turns the vector about the direction of the axis by the angle (right-hand rule).
    MbVector3D& Rotate(const MbAxis3D& axis, double angle);

    MbVector3D operator-() const { return {-x, -y, -z}; }
    MbVector3D& operator+=(const MbVector3D& v);
    MbVector3D& operator-=(const MbVector3D& v);
    MbVector3D& operator*=(double factor);
    friend MbVector3D operator+(MbVector3D a, const MbVector3D& b) { return a += b; }
    friend MbVector3D operator-(MbVector3D a, const MbVector3D& b) { return a -= b; }
    friend MbVector3D operator*(MbVector3D v, double factor) { return v *= factor; }
    friend MbVector3D operator*(double factor, MbVector3D v) { return v *= factor; }
    friend bool operator==(const MbVector3D&, const MbVector3D&) = default;
};
