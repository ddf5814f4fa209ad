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
