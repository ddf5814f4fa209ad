#include "geomix/operations/FacePoints.h"

#include "geomix/ModelExtent.h"
#include "geomix/occt/Convert.h"
#include "geomix/occt/Guard.h"
#include "geomix/occt/ShellAssembly.h"

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <IMeshTools_Parameters.hxx>
#include <Poly_Triangulation.hxx>
#include <Precision.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <GeomLProp_SLProps.hxx>
#include <Geom_Surface.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>

#include <cmath>

namespace {

using namespace geomix::occt;

// The OCCT face of the solid's face; false when the face is not the solid's.
bool OcctFace(const MbSolid& solid, const MbFace& face, TopoDS_Face& result)
{
    for (std::size_t i = 0; i < solid.GetFacesCount(); ++i)
        if (solid.GetFace(i) == &face) {
            result = TopoDS::Face(ShellAssembly::DataOf(solid).faces(static_cast<int>(i) + 1));
            return true;
        }
    return false;
}

bool OnFace(const TopoDS_Face& face, double u, double v)
{
    BRepClass_FaceClassifier inside(face, gp_Pnt2d(u, v), Math::metricRegion);
    return inside.State() == TopAbs_IN || inside.State() == TopAbs_ON;
}

// What the face is like at the point of its surface nearest a given point.
struct Foot
{
    GeomLProp_SLProps& props; // to the order asked for
    MbCartPoint3D at;
    gp_Vec outward; // the face's outward normal
    double u, v;
    const TopoDS_Face& face;
};

// Runs `work` with the face's foot of `point`; rt_Empty when the foot lies off the face.
template <class Work>
MbResultType AtFoot(const MbSolid& solid, const MbFace& face, const MbCartPoint3D& point,
                    int order, Work work)
{
    TopoDS_Face occtFace;
    if (!Math::IsInExtent(point) || !OcctFace(solid, face, occtFace))
        return rt_ParameterError;
    return Guarded([&] {
        const Handle(Geom_Surface) surface = BRep_Tool::Surface(occtFace);
        GeomAPI_ProjectPointOnSurf project(ToPnt(point), surface);
        if (!project.IsDone() || project.NbPoints() == 0)
            return rt_Error;
        double u = 0.0, v = 0.0;
        project.LowerDistanceParameters(u, v);
        if (!OnFace(occtFace, u, v))
            return rt_Empty;
        GeomLProp_SLProps props(surface, u, v, order, Math::metricRegion);
        if (!props.IsNormalDefined())
            return rt_Error;
        gp_Vec outward(props.Normal());
        if (occtFace.Orientation() == TopAbs_REVERSED)
            outward.Reverse();
        return work(Foot{props, ToPoint(project.NearestPoint()), outward, u, v, occtFace});
    });
}

// Runs `work` with the face, the parameters at percents of its bounds and the bounds' spans.
template <class Work>
MbResultType AtPercents(const MbSolid& solid, const MbFace& face, double uPercent,
                        double vPercent, Work work)
{
    TopoDS_Face occtFace;
    if (!std::isfinite(uPercent) || !std::isfinite(vPercent) || !OcctFace(solid, face, occtFace))
        return rt_ParameterError;
    return Guarded([&] {
        double u0 = 0.0, u1 = 0.0, v0 = 0.0, v1 = 0.0;
        BRepTools::UVBounds(occtFace, u0, u1, v0, v1);
        return work(occtFace, u0 + uPercent / 100.0 * (u1 - u0),
                    v0 + vPercent / 100.0 * (v1 - v0), u1 - u0, v1 - v0);
    });
}

} // namespace

MbResultType FaceNormalAt(const MbSolid& solid, const MbFace& face, const MbCartPoint3D& point,
                          MbCartPoint3D& foot, MbVector3D& normal)
{
    return AtFoot(solid, face, point, 1, [&](const Foot& found) {
        foot = found.at;
        normal = ToVector(found.outward.XYZ());
        return rt_Success;
    });
}

MbResultType FacePointAt(const MbSolid& solid, const MbFace& face, double uPercent,
                         double vPercent, MbCartPoint3D& point, bool& onFace)
{
    return AtPercents(solid, face, uPercent, vPercent,
                      [&](const TopoDS_Face& occtFace, double u, double v, double, double) {
                          point = ToPoint(BRep_Tool::Surface(occtFace)->Value(u, v));
                          onFace = OnFace(occtFace, u, v);
                          return rt_Success;
                      });
}

