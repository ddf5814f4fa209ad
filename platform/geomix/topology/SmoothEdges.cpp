#include "geomix/topology/SmoothEdges.h"

#include "geomix/Math.h"
#include "geomix/occt/Guard.h"
#include "geomix/occt/ShellAssembly.h"
#include "geomix/topology/MbSolid.h"

#include <BRepLib.hxx>
#include <TopoDS.hxx>

#include <unordered_map>

namespace {

bool IsSmooth(const TopoDS_Edge& edge, const TopoDS_Face& plus, const TopoDS_Face& minus)
{
    // ContinuityOfFaces judges without writing the regularity into the shared edge, as
    // BRepLib::EncodeRegularity would.
    return BRepLib::ContinuityOfFaces(edge, plus, minus, Math::AngleEps) >= GeomAbs_G1;
}

} // namespace

bool GetSmoothEdges(const MbSolid& solid, std::vector<const MbCurveEdge*>& edges)
{
    edges.clear();
    const geomix::occt::ShapeData& data = geomix::occt::ShellAssembly::DataOf(solid);
    std::vector<const MbFace*> faces;
    solid.GetFaces(faces);
    std::unordered_map<const MbFace*, int> faceIndex; // the face's index in data.faces
    for (std::size_t i = 0; i < faces.size(); ++i)
        faceIndex.emplace(faces[i], static_cast<int>(i + 1));
    std::vector<const MbCurveEdge*> all;
    solid.GetEdges(all);

    const MbResultType result = geomix::occt::Guarded([&] {
        for (std::size_t i = 0; i < all.size(); ++i) {
            const MbCurveEdge& edge = *all[i];
            if (edge.IsPole() || edge.GetFacePlus() == nullptr || edge.GetFaceMinus() == nullptr)
                continue;
            const TopoDS_Face& plus = TopoDS::Face(data.faces(faceIndex.at(edge.GetFacePlus())));
            const TopoDS_Face& minus = TopoDS::Face(data.faces(faceIndex.at(edge.GetFaceMinus())));
            if (IsSmooth(TopoDS::Edge(data.edges(static_cast<int>(i + 1))), plus, minus))
                edges.push_back(&edge);
        }
        return rt_Success;
    });
    if (result != rt_Success)
        edges.clear();
    return result == rt_Success;
}
