#include "geomix/mass/MassInertiaProperties.h"

#include "geomix/occt/Convert.h"
#include "geomix/occt/Guard.h"
#include "geomix/occt/ShellAssembly.h"
#include "geomix/topology/MbSolid.h"

#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <GProp_PrincipalProps.hxx>

namespace {

void TakeInertia(const GProp_GProps& props, double density, InertiaProperties& properties)
{
    properties.center = geomix::occt::ToPoint(props.CentreOfMass());
    const GProp_PrincipalProps principal = props.PrincipalProperties();
    double i1 = 0.0, i2 = 0.0, i3 = 0.0;
    principal.Moments(i1, i2, i3);
    properties.moments = {i1 * density, i2 * density, i3 * density};
    properties.axes = {geomix::occt::ToVector(principal.FirstAxisOfInertia().XYZ()),
                       geomix::occt::ToVector(principal.SecondAxisOfInertia().XYZ()),
                       geomix::occt::ToVector(principal.ThirdAxisOfInertia().XYZ())};
}

} // namespace

bool MassInertiaProperties(const MbSolid& solid, double density, InertiaProperties& properties)
{
    properties.Init();
    const MbResultType result = geomix::occt::Guarded([&] {
        const TopoDS_Shape& shape = geomix::occt::ShellAssembly::DataOf(solid).shape;
        GProp_GProps surface;
        BRepGProp::SurfaceProperties(shape, surface);
        properties.area = surface.Mass();
        if (!solid.IsClosed()) {
            TakeInertia(surface, 0.0, properties);
            return rt_Success;
        }
        GProp_GProps volume;
        BRepGProp::VolumeProperties(shape, volume);
        properties.volume = volume.Mass();
        properties.mass = properties.volume * density;
        TakeInertia(volume, density, properties);
        return rt_Success;
    });
    if (result != rt_Success)
        properties.Init();
    return result == rt_Success;
}
