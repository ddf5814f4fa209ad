#pragma once
// A spiral about the Z axis of a placement, held by its exact law: for t in [0, 2 pi n] (n
// turns) the point at angle a = start + t (turning about +Z, or about -Z when left) lies at
// radius r(t) = r0 + (r1 - r0) t / (2 pi n) and height step t / (2 pi). r0 = r1 is a helix on a
// cylinder. Its length is the law's integral, in closed form. Where OCCT needs a curve of its own
// (edges, projections, crossings) it takes the spiral's B-spline: the same parameters, within
// approxTolerance of the law.
#include "basekit/SPtr.h"
#include "geomix/MbPlacement3D.h"
#include "geomix/curves/MbCurve3D.h"

#include <mutex>

class MbNurbs3D;

class MbConeSpiral : public MbCurve3D
{
public:
    // Null when a value is not finite, the turns or the step is not above 0, a radius is below
    // Math::minRadius, or the spiral leaves the model extent.
    static MbConeSpiral* Create(const MbPlacement3D& place, double radius1, double radius2,
                                double step, double turns, double startAngle, bool left);

    double GetTMin() const override { return 0.0; }
    double GetTMax() const override;
    void PointOn(double t, MbCartPoint3D& point) const override;
    void FirstDer(double t, MbVector3D& derivative) const override;
    double GetLength() const override { return m_length; }

    double GetStep() const { return m_step; }
    double GetTurns() const { return m_turns; }
    double GetRadius(double t) const;

    static constexpr double approxTolerance = 1e-6;
    // The B-spline through the law's points at its own parameters, made when first asked for
    // (samples doubled until the law's points midway lie within approxTolerance; null when
    // 2^20 samples do not reach it).
    SPtr<const MbNurbs3D> GetApproximation() const;

private:
    MbConeSpiral(const MbPlacement3D& place, double radius1, double radius2, double step,
                 double turns, double startAngle, bool left);
    double Integrate() const;

    MbPlacement3D m_place;
    double m_r1, m_r2, m_step, m_turns, m_start;
    bool m_left;
    double m_length = 0.0;
    mutable std::once_flag m_approximated;
    mutable SPtr<const MbNurbs3D> m_approximation;
};
