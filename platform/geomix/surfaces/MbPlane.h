#pragma once
// The plane of a placement: point (u, v) is origin + u X + v Y; the normal is the placement's Z.
#include "geomix/MbPlacement3D.h"
#include "geomix/surfaces/MbSurface.h"

class MbPlane : public MbSurface
{
public:
    explicit MbPlane(const MbPlacement3D& place) : m_place(place) {}

    void PointOn(double u, double v, MbCartPoint3D& point) const override;
    void Normal(double u, double v, MbVector3D& normal) const override;
    bool IsPlanar() const override { return true; }

    const MbPlacement3D& GetPlacement() const { return m_place; }

private:
    MbPlacement3D m_place;
};
