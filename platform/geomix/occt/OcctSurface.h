#pragma once
// A surface the kernel has no own type for (cone, sphere, torus, surfaces of sweeps): evaluated
// by OCCT, with OCCT's parametrisation and orientation.
#include "geomix/surfaces/MbSurface.h"

#include <Geom_Surface.hxx>

namespace geomix::occt {

class OcctSurface : public MbSurface
{
public:
    explicit OcctSurface(Handle(Geom_Surface) surface) : m_surface(std::move(surface)) {}

    void PointOn(double u, double v, MbCartPoint3D& point) const override;
    // Zero where the surface has no normal (a pole).
    void Normal(double u, double v, MbVector3D& normal) const override;

    const Handle(Geom_Surface)& GetSurface() const { return m_surface; }

private:
    Handle(Geom_Surface) m_surface;
};

} // namespace geomix::occt
