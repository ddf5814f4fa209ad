#include "geomix/operations/DraftSolid.h"

#include "geomix/Math.h"
#include "geomix/ModelExtent.h"
#include "geomix/occt/Convert.h"
#include "geomix/occt/Guard.h"
#include "geomix/occt/LocalHistory.h"
#include "geomix/occt/NamedItems.h"
#include "geomix/occt/ShellAssembly.h"

#include <BRepOffsetAPI_DraftAngle.hxx>
#include <gp_Pln.hxx>

#include <cmath>
#include <numbers>

MbResultType DraftSolid(const MbSolid& solid, const std::vector<MbName>& faces,
                        const MbPlacement3D& neutral, const MbVector3D& pull, double angle,
                        const MbSNameMaker& names, SPtr<MbSolid>& result,
                        std::vector<MbPieceOrigin>& origins)
{
    using namespace geomix::occt;
    return RunLocal(result, origins, [&] {
        if (faces.empty() || !Math::IsPlacement(neutral) || !Math::IsDirection(pull) ||
            !(std::abs(angle) >= Math::angleRegion) ||
            !(std::abs(angle) < 0.5 * std::numbers::pi - Math::angleRegion))
            return rt_ParameterError;
        const gp_Pln plane(gp_Ax3(ToAx2(neutral)));
        BRepOffsetAPI_DraftAngle draft(ShellAssembly::DataOf(solid).shape);
        for (const MbName& name : faces) {
            TopoDS_Face face;
            if (!FaceByName(solid, name, face))
                return rt_ParameterError;
            draft.Add(face, ToDir(pull), angle, plane);
            if (!draft.AddDone())
                return rt_Error;
        }
        draft.Build();
        if (!draft.IsDone())
            return rt_Error;
        return MakeLocalResult(HistoryOf(draft), solid, draft.Shape(), names, {}, result, origins);
    });
}
