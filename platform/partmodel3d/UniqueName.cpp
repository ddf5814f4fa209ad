#include "partmodel3d/UniqueName.h"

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
    // Digits by hand: number formatting through the C library is slow and locale-bound.
    wchar_t digits[10];
    std::size_t count = 0;
    for (std::uint32_t n = ++found->second; n != 0 || count == 0; n /= 10)
        digits[count++] = static_cast<wchar_t>(L'0' + n % 10);
    std::wstring name;
    name.reserve(base.size() + 1 + count);
    name.append(base).push_back(L':');
    while (count)
        name.push_back(digits[--count]);
    return name;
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