MbResultType FaceFrameAt(const MbSolid& solid, const MbFace& face, double uPercent,
                         double vPercent, MbCartPoint3D& point, MbVector3D& du, MbVector3D& dv)
{
    return AtPercents(solid, face, uPercent, vPercent,
                      [&](const TopoDS_Face& occtFace, double u, double v, double uSpan,
                          double vSpan) {
                          gp_Pnt p;
                          gp_Vec su, sv;
                          BRep_Tool::Surface(occtFace)->D1(u, v, p, su, sv);
                          point = ToPoint(p);
                          du = ToVector((su * (uSpan / 100.0)).XYZ());
                          dv = ToVector((sv * (vSpan / 100.0)).XYZ());
                          return rt_Success;
                      });
}

MbResultType FaceBendAlong(const MbSolid& solid, const MbFace& face, const MbCartPoint3D& point,
                           const MbVector3D& direction, MbCartPoint3D& foot, MbVector3D& normal,
                           MbVector3D& curvature)
{
    const auto bend = [&](const Foot& found) {
        GeomLProp_SLProps& props = found.props;
        const gp_Vec n(props.Normal());
        // The direction in the tangent plane, as du Su + dv Sv.
        gp_Vec d = ToVec(direction);
        d -= n * d.Dot(n);
        if (d.Magnitude() <= Math::metricRegion)
            return rt_ParameterError;
        d.Normalize();
        const gp_Vec &su = props.D1U(), &sv = props.D1V();
        const double e = su.Dot(su), f = su.Dot(sv), g = sv.Dot(sv), det = e * g - f * f;
        if (!(std::abs(det) > 0.0))
            return rt_Error;
        const double a = d.Dot(su), b = d.Dot(sv);
        const double du = (g * a - f * b) / det, dv = (e * b - f * a) / det;
        const double second = props.D2U().Dot(n) * du * du + 2.0 * props.DUV().Dot(n) * du * dv +
                              props.D2V().Dot(n) * dv * dv;
        foot = found.at;
        normal = ToVector(found.outward.XYZ());
        curvature = ToVector((n * second).XYZ()); // the first fundamental form of d is 1
        return rt_Success;
    };
    return AtFoot(solid, face, point, 2, bend);
}

MbResultType FacePercentsAt(const MbSolid& solid, const MbFace& face, const MbCartPoint3D& point,
                            double& uPercent, double& vPercent)
{
    return AtFoot(solid, face, point, 1, [&](const Foot& found) {
        double u0 = 0.0, u1 = 0.0, v0 = 0.0, v1 = 0.0;
        BRepTools::UVBounds(found.face, u0, u1, v0, v1);
        if (!(u1 > u0) || !(v1 > v0))
            return rt_Error;
        uPercent = 100.0 * (found.u - u0) / (u1 - u0);
        vPercent = 100.0 * (found.v - v0) / (v1 - v0);
        return rt_Success;
    });
}

MbResultType FaceMeshNodes(const MbSolid& solid, const MbFace& face, double sag, double angle,
                           std::vector<MbCartPoint3D>& points)
{
    points.clear();
    TopoDS_Face occtFace;
    if (!(sag > 0.0) || !(angle > 0.0) || !std::isfinite(sag) || !std::isfinite(angle) ||
        !OcctFace(solid, face, occtFace))
        return rt_ParameterError;
    return Guarded([&] {
        // A copy sharing the geometry: the model's own shape is read by others meanwhile.
        const TopoDS_Face copy = TopoDS::Face(BRepBuilderAPI_Copy(occtFace, false, false).Shape());
        // Each deviation bounds the spacing alone: no least size from the chordal one.
        IMeshTools_Parameters parameters;
        parameters.Deflection = sag;
        parameters.Angle = angle;
        parameters.MinSize = Precision::Confusion();
        parameters.Relative = false;
        BRepMesh_IncrementalMesh mesh(copy, parameters);
        TopLoc_Location location;
        const Handle(Poly_Triangulation) triangulation = BRep_Tool::Triangulation(copy, location);
        if (triangulation.IsNull())
            return rt_Error;
        const gp_Trsf transform = location.Transformation();
        for (int n = 1; n <= triangulation->NbNodes(); ++n)
            points.push_back(ToPoint(triangulation->Node(n).Transformed(transform)));
        return rt_Success;
    });
}
