#include "geomix/operations/SweepSolid.h"

#include "geomix/Math.h"
#include "geomix/ModelExtent.h"
#include "geomix/occt/CurveEdges.h"
#include "geomix/occt/Guard.h"
#include "geomix/occt/NamedItems.h"
#include "geomix/occt/PipeShell.h"
#include "geomix/occt/ProfileFaces.h"
#include "geomix/occt/ShellAssembly.h"

#include <BRepAdaptor_CompCurve.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepOffsetAPI_MakePipe.hxx>
#include <BRep_Builder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Circ.hxx>

#include <cmath>

namespace {

using namespace geomix::occt;

GeomFill_Trihedron ModeOf(MbSweepMotion motion)
{
    switch (motion) {
    case MbSweepMotion::parallel:
        return GeomFill_IsFixed;
    case MbSweepMotion::frenet:
        return GeomFill_IsFrenet;
    case MbSweepMotion::keepAngle:
        break;
    }
    return GeomFill_IsCorrectedFrenet;
}

// Names the caps: the pipe's first and last shapes hold the profile's faces in its order.
void NameCaps(BRepOffsetAPI_MakePipe& pipe, const std::vector<SimpleName>& regions,
              const ShapeData& data, std::vector<MbName>& faceNames, const MbSNameMaker& names)
{
    const std::pair<TopoDS_Shape, MbItemRole> ends[] = {{pipe.FirstShape(), MbItemRole::startFace},
                                                        {pipe.LastShape(), MbItemRole::endFace}};
    for (const auto& [end, role] : ends) {
        std::size_t k = 0;
        for (TopExp_Explorer it(end, TopAbs_FACE); it.More() && k < regions.size(); it.Next(), ++k)
            NameFace(data, faceNames, it.Current(), names.MakeFaceName(regions[k], role));
    }
}

} // namespace

MbResultType SweepSolid(const MbPlanarProfile& section, const std::vector<const MbCurve3D*>& path,
                        MbSweepMotion motion, const MbSNameMaker& names, SPtr<MbSolid>& result,
                        bool solid)
{
    result.reset();
    return Guarded([&] {
        TopoDS_Wire spine;
        if (!MakePathWire(path, spine))
            return rt_ParameterError;
        ProfileFaces faces;
        if (const MbResultType made = MakeProfileFaces(section, faces); made != rt_Success)
            return made;
        // A surface sweeps the regions' outlines (their holes' too) instead of the regions.
        TopoDS_Compound outlines;
        BRep_Builder builder;
        builder.MakeCompound(outlines);
        for (const TopoDS_Face& face : faces.faces)
            for (TopExp_Explorer it(face, TopAbs_WIRE); it.More(); it.Next())
                builder.Add(outlines, it.Current());
        BRepOffsetAPI_MakePipe pipe(spine, solid ? TopoDS_Shape(faces.shape) : outlines,
                                    ModeOf(motion), false);
        pipe.Build();
        if (!pipe.IsDone() || !IsValidResult(pipe.Shape()))
            return rt_Error;
        auto data = std::make_unique<ShapeData>(pipe.Shape());
        std::vector<MbName> faceNames(static_cast<std::size_t>(data->faces.Extent()));
        for (const TopoDS_Face& face : faces.faces)
            for (TopExp_Explorer it(face, TopAbs_EDGE); it.More(); it.Next())
                if (const SimpleName* segment = faces.edgeNames.Seek(it.Current()))
                    for (const TopoDS_Shape& side : pipe.Generated(it.Current()))
                        NameFace(*data, faceNames, side,
                                 names.MakeFaceName(*segment, MbItemRole::lateralFace));
        if (solid)
            NameCaps(pipe, faces.regionKeys, *data, faceNames, names);
        result = ShellAssembly::MakeSolid(std::move(data), std::move(faceNames), {}, names);
        return rt_Success;
    });
}

MbResultType SweepOnSurfaceSolid(const MbPlanarProfile& section, const MbSolid& body,
                                 const std::vector<MbName>& pathEdges, const MbSNameMaker& names,
                                 SPtr<MbSolid>& result, bool solid)
{
    result.reset();
    if (pathEdges.empty())
        return rt_ParameterError;
    return Guarded([&] {
        // The body's own edges, so that the faces holding them are found along the spine.
        BRepBuilderAPI_MakeWire spine;
        for (const MbName& name : pathEdges) {
            TopoDS_Edge edge;
            if (!EdgeByName(body, name, edge))
                return rt_ParameterError;
            spine.Add(edge);
            if (!spine.IsDone())
                return rt_ParameterError;
        }
        std::vector<TopoDS_Wire> outlines;
        ProfileFaces first;
        if (const MbResultType made = Outlines({&section}, outlines, first); made != rt_Success)
            return made;
        return PipeShellSolid(spine.Wire(), outlines, first, ShellAssembly::DataOf(body).shape,
                              names, solid, result);
    });
}

MbResultType PipeSolid(const std::vector<const MbCurve3D*>& path, double outerDiameter,
                       double innerDiameter, const MbSNameMaker& names, SPtr<MbSolid>& result)
{
    result.reset();
    if (!Math::IsLength(outerDiameter) || !std::isfinite(innerDiameter) || innerDiameter < 0.0 ||
        !(innerDiameter < outerDiameter - Math::lengthEpsilon))
        return rt_ParameterError;
    return Guarded([&] {
        TopoDS_Wire spine;
        if (!MakePathWire(path, spine))
            return rt_ParameterError;
        // The section square to the path at its start.
        const BRepAdaptor_CompCurve along(spine);
        gp_Pnt start;
        gp_Vec tangent;
        along.D1(along.FirstParameter(), start, tangent);
        const gp_Ax2 plane(start, gp_Dir(tangent));
        const TopoDS_Edge outer = BRepBuilderAPI_MakeEdge(gp_Circ(plane, 0.5 * outerDiameter));
        BRepBuilderAPI_MakeFace ring(BRepBuilderAPI_MakeWire(outer).Wire(), true);
        TopoDS_Edge inner;
        if (innerDiameter >= Math::lengthEpsilon) {
            inner = BRepBuilderAPI_MakeEdge(gp_Circ(plane, 0.5 * innerDiameter));
            ring.Add(TopoDS::Wire(BRepBuilderAPI_MakeWire(inner).Wire().Reversed()));
        }
        if (!ring.IsDone())
            return rt_Error;
        BRepOffsetAPI_MakePipe pipe(spine, ring.Face(), GeomFill_IsCorrectedFrenet, false);
        pipe.Build();
        if (!pipe.IsDone() || !IsValidResult(pipe.Shape()))
            return rt_Error;
        auto data = std::make_unique<ShapeData>(pipe.Shape());
        std::vector<MbName> faceNames(static_cast<std::size_t>(data->faces.Extent()));
        const std::pair<TopoDS_Edge, SimpleName> walls[] = {{outer, 1}, {inner, 2}};
        for (const auto& [wall, generator] : walls)
            if (!wall.IsNull())
                for (TopExp_Explorer it(ring.Face(), TopAbs_EDGE); it.More(); it.Next())
                    if (it.Current().IsSame(wall))
                        for (const TopoDS_Shape& side : pipe.Generated(it.Current()))
                            NameFace(*data, faceNames, side,
                                     names.MakeFaceName(generator, MbItemRole::lateralFace));
        NameCaps(pipe, {1}, *data, faceNames, names);
        result = ShellAssembly::MakeSolid(std::move(data), std::move(faceNames), {}, names);
        return rt_Success;
    });
}
