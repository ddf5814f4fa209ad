#pragma once
// The stretch of a curve between two of its parameters, t1 to t2. On a closed curve a stretch
// with t2 below t1 runs on through the seam (t2 is taken a period further). The trimmed
// curve's parameter is the basis's; its length is the stretch's (Gauss-Legendre, 8 nodes each
// of 64 panels).
#include "basekit/SPtr.h"
#include "geomix/curves/MbCurve3D.h"

class MbTrimmedCurve3D : public MbCurve3D
{
public:
    // Null when a parameter is not finite or outside the basis's range, or the stretch is empty
    // (t1 = t2, or t2 below t1 on a curve that is not closed).
    static MbTrimmedCurve3D* Create(SPtr<const MbCurve3D> basis, double t1, double t2);

    double GetTMin() const override { return m_t1; }
    double GetTMax() const override { return m_t2; }
    void PointOn(double t, MbCartPoint3D& point) const override;
    void FirstDer(double t, MbVector3D& derivative) const override;
    double GetLength() const override { return m_length; }
    bool IsStraight() const override { return m_basis->IsStraight(); }

    const MbCurve3D& GetBasisCurve() const { return *m_basis; }

private:
    MbTrimmedCurve3D(SPtr<const MbCurve3D> basis, double t1, double t2);
    // The basis's parameter of t, brought back into its range on a closed curve.
    double Wrapped(double t) const;

    SPtr<const MbCurve3D> m_basis;
    double m_t1, m_t2;
    double m_length = 0.0;
};
