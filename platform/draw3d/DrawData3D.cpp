#include "draw3d/DrawData3D.h"

#include "draw3d/ViewportProjector.h"

#include <algorithm>

void DrawData3D::SetViewport(int width, int height)
{
    m_width = std::max(width, 0);
    m_height = std::max(height, 0);
}

void DrawData3D::SetDepthRange(double nearZ, double farZ)
{
    // An empty range would make every depth infinite.
    if (nearZ > farZ) {
        m_nearZ = nearZ;
        m_farZ = farZ;
    }
}

void DrawData3D::MultModelMatrix(const MbMatrix3D& matrix, bool before)
{
    MbMatrix3D result;
    if (before)
        result.Init(matrix, m_model);
    else
        result.Init(m_model, matrix);
    m_model = result;
}

MbCartPoint DrawData3D::WPtoLP(const MbCartPoint3D& model) const
{
    double x = 0.0;
    double y = 0.0;
    double depth = 0.0;
    ViewportProjector(*this).Project(model, x, y, depth);
    return MbCartPoint(x, m_height - y);
}
