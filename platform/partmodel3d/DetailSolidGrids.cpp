#include "partmodel3d/DetailSolid.h"

#include "geomix/Math.h"
#include "geomix/MbCube.h"
#include "geomix/topology/MbSolid.h"

#include <algorithm>

SPtr<const MbGridMesh> DetailSolid::GetGrid(const SPtr<const MbSolid>& body)
{
    if (!body)
        return {};
    if (m_grid.body.get() == body.get() && m_grid.mesh)
        return m_grid.mesh;
    MbCube box;
    body->AddGabaritTo(box);
    // The sag follows the body's size, so small and large bodies look alike at any scale.
    const double sag = std::max(box.IsEmpty() ? 0.0 : box.GetDiagonal() * 1e-3, Math::lengthEpsilon);
    m_grid = {body, geomix::CalculateGridMesh(*body, sag)};
    return m_grid.mesh;
}
