#pragma once
// A body: a counted kernel item over one face shell, closed for a solid body and open for a
// sheet. Made by the kernel's operations (ExtrusionSolid, RevolutionSolid, ElementarySolid,
// BooleanSolid...), never changed afterwards; readers on any thread share it through SPtr.
#include "basekit/SPtr.h"
#include "geomix/MbCube.h"
#include "geomix/MbName.h"
#include "geomix/MbRefItem.h"
#include "geomix/topology/MbFaceShell.h"

#include <vector>

class MbSolid : public MbRefItem
{
public:
    explicit MbSolid(SPtr<const MbFaceShell> shell) : m_shell(std::move(shell)) {}

    const MbFaceShell* GetShell() const { return m_shell.get(); }

    std::size_t GetFacesCount() const { return m_shell->GetFacesCount(); }
    const MbFace* GetFace(std::size_t index) const { return m_shell->GetFace(index); }
    void GetFaces(std::vector<const MbFace*>& faces) const { m_shell->GetFaces(faces); }
    void GetEdges(std::vector<const MbCurveEdge*>& edges) const { m_shell->GetEdges(edges); }
    void GetVertices(std::vector<const MbVertex*>& vertices) const
    {
        m_shell->GetVertices(vertices);
    }

    const MbFace* FindFaceByName(const MbName& name) const { return m_shell->FindFaceByName(name); }
    const MbCurveEdge* FindEdgeByName(const MbName& name) const
    {
        return m_shell->FindEdgeByName(name);
    }
    const MbVertex* FindVertexByName(const MbName& name) const
    {
        return m_shell->FindVertexByName(name);
    }

    bool IsClosed() const { return m_shell->IsClosed(); }
    bool IsMultiSolid() const { return m_shell->IsMultiSolid(); }

    // Grows the box by the body's exact extent (not the tolerance-widened one).
    void AddGabaritTo(MbCube& box) const;

private:
    SPtr<const MbFaceShell> m_shell;
};
