#pragma once
// A set of curves as one kernel item (the curves of a wire frame, a set of iso curves): counted,
// shared once published.
#include "basekit/SPtr.h"
#include "geomix/MbRefItem.h"
#include "geomix/curves/MbCurve3D.h"

#include <vector>

class MbWireFrame : public MbRefItem
{
public:
    explicit MbWireFrame(std::vector<SPtr<const MbCurve3D>> curves) : m_curves(std::move(curves))
    {
    }
    std::size_t GetEdgesCount() const { return m_curves.size(); }
    const MbCurve3D& GetCurve(std::size_t index) const { return *m_curves[index]; }

private:
    std::vector<SPtr<const MbCurve3D>> m_curves;
};
