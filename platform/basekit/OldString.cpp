#include "basekit/OldString.h"

#include "basekit/ArrayGrowth.h"
#include "basekit/ExceptionMode.h"
#include "diagkit/Assert.h"

#include <algorithm>
#include <cwchar>
#include <new>
#include <utility>

namespace old {

string::string(const wchar_t* text) : string(text, text ? std::wcslen(text) : 0) {}

string::string(const wchar_t* text, size_type n)
{
    assign(text, n);
}

string::string(std::wstring_view text)
{
    assign(text.data(), text.size());
}

string::string(const string& other)
{
    assign(other.m_base, other.m_slen);
}

string::string(string&& other) noexcept
    : m_base(std::exchange(other.m_base, nullptr)), m_slen(std::exchange(other.m_slen, 0)),
      m_capacity(std::exchange(other.m_capacity, 0))
{
}

string::~string()
{
    basekit::detail::FreeElements(m_base);
}

string& string::operator=(const string& other)
{
    if (this != &other)
        assign(other.m_base, other.m_slen);
    return *this;
}

string& string::operator=(string&& other) noexcept
{
    if (this != &other) {
        basekit::detail::FreeElements(m_base);
        m_base = std::exchange(other.m_base, nullptr);
        m_slen = std::exchange(other.m_slen, 0);
        m_capacity = std::exchange(other.m_capacity, 0);
    }
    return *this;
}

string& string::operator=(const wchar_t* text)
{
    return assign(text, text ? std::wcslen(text) : 0);
}

string& string::operator=(std::wstring_view text)
{
    return assign(text.data(), text.size());
}

wchar_t string::operator[](size_type pos) const
{
    if (pos < m_slen)
        return m_base[pos];
    ValidPosition(pos);
    return L'\0';
}

string& string::assign(const wchar_t* text, size_type n)
{
    if (!ValidCount(n))
        return *this;
    if (!text || n == 0) {
        clear();
        return *this;
    }
    // The text may lie inside this string's own buffer: keep it until the copy is made.
    if (n > m_capacity || !m_base) {
        string copy;
        if (!copy.Grow(n))
            return *this;
        std::copy_n(text, n, copy.m_base);
        copy.SetLength(n);
        return *this = std::move(copy);
    }
    std::copy_n(text, n, m_base); // copies down, so an overlap with a later part is safe
    SetLength(n);
    return *this;
}

string& string::append(const wchar_t* text, size_type n)
{
    if (!ValidCount(n) || !text || n == 0)
        return *this;
    if (n >= NPOS - 1 - m_slen) { // no buffer can hold the sum
        NoBuffer();
        return *this;
    }
    const size_type length = m_slen + n;
    if (length > m_capacity) {
        // The text may lie inside this string's own buffer: grow a new one and copy both parts.
        string grown;
        if (!grown.Grow(std::max(length, m_capacity + m_capacity / 2)))
            return *this;
        std::copy_n(c_str(), m_slen, grown.m_base);
        std::copy_n(text, n, grown.m_base + m_slen);
        grown.SetLength(length);
        return *this = std::move(grown);
    }
    std::copy_n(text, n, m_base + m_slen);
    SetLength(length);
    return *this;
}

string& string::append(const wchar_t* text)
{
    return append(text, text ? std::wcslen(text) : 0);
}

string& string::insert(size_type pos, std::wstring_view text)
{
    if (!ValidPosition(pos) || text.empty())
        return *this;
    string joined;
    if (!joined.reserve(m_slen + text.size()))
        return *this;
    joined.append(c_str(), pos);
    joined.append(text);
    joined.append(c_str() + pos, m_slen - pos);
    return *this = std::move(joined);
}

string& string::erase(size_type pos, size_type n)
{
    if (!ValidPosition(pos))
        return *this;
    n = std::min(n, m_slen - pos);
    if (n == 0)
        return *this;
    std::copy(m_base + pos + n, m_base + m_slen, m_base + pos);
    SetLength(m_slen - n);
    return *this;
}

string string::substr(size_type pos, size_type n) const
{
    if (!ValidPosition(pos))
        return string();
    return string(c_str() + pos, std::min(n, m_slen - pos));
}

string::size_type string::find(std::wstring_view text, size_type pos) const noexcept
{
    const auto found = view().find(text, pos);
    return found == std::wstring_view::npos ? NPOS : found;
}

string::size_type string::find(wchar_t ch, size_type pos) const noexcept
{
    const auto found = view().find(ch, pos);
    return found == std::wstring_view::npos ? NPOS : found;
}

bool string::reserve(size_type n)
{
    return ValidCount(n) && Grow(n);
}

bool string::resize(size_type n, wchar_t fill)
{
    if (!ValidCount(n))
        return false;
    if (n <= m_slen) {
        if (m_base)
            SetLength(n);
        return true;
    }
    if (!Grow(n))
        return false;
    std::fill(m_base + m_slen, m_base + n, fill);
    SetLength(n);
    return true;
}

void string::clear() noexcept
{
    if (m_base)
        SetLength(0);
}

bool string::Grow(size_type n)
{
    if (m_base && n <= m_capacity)
        return true;
    // One more for the terminator; a count of NPOS - 1 wraps to NPOS and is refused as too big.
    auto* base = static_cast<wchar_t*>(basekit::detail::AllocateElements(n + 1, sizeof(wchar_t)));
    if (!base)
        return NoBuffer();
    std::copy_n(c_str(), m_slen, base);
    base[m_slen] = L'\0';
    basekit::detail::FreeElements(m_base);
    m_base = base;
    m_capacity = n;
    return true;
}

bool string::NoBuffer() const
{
    if (ExceptionMode::IsEnabled())
        throw std::bad_alloc();
    // The host's text for "no buffer for the n characters asked"; the old text stays.
    if (debug::CheckAssert(false, "(m_base || n == 0)", __FILE__, __LINE__))
        debug::Assert("(m_base || n == 0)", __FILE__, __LINE__, VX_LIBRARY_MARKER);
    return false;
}

bool string::ValidCount(size_type n) const
{
    return VX_ASSERT(n < NPOS);
}

bool string::ValidPosition(size_type pos) const
{
    return VX_ASSERT(pos <= m_slen && pos != NPOS);
}

void string::SetLength(size_type n) noexcept
{
    m_slen = n;
    m_base[n] = L'\0';
}

} // namespace old
