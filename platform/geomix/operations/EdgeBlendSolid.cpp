#include "geomix/operations/EdgeBlendSolid.h"

#include "geomix/Math.h"
#include "geomix/ModelExtent.h"
#include "geomix/occt/Guard.h"
#include "geomix/occt/LocalHistory.h"
#include "geomix/occt/NamedItems.h"
#include "geomix/occt/ShellAssembly.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Curve2d.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepFilletAPI_MakeChamfer.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepLProp_SLProps.hxx>
#include <BRep_Tool.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopoDS.hxx>
#include <gp_Pnt2d.hxx>

#include <cmath>

namespace {

using namespace geomix::occt;

// The outward normal of the face at the middle of its edge.
bool NormalAtMiddle(const TopoDS_Edge& edge, const TopoDS_Face& face, gp_Dir& normal)
{
    BRepAdaptor_Curve2d curve(edge, face);
    const gp_Pnt2d uv = curve.Value(0.5 * (curve.FirstParameter() + curve.LastParameter()));
    BRepAdaptor_Surface surface(face);
    BRepLProp_SLProps props(surface, uv.X(), uv.Y(), 1, Math::lengthEpsilon);
    if (!props.IsNormalDefined())
        return false;
    normal = props.Normal();
    if (face.Orientation() == TopAbs_REVERSED)
        normal.Reverse();
    return true;
}

// The two faces of the edge in the body; false for a border or a seam.
bool FacesOf(const TopoDS_Shape& body, const TopoDS_Edge& edge, TopoDS_Face& a, TopoDS_Face& b)
{
    TopTools_IndexedDataMapOfShapeListOfShape ancestors;
    TopExp::MapShapesAndUniqueAncestors(body, TopAbs_EDGE, TopAbs_FACE, ancestors);
    const TopTools_ListOfShape* faces = ancestors.Seek(edge);
    if (!faces || faces->Extent() != 2)
        return false;
    a = TopoDS::Face(faces->First());
    b = TopoDS::Face(faces->Last());
    return !a.IsSame(b);
}

// The edge's variable radius through the (u, r) points, u taken over the edge's range.
bool AddLaw(BRepFilletAPI_MakeFillet& fillet, const TopoDS_Edge& edge,
            const std::vector<std::pair<double, double>>& law)
{
    if (law.size() < 2 || law.front().first != 0.0 || law.back().first != 1.0)
        return false;
    double first = 0.0, last = 0.0;
    BRep_Tool::Range(edge, first, last);
    TColgp_Array1OfPnt2d points(1, static_cast<int>(law.size()));
    for (std::size_t i = 0; i < law.size(); ++i) {
        const auto& [u, r] = law[i];
        if (!Math::IsRadius(r) || (i > 0 && !(u > law[i - 1].first)))
            return false;
        points.SetValue(static_cast<int>(i) + 1, gp_Pnt2d(first + u * (last - first), r));
    }
    fillet.Add(points, edge);
    return true;
}

} // namespace

bool EdgeFacesAngle(const MbSolid& solid, const MbName& edgeName, double& angle)
{
    return Guarded([&] {
               TopoDS_Edge edge;
               TopoDS_Face a, b;
               gp_Dir na, nb;
               if (!EdgeByName(solid, edgeName, edge) ||
                   !FacesOf(ShellAssembly::DataOf(solid).shape, edge, a, b) ||
                   !NormalAtMiddle(edge, a, na) || !NormalAtMiddle(edge, b, nb))
                   return rt_ParameterError;
               angle = na.Angle(nb);
               return rt_Success;
           }) == rt_Success;
}

MbResultType FilletSolid(const MbSolid& solid, const std::vector<MbEdgeFillet>& edges,
                         const MbSNameMaker& names, SPtr<MbSolid>& result,
                         std::vector<MbPieceOrigin>& origins)
{
    return RunLocal(result, origins, [&] {
        if (edges.empty())
            return rt_ParameterError;
        BRepFilletAPI_MakeFillet fillet(ShellAssembly::DataOf(solid).shape);
        for (const MbEdgeFillet& item : edges) {
            double radius = item.value;
            if (item.byChord) {
                double angle = 0.0;
                if (!Math::IsLength(item.value) || !EdgeFacesAngle(solid, item.edge, angle) ||
                    !(angle >= Math::angleRegion))
                    return rt_ParameterError;
                radius = item.value / (2.0 * std::sin(0.5 * angle));
            }
            TopoDS_Edge edge;
            if (!EdgeByName(solid, item.edge, edge))
                return rt_ParameterError;
            if (!item.radiusLaw.empty()) {
                if (!AddLaw(fillet, edge, item.radiusLaw))
                    return rt_ParameterError;
                continue;
            }
            if (!Math::IsRadius(radius))
                return rt_ParameterError;
            fillet.Add(radius, edge);
        }
        fillet.Build();
        if (!fillet.IsDone())
            return rt_Error;
        return MakeLocalResult(HistoryOf(fillet), solid, fillet.Shape(), names,
                               {MbItemRole::blendFace}, result, origins);
    });
}

MbResultType ChamferSolid(const MbSolid& solid, const std::vector<MbEdgeChamfer>& edges,
                          const MbSNameMaker& names, SPtr<MbSolid>& result,
                          std::vector<MbPieceOrigin>& origins)
{
    return RunLocal(result, origins, [&] {
        if (edges.empty())
            return rt_ParameterError;
        const TopoDS_Shape& body = ShellAssembly::DataOf(solid).shape;
        BRepFilletAPI_MakeChamfer chamfer(body);
        for (const MbEdgeChamfer& item : edges) {
            TopoDS_Edge edge;
            TopoDS_Face face, a, b;
            if (!Math::IsLength(item.distance1) || !Math::IsLength(item.distance2) ||
                !EdgeByName(solid, item.edge, edge) || !FaceByName(solid, item.face, face) ||
                !FacesOf(body, edge, a, b) || !(face.IsSame(a) || face.IsSame(b)))
                return rt_ParameterError;
            chamfer.Add(item.distance1, item.distance2, edge, face);
        }
        chamfer.Build();
        if (!chamfer.IsDone())
            return rt_Error;
        return MakeLocalResult(HistoryOf(chamfer), solid, chamfer.Shape(), names,
                               {MbItemRole::blendFace}, result, origins);
    });
}
