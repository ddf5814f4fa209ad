#include "geomix/operations/ScaleSolid.h"

#include "geomix/Math.h"
#include "geomix/ModelExtent.h"
#include "geomix/occt/Convert.h"
#include "geomix/occt/Guard.h"
#include "geomix/occt/LocalHistory.h"
#include "geomix/occt/NamedItems.h"
#include "geomix/occt/ShellAssembly.h"

#include <BRepBuilderAPI_GTransform.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_GTrsf.hxx>

#include <cmath>

namespace {

// Whether every corner of the body's box, scaled, stays in the model extent.
bool StaysInExtent(const MbSolid& solid, const MbPlacement3D& place,
                   const std::array<double, 3>& factors)
{
    MbCube box;
    solid.AddGabaritTo(box);
    for (std::size_t i = 0; i < 8; ++i) {
        const MbVector3D from = box.GetVertex(i) - place.GetOrigin();
        MbCartPoint3D to = place.GetOrigin();
        to = to + place.GetAxisX() * (factors[0] * from.Dot(place.GetAxisX())) +
             place.GetAxisY() * (factors[1] * from.Dot(place.GetAxisY())) +
             place.GetAxisZ() * (factors[2] * from.Dot(place.GetAxisZ()));
        if (!Math::IsInExtent(to))
            return false;
    }
    return true;
}

} // namespace

MbResultType ScaleSolid(const MbSolid& solid, const MbPlacement3D& place,
                        const std::array<double, 3>& factors, const MbSNameMaker& names,
                        SPtr<MbSolid>& result, std::vector<MbPieceOrigin>& origins,
                        bool keepSource)
{
    using namespace geomix::occt;
    return RunLocal(result, origins, [&] {
        if (!Math::IsPlacement(place))
            return rt_ParameterError;
        for (const double factor : factors)
            if (!std::isfinite(factor) || !(factor > Math::lengthEpsilon))
                return rt_ParameterError;
        if (!StaysInExtent(solid, place, factors))
            return rt_ParameterError;
        const TopoDS_Shape& shape = ShellAssembly::DataOf(solid).shape;
        // Into the placement's axes, scaled there, and back.
        gp_Trsf into;
        into.SetTransformation(gp_Ax3(ToAx2(place)));
        gp_GTrsf scale;
        scale.SetValue(1, 1, factors[0]);
        scale.SetValue(2, 2, factors[1]);
        scale.SetValue(3, 3, factors[2]);
        const gp_GTrsf whole = gp_GTrsf(into.Inverted()) * scale * gp_GTrsf(into);
        std::unique_ptr<BRepBuilderAPI_MakeShape> maker;
        if (factors[0] == factors[1] && factors[1] == factors[2]) {
            gp_Trsf uniform;
            uniform.SetScale(ToPnt(place.GetOrigin()), factors[0]);
            maker = std::make_unique<BRepBuilderAPI_Transform>(shape, uniform, true);
        } else {
            maker = std::make_unique<BRepBuilderAPI_GTransform>(shape, whole, true);
        }
        if (!maker->IsDone())
            return rt_Error;
        TopoDS_Shape made = maker->Shape();
        LocalNaming naming;
        if (keepSource) {
            TopoDS_Compound both;
            BRep_Builder builder;
            builder.MakeCompound(both);
            builder.Add(both, shape);
            builder.Add(both, made);
            made = both;
            naming.modifiedRole = MbItemRole::copyFace;
        }
        return MakeLocalResult(HistoryOf(*maker), solid, made, names, naming, result, origins);
    });
}
