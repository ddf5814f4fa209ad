#pragma once
// Pieces of edges for picks: the object cutter of a component tree cuts a picked edge where the
// edges of the tree's visible bodies cross it and hands out the piece nearest to the mouse line
// as a model object of its own (IfCurvePiece, IfAnyCurve, painting as an edge).
//
// The cutter works in the coordinates of its top component; an edge is placed there by the
// placements of the instances between its component and the top. UI thread only.
#include <functional>
#include <memory>
#include <vector>

#include "geomix/MbAxis3D.h"
#include "partmodel3d/CompTrObject.h"
#include "partmodel3d/InterfaceIds.h"

namespace chain {

// What a cut gave: whether the edge was cut at all.
struct CutData
{
    bool cut = false;
    bool IsCut() const { return cut; }
};

class IfCurvePiece : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = iid::IfCurvePiece;

    virtual CutData GetCutData() const = 0;
    // The whole edge the piece was cut from.
    virtual const CompTrObject<IfSomething>& GetEdge() const = 0;
};

// Whether an object, seen through its component, takes part.
using ObjectPredicate = std::function<bool(const CompTrObject<IfSomething>&)>;

class ObjectCutter
{
public:
    ObjectCutter(IfComponent& top, IfComponent& editComponent, bool cutMode,
                 ObjectPredicate visibleReferenceable, ObjectPredicate visible);

    IfComponent* GetEditComponent() const { return m_edit; }
    bool GetCutMode() const { return m_cutMode; }
    void SetCutMode(bool cut) { m_cutMode = cut; }

    // The piece of the edge nearest to the line (in the edit component's coordinates), as a new
    // object held by the handle; the empty handle when the edge is no edge of a body, or in
    // whole-edge mode.
    CompWrObject<IfSomething> GetPiece(const CompTrObject<IfSomething>& edge,
                                       const MbAxis3D& line) const;

private:
    IfComponent* m_top;
    IfComponent* m_edit;
    bool m_cutMode;
    ObjectPredicate m_visibleReferenceable;
    ObjectPredicate m_visible;
};

std::unique_ptr<ObjectCutter> CreateObjectCutter(IfComponent& top, IfComponent& editComponent,
                                                 bool cutMode, ObjectPredicate visibleReferenceable,
                                                 ObjectPredicate visible);

// The edges the object stands for: an edge itself; none for any other object.
std::vector<CompTrObject<IfSomething>> GetEdgesFromWrap(const CompTrObject<IfSomething>& object);

} // namespace chain
