#include "geomix/operations/SectionCurves.h"

#include "geomix/Math.h"
#include "geomix/occt/Convert.h"
#include "geomix/occt/CurveEdges.h"
#include "geomix/occt/EdgeCurve.h"
#include "geomix/ModelExtent.h"
#include "geomix/occt/Guard.h"
#include "geomix/occt/ShellAssembly.h"

#include <BRepAlgoAPI_Section.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <gp_Trsf.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Edge.hxx>
#include <gp_Pln.hxx>

#include <algorithm>
#include <tuple>

namespace {

using namespace geomix::occt;

bool FaceOf(const MbSectionSide& side, TopoDS_Face& face)
{
    if (!side.solid || !side.face)
        return false;
    for (std::size_t i = 0; i < side.solid->GetFacesCount(); ++i)
        if (side.solid->GetFace(i) == side.face) {
            face = TopoDS::Face(
                ShellAssembly::DataOf(*side.solid).faces(static_cast<int>(i) + 1));
            return true;
        }
    return false;
}

MbCartPoint3D Middle(const MbCurve3D& curve)
{
    MbCartPoint3D p;
    curve.PointOn(0.5 * (curve.GetTMin() + curve.GetTMax()), p);
    return p;
}

// Ordered by midpoints, coordinates within the tolerance counting as equal.
bool Before(const MbCartPoint3D& a, const MbCartPoint3D& b)
{
    for (const auto& [u, v] : {std::pair{a.x, b.x}, std::pair{a.y, b.y}, std::pair{a.z, b.z}})
        if (std::abs(u - v) > Math::metricRegion)
            return u < v;
    return false;
}

// The edges of a section as curves, in the canonical order.
void Collect(const TopoDS_Shape& shape, std::vector<SPtr<const MbCurve3D>>& curves)
{
    std::vector<std::pair<MbCartPoint3D, SPtr<const MbCurve3D>>> found;
    for (TopExp_Explorer e(shape, TopAbs_EDGE); e.More(); e.Next())
        if (SPtr<const MbCurve3D> curve = CurveOf(TopoDS::Edge(e.Current())))
            found.emplace_back(Middle(*curve), std::move(curve));
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return Before(a.first, b.first); });
    for (auto& [middle, curve] : found)
        curves.push_back(std::move(curve));
}

// The surface the curve sweeps along the direction, from -reach to +reach.
TopoDS_Shape Swept(const TopoDS_Shape& curve, const MbVector3D& along, double reach)
{
    const gp_Vec unit = ToVec(along).Normalized();
    gp_Trsf back;
    back.SetTranslation(unit * -reach);
    const TopoDS_Shape start = BRepBuilderAPI_Transform(curve, back, true).Shape();
    return BRepPrimAPI_MakePrism(start, unit * (2.0 * reach)).Shape();
}

} // namespace

MbResultType SweptSectionCurves(const MbCurve3D& first, const MbVector3D& alongFirst,
                                const MbCurve3D& second, const MbVector3D& alongSecond,
                                double reach, std::vector<SPtr<const MbCurve3D>>& curves)
{
    curves.clear();
    if (!Math::IsDirection(alongFirst) || !Math::IsDirection(alongSecond) ||
        !(reach > Math::metricRegion) || !Math::IsInExtent(reach))
        return rt_ParameterError;
    return Guarded([&] {
        const TopoDS_Shape a = MakeCurveShape(first), b = MakeCurveShape(second);
        if (a.IsNull() || b.IsNull())
            return rt_ParameterError;
        BRepAlgoAPI_Section section(Swept(a, alongFirst, reach), Swept(b, alongSecond, reach),
                                    false);
        section.ComputePCurveOn1(false);
        section.Approximation(true);
        section.Build();
        if (!section.IsDone())
            return rt_Error;
        Collect(section.Shape(), curves);
        return rt_Success;
    });
}

MbResultType SectionCurves(const MbSectionSide& first, const MbSectionSide& second,
                           std::vector<SPtr<const MbCurve3D>>& curves)
{
    curves.clear();
    const MbSectionSide* faceSide = first.face ? &first : &second;
    const MbSectionSide* other = faceSide == &first ? &second : &first;
    TopoDS_Face face;
    if (!FaceOf(*faceSide, face))
        return rt_ParameterError;
    TopoDS_Face otherFace;
    if (other->face ? !FaceOf(*other, otherFace) : !other->plane)
        return rt_ParameterError;
    return Guarded([&] {
        std::unique_ptr<BRepAlgoAPI_Section> section;
        if (other->face) {
            section = std::make_unique<BRepAlgoAPI_Section>(face, otherFace, false);
        } else {
            const MbPlacement3D& p = *other->plane;
            section = std::make_unique<BRepAlgoAPI_Section>(
                face, gp_Pln(ToPnt(p.GetOrigin()), ToDir(p.GetAxisZ())), false);
        }
        section->ComputePCurveOn1(false);
        section->Approximation(true);
        section->Build();
        if (!section->IsDone())
            return rt_Error;
        Collect(section->Shape(), curves);
        return rt_Success;
    });
}
