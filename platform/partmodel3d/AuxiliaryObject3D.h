#pragma once
// A temporary drawing object (a selection band, a marker): counted, weakly referenced, drawn
// through its painter part by the editor's overlay and never part of the model. It carries a
// visibility flag; what it draws is its derived class's (GDIDrawing, in window pixels).
#include "basekit/RcBase.h"
#include "draw3d/ComponentDrawContext.h"
#include "draw3d/D3Draw.h"
#include "partmodel3d/IfPainter3D.h"

class AuxiliaryObject3D : public IfPainter3D, public RcBaseSafe
{
public:
    void* QueryInterfaceCast(unsigned id) const override
    {
        return id == 0 || id == IfPainter3D::InterfaceId
                   ? static_cast<IfPainter3D*>(const_cast<AuxiliaryObject3D*>(this))
                   : nullptr;
    }
    // Temporary objects paint as class 0: no model kind.
    ObjectClass GetObjClass() const override { return ObjectClass(0); }

    bool IsObjectVisible() const { return m_visible; }
    void SetObjectVisible(bool visible) { m_visible = visible; }

    virtual void GDIDrawing(D3Draw& tool, int mode, const ComponentDrawContext& context) const = 0;
    virtual SPtr<AuxiliaryObject3D> Duplicate() const = 0;

private:
    bool m_visible = true;
};
