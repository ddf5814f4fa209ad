#include "geomix/operations/MoveSolid.h"

#include "geomix/ModelExtent.h"
#include "geomix/occt/Convert.h"
#include "geomix/occt/Guard.h"
#include "geomix/occt/LocalHistory.h"
#include "geomix/occt/NamedItems.h"
#include "geomix/occt/ShellAssembly.h"

#include <BRepBuilderAPI_Transform.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>

MbResultType MoveSolid(const MbSolid& solid, const MbPlacement3D& from, const MbPlacement3D& to,
                       bool keepSource, const MbSNameMaker& names, SPtr<MbSolid>& result,
                       std::vector<MbPieceOrigin>& origins)
{
    using namespace geomix::occt;
    return RunLocal(result, origins, [&] {
        if (!Math::IsPlacement(from) || !Math::IsPlacement(to))
            return rt_ParameterError;
        gp_Trsf move;
        move.SetDisplacement(gp_Ax3(ToAx2(from)), gp_Ax3(ToAx2(to)));
        MbCube box;
        solid.AddGabaritTo(box);
        for (std::size_t i = 0; i < 8; ++i)
            if (!Math::IsInExtent(ToPoint(ToPnt(box.GetVertex(i)).Transformed(move))))
                return rt_ParameterError;
        const TopoDS_Shape& shape = ShellAssembly::DataOf(solid).shape;
        BRepBuilderAPI_Transform moved(shape, move, true);
        if (!moved.IsDone())
            return rt_Error;
        TopoDS_Shape made = moved.Shape();
        if (keepSource) {
            TopoDS_Compound both;
            BRep_Builder builder;
            builder.MakeCompound(both);
            builder.Add(both, shape);
            builder.Add(both, moved.Shape());
            made = both;
        }
        LocalNaming naming;
        if (keepSource)
            naming.modifiedRole = MbItemRole::copyFace;
        return MakeLocalResult(HistoryOf(moved), solid, made, names, naming, result, origins);
    });
}
