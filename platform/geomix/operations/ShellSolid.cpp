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
        offset.MakeThickSolid();
        if (!offset.IsDone())
            return rt_Error;
        return MakeLocalResult(HistoryOf(offset), solid, offset.Shape(), names,
                               {MbItemRole::lateralFace, MbItemRole::offsetFace}, result, origins);
    });
}
