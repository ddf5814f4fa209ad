#include "partmodel3d/UniqueName.h"

#include <cwchar>

void UniqueName::NoteUsedId(std::uint32_t id)
{
    if (id >= m_nextId)
        m_nextId = id + 1;
}

std::wstring UniqueName::MakeUserName(std::wstring_view base)
{
    auto found = m_counters.find(base);
    if (found == m_counters.end())
        found = m_counters.emplace(std::wstring(base), 0).first;
    return std::wstring(base) + L":" + std::to_wstring(++found->second);
}

void UniqueName::NoteUserName(std::wstring_view name)
{
    const auto colon = name.rfind(L':');
    if (colon == std::wstring_view::npos || colon + 1 == name.size())
        return;
    std::uint32_t n = 0;
    for (wchar_t c : name.substr(colon + 1)) {
        if (c < L'0' || c > L'9' || n > 100000000)
            return;
        n = n * 10 + static_cast<std::uint32_t>(c - L'0');
    }
    auto& counter = m_counters[std::wstring(name.substr(0, colon))];
    if (n > counter)
        counter = n;
}
