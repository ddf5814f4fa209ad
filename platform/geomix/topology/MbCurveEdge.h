#pragma once
// An edge of a shell: where two faces meet (or one face meets itself along a seam, or a sheet
// ends). The plus face runs along the edge's own sense, the minus face against it; a boundary
// edge of an open shell has one of them null.
//
// Its curve runs from the begin vertex to the end vertex; a pole has none.
//
// Edges, faces and vertices of a shell point at each other without counting; the shell owns
// them all. An edge counted beyond its shell keeps its name and its curve but loses its links
// (null).
#include "basekit/SPtr.h"
#include "geomix/curves/MbCurve3D.h"
#include "geomix/topology/MbTopologyItem.h"

class MbFace;
class MbVertex;

namespace geomix::occt {
struct ShellAssembly;
}

class MbCurveEdge : public MbTopologyItem
{
public:
    const MbVertex* GetBegVertex() const { return m_begin; }
    const MbVertex* GetEndVertex() const { return m_end; }
    const MbFace* GetFacePlus() const { return m_facePlus; }
    const MbFace* GetFaceMinus() const { return m_faceMinus; }
    // Null for a pole.
    const SPtr<const MbCurve3D>& GetCurve() const { return m_curve; }

    // Both sides are the same face (the seam of a closed surface).
    bool IsSeam() const { return m_facePlus != nullptr && m_facePlus == m_faceMinus; }
    // A face on one side only.
    bool IsBoundary() const { return (m_facePlus == nullptr) != (m_faceMinus == nullptr); }
    // Shrunk to a point (the apex of a cone, where a revolved profile touches its axis): it
    // bounds one face and has no length.
    bool IsPole() const { return m_pole; }

private:
    friend struct geomix::occt::ShellAssembly;

    MbCurveEdge() = default;

    const MbVertex* m_begin = nullptr;
    const MbVertex* m_end = nullptr;
    const MbFace* m_facePlus = nullptr;
    const MbFace* m_faceMinus = nullptr;
    SPtr<const MbCurve3D> m_curve;
    bool m_pole = false;
};
