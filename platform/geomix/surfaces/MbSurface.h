#pragma once
// A surface of model space with parameters (u, v). Kernel item: counted and immutable, shared
// by the faces that lie on it.
#include "geomix/MbCartPoint3D.h"
#include "geomix/MbRefItem.h"
#include "geomix/MbVector3D.h"

class MbSurface : public MbRefItem
{
public:
    virtual void PointOn(double u, double v, MbCartPoint3D& point) const = 0;
    // Unit normal of the surface's own orientation (a face may run against it, see MbFace).
    virtual void Normal(double u, double v, MbVector3D& normal) const = 0;
    virtual bool IsPlanar() const { return false; }
};
