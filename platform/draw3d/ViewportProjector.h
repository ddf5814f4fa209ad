#pragma once
// The viewport's projector: model points to viewport pixels with depth and back, and the ray
// through a pixel. Viewport pixels have y growing upwards (a window's y is flipped as height - y
// before it comes here); pixel (0, 0) is the corner, the centre of the viewport is at
// (width / 2, height / 2). Model points are model coordinates, not those of the model matrix.
#include "draw3d/DrawData3D.h"
#include "geomix/MbCartPoint3D.h"
#include "geomix/MbVector3D.h"

class ViewportProjector
{
public:
    explicit ViewportProjector(const DrawData3D& data) : m_data(data) {}

    void Project(const MbCartPoint3D& model, double& x, double& y, double& depth) const;
    MbCartPoint3D Unproject(double x, double y, double depth) const;
    // The ray starts on the near end of the depth range (depth 0) and runs away from the viewer
    // with unit length; a point at parameter t along it has depth t / DepthLength().
    void Ray(double x, double y, MbCartPoint3D& origin, MbVector3D& direction) const;
    double DepthLength() const { return m_data.GetNearZ() - m_data.GetFarZ(); }

private:
    const DrawData3D& m_data;
};
