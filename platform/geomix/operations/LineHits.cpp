#include "geomix/operations/LineHits.h"

#include "geomix/ModelExtent.h"
#include "geomix/occt/Convert.h"
#include "geomix/occt/Guard.h"
#include "geomix/occt/ShellAssembly.h"

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <ElCLib.hxx>
#include <IntCurvesFace_ShapeIntersector.hxx>
#include <TopoDS.hxx>
#include <gp_Lin.hxx>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using geomix::occt::ShapeData;

// The stretch of the line inside the box (slab test); false when the line misses it.
bool ClipToBox(const Bnd_Box& box, const gp_Lin& line, double& t0, double& t1)
{
    double lo[3];
    double hi[3];
    box.Get(lo[0], lo[1], lo[2], hi[0], hi[1], hi[2]);
    const gp_Pnt o = line.Location();
    const gp_Dir d = line.Direction();
    const double origin[3] = {o.X(), o.Y(), o.Z()};
    const double dir[3] = {d.X(), d.Y(), d.Z()};
    t0 = -std::numeric_limits<double>::infinity();
    t1 = std::numeric_limits<double>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(dir[axis]) < 1e-12) {
            if (origin[axis] < lo[axis] || origin[axis] > hi[axis])
                return false;
            continue;
        }
        double a = (lo[axis] - origin[axis]) / dir[axis];
        double b = (hi[axis] - origin[axis]) / dir[axis];
        if (a > b)
            std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
    }
    return t0 <= t1;
}

void FaceHits(const ShapeData& data, const MbSolid& solid, const gp_Lin& line, double t0,
              double t1, std::vector<MbLineHit>& hits)
{
    IntCurvesFace_ShapeIntersector intersector;
    intersector.Load(data.shape, Precision::Confusion());
    intersector.Perform(line, t0, t1);
    if (!intersector.IsDone())
        return;
    const std::size_t first = hits.size();
    for (int i = 1; i <= intersector.NbPnt(); ++i) {
        const int index = data.faces.FindIndex(intersector.Face(i));
        if (index < 1)
            continue;
        const MbTopologyItem* face = solid.GetFace(std::size_t(index - 1));
        const double t = intersector.WParameter(i);
        auto known = std::find_if(hits.begin() + std::ptrdiff_t(first), hits.end(),
                                  [face](const MbLineHit& hit) { return hit.item == face; });
        if (known != hits.end()) {
            known->nearT = std::min(known->nearT, t);
            known->farT = std::max(known->farT, t);
            continue;
        }
        hits.push_back({face, MbLineHit::Kind::face, t, t, 0.0});
    }
    // Faces in the body's order, whatever order the crossings came in.
    std::vector<const MbFace*> order;
    solid.GetFaces(order);
    auto rank = [&order](const MbLineHit& hit) {
        return std::find(order.begin(), order.end(), hit.item) - order.begin();
    };
    std::stable_sort(hits.begin() + std::ptrdiff_t(first), hits.end(),
                     [&rank](const MbLineHit& a, const MbLineHit& b) { return rank(a) < rank(b); });
}

void EdgeHits(const ShapeData& data, const MbSolid& solid, const gp_Lin& line, double t0,
              double t1, double aperture, std::vector<MbLineHit>& hits)
{
    const TopoDS_Edge segment = BRepBuilderAPI_MakeEdge(line, t0, t1);
    std::vector<const MbCurveEdge*> edges;
    solid.GetEdges(edges);
    for (int index = 1; index <= data.edges.Extent(); ++index) {
        const TopoDS_Edge& edge = TopoDS::Edge(data.edges(index));
        if (BRep_Tool::Degenerated(edge))
            continue;
        Bnd_Box box;
        BRepBndLib::Add(edge, box);
        box.Enlarge(aperture);
        double e0 = 0.0;
        double e1 = 0.0;
        if (!ClipToBox(box, line, e0, e1))
            continue;
        BRepExtrema_DistShapeShape distance(edge, segment);
        if (!distance.IsDone() || distance.NbSolution() < 1 || distance.Value() > aperture)
            continue;
        MbLineHit hit{edges[std::size_t(index - 1)], MbLineHit::Kind::edge,
                      std::numeric_limits<double>::infinity(),
                      -std::numeric_limits<double>::infinity(), distance.Value()};
        for (int s = 1; s <= distance.NbSolution(); ++s) {
            const double t = ElCLib::Parameter(line, distance.PointOnShape2(s));
            hit.nearT = std::min(hit.nearT, t);
            hit.farT = std::max(hit.farT, t);
        }
        hits.push_back(hit);
    }
}

