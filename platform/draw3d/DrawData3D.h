#pragma once
// What the drawing tool draws with: the view, the viewport (pixels, y up), the depth range the
// view shows, and the model matrix that takes the coordinates of what is drawn now into the
// model (a component's placement in the top, a sketch's plane).
//
// Depths run from 0 at the near end of the range to 1 at the far end; 1 is the background.
// The view's Z points at the viewer, so the near end is the larger view Z.
#include "draw3d/ViewProjection.h"
#include "geomix/MbCartPoint.h"
#include "geomix/MbMatrix3D.h"

class DrawData3D
{
public:
    const ViewProjection& GetView() const { return m_view; }
    ViewProjection& GetView() { return m_view; }
    void SetView(const ViewProjection& view) { m_view = view; }

    int GetViewportWidth() const { return m_width; }
    int GetViewportHeight() const { return m_height; }
    void SetViewport(int width, int height);

    // View Z of the near and far ends of what the view shows (near > far).
    double GetNearZ() const { return m_nearZ; }
    double GetFarZ() const { return m_farZ; }
    void SetDepthRange(double nearZ, double farZ);

    const MbMatrix3D& GetModelMatrix() const { return m_model; }
    void SetModelMatrix(const MbMatrix3D& matrix) { m_model = matrix; }
    void ReinitModelMatrix() { m_model.Init(); }
    // With `before`, the matrix applies before the current one (a part inside what is drawn
    // now); else after it.
    void MultModelMatrix(const MbMatrix3D& matrix, bool before);

    // Model point to window coordinates (pixels, y down).
    MbCartPoint WPtoLP(const MbCartPoint3D& model) const;

private:
    ViewProjection m_view;
    int m_width = 0;
    int m_height = 0;
    double m_nearZ = 1000.0;
    double m_farZ = -1000.0;
    MbMatrix3D m_model;
};
