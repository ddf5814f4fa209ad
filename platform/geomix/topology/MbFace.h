#pragma once
// A bounded piece of a surface. Its normal is the surface's normal when IsSameSense, else the
// opposite one; on a closed shell it points out of the body.
//
// Edge and neighbour lists follow the face's loops: the outer loop first, edges in the order
// the loop holds them, each edge once. They hand out const pointers (the items of a published
// shell do not change), valid as long as the face's shell; a face counted beyond its shell
// lists nothing (see MbCurveEdge).
#include "basekit/SPtr.h"
#include "geomix/surfaces/MbSurface.h"
#include "geomix/topology/AppendTo.h"
#include "geomix/topology/MbCurveEdge.h"
#include "geomix/topology/MbTopologyItem.h"

#include <algorithm>
#include <vector>

class MbFace : public MbTopologyItem
{
public:
    const MbSurface& GetSurface() const { return *m_surface; }
    bool IsSameSense() const { return m_sameSense; }
    std::size_t GetEdgesCount() const { return m_edges.size(); }

    template <class Edges> void GetEdges(Edges& edges) const
    {
        for (const MbCurveEdge* edge : m_edges)
            geomix::detail::AppendTo(edges, edge);
    }

    // The faces across this face's edges, each once, never this face itself.
    template <class Faces> void GetNeighborFaces(Faces& faces) const
    {
        std::vector<const MbFace*> seen;
        for (const MbCurveEdge* edge : m_edges) {
            for (const MbFace* face : {edge->GetFacePlus(), edge->GetFaceMinus()}) {
                if (face == nullptr || face == this ||
                    std::find(seen.begin(), seen.end(), face) != seen.end())
                    continue;
                seen.push_back(face);
                geomix::detail::AppendTo(faces, face);
            }
        }
    }

private:
    friend struct geomix::occt::ShellAssembly;

    MbFace(SPtr<const MbSurface> surface, bool sameSense)
        : m_surface(std::move(surface)), m_sameSense(sameSense)
    {
    }

    SPtr<const MbSurface> m_surface;
    bool m_sameSense;
    std::vector<const MbCurveEdge*> m_edges;
};
