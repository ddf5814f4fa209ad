#include "geomix/occt/ShapeNaming.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepGProp.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopoDS.hxx>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numeric>
#include <set>

namespace geomix::occt {
namespace {

// A position rounded to a fine grid, so that pieces whose names coincide are ordered the same
// way by every rebuild that places them the same way.
using PositionKey = std::array<long long, 3>;

PositionKey KeyOf(const gp_Pnt& p)
{
    constexpr double grid = 1e-6;
    return {std::llround(p.X() / grid), std::llround(p.Y() / grid), std::llround(p.Z() / grid)};
}

PositionKey FaceKey(const TopoDS_Shape& face)
{
    GProp_GProps props;
    BRepGProp::SurfaceProperties(face, props);
    return KeyOf(props.CentreOfMass());
}

PositionKey EdgeKey(const TopoDS_Shape& edge)
{
    const BRepAdaptor_Curve curve(TopoDS::Edge(edge));
    return KeyOf(curve.Value(0.5 * (curve.FirstParameter() + curve.LastParameter())));
}

PositionKey VertexKey(const TopoDS_Shape& vertex)
{
    return KeyOf(BRep_Tool::Pnt(TopoDS::Vertex(vertex)));
}

struct NameOrder
{
    bool operator()(const MbName& a, const MbName& b) const { return MbNameMaker::NameLess(a, b); }
};

// Gives every name that occurs more than once, but its first occurrence by position, the first
// cut index that no name of the list has yet.
void MakeUnique(std::vector<MbName>& names, const TopTools_IndexedMapOfShape& items,
                const std::function<PositionKey(const TopoDS_Shape&)>& keyOf)
{
    std::vector<std::size_t> order(names.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return MbNameMaker::NameLess(names[a], names[b]);
    });
    std::set<MbName, NameOrder> taken(names.begin(), names.end());
    for (std::size_t first = 0; first < order.size();) {
        std::size_t last = first + 1;
        while (last < order.size() && names[order[last]] == names[order[first]])
            ++last;
        if (last - first > 1) {
            std::vector<std::pair<PositionKey, std::size_t>> group;
            for (std::size_t i = first; i < last; ++i)
                group.emplace_back(keyOf(items(static_cast<int>(order[i] + 1))), order[i]);
            std::sort(group.begin(), group.end());
            for (std::size_t i = 1; i < group.size(); ++i) {
                MbName& name = names[group[i].second];
                const MbName original = name;
                for (SimpleName cut = 1;; ++cut) {
                    name = MbNameMaker::MakeCutName(original, cut);
                    if (taken.insert(name).second)
                        break;
                }
            }
        }
        first = last;
    }
}

const MbName& NameOfFace(const ShapeData& data, const std::vector<MbName>& faceNames,
                         const TopoDS_Shape& face)
{
    return faceNames[static_cast<std::size_t>(data.faces.FindIndex(face) - 1)];
}

} // namespace

void NameFace(const ShapeData& data, std::vector<MbName>& faceNames, const TopoDS_Shape& face,
              const MbName& name)
{
    const int index = face.IsNull() ? 0 : data.faces.FindIndex(face);
    if (index > 0 && faceNames[static_cast<std::size_t>(index - 1)].IsEmpty())
        faceNames[static_cast<std::size_t>(index - 1)] = name;
}

ShapeNames CompleteNames(const ShapeData& data, std::vector<MbName> faceNames,
                         std::vector<MbName> edgeNames, const MbNameMaker& names)
{
    ShapeNames result;
    for (MbName& name : faceNames)
        if (name.IsEmpty())
            name = names.MakeFaceName(0, MbItemRole::unnamedFace);
    MakeUnique(faceNames, data.faces, FaceKey);

    TopTools_IndexedDataMapOfShapeListOfShape edgeFaces;
    TopExp::MapShapesAndUniqueAncestors(data.shape, TopAbs_EDGE, TopAbs_FACE, edgeFaces);
    edgeNames.resize(static_cast<std::size_t>(data.edges.Extent()));
    for (int i = 1; i <= data.edges.Extent(); ++i) {
        MbName& name = edgeNames[static_cast<std::size_t>(i - 1)];
        if (!name.IsEmpty())
            continue;
        const TopoDS_Edge& edge = TopoDS::Edge(data.edges(i));
        const TopTools_ListOfShape& faces = edgeFaces.FindFromKey(edge);
        if (faces.IsEmpty())
            continue;
        const MbName& first = NameOfFace(data, faceNames, faces.First());
        if (faces.Extent() > 1)
            name = MbNameMaker::MakeEdgeName(first, &NameOfFace(data, faceNames, faces.Last()));
        else if (BRep_Tool::IsClosed(edge, TopoDS::Face(faces.First())))
            name = MbNameMaker::MakeEdgeName(first, &first);
        else
            name = MbNameMaker::MakeEdgeName(first, nullptr);
    }
    MakeUnique(edgeNames, data.edges, EdgeKey);

    TopTools_IndexedDataMapOfShapeListOfShape vertexFaces;
    TopExp::MapShapesAndUniqueAncestors(data.shape, TopAbs_VERTEX, TopAbs_FACE, vertexFaces);
    std::vector<MbName> vertexNames(static_cast<std::size_t>(data.vertices.Extent()));
    for (int i = 1; i <= data.vertices.Extent(); ++i) {
        std::vector<const MbName*> faces;
        for (const TopoDS_Shape& face : vertexFaces.FindFromKey(data.vertices(i)))
            faces.push_back(&NameOfFace(data, faceNames, face));
        vertexNames[static_cast<std::size_t>(i - 1)] = MbNameMaker::MakeVertexName(faces);
    }
    MakeUnique(vertexNames, data.vertices, VertexKey);

    result.faces = std::move(faceNames);
    result.edges = std::move(edgeNames);
    result.vertices = std::move(vertexNames);
    return result;
}

} // namespace geomix::occt
