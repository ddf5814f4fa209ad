#pragma once
// Points as a kernel item: what a point object (one point) or a points array makes, shared like
// curves and surfaces.
#include "geomix/MbCartPoint3D.h"
#include "geomix/MbRefItem.h"

#include <cstddef>
#include <vector>

class MbPointFrame : public MbRefItem
{
public:
    explicit MbPointFrame(const MbCartPoint3D& point) : m_points{point} {}
    explicit MbPointFrame(std::vector<MbCartPoint3D> points) : m_points(std::move(points)) {}

    std::size_t GetPointsCount() const { return m_points.size(); }
    // The point at the index (the first by default).
    const MbCartPoint3D& GetCartPoint(std::size_t index = 0) const { return m_points[index]; }
    const std::vector<MbCartPoint3D>& GetPoints() const { return m_points; }

private:
    std::vector<MbCartPoint3D> m_points; // never empty for a point object
};
