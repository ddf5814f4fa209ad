#include "geomix/operations/ShellSolid.h"

#include "geomix/Math.h"
#include "geomix/ModelExtent.h"
#include "geomix/occt/Guard.h"
#include "geomix/occt/LocalHistory.h"
#include "geomix/occt/NamedItems.h"
#include "geomix/occt/ShellAssembly.h"

#include <BRepOffset_MakeOffset.hxx>

MbResultType ShellSolid(const MbSolid& solid, const MbShellParams& params,
                        const MbSNameMaker& names, SPtr<MbSolid>& result,
                        std::vector<MbPieceOrigin>& origins)
{
    using namespace geomix::occt;
    result.reset();
    origins.clear();
    const double sense = params.outward ? 1.0 : -1.0;
    const MbResultType made = Guarded([&] {
        if (!Math::IsLength(params.thickness))
            return rt_ParameterError;
        BRepOffset_MakeOffset offset;
        offset.Initialize(ShellAssembly::DataOf(solid).shape, sense * params.thickness,
                          Math::lengthEpsilon, BRepOffset_Skin, false, false,
                          GeomAbs_Intersection, false);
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
        offset.MakeThickSolid();
        if (!offset.IsDone() || !IsValidResult(offset.Shape()))
            return rt_Error;
        auto data = std::make_unique<ShapeData>(offset.Shape());
        const LocalHistory history = HistoryOf(offset);
        std::vector<MbName> faceNames = LocalFaceNames(history, solid, *data, names,
                                                       MbItemRole::lateralFace,
                                                       MbItemRole::offsetFace);
        origins = LocalOrigins(history, ShellAssembly::DataOf(solid).shape, data->shape);
        result = ShellAssembly::MakeSolid(std::move(data), std::move(faceNames), {}, names);
        return rt_Success;
    });
    if (made != rt_Success) {
        result.reset();
        origins.clear();
    }
    return made;
}
