#pragma once
// What an object drawing or a selection pass is done in: the drawing tool, the component whose
// objects are drawn (a top component, or the edit component for overlays), whether a component
// is edited in place, the analysis tools drawn with the model and the filters every drawn
// component passes. Kept by a window between frames of the same top component. Tools and filters
// are not owned: the editor that prepares the context holds them while it draws.
#include <vector>

#include "basekit/IfSomething.h"

class CurvatureTool;
class D3Draw;
class DeviationTool;
class DrawFilter;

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

    CurvatureTool* GetCurvatureTool() const { return m_curvature; }
    void SetCurvatureTool(CurvatureTool* tool) { m_curvature = tool; }
    DeviationTool* GetDeviationTool() const { return m_deviation; }
    void SetDeviationTool(DeviationTool* tool) { m_deviation = tool; }

    const std::vector<DrawFilter*>& GetFilters() const { return m_filters; }
    void ClearFilters() { m_filters.clear(); }
    // Null is not added.
    void AddFilter(DrawFilter* filter)
    {
        if (filter)
            m_filters.push_back(filter);
    }

private:
    IfSomething* m_component;
    D3Draw& m_tool;
    bool m_inPlace = false;
    CurvatureTool* m_curvature = nullptr;
    DeviationTool* m_deviation = nullptr;
    std::vector<DrawFilter*> m_filters;
};
