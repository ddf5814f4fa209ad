#include "geomix/operations/SolidPieces.h"

#include "geomix/occt/Guard.h"
#include "geomix/occt/Pieces.h"
#include "geomix/occt/ShellAssembly.h"

namespace {

using geomix::occt::ShapeData;

// The names of the piece's items (of the map `part`) as the body's items (of `whole`) have them.
template <class Item>
std::vector<MbName> NamesIn(const TopTools_IndexedMapOfShape& part,
                            const TopTools_IndexedMapOfShape& whole,
                            const std::vector<const Item*>& items)
{
    std::vector<MbName> names;
    names.reserve(static_cast<std::size_t>(part.Extent()));
    for (int i = 1; i <= part.Extent(); ++i)
        names.push_back(items[static_cast<std::size_t>(whole.FindIndex(part(i)) - 1)]->GetName());
    return names;
}

} // namespace

MbResultType DetachPieces(const SPtr<const MbSolid>& body, std::vector<SPtr<const MbSolid>>& pieces)
{
    using namespace geomix::occt;
    pieces.clear();
    const MbResultType detached = Guarded([&] {
        const ShapeData& whole = ShellAssembly::DataOf(*body);
        const std::vector<TopoDS_Shape> shapes = PiecesOf(whole.shape);
        if (shapes.size() == 1) {
            pieces.push_back(body);
            return rt_Success;
        }
        std::vector<const MbFace*> faces;
        std::vector<const MbCurveEdge*> edges;
        std::vector<const MbVertex*> vertices;
        body->GetFaces(faces);
        body->GetEdges(edges);
        body->GetVertices(vertices);
        for (const TopoDS_Shape& shape : shapes) {
            auto data = std::make_unique<ShapeData>(shape);
            ShapeNames names{NamesIn(data->faces, whole.faces, faces),
                             NamesIn(data->edges, whole.edges, edges),
                             NamesIn(data->vertices, whole.vertices, vertices)};
            pieces.push_back(ShellAssembly::MakeSolid(std::move(data), names));
        }
        return rt_Success;
    });
    if (detached != rt_Success)
        pieces.clear();
    return detached;
}
