#include "geomix/occt/ShellAssembly.h"

#include "geomix/occt/Convert.h"
#include "geomix/occt/EdgeCurve.h"
#include "geomix/occt/FaceSurface.h"

#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>

namespace geomix::occt {
namespace {

std::size_t IndexIn(const TopTools_IndexedMapOfShape& map, const TopoDS_Shape& shape)
{
    return static_cast<std::size_t>(map.FindIndex(shape) - 1);
}

} // namespace

SPtr<MbSolid> ShellAssembly::MakeSolid(std::unique_ptr<ShapeData> data, const ShapeNames& names)
{
    SPtr<MbFaceShell> shell(new MbFaceShell(std::move(data)));
    const ShapeData& shape = *shell->m_shape;

    shell->m_vertices.reserve(static_cast<std::size_t>(shape.vertices.Extent()));
    for (int i = 1; i <= shape.vertices.Extent(); ++i) {
        SPtr<MbVertex> vertex(
            new MbVertex(ToPoint(BRep_Tool::Pnt(TopoDS::Vertex(shape.vertices(i))))));
        vertex->SetName(names.vertices[static_cast<std::size_t>(i - 1)]);
        shell->m_vertices.push_back(std::move(vertex));
    }

    shell->m_edges.reserve(static_cast<std::size_t>(shape.edges.Extent()));
    for (int i = 1; i <= shape.edges.Extent(); ++i) {
        SPtr<MbCurveEdge> edge(new MbCurveEdge);
        const TopoDS_Edge& occtEdge = TopoDS::Edge(shape.edges(i));
        edge->m_pole = BRep_Tool::Degenerated(occtEdge);
        edge->m_curve = CurveOf(occtEdge);
        TopoDS_Vertex begin, end;
        TopExp::Vertices(occtEdge, begin, end);
        if (!begin.IsNull())
            edge->m_begin = shell->m_vertices[IndexIn(shape.vertices, begin)].get();
        if (!end.IsNull())
            edge->m_end = shell->m_vertices[IndexIn(shape.vertices, end)].get();
        edge->SetName(names.edges[static_cast<std::size_t>(i - 1)]);
        shell->m_edges.push_back(std::move(edge));
    }

    shell->m_faces.reserve(static_cast<std::size_t>(shape.faces.Extent()));
    for (int i = 1; i <= shape.faces.Extent(); ++i) {
        const TopoDS_Face& occtFace = TopoDS::Face(shape.faces(i));
        FaceSurface surface = SurfaceOf(occtFace);
        SPtr<MbFace> face(new MbFace(std::move(surface.surface), surface.sameSense));
        face->SetName(names.faces[static_cast<std::size_t>(i - 1)]);
        const TopoDS_Wire outer = BRepTools::OuterWire(occtFace);
        const auto addLoop = [&](const TopoDS_Shape& wire) {
            for (TopoDS_Iterator it(wire); it.More(); it.Next()) {
                MbCurveEdge* edge = shell->m_edges[IndexIn(shape.edges, it.Value())].get();
                // A seam comes twice in its face's loop: listed once, linked on both sides.
                const bool listed =
                    edge->m_facePlus == face.get() || edge->m_faceMinus == face.get();
                // Iterators compose orientations: this is the edge's sense within the face.
                const bool along = it.Value().Orientation() != TopAbs_REVERSED;
                (along ? edge->m_facePlus : edge->m_faceMinus) = face.get();
                if (!listed)
                    face->m_edges.push_back(edge);
            }
        };
        if (!outer.IsNull())
            addLoop(outer);
        for (TopoDS_Iterator wires(occtFace); wires.More(); wires.Next())
            if (!wires.Value().IsSame(outer))
                addLoop(wires.Value());
        shell->m_faces.push_back(std::move(face));
    }
    return SPtr<MbSolid>(new MbSolid(std::move(shell)));
}

SPtr<MbSolid> ShellAssembly::MakeSolid(std::unique_ptr<ShapeData> data,
                                       std::vector<MbName> faceNames, std::vector<MbName> edgeNames,
                                       const MbNameMaker& names)
{
    const ShapeNames named =
        CompleteNames(*data, std::move(faceNames), std::move(edgeNames), names);
    return MakeSolid(std::move(data), named);
}

void ShellAssembly::Unlink(MbFaceShell& shell)
{
    for (const SPtr<MbCurveEdge>& edge : shell.m_edges) {
        edge->m_begin = edge->m_end = nullptr;
        edge->m_facePlus = edge->m_faceMinus = nullptr;
    }
    for (const SPtr<MbFace>& face : shell.m_faces)
        face->m_edges.clear();
}

} // namespace geomix::occt
