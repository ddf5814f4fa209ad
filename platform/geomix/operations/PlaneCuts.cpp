#include "geomix/operations/PlaneCuts.h"

#include "geomix/ModelExtent.h"
#include "geomix/occt/Convert.h"
#include "geomix/occt/Guard.h"
#include "geomix/occt/ShellAssembly.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepPrimAPI_MakeHalfSpace.hxx>
#include <TopExp_Explorer.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Plane.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>

#include <cmath>
#include <gp_Pln.hxx>

MbResultType CutByPlanes(const MbSolid& body, const std::vector<MbPlacement3D>& planes,
                         const MbSNameMaker& names, SPtr<MbSolid>& result)
{
    using namespace geomix::occt;
    result.reset();
    for (const MbPlacement3D& plane : planes)
        if (!Math::IsPlacement(plane))
            return rt_ParameterError;
    return Guarded([&] {
        const ShapeData& source = ShellAssembly::DataOf(body);
        TopoDS_Shape shape = source.shape;
        for (const MbPlacement3D& plane : planes) {
            const TopoDS_Face face =
                BRepBuilderAPI_MakeFace(gp_Pln(ToPnt(plane.GetOrigin()), ToDir(plane.GetAxisZ())))
                    .Face();
            const TopoDS_Shape removed =
                BRepPrimAPI_MakeHalfSpace(face, ToPnt(plane.GetOrigin() + plane.GetAxisZ()))
                    .Solid();
            BRepAlgoAPI_Cut cut(shape, removed);
            if (!cut.IsDone())
                return rt_Error;
            shape = cut.Shape();
        }
        if (!TopExp_Explorer(shape, TopAbs_FACE).More())
            return rt_Empty;
        // A face keeps the name of the body's face it lies on (the same surface); a face on a
        // cut plane is named from the plane.
        auto data = std::make_unique<ShapeData>(shape);
        std::vector<MbName> faceNames;
        for (int i = 1; i <= data->faces.Extent(); ++i) {
            const TopoDS_Face face = TopoDS::Face(data->faces(i));
            const Handle(Geom_Surface) surface = BRep_Tool::Surface(face);
            MbName name = names.MakeFaceName(0, MbItemRole::unnamedFace);
            bool found = false;
            for (int k = 1; k <= source.faces.Extent() && !found; ++k)
                if (BRep_Tool::Surface(TopoDS::Face(source.faces(k))) == surface) {
                    name = body.GetFace(static_cast<std::size_t>(k - 1))->GetName();
                    found = true;
                }
            const Handle(Geom_Plane) flat = Handle(Geom_Plane)::DownCast(surface);
            for (std::size_t p = 0; p < planes.size() && !found && !flat.IsNull(); ++p) {
                const gp_Pln pln = flat->Pln();
                const MbVector3D axis = ToVector(pln.Axis().Direction().XYZ());
                const MbCartPoint3D at = ToPoint(pln.Location());
                if (axis.Cross(planes[p].GetAxisZ()).Length() <= Math::angleRegion &&
                    std::abs((at - planes[p].GetOrigin()).Dot(planes[p].GetAxisZ())) <=
                        Math::metricRegion) {
                    name = names.MakeFaceName(static_cast<SimpleName>(p + 1),
                                              MbItemRole::lateralFace);
                    found = true;
                }
            }
            faceNames.push_back(name);
        }
        result = ShellAssembly::MakeSolid(std::move(data), std::move(faceNames), {}, names);
        return rt_Success;
    });
}
