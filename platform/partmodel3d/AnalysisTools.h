#pragma once
// The analysis tools the visual editor holds and hands to drawing: the deviation tool (objects
// whose deviation is drawn, and the transformation they are drawn with) and the curvature tool
// (objects whose curvature is drawn, in one top component). Counted without atomics: UI thread
// only.
#include <vector>

#include "basekit/IfSomething.h"
#include "basekit/RcBase.h"
#include "geomix/MbMatrix3D.h"
#include "partmodel3d/CompTrObject.h"

class DeviationTool final : public RcBaseUnsafe
{
public:
    std::vector<CompWrObject<IfSomething>>& Objects() { return m_objects; }
    const MbMatrix3D& GetMatrix() const { return m_matrix; }
    void SetMatrix(const MbMatrix3D& matrix) { m_matrix = matrix; }

private:
    std::vector<CompWrObject<IfSomething>> m_objects;
    MbMatrix3D m_matrix;
};

class CurvatureTool final : public RcBaseUnsafe
{
public:
    explicit CurvatureTool(IfComponent* top) : m_top(top) {}

    IfComponent* GetTopComponent() const { return m_top; }
    std::vector<CompWrObject<IfSomething>>& Objects() { return m_objects; }

private:
    IfComponent* m_top;
    std::vector<CompWrObject<IfSomething>> m_objects;
};
