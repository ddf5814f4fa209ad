#pragma once
// A straight segment from one point to another, parametrised on [0, 1].
#include "geomix/curves/MbCurve3D.h"

class MbLineSegment3D : public MbCurve3D
{
public:
    MbLineSegment3D(const MbCartPoint3D& start, const MbCartPoint3D& end);

    double GetTMin() const override { return 0.0; }
    double GetTMax() const override { return 1.0; }
    void PointOn(double t, MbCartPoint3D& point) const override;
    void FirstDer(double t, MbVector3D& derivative) const override;
    double GetLength() const override;
    bool IsStraight() const override { return true; }
    bool IsClosed() const override { return false; }

    const MbCartPoint3D& GetPoint1() const { return m_start; }
    const MbCartPoint3D& GetPoint2() const { return m_end; }

private:
    MbCartPoint3D m_start;
    MbCartPoint3D m_end;
};
