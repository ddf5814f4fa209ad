#pragma once
// What an object drawing or a selection pass is done in: the drawing tool, the component whose
// objects are drawn (a top component, or the edit component for overlays), whether a component
// is edited in place. Kept by a window between frames of the same top component.
#include "basekit/IfSomething.h"

class D3Draw;

class ComponentDrawContext
{
public:
    ComponentDrawContext(IfSomething* component, D3Draw& tool) : m_component(component), m_tool(tool)
    {
    }

    IfSomething* GetComponent() const { return m_component; }
    void SetComponent(IfSomething* component) { m_component = component; }
    D3Draw& GetTool() const { return m_tool; }
    bool IsInPlace() const { return m_inPlace; }
    void SetInPlace(bool inPlace) { m_inPlace = inPlace; }

private:
    IfSomething* m_component;
    D3Draw& m_tool;
    bool m_inPlace = false;
};
