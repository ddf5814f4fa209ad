#include "geomix/naming/MbSNameMaker.h"

MbSNameMaker::MbSNameMaker(SimpleName mainName, const VersionContainer& version)
    : MbNameMaker(mainName, version)
{
}

SimpleName MbSNameMaker::GetSimpleName(std::size_t index) const
{
    return index < m_simpleNames.size() ? m_simpleNames[index] : static_cast<SimpleName>(index + 1);
}
