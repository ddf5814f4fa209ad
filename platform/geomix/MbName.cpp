#include "geomix/MbName.h"

#include <cwctype>

MbName::MbName(std::initializer_list<SimpleName> ids) : m_ids(ids), m_baseCount(ids.size()) {}

MbName::MbName(const MbIdArr& base, const MbIdArr& extra) : m_ids(base), m_baseCount(base.Count())
{
    for (SimpleName id : extra)
        m_ids.Add(id);
}

MbName::MbName(const MbName& other)
    : m_ids(other.m_ids), m_baseCount(other.m_baseCount),
      m_hash(other.m_hash.load(std::memory_order_relaxed))
{
}

MbName& MbName::operator=(const MbName& other)
{
    if (this != &other) {
        m_ids = other.m_ids;
        m_baseCount = other.m_baseCount;
        m_hash.store(other.m_hash.load(std::memory_order_relaxed), std::memory_order_relaxed);
    }
    return *this;
}

SimpleName MbName::GetNameBase(std::size_t index) const
{
    return index < m_baseCount ? m_ids[index] : noId;
}

SimpleName MbName::GetNameExtra(std::size_t index) const
{
    return index < GetExtraCount() ? m_ids[m_baseCount + index] : noId;
}

void MbName::SetMainName(SimpleName mainName)
{
    if (IsEmpty())
        AddBase(mainName);
    else
        m_ids[0] = mainName;
    Changed();
}

void MbName::SetCutIndex(SimpleName cutIndex)
{
    // The cut index is the third base id: missing base ids are filled in, and the extra ids
    // (a face's role, history) stay after the base ids.
    MbIdArr ids;
    ids.Add(m_baseCount > 0 ? m_ids[0] : 0);
    ids.Add(m_baseCount > 1 ? m_ids[1] : noId);
    ids.Add(cutIndex);
    for (std::size_t i = 3; i < m_baseCount; ++i)
        ids.Add(m_ids[i]);
    for (std::size_t i = m_baseCount; i < Count(); ++i)
        ids.Add(m_ids[i]);
    m_baseCount = m_baseCount < 3 ? 3 : m_baseCount;
    m_ids = ids;
    Changed();
}

void MbName::AddBase(SimpleName id)
{
    MbIdArr ids;
    ids.Reserve(Count() + 1);
    for (std::size_t i = 0; i < m_baseCount; ++i)
        ids.Add(m_ids[i]);
    ids.Add(id);
    for (std::size_t i = m_baseCount; i < Count(); ++i)
        ids.Add(m_ids[i]);
    m_ids = ids;
    ++m_baseCount;
    Changed();
}

void MbName::AddExtra(SimpleName id)
{
    m_ids.Add(id);
    Changed();
}

void MbName::SetName(const MbName& other, bool withExtra)
{
    if (withExtra)
        *this = other;
    else
        *this = MbName(MbIdArr(other.m_ids.Ids().first(other.m_baseCount)), MbIdArr());
}

void MbName::Clear()
{
    m_ids.Clear();
    m_baseCount = 0;
    Changed();
}

std::uint32_t MbName::Hash() const
{
    std::uint64_t cached = m_hash.load(std::memory_order_relaxed);
    if (cached == noHash) {
        cached = m_ids.Hash();
        m_hash.store(cached, std::memory_order_relaxed);
    }
    return static_cast<std::uint32_t>(cached);
}

std::wstring MbName::ToString() const
{
    std::wstring text;
    for (std::size_t i = 0; i < Count(); ++i) {
        if (i == m_baseCount)
            text += i == 0 ? L"| " : L" | ";
        else if (i > 0)
            text += L", ";
        text += std::to_wstring(m_ids[i]);
    }
    return text;
}

namespace {

// Parses "1, 2, 3" (possibly empty) into ids; false on anything else.
bool ParseIds(std::wstring_view text, MbIdArr& ids)
{
    std::size_t i = 0;
    const auto skipSpaces = [&] {
        while (i < text.size() && std::iswspace(static_cast<std::wint_t>(text[i])))
            ++i;
    };
    skipSpaces();
    if (i == text.size())
        return true;
    for (;;) {
        skipSpaces();
        std::uint64_t value = 0;
        const std::size_t start = i;
        while (i < text.size() && text[i] >= L'0' && text[i] <= L'9') {
            value = value * 10 + static_cast<std::uint64_t>(text[i] - L'0');
            if (value > MbName::noId)
                return false;
            ++i;
        }
        if (i == start)
            return false;
        ids.Add(static_cast<SimpleName>(value));
        skipSpaces();
        if (i == text.size())
            return true;
        if (text[i] != L',')
            return false;
        ++i;
    }
}

} // namespace

bool MbName::FromString(std::wstring_view text)
{
    Clear();
    const std::size_t bar = text.find(L'|');
    MbIdArr base, extra;
    const bool parsed = bar == std::wstring_view::npos
                            ? ParseIds(text, base)
                            : ParseIds(text.substr(0, bar), base) &&
                                  ParseIds(text.substr(bar + 1), extra) && !extra.IsEmpty();
    if (!parsed)
        return false;
    *this = MbName(base, extra);
    return true;
}

bool operator==(const MbName& a, const MbName& b)
{
    if (a.Count() != b.Count())
        return false;
    if (a.IsEmpty())
        return true;
    return a.Hash() == b.Hash() && a.m_ids == b.m_ids;
}
