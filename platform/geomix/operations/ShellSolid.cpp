#include "geomix/operations/ShellSolid.h"

#include "geomix/Math.h"
#include "geomix/ModelExtent.h"
#include "geomix/occt/Guard.h"
#include "geomix/occt/LocalHistory.h"
#include "geomix/occt/NamedItems.h"
#include "geomix/occt/ShellAssembly.h"

#include <BRepOffset_MakeOffset.hxx>
#include <BRep_Builder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Solid.hxx>

MbResultType ShellSolid(const MbSolid& solid, const MbShellParams& params,
                        const MbSNameMaker& names, SPtr<MbSolid>& result,
                        std::vector<MbPieceOrigin>& origins)
{
    using namespace geomix::occt;
    const double sense = params.outward ? 1.0 : -1.0;
    return RunLocal(result, origins, [&] {
        if (!Math::IsLength(params.thickness))
            return rt_ParameterError;
        BRepOffset_MakeOffset offset;
        offset.Initialize(ShellAssembly::DataOf(solid).shape, sense * params.thickness,
                          Math::lengthEpsilon, BRepOffset_Skin, false, false, GeomAbs_Intersection,
                          false);
        for (const MbName& name : params.openings) {
            TopoDS_Face face;
            if (!FaceByName(solid, name, face))
                return rt_ParameterError;
            offset.AddFace(face);
        }
        for (const auto& [name, thickness] : params.faceThickness) {
            TopoDS_Face face;
            if (!Math::IsLength(thickness) || !FaceByName(solid, name, face))
                return rt_ParameterError;
            offset.SetOffsetOnFace(face, sense * thickness);
        }
        const LocalNaming naming{MbItemRole::lateralFace, MbItemRole::offsetFace, {}};
        if (!params.openings.empty()) {
            offset.MakeThickSolid();
            if (!offset.IsDone())
                return rt_Error;
            return MakeLocalResult(HistoryOf(offset), solid, offset.Shape(), names, naming, result,
                                   origins);
        }
        // Without an opening the wall is closed: the body's shell and its offset bound one
        // solid with a void (OCCT's thick solid would answer the offset body alone).
        offset.MakeOffsetShape();
        if (!offset.IsDone())
            return rt_Error;
        const TopoDS_Shape& body = ShellAssembly::DataOf(solid).shape;
        TopoDS_Shape outer, inner;
        for (TopExp_Explorer it(body, TopAbs_SHELL); it.More(); it.Next())
            (params.outward ? inner : outer) = it.Current();
        for (TopExp_Explorer it(offset.Shape(), TopAbs_SHELL); it.More(); it.Next())
            (params.outward ? outer : inner) = it.Current();
        if (outer.IsNull() || inner.IsNull())
            return rt_Error;
        TopoDS_Solid wall;
        BRep_Builder builder;
        builder.MakeSolid(wall);
        builder.Add(wall, outer);
        builder.Add(wall, inner.Reversed());
        return MakeLocalResult(HistoryOf(offset), solid, wall, names, naming, result, origins);
    });
}
