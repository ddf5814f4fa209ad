#include "geomix/operations/RibSolid.h"

#include "geomix/Math.h"
#include "geomix/ModelExtent.h"
#include "geomix/occt/Convert.h"
#include "geomix/occt/CurveEdges.h"
#include "geomix/occt/LocalHistory.h"
#include "geomix/occt/NamedItems.h"
#include "geomix/occt/ShellAssembly.h"

#include <BRepFeat_MakeLinearForm.hxx>
#include <BRepLib_FindSurface.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Tool.hxx>
#include <Standard_Failure.hxx>
#include <Geom_Plane.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Pln.hxx>

#include <cmath>
#include <memory>

namespace {

using namespace geomix::occt;

bool IsThickness(double value)
{
    return std::isfinite(value) && value >= 0.0 && Math::IsInExtent(value);
}

// Whether the wire is open and lies in the plane.
bool IsOpenInPlane(const TopoDS_Wire& wire, const gp_Pln& plane)
{
    TopoDS_Vertex first, last;
    TopExp::Vertices(wire, first, last);
    if (first.IsNull() || last.IsNull() ||
        BRep_Tool::Pnt(first).Distance(BRep_Tool::Pnt(last)) <= Math::lengthEpsilon)
        return false;
    for (BRepTools_WireExplorer edge(wire); edge.More(); edge.Next()) {
        for (const TopoDS_Vertex& end : {TopExp::FirstVertex(edge.Current()),
                                         TopExp::LastVertex(edge.Current())})
            if (plane.Distance(BRep_Tool::Pnt(end)) > Math::lengthEpsilon)
                return false;
    }
    // A curved piece may leave the plane between its ends.
    BRepLib_FindSurface surface(wire, Math::lengthEpsilon, true);
    return !surface.Found() || surface.Surface()->IsKind(STANDARD_TYPE(Geom_Plane));
}

// The form of the wall across the plane; null when OCCT makes none. Which way the wall grows
// within the plane OCCT derives from the plane's normal and refuses the other way round, so
// the plane is tried both ways (the wall across it stays the same). OCCT takes no first
// thickness of no length: a wall on one side has it as the first.
std::unique_ptr<BRepFeat_MakeLinearForm> MakeForm(const TopoDS_Shape& operand,
                                                  const TopoDS_Wire& wire, const gp_Pln& plane,
                                                  double forward, double backward)
{
    for (const bool flipped : {false, true}) {
        gp_Pln side = plane;
        if (flipped)
            side.SetAxis(plane.Axis().Reversed());
        const gp_Vec normal(side.Axis().Direction());
        const double along = flipped ? backward : forward;
        const double against = flipped ? forward : backward;
        const gp_Vec first = along > 0.0 ? normal * along : normal * -against;
        const gp_Vec second = along > 0.0 ? normal * -against : gp_Vec(0.0, 0.0, 0.0);
        try {
            auto form = std::make_unique<BRepFeat_MakeLinearForm>(
                operand, wire, new Geom_Plane(side), first, second, 1, true);
            form->Perform();
            if (form->IsDone() && !form->Shape().IsNull())
                return form;
        } catch (const Standard_Failure&) {
        }
    }
    return nullptr;
}

} // namespace

MbResultType RibSolid(const MbSolid& solid, const std::vector<const MbCurve3D*>& chain,
                      const MbPlacement3D& plane, double forward, double backward,
                      const MbSNameMaker& names, SPtr<MbSolid>& result,
                      std::vector<MbPieceOrigin>& origins)
{
    return RunLocal(result, origins, [&] {
        if (!Math::IsPlacement(plane) || !IsThickness(forward) || !IsThickness(backward) ||
            !(forward + backward > Math::lengthEpsilon))
            return rt_ParameterError;
        TopoDS_Wire wire;
        const gp_Pln sketchPlane(gp_Ax3(ToAx2(plane)));
        if (!MakePathWire(chain, wire) || !IsOpenInPlane(wire, sketchPlane))
            return rt_ParameterError;
        // The form works on one solid; the body's compound holds it.
        TopoDS_Shape operand;
        for (TopExp_Explorer piece(ShellAssembly::DataOf(solid).shape, TopAbs_SOLID); piece.More();
             piece.Next()) {
            if (!operand.IsNull())
                return rt_Error;
            operand = piece.Current();
        }
        if (operand.IsNull())
            return rt_Error;
        const std::unique_ptr<BRepFeat_MakeLinearForm> made =
            MakeForm(operand, wire, sketchPlane, forward, backward);
        if (!made)
            return rt_Error;
        BRepFeat_MakeLinearForm& form = *made;
        LocalNaming naming;
        naming.more = [&](const ShapeData& data, std::vector<MbName>& faceNames) {
            SimpleName index = 1;
            for (BRepTools_WireExplorer edge(wire); edge.More(); edge.Next(), ++index)
                for (const TopoDS_Shape& face : form.Generated(edge.Current()))
                    NameFace(data, faceNames, face,
                             names.MakeFaceName(index, MbItemRole::lateralFace));
        };
        return MakeLocalResult(HistoryOf(form), solid, form.Shape(), names, naming, result,
                               origins);
    });
}
