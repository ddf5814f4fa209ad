#pragma once
// A straight line without ends through a point along a direction: point(t) = origin + t dir, with
// dir of unit length. Its parameter range spans the model's extent on both sides of the origin
// ([-Math::maxLength, Math::maxLength]), so that evaluating over the range stays finite; it is
// no segment of that length: IsBounded is false. A direction that cannot be normalised is
// replaced by the Z axis, as MbAxis3D does.
#include "geomix/MbAxis3D.h"
#include "geomix/curves/MbCurve3D.h"

class MbLine3D : public MbCurve3D
{
public:
    MbLine3D(const MbCartPoint3D& origin, const MbVector3D& direction);

    double GetTMin() const override { return -Math::maxLength; }
    double GetTMax() const override { return Math::maxLength; }
    void PointOn(double t, MbCartPoint3D& point) const override;
    void FirstDer(double t, MbVector3D& derivative) const override;
    // The length of the parameter range.
    double GetLength() const override { return GetTMax() - GetTMin(); }
    bool IsStraight() const override { return true; }
    bool IsBounded() const override { return false; }
    bool IsClosed() const override { return false; }

    const MbCartPoint3D& GetOrigin() const { return m_axis.GetOrigin(); }
    const MbVector3D& GetDirection() const { return m_axis.GetAxisZ(); }

private:
    MbAxis3D m_axis;
};
