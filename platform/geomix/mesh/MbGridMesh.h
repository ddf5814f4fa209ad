#pragma once
// A body's triangulation in named parts: one grid (triangles) per face, named as the face, and
// named polygons (polylines). Kernel item: counted, never changed once published.
#include "basekit/SPtr.h"
#include "geomix/MbName.h"
#include "geomix/MbRefItem.h"
#include "geomix/mesh/MbMesh.h"

#include <vector>

class MbSolid;

struct MbGrid
{
    MbName name; // empty, or the single element 0: an unnamed part
    MbMesh triangles;
};

struct MbPolygon3D
{
    MbName name;
    std::vector<MbCartPoint3D> points;
};

class MbGridMesh : public MbRefItem
{
public:
    std::vector<MbGrid> grids;
    std::vector<MbPolygon3D> polygons;

    void AddGabaritTo(MbCube& box) const;
};

namespace geomix {

// The faces of the body triangulated within `sag` of their surfaces, one grid per face in the
// body's face order. The same body and sag give the kernel's triangulation made before.
SPtr<const MbGridMesh> CalculateGridMesh(const MbSolid& body, double sag);

} // namespace geomix
