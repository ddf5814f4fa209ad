#include "geomix/operations/CurveCrossings.h"

#include "geomix/ModelExtent.h"
#include "geomix/curves/MbContour3D.h"
#include "geomix/occt/Convert.h"
#include "geomix/occt/GeomCurve.h"
#include "geomix/occt/Guard.h"
#include "geomix/occt/ShellAssembly.h"

#include <BRepClass_FaceClassifier.hxx>
#include <BRep_Tool.hxx>
#include <GeomAPI_ExtremaCurveCurve.hxx>
#include <GeomAPI_IntCS.hxx>
#include <Geom_Plane.hxx>
#include <gp_Ax3.hxx>
#include <TopoDS.hxx>

#include <algorithm>

namespace {

using namespace geomix::occt;

// The points with their parameters on the curve, in the curve's order.
using Found = std::vector<std::pair<double, MbCartPoint3D>>;
void Ordered(Found found, std::vector<MbCartPoint3D>& points)
{
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [w, point] : found)
        if (points.empty() || points.back().DistanceToPoint(point) > Math::metricRegion)
            points.push_back(point);
}

// Where the curve crosses the surface, kept where `keep` says (u, v on the surface).
template <class Keep>
MbResultType CrossSurface(const MbCurve3D& curve, const Handle(Geom_Surface)& surface, Keep keep,
                          std::vector<MbCartPoint3D>& points)
{
    const Handle(Geom_Curve) geom = GeomCurveOf(curve);
    if (geom.IsNull())
        return rt_Error;
    GeomAPI_IntCS intersect(geom, surface);
    if (!intersect.IsDone())
        return rt_Error;
    Found found;
    for (int i = 1; i <= intersect.NbPoints(); ++i) {
        double u = 0.0, v = 0.0, w = 0.0;
        intersect.Parameters(i, u, v, w);
        if (keep(u, v))
            found.emplace_back(w, ToPoint(intersect.Point(i)));
    }
    Ordered(std::move(found), points);
    return rt_Success;
}

MbResultType CrossOne(const MbCurve3D& curve, const TopoDS_Face& face,
                      std::vector<MbCartPoint3D>& points)
{
    return CrossSurface(
        curve, BRep_Tool::Surface(face),
        [&](double u, double v) {
            BRepClass_FaceClassifier inside(face, gp_Pnt2d(u, v), Math::metricRegion);
            return inside.State() == TopAbs_IN || inside.State() == TopAbs_ON;
        },
        points);
}

// Each segment of a contour in the contour's sense (a crossing where two segments meet counts
// once), or the curve itself.
template <class Cross>
MbResultType BySegments(const MbCurve3D& curve, Cross cross, std::vector<MbCartPoint3D>& points)
{
    const auto* contour = dynamic_cast<const MbContour3D*>(&curve);
    if (!contour)
        return cross(curve, points);
    for (std::size_t i = 0; i < contour->GetSegmentsCount(); ++i) {
        std::vector<MbCartPoint3D> piece;
        if (const MbResultType code = cross(contour->GetSegment(i), piece))
            return code;
        if (contour->IsSegmentTurned(i))
            std::reverse(piece.begin(), piece.end());
        for (const MbCartPoint3D& p : piece)
            if (points.empty() || points.back().DistanceToPoint(p) > Math::metricRegion)
                points.push_back(p);
    }
    return rt_Success;
}

} // namespace

MbResultType CurveFaceCrossings(const MbCurve3D& curve, const MbSolid& solid, const MbFace& face,
                                std::vector<MbCartPoint3D>& points)
{
    points.clear();
    std::size_t index = 0;
    while (index < solid.GetFacesCount() && solid.GetFace(index) != &face)
        ++index;
    if (index == solid.GetFacesCount())
        return rt_ParameterError;
    return Guarded([&] {
        const TopoDS_Face occtFace =
            TopoDS::Face(ShellAssembly::DataOf(solid).faces(static_cast<int>(index) + 1));
        return BySegments(
            curve,
            [&](const MbCurve3D& piece, std::vector<MbCartPoint3D>& found) {
                return CrossOne(piece, occtFace, found);
            },
            points);
    });
}

MbResultType CurvePlaneCrossings(const MbCurve3D& curve, const MbPlacement3D& plane,
                                 std::vector<MbCartPoint3D>& points)
{
    points.clear();
    return Guarded([&] {
        const Handle(Geom_Surface) surface = new Geom_Plane(gp_Ax3(ToAx2(plane)));
        return BySegments(
            curve,
            [&](const MbCurve3D& piece, std::vector<MbCartPoint3D>& found) {
                return CrossSurface(piece, surface, [](double, double) { return true; }, found);
            },
            points);
    });
}

MbResultType CurveCurveCrossings(const MbCurve3D& curve, const MbCurve3D& other,
                                 std::vector<MbCartPoint3D>& points)
{
    points.clear();
    const auto meet = [](const MbCurve3D& a, const MbCurve3D& b, Found& found) {
        const Handle(Geom_Curve) ga = GeomCurveOf(a), gb = GeomCurveOf(b);
        if (ga.IsNull() || gb.IsNull())
            return rt_Error;
        GeomAPI_ExtremaCurveCurve extrema(ga, gb);
        for (int i = 1; i <= extrema.NbExtrema(); ++i) {
            if (extrema.Distance(i) > Math::metricRegion)
                continue;
            gp_Pnt pa, pb;
            double ta = 0.0, tb = 0.0;
            extrema.Points(i, pa, pb);
            extrema.Parameters(i, ta, tb);
            found.emplace_back(ta, ToPoint(pa));
        }
        return rt_Success;
    };
    return Guarded([&] {
        return BySegments(
            curve,
            [&](const MbCurve3D& piece, std::vector<MbCartPoint3D>& out) {
                Found found;
                const auto* contour = dynamic_cast<const MbContour3D*>(&other);
                for (std::size_t i = 0; i < (contour ? contour->GetSegmentsCount() : 1); ++i)
                    if (const MbResultType code =
                            meet(piece, contour ? contour->GetSegment(i) : other, found))
                        return code;
                Ordered(std::move(found), out);
                return rt_Success;
            },
            points);
    });
}
