#include "geomix/occt/NamedItems.h"

#include "geomix/occt/ShellAssembly.h"

#include <BRepCheck_Analyzer.hxx>
#include <TopoDS.hxx>

#include <vector>

namespace geomix::occt {
namespace {

template <class Item>
int IndexOf(const std::vector<const Item*>& items, const MbName& name)
{
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i]->GetName() == name)
            return static_cast<int>(i) + 1;
    return 0;
}

} // namespace

bool EdgeByName(const MbSolid& solid, const MbName& name, TopoDS_Edge& edge)
{
    std::vector<const MbCurveEdge*> edges;
    solid.GetEdges(edges);
    const int index = IndexOf(edges, name);
    if (index == 0)
        return false;
    edge = TopoDS::Edge(ShellAssembly::DataOf(solid).edges(index));
    return true;
}

bool FaceByName(const MbSolid& solid, const MbName& name, TopoDS_Face& face)
{
    std::vector<const MbFace*> faces;
    solid.GetFaces(faces);
    const int index = IndexOf(faces, name);
    if (index == 0)
        return false;
    face = TopoDS::Face(ShellAssembly::DataOf(solid).faces(index));
    return true;
}

bool IsValidResult(const TopoDS_Shape& shape)
{
    return !shape.IsNull() && BRepCheck_Analyzer(shape).IsValid();
}

} // namespace geomix::occt
