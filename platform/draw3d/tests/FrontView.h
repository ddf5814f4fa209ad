#pragma once
// A 200 x 150 viewport looking along +Y at model point (5, 0, 15), 4 pixels per unit, depths
// from y = -50 (0) to y = 70 (1); and the closed form of its pixels.
#include "draw3d/DrawData3D.h"

inline DrawData3D FrontViewData()
{
    MbPlacement3D place;
    place.InitXY(MbCartPoint3D(5, 0, 15), MbVector3D(1, 0, 0), MbVector3D(0, 0, 1));
    DrawData3D data;
    data.SetView(ViewProjection(place, 4.0));
    data.SetViewport(200, 150);
    data.SetDepthRange(50.0, -70.0);
    return data;
}

// Viewport pixel (y up) and depth of a model point.
struct FrontPixel
{
    double x, y, depth;
};
inline FrontPixel FrontViewPixel(const MbCartPoint3D& p)
{
    return {100.0 + (p.x - 5.0) * 4.0, 75.0 + (p.z - 15.0) * 4.0, (p.y + 50.0) / 120.0};
}
