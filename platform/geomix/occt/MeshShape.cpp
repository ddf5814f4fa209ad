#include "geomix/occt/MeshShape.h"

#include "geomix/Math.h"
#include "geomix/mesh/MbMesh.h"
#include "geomix/occt/Convert.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shell.hxx>
#include <gp_Pln.hxx>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace geomix::occt {

TopoDS_Shape MakeMeshShape(const MbMesh& mesh)
{
    const std::vector<MbCartPoint3D>& points = mesh.GetPoints();
    std::vector<TopoDS_Vertex> vertices(points.size());
    auto vertex = [&](std::size_t i) -> const TopoDS_Vertex& {
        if (vertices[i].IsNull())
            vertices[i] = BRepBuilderAPI_MakeVertex(ToPnt(points[i])).Vertex();
        return vertices[i];
    };
    // Each edge once, stored from its lower point index; a triangle running it the other way
    // takes it reversed.
    // Each edge counts the faces on it: the shell is closed when every edge has two.
    std::map<std::pair<std::size_t, std::size_t>, std::pair<TopoDS_Edge, int>> edges;
    auto edge = [&](std::size_t a, std::size_t b) {
        const auto key = std::minmax(a, b);
        auto found = edges.find(key);
        if (found == edges.end())
            found = edges
                        .emplace(key, std::pair(BRepBuilderAPI_MakeEdge(vertex(key.first),
                                                                        vertex(key.second))
                                                    .Edge(),
                                                0))
                        .first;
        ++found->second.second;
        const TopoDS_Edge& stored = found->second.first;
        return a == key.first ? stored : TopoDS::Edge(stored.Reversed());
    };

    BRep_Builder builder;
    TopoDS_Shell shell;
    builder.MakeShell(shell);
    bool any = false;
    for (const MbMesh::Triangle& t : mesh.GetTriangles()) {
        const gp_Pnt p0 = ToPnt(points[t[0]]), p1 = ToPnt(points[t[1]]), p2 = ToPnt(points[t[2]]);
        const gp_Vec normal = gp_Vec(p0, p1).Crossed(gp_Vec(p0, p2));
        if (normal.Magnitude() <= Math::metricRegion * Math::metricRegion)
            continue;
        BRepBuilderAPI_MakeWire wire(edge(t[0], t[1]), edge(t[1], t[2]), edge(t[2], t[0]));
        if (!wire.IsDone())
            continue;
        BRepBuilderAPI_MakeFace face(gp_Pln(p0, gp_Dir(normal)), wire.Wire(), true);
        if (!face.IsDone())
            continue;
        builder.Add(shell, face.Face());
        any = true;
    }
    if (!any)
        return {};
    bool closed = true;
    for (const auto& entry : edges)
        closed = closed && entry.second.second == 2;
    shell.Closed(closed);
    return shell;
}

} // namespace geomix::occt
