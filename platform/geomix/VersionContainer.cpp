#include "geomix/VersionContainer.h"

#include <utility>

VersionContainer::VersionContainer() : m_versions{currentMathVersion, currentAppVersion} {}

VersionContainer::VersionContainer(std::vector<std::uint32_t> versions)
    : m_versions(std::move(versions))
{
    if (m_versions.empty())
        m_versions = {currentMathVersion, currentAppVersion};
    if (m_versions.size() > maxCount)
        m_versions.resize(maxCount);
}

const VersionContainer& VersionContainer::defaultVersionContainer()
{
    static const VersionContainer current;
    return current;
}

std::uint32_t VersionContainer::GetAppVersion(unsigned long index) const
{
    if (m_versions.size() < 2)
        return 0;
    if (index == static_cast<unsigned long>(-1))
        return m_versions.back();
    return GetVersion(static_cast<std::size_t>(index) + 1);
}

bool VersionContainer::SetVersion(std::size_t index, std::uint32_t version)
{
    if (index >= maxCount)
        return false;
    if (index >= m_versions.size())
        m_versions.resize(index + 1, 0);
    m_versions[index] = version;
    return true;
}

std::uint32_t VersionContainer::GetVersion(std::size_t index) const
{
    return index < m_versions.size() ? m_versions[index] : 0;
}
