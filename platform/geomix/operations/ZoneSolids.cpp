#include "geomix/operations/ZoneSolids.h"

#include "geomix/ModelExtent.h"
#include "geomix/occt/Convert.h"
#include "geomix/occt/FaceSurface.h"
#include "geomix/occt/Guard.h"
#include "geomix/occt/ShellAssembly.h"

#include <BRepAlgoAPI_Splitter.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeSolid.hxx>
#include <BRepBuilderAPI_Sewing.hxx>
#include <BRepClass3d_SolidClassifier.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Pln.hxx>

#include <cmath>

namespace {

using namespace geomix::occt;

SPtr<MbSolid> Assemble(const TopoDS_Shape& shape, const std::vector<SimpleName>& generators,
                       const MbSNameMaker& names)
{
    auto data = std::make_unique<ShapeData>(shape);
    std::vector<MbName> faceNames;
    faceNames.reserve(generators.size());
    for (SimpleName generator : generators)
        faceNames.push_back(names.MakeFaceName(generator, MbItemRole::lateralFace));
    return ShellAssembly::MakeSolid(std::move(data), std::move(faceNames), {}, names);
}

// Which side of the box (1-6) the face lies on, or 7 for a face on a cutting plane.
SimpleName CellFaceSide(const TopoDS_Face& face, const MbPlacement3D& place, const MbCube& box)
{
    const FaceSurface surface = SurfaceOf(face);
    MbCartPoint3D point;
    surface.surface->PointOn(0.0, 0.0, point);
    point.Transform(place.GetMatrixInto());
    MbVector3D normal;
    surface.surface->Normal(0.0, 0.0, normal);
    const double axes[3] = {normal.Dot(place.GetAxisX()), normal.Dot(place.GetAxisY()),
                            normal.Dot(place.GetAxisZ())};
    const double at[3] = {point.x, point.y, point.z};
    const double lo[3] = {box.GetMin().x, box.GetMin().y, box.GetMin().z};
    const double hi[3] = {box.GetMax().x, box.GetMax().y, box.GetMax().z};
    for (int i = 0; i < 3; ++i) {
        if (std::abs(std::abs(axes[i]) - 1.0) > Math::angleRegion)
            continue;
        if (std::abs(at[i] - lo[i]) <= Math::metricRegion)
            return static_cast<SimpleName>(2 * i + 1);
        if (std::abs(at[i] - hi[i]) <= Math::metricRegion)
            return static_cast<SimpleName>(2 * i + 2);
    }
    return 7;
}

} // namespace

MbResultType MeshSolid(const MbMesh& mesh, const MbSNameMaker& names, SPtr<MbSolid>& result)
{
    result.reset();
    if (mesh.IsEmpty())
        return rt_Empty;
    for (const MbCartPoint3D& point : mesh.GetPoints())
        if (!Math::IsInExtent(point))
            return rt_ParameterError;
    return Guarded([&] {
        BRepBuilderAPI_Sewing sewing(Math::metricRegion);
        std::vector<TopoDS_Face> faces;
        for (const MbMesh::Triangle& t : mesh.GetTriangles()) {
            BRepBuilderAPI_MakePolygon polygon(ToPnt(mesh.GetPoints()[t[0]]),
                                               ToPnt(mesh.GetPoints()[t[1]]),
                                               ToPnt(mesh.GetPoints()[t[2]]), true);
            if (!polygon.IsDone())
                return rt_ParameterError; // a triangle without area
            BRepBuilderAPI_MakeFace face(polygon.Wire(), true);
            if (!face.IsDone())
                return rt_ParameterError;
            faces.push_back(face.Face());
            sewing.Add(faces.back());
        }
        sewing.Perform();
        BRep_Builder builder;
        TopoDS_Compound solids;
        builder.MakeCompound(solids);
        int count = 0;
        for (TopExp_Explorer shells(sewing.SewedShape(), TopAbs_SHELL); shells.More();
             shells.Next()) {
            const TopoDS_Shell& shell = TopoDS::Shell(shells.Current());
            if (!BRep_Tool::IsClosed(shell))
                return rt_OpenContour;
            TopoDS_Solid solid = BRepBuilderAPI_MakeSolid(shell).Solid();
            // A shell sewn inside out encloses everything else: turn it round.
            BRepClass3d_SolidClassifier outside(solid);
            outside.PerformInfinitePoint(Math::metricRegion);
            if (outside.State() == TopAbs_IN)
                solid.Reverse();
            builder.Add(solids, solid);
            ++count;
        }
        if (count == 0)
            return rt_OpenContour; // triangles that share no edge enclose nothing
        // Each face keeps the index of the triangle it was made from.
        TopoDS_Shape shape = solids;
        if (count == 1)
            shape = TopExp_Explorer(solids, TopAbs_SOLID).Current();
        auto data = std::make_unique<ShapeData>(shape);
        std::vector<MbName> faceNames;
        for (int i = 1; i <= data->faces.Extent(); ++i) {
            SimpleName generator = 0;
            for (std::size_t k = 0; k < faces.size(); ++k)
                if (sewing.IsModified(faces[k]) ? sewing.Modified(faces[k]).IsSame(data->faces(i))
                                                : faces[k].IsSame(data->faces(i))) {
                    generator = static_cast<SimpleName>(k + 1);
                    break;
                }
            faceNames.push_back(names.MakeFaceName(generator, MbItemRole::lateralFace));
        }
        result = ShellAssembly::MakeSolid(std::move(data), std::move(faceNames), {}, names);
        return rt_Success;
    });
}

MbResultType BoxCellsSolid(const MbPlacement3D& place, const MbCube& box,
                           const std::vector<MbPlacement3D>& planes, const MbSNameMaker& names,
                           SPtr<MbSolid>& result)
{
    result.reset();
    if (box.IsEmpty() || !Math::IsPlacement(place))
        return rt_ParameterError;
    const MbVector3D size = box.GetMax() - box.GetMin();
    if (!Math::IsLength(size.x) || !Math::IsLength(size.y) || !Math::IsLength(size.z))
        return rt_ParameterError;
    for (const MbPlacement3D& plane : planes)
        if (!Math::IsPlacement(plane))
            return rt_ParameterError;
    return Guarded([&] {
        MbPlacement3D corner = place;
        corner.SetOrigin(place.PointOn(box.GetMin().x, box.GetMin().y, box.GetMin().z));
        TopoDS_Shape shape =
            BRepPrimAPI_MakeBox(ToAx2(corner), size.x, size.y, size.z).Shape();
        if (!planes.empty()) {
            const double reach = 2.0 * box.GetDiagonal();
            TopTools_ListOfShape arguments, tools;
            arguments.Append(shape);
            for (const MbPlacement3D& plane : planes)
                tools.Append(BRepBuilderAPI_MakeFace(gp_Pln(ToPnt(plane.GetOrigin()), ToDir(plane.GetAxisZ())),
                                                     -reach, reach, -reach,
                                                     reach)
                                 .Face());
            BRepAlgoAPI_Splitter splitter;
            splitter.SetArguments(arguments);
            splitter.SetTools(tools);
            splitter.Build();
            if (!splitter.IsDone())
                return rt_Error;
            shape = splitter.Shape();
        }
        ShapeData probe(shape);
        std::vector<SimpleName> sides;
        for (int i = 1; i <= probe.faces.Extent(); ++i)
            sides.push_back(CellFaceSide(TopoDS::Face(probe.faces(i)), place, box));
        result = Assemble(shape, sides, names);
        return rt_Success;
    });
}
