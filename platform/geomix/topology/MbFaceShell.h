#pragma once
// The faces of a body with their edges and vertices, over an OCCT shape that geomix keeps
// hidden. A shell is made by the kernel's operations only and does not change afterwards; it
// owns its faces, edges and vertices, which live (with their links) as long as it does.
//
// Lists come in a stable order, the order of the shape's indexed maps: the same operation on
// the same input lists the same items in the same order. Names, not positions, are what stays
// stable across a change of parameters.
#include "basekit/SPtr.h"
#include "geomix/MbName.h"
#include "geomix/topology/MbCurveEdge.h"
#include "geomix/topology/MbFace.h"
#include "geomix/topology/MbTopologyItem.h"
#include "geomix/topology/MbVertex.h"

#include <memory>
#include <vector>

namespace geomix::occt {
struct ShapeData;
struct ShellAssembly;
} // namespace geomix::occt

class MbFaceShell : public MbTopologyItem
{
public:
    ~MbFaceShell() override;

    std::size_t GetFacesCount() const { return m_faces.size(); }
    // Null beyond the last face.
    const MbFace* GetFace(std::size_t index) const;
    void GetFaces(std::vector<const MbFace*>& faces) const;
    void GetEdges(std::vector<const MbCurveEdge*>& edges) const;
    void GetVertices(std::vector<const MbVertex*>& vertices) const;

    // Every edge has a face on each side: the shell bounds a volume.
    bool IsClosed() const;
    // Made of several separate bodies (a union of disjoint solids, a cut that splits one).
    bool IsMultiSolid() const;

    // The item of that name, or null.
    const MbFace* FindFaceByName(const MbName& name) const;
    const MbCurveEdge* FindEdgeByName(const MbName& name) const;
    const MbVertex* FindVertexByName(const MbName& name) const;

private:
    friend struct geomix::occt::ShellAssembly;

    explicit MbFaceShell(std::unique_ptr<geomix::occt::ShapeData> shape);

    std::unique_ptr<geomix::occt::ShapeData> m_shape;
    std::vector<SPtr<MbFace>> m_faces;
    std::vector<SPtr<MbCurveEdge>> m_edges;
    std::vector<SPtr<MbVertex>> m_vertices;
};