void VertexHits(const MbSolid& solid, const gp_Lin& line, double aperture,
                std::vector<MbLineHit>& hits)
{
    std::vector<const MbVertex*> vertices;
    solid.GetVertices(vertices);
    for (const MbVertex* vertex : vertices) {
        const gp_Pnt point = geomix::occt::ToPnt(vertex->GetCartPoint());
        const double distance = line.Distance(point);
        if (distance > aperture)
            continue;
        const double t = ElCLib::Parameter(line, point);
        hits.push_back({vertex, MbLineHit::Kind::vertex, t, t, distance});
    }
}

bool UsableLine(const MbCartPoint3D& origin, const MbVector3D& direction)
{
    return Math::IsInExtent(origin) && Math::IsDirection(direction);
}

} // namespace

namespace {

MbResultType Hits(const MbSolid& solid, const MbCartPoint3D& origin, const MbVector3D& direction,
                  double aperture, bool facesOnly, std::vector<MbLineHit>& hits)
{
    hits.clear();
    if (!UsableLine(origin, direction) || !(aperture >= 0.0) || !Math::IsDistance(aperture))
        return rt_ParameterError;
    const ShapeData& data = geomix::occt::ShellAssembly::DataOf(solid);
    return geomix::occt::Guarded([&] {
        const gp_Lin line(geomix::occt::ToPnt(origin), geomix::occt::ToDir(direction));
        Bnd_Box box;
        BRepBndLib::Add(data.shape, box);
        if (box.IsVoid())
            return rt_Success;
        box.Enlarge(aperture + Precision::Confusion());
        double t0 = 0.0;
        double t1 = 0.0;
        if (!ClipToBox(box, line, t0, t1))
            return rt_Success;
        FaceHits(data, solid, line, t0, t1, hits);
        if (facesOnly)
            return rt_Success;
        EdgeHits(data, solid, line, t0, t1, aperture, hits);
        VertexHits(solid, line, aperture, hits);
        return rt_Success;
    });
}

} // namespace

MbResultType LineHits(const MbSolid& solid, const MbCartPoint3D& origin,
                      const MbVector3D& direction, double aperture,
                      std::vector<MbLineHit>& hits)
{
    return Hits(solid, origin, direction, aperture, false, hits);
}

MbResultType LineFaceHits(const MbSolid& solid, const MbCartPoint3D& origin,
                          const MbVector3D& direction, std::vector<MbLineHit>& hits)
{
    return Hits(solid, origin, direction, 0.0, true, hits);
}

bool LineNearestPoint(const MbSolid& solid, const MbCartPoint3D& origin,
                      const MbVector3D& direction, MbCartPoint3D& point, double& t)
{
    if (!UsableLine(origin, direction) || solid.GetFacesCount() == 0)
        return false;
    const ShapeData& data = geomix::occt::ShellAssembly::DataOf(solid);
    bool found = false;
    geomix::occt::Guarded([&] {
        const gp_Lin line(geomix::occt::ToPnt(origin), geomix::occt::ToDir(direction));
        Bnd_Box box;
        BRepBndLib::Add(data.shape, box);
        // Long enough to reach past the body from wherever the line starts.
        const double reach = std::sqrt(box.SquareExtent()) + line.Distance(box.CornerMin()) +
                             line.Location().Distance(box.CornerMin());
        const TopoDS_Edge segment = BRepBuilderAPI_MakeEdge(line, -reach, reach);
        BRepExtrema_DistShapeShape distance(data.shape, segment);
        if (!distance.IsDone() || distance.NbSolution() < 1)
            return rt_Error;
        // Of equally near points, the one nearest the viewer.
        int best = 1;
        for (int s = 2; s <= distance.NbSolution(); ++s)
            if (ElCLib::Parameter(line, distance.PointOnShape2(s)) <
                ElCLib::Parameter(line, distance.PointOnShape2(best)))
                best = s;
        point = geomix::occt::ToPoint(distance.PointOnShape1(best));
        t = ElCLib::Parameter(line, distance.PointOnShape2(best));
        found = true;
        return rt_Success;
    });
    return found;
}
