#include "draw3d/DrawLog.h"

void DrawLog::Add(DrawLogEntry entry)
{
    if (!m_enabled)
        return;
    if (m_entries.size() >= limit)
        m_entries.erase(m_entries.begin(), m_entries.begin() + std::ptrdiff_t(limit / 2));
    m_entries.push_back(std::move(entry));
}

std::size_t DrawLog::Count(const std::string& call) const
{
    std::size_t n = 0;
    for (const DrawLogEntry& entry : m_entries)
        n += entry.call == call ? 1 : 0;
    return n;
}

std::vector<const DrawLogEntry*> DrawLog::Find(const std::string& call) const
{
    std::vector<const DrawLogEntry*> found;
    for (const DrawLogEntry& entry : m_entries)
        if (entry.call == call)
            found.push_back(&entry);
    return found;
}

const DrawLogEntry* DrawLog::Last(const std::string& call) const
{
    for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it)
        if (it->call == call)
            return &*it;
    return nullptr;
}
