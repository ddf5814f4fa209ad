#include "filemodel/ReadingRegimes.h"

#include <set>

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

bool ReadingRegimes::Restore(std::vector<ReadingRegime> regimes, std::size_t current,
                             double nextKey)
{
    if (regimes.size() < systemCount || current >= regimes.size())
        return false;
    std::set<double> keys;
    for (const ReadingRegime& regime : regimes)
        if (!(regime.key < nextKey) || !keys.insert(regime.key).second)
            return false;
    m_regimes = std::move(regimes);
    m_current = current;
    m_nextKey = nextKey;
    return true;
}

bool ReadingRegimes::IsDefault() const
{
    const ReadingRegimes fresh;
    if (m_current != 0 || m_nextKey != fresh.m_nextKey || Count() != fresh.Count())
        return false;
    for (std::size_t i = 0; i < Count(); ++i)
        if (m_regimes[i].key != fresh.m_regimes[i].key || m_regimes[i].name != fresh.m_regimes[i].name)
            return false;
    return true;
}
