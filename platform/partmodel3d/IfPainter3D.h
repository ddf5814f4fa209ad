#pragma once
// A model object that draws itself: its object class (what pick filters and the drawing base
// tell objects apart by, ObjectClass.h), its offer to a selection pass, its drawing into a view,
// and the reset of what it keeps for drawing.
#include "basekit/IfSomething.h"
#include "partmodel3d/InterfaceIds.h"
#include "partmodel3d/ObjectClass.h"

class ComponentDrawContext;

class IfPainter3D : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = iid::IfPainter3D;

    virtual ObjectClass GetObjClass() const = 0;
    // Offers the object to the selection pass of the context's tool, in the tool's current
    // matrix: a curve object offers its curve with the pick kind of its class; objects that lie
    // on a body are offered by their component's pass of the body.
    virtual void Selection(const ComponentDrawContext& context) const;
    // Draws the object in a view mode with the context's tool, the context's component current.
    virtual void OGLDrawing(int viewMode, const ComponentDrawContext& context) const;
    // Forgets what the painter keeps for drawing, of the kinds of `update`; with `deep` also what
    // its parts keep. A painter that keeps nothing has nothing to forget.
    virtual void ClearDrawData(unsigned update, bool deep);
};

// The class an object paints as; 0 for null or an object that does not paint.
inline ObjectClass GetPainterClass(const IfSomething* object)
{
    const IfPainter3D* painter = QueryInterface<IfPainter3D>(object);
    return painter ? painter->GetObjClass() : ObjectClass(0);
}
