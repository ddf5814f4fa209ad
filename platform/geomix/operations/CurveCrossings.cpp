#include "geomix/operations/CurveCrossings.h"

#include "geomix/ModelExtent.h"
#include "geomix/curves/MbContour3D.h"
#include "geomix/occt/Convert.h"
#include "geomix/occt/GeomCurve.h"
#include "geomix/occt/Guard.h"
#include "geomix/occt/ShellAssembly.h"

#include <BRepClass_FaceClassifier.hxx>
#include <BRep_Tool.hxx>
#include <GeomAPI_IntCS.hxx>
#include <TopoDS.hxx>

#include <algorithm>

namespace {

using namespace geomix::occt;

MbResultType CrossOne(const MbCurve3D& curve, const TopoDS_Face& face,
                      std::vector<MbCartPoint3D>& points)
{
    const Handle(Geom_Curve) geom = GeomCurveOf(curve);
    if (geom.IsNull())
        return rt_Error;
    GeomAPI_IntCS intersect(geom, BRep_Tool::Surface(face));
    if (!intersect.IsDone())
        return rt_Error;
    std::vector<std::pair<double, MbCartPoint3D>> found;
    for (int i = 1; i <= intersect.NbPoints(); ++i) {
        double u = 0.0, v = 0.0, w = 0.0;
        intersect.Parameters(i, u, v, w);
        BRepClass_FaceClassifier inside(face, gp_Pnt2d(u, v), Math::metricRegion);
        if (inside.State() == TopAbs_IN || inside.State() == TopAbs_ON)
            found.emplace_back(w, ToPoint(intersect.Point(i)));
    }
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [w, point] : found)
        points.push_back(point);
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
        const auto* contour = dynamic_cast<const MbContour3D*>(&curve);
        if (!contour)
            return CrossOne(curve, occtFace, points);
        // Each segment in the contour's sense; a crossing where two segments meet counts once.
        for (std::size_t i = 0; i < contour->GetSegmentsCount(); ++i) {
            std::vector<MbCartPoint3D> piece;
            if (const MbResultType code = CrossOne(contour->GetSegment(i), occtFace, piece))
                return code;
            if (contour->IsSegmentTurned(i))
                std::reverse(piece.begin(), piece.end());
            for (const MbCartPoint3D& p : piece)
                if (points.empty() || points.back().DistanceToPoint(p) > Math::metricRegion)
                    points.push_back(p);
        }
        return rt_Success;
    });
}
