#pragma once
// A circular arc or a full circle in the XY plane of a placement, centred at its origin. The
// parameter is the angle in radians from the placement's X axis, turning about its Z axis; the
// arc runs from GetTMin() to GetTMax() in that sense (a clockwise arc is one on a placement
// whose Z axis is turned over).
#include "geomix/MbPlacement3D.h"
#include "geomix/curves/MbCurve3D.h"

class MbArc3D : public MbCurve3D
{
public:
    // The full circle.
    MbArc3D(const MbPlacement3D& place, double radius);
    // The arc from angle t1 to angle t2 (t2 > t1; t2 - t1 at most a full turn).
    MbArc3D(const MbPlacement3D& place, double radius, double t1, double t2);

    // The arc from `first` through `middle` to `last` (closed: the whole circle through them,
    // starting at `first`); `n` is the count of the circle's turns asked for, only 1 is built.
    // Null (a new arc otherwise, uncounted) when two points coincide, the three lie on a line,
    // a value is not finite or the radius is outside the model's radii (Math::IsRadius).
    static MbArc3D* Create(const MbCartPoint3D& first, const MbCartPoint3D& middle,
                           const MbCartPoint3D& last, int n, bool closed);

    double GetTMin() const override { return m_t1; }
    double GetTMax() const override { return m_t2; }
    void PointOn(double t, MbCartPoint3D& point) const override;
    void FirstDer(double t, MbVector3D& derivative) const override;
    double GetLength() const override { return m_radius * (m_t2 - m_t1); }
    bool IsClosed() const override;

    const MbPlacement3D& GetPlacement() const { return m_place; }
    double GetRadius() const { return m_radius; }
    const MbCartPoint3D& GetCentre() const { return m_place.GetOrigin(); }

private:
    MbPlacement3D m_place;
    double m_radius;
    double m_t1;
    double m_t2;
};
