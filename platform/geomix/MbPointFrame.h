#pragma once
// A point as a kernel item: what a point object makes, shared like curves and surfaces.
#include "geomix/MbCartPoint3D.h"
#include "geomix/MbRefItem.h"

class MbPointFrame : public MbRefItem
{
public:
    explicit MbPointFrame(const MbCartPoint3D& point) : m_point(point) {}
    const MbCartPoint3D& GetCartPoint() const { return m_point; }

private:
    MbCartPoint3D m_point;
};
