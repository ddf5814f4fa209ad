#pragma once
// A name maker with the simple names of a contour's segments, by segment index: a sketch hands
// one per contour to the kernel, which names what it sweeps from each segment after it.
#include "geomix/naming/MbNameMaker.h"

#include <cstddef>
#include <vector>

class MbSNameMaker : public MbNameMaker
{
public:
    explicit MbSNameMaker(
        SimpleName mainName = MbName::noId,
        const VersionContainer& version = VersionContainer::defaultVersionContainer());

    void SetSimpleNames(std::vector<SimpleName> simpleNames)
    {
        m_simpleNames = std::move(simpleNames);
    }
    std::size_t GetSimpleNamesCount() const { return m_simpleNames.size(); }
    // The simple name of segment `index`; index + 1 for a segment beyond the list.
    SimpleName GetSimpleName(std::size_t index) const;

private:
    std::vector<SimpleName> m_simpleNames;
};
