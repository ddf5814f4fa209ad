#include "geomix/operations/ElementarySolid.h"

#include "geomix/ModelExtent.h"
#include "geomix/occt/Convert.h"
#include "geomix/occt/FaceSurface.h"
#include "geomix/occt/Guard.h"
#include "geomix/occt/ShellAssembly.h"

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <TopoDS.hxx>

#include <cmath>

namespace {

// Which face of the body this is, from its outward normal in the body's own axes.
MbName FaceName(const TopoDS_Face& face, const MbPlacement3D& place, const MbSNameMaker& names)
{
    const geomix::occt::FaceSurface surface = geomix::occt::SurfaceOf(face);
    if (!surface.surface->IsPlanar())
        return names.MakeFaceName(1, MbItemRole::lateralFace);
    MbVector3D normal;
    surface.surface->Normal(0.0, 0.0, normal);
    if (!surface.sameSense)
        normal.Invert();
    const double x = normal.Dot(place.GetAxisX());
    const double y = normal.Dot(place.GetAxisY());
    const double z = normal.Dot(place.GetAxisZ());
    if (std::abs(z) > 0.5)
        return names.MakeFaceName(1, z < 0 ? MbItemRole::startFace : MbItemRole::endFace);
    const SimpleName side = std::abs(y) > std::abs(x) ? (y < 0 ? 1 : 3) : (x > 0 ? 2 : 4);
    return names.MakeFaceName(side, MbItemRole::lateralFace);
}

} // namespace

MbResultType ElementarySolid(const MbElementarySolidParams& params, SPtr<MbSolid>& result)
{
    using namespace geomix::occt;
    result.reset();
    const MbPlacement3D& place = params.GetPlacement();
    const bool box = params.GetKind() == MbElementarySolidParams::Kind::box;
    const bool sized = box ? Math::IsLength(params.GetSize(0)) &&
                                 Math::IsLength(params.GetSize(1)) &&
                                 Math::IsLength(params.GetSize(2))
                           : Math::IsRadius(params.GetSize(0)) && Math::IsLength(params.GetSize(1));
    if (!sized || !Math::IsPlacement(place))
        return rt_ParameterError;

    return Guarded([&] {
        const TopoDS_Shape shape =
            box ? BRepPrimAPI_MakeBox(ToAx2(place), params.GetSize(0), params.GetSize(1),
                                      params.GetSize(2))
                      .Shape()
                : BRepPrimAPI_MakeCylinder(ToAx2(place), params.GetSize(0), params.GetSize(1))
                      .Shape();
        auto data = std::make_unique<ShapeData>(shape);
        std::vector<MbName> faceNames;
        faceNames.reserve(static_cast<std::size_t>(data->faces.Extent()));
        for (int i = 1; i <= data->faces.Extent(); ++i)
            faceNames.push_back(
                FaceName(TopoDS::Face(data->faces(i)), place, params.GetNameMaker()));
        result = ShellAssembly::MakeSolid(std::move(data), std::move(faceNames), {},
                                          params.GetNameMaker());
        return rt_Success;
    });
}
