#include "filemodel/ReadingRegimes.h"

ReadingRegimes::ReadingRegimes()
{
    for (std::size_t i = 0; i < systemCount; ++i)
        Add(L"System " + std::to_wstring(i));
}

const ReadingRegime* ReadingRegimes::Get(std::size_t index) const
{
    return index < m_regimes.size() ? &m_regimes[index] : nullptr;
}

ReadingRegime* ReadingRegimes::Get(std::size_t index)
{
    return index < m_regimes.size() ? &m_regimes[index] : nullptr;
}

bool ReadingRegimes::Find(const ReadingRegime& regime, std::size_t* index) const
{
    for (std::size_t i = 0; i < m_regimes.size(); ++i)
        if (m_regimes[i].key == regime.key) {
            if (index)
                *index = i;
            return true;
        }
    return false;
}

bool ReadingRegimes::SetCurrent(std::size_t index)
{
    if (index >= m_regimes.size())
        return false;
    m_current = index;
    return true;
}

std::size_t ReadingRegimes::Add(std::wstring name)
{
    m_regimes.push_back(ReadingRegime{m_nextKey, std::move(name)});
    m_nextKey += 1;
    return m_regimes.size() - 1;
}

bool ReadingRegimes::IsUniqueName(const std::wstring& name) const
{
    for (const ReadingRegime& regime : m_regimes)
        if (regime.name == name)
            return false;
    return true;
}
