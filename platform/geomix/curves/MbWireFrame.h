#pragma once
// A set of curves as one kernel item (the curves of a wire frame, a set of iso curves): counted,
// shared once published.
#include "basekit/SPtr.h"
#include "geomix/MbRefItem.h"
#include "geomix/curves/MbCurve3D.h"

#include <cstdint>
#include <vector>

class MbWireFrame : public MbRefItem
{
public:
    explicit MbWireFrame(std::vector<SPtr<const MbCurve3D>> curves) : m_curves(std::move(curves))
    {
    }
    // With a 32-bit tag per curve, which names it among the results of one operation.
    MbWireFrame(std::vector<SPtr<const MbCurve3D>> curves, std::vector<std::uint32_t> tags)
        : m_curves(std::move(curves)), m_tags(std::move(tags))
    {
        m_tags.resize(m_curves.size(), 0);
    }
    std::size_t GetEdgesCount() const { return m_curves.size(); }
    const MbCurve3D& GetCurve(std::size_t index) const { return *m_curves[index]; }
    // 0 for a curve without a tag.
    std::uint32_t GetTag(std::size_t index) const
    {
        return index < m_tags.size() ? m_tags[index] : 0;
    }

private:
    std::vector<SPtr<const MbCurve3D>> m_curves;
    std::vector<std::uint32_t> m_tags;
};
