#pragma once
// old::string: the legacy wide string of the base library (32-bit wchar_t, as every text of the
// system). A string that was never given text has no buffer; c_str() answers "" for it, and a
// null text given to it counts as empty.
//
// Its three assertions, each reported through diagkit and followed by the neutral answer (the
// string unchanged, an empty string, L'\0' or NPOS), never by a crash or a read outside the
// text:
//   "(n < NPOS)"                       a character count of NPOS (construction, assign, append,
//                                      reserve, resize);
//   "(m_base || n == 0)"               no buffer could be had for the n characters asked
//                                      (ArrayGrowth.h: memory, size limit or a test's
//                                      ScopedGrowthFailure); while ExceptionMode is on,
//                                      std::bad_alloc is thrown instead; either way the string
//                                      keeps its old text;
//   "(pos <= m_slen && pos != NPOS)"   a position past the end (operator[], insert, erase,
//                                      substr); the end itself is a valid position.
// find answers NPOS for a start past the end without reporting: searching there finds nothing.
#include <compare>
#include <cstddef>
#include <string>
#include <string_view>

namespace old {

class string
{
public:
    using value_type = wchar_t;
    using size_type = std::size_t;
    static constexpr size_type NPOS = static_cast<size_type>(-1);

    string() noexcept = default;
    string(const wchar_t* text);
    // The first n characters of text ("(n < NPOS)").
    string(const wchar_t* text, size_type n);
    string(std::wstring_view text);
    string(const std::wstring& text) : string(std::wstring_view(text)) {}
    string(const string& other);
    string(string&& other) noexcept;
    ~string();

    // A copy that cannot get its buffer keeps the old text.
    string& operator=(const string& other);
    string& operator=(string&& other) noexcept;
    string& operator=(const wchar_t* text);
    string& operator=(std::wstring_view text);

    size_type length() const noexcept { return m_slen; }
    size_type size() const noexcept { return m_slen; }
    bool empty() const noexcept { return m_slen == 0; }
    // Never null.
    const wchar_t* c_str() const noexcept { return m_base ? m_base : L""; }
    std::wstring_view view() const noexcept { return {c_str(), m_slen}; }
    operator std::wstring_view() const noexcept { return view(); }
    std::wstring str() const { return std::wstring(view()); }

    // The character at pos; L'\0' at the end and past it (reported).
    wchar_t operator[](size_type pos) const;
    wchar_t* begin() noexcept { return m_base; }
    wchar_t* end() noexcept { return m_base + m_slen; }
    const wchar_t* begin() const noexcept { return m_base; }
    const wchar_t* end() const noexcept { return m_base + m_slen; }

    string& assign(const wchar_t* text, size_type n);
    string& append(const wchar_t* text, size_type n);
    string& append(std::wstring_view text) { return append(text.data(), text.size()); }
    string& append(const wchar_t* text);
    void push_back(wchar_t ch) { append(&ch, 1); }
    string& operator+=(std::wstring_view text) { return append(text); }
    string& operator+=(const wchar_t* text) { return append(text); }
    string& operator+=(wchar_t ch)
    {
        push_back(ch);
        return *this;
    }

    // Inserts text before pos.
    string& insert(size_type pos, std::wstring_view text);
    // Removes up to n characters from pos on.
    string& erase(size_type pos = 0, size_type n = NPOS);
    // Up to n characters from pos on; empty for a bad pos.
    string substr(size_type pos = 0, size_type n = NPOS) const;

    size_type find(std::wstring_view text, size_type pos = 0) const noexcept;
    size_type find(wchar_t ch, size_type pos = 0) const noexcept;

    // Room for n characters; false when it could not be had.
    bool reserve(size_type n);
    // Cuts to n characters or lengthens with `fill`; false when it could not grow.
    bool resize(size_type n, wchar_t fill = L' ');
    // Empties the text and keeps the buffer.
    void clear() noexcept;

    int compare(std::wstring_view text) const noexcept { return view().compare(text); }

    friend bool operator==(const string& a, const string& b) noexcept
    {
        return a.view() == b.view();
    }
    friend std::strong_ordering operator<=>(const string& a, const string& b) noexcept
    {
        return a.view() <=> b.view();
    }
    // A null text counts as empty.
    friend bool operator==(const string& a, const wchar_t* b) noexcept
    {
        return a.view() == std::wstring_view(b ? b : L"");
    }
    friend std::strong_ordering operator<=>(const string& a, const wchar_t* b) noexcept
    {
        return a.view() <=> std::wstring_view(b ? b : L"");
    }

    friend string operator+(string a, std::wstring_view b)
    {
        a.append(b);
        return a;
    }
    friend string operator+(string a, const wchar_t* b)
    {
        a.append(b);
        return a;
    }
    friend string operator+(string a, const string& b)
    {
        a.append(b.view());
        return a;
    }

private:
    // Makes room for n characters and the terminator, keeping the text; false (after the
    // report, or std::bad_alloc in ExceptionMode) when the buffer could not be had.
    bool Grow(size_type n);
    // A growth that got no buffer: throws std::bad_alloc in ExceptionMode, else reports
    // "(m_base || n == 0)" and answers false.
    bool NoBuffer() const;
    bool ValidCount(size_type n) const;
    bool ValidPosition(size_type pos) const;
    void SetLength(size_type n) noexcept;

    wchar_t* m_base = nullptr; // null until the string gets text
    size_type m_slen = 0;      // characters, without the terminator
    size_type m_capacity = 0;  // characters the buffer holds, without the terminator
};

} // namespace old
