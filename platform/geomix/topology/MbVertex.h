#pragma once
// A point where edges meet.
#include "geomix/MbCartPoint3D.h"
#include "geomix/topology/MbTopologyItem.h"

class MbVertex : public MbTopologyItem
{
public:
    explicit MbVertex(const MbCartPoint3D& point) : m_point(point) {}

    const MbCartPoint3D& GetCartPoint() const { return m_point; }

private:
    MbCartPoint3D m_point;
};
