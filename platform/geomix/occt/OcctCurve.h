#pragma once
// A curve the kernel has no own type for (ellipse, spline, the intersection of two surfaces):
// evaluated by OCCT over a stretch of its parameter range, with OCCT's parametrisation.
#include "geomix/curves/MbCurve3D.h"

#include <Geom_Curve.hxx>

#include <mutex>

namespace geomix::occt {

class OcctCurve : public MbCurve3D
{
public:
    // The stretch [first, last] (first < last) of the curve. Its length is measured when first
    // asked for (NaN when OCCT cannot measure it).
    OcctCurve(Handle(Geom_Curve) curve, double first, double last);

    double GetTMin() const override { return m_first; }
    double GetTMax() const override { return m_last; }
    void PointOn(double t, MbCartPoint3D& point) const override;
    void FirstDer(double t, MbVector3D& derivative) const override;
    double GetLength() const override;
    const Handle(Geom_Curve)& GetGeomCurve() const { return m_curve; }

private:
    Handle(Geom_Curve) m_curve;
    double m_first;
    double m_last;
    mutable std::once_flag m_measured;
    mutable double m_length = 0.0;
};

} // namespace geomix::occt
