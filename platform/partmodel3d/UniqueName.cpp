#include "partmodel3d/UniqueName.h"

void UniqueName::NoteUsedId(std::uint32_t id)
{
    if (id >= m_nextId)
        m_nextId = id + 1;
}

namespace {

// The decimal digits of n; by hand, since number formatting through the C library is slow and
// locale-bound.
void AppendNumber(std::wstring& text, std::uint32_t n)
{
    wchar_t digits[10];
    std::size_t count = 0;
    for (; n != 0 || count == 0; n /= 10)
        digits[count++] = static_cast<wchar_t>(L'0' + n % 10);
    while (count)
        text.push_back(digits[--count]);
}

} // namespace

std::wstring UniqueName::MakeUserName(std::wstring_view base)
{
    auto found = m_counters.find(base);
    if (found == m_counters.end())
        found = m_counters.emplace(std::wstring(base), 0).first;
    std::wstring name;
    name.reserve(base.size() + 11);
    name.append(base).push_back(L':');
    AppendNumber(name, ++found->second);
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

void UniqueName::MakeUniqueVarName(std::wstring& name)
{
    if (m_variableNames.count(name)) {
        std::wstring numbered;
        for (std::uint32_t n = 1;; ++n) {
            numbered = name;
            AppendNumber(numbered, n);
            if (!m_variableNames.count(numbered))
                break;
        }
        name = std::move(numbered);
    }
    m_variableNames.insert(name);
}

void UniqueName::AnalyzeUniqueVarName(std::wstring_view name)
{
    m_variableNames.emplace(name);
}
