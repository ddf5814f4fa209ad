#pragma once
// A formatted text of the host's text model, as far as the 3D model keeps one: its lines, in
// order. A text is empty when none of its lines holds a character.
#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

class TeBaseText
{
public:
    TeBaseText() = default;
    explicit TeBaseText(std::vector<std::wstring> lines) : m_lines(std::move(lines)) {}

    std::size_t GetLineCount() const { return m_lines.size(); }
    // Null past the last line.
    const std::wstring* GetLine(std::size_t index) const
    {
        return index < m_lines.size() ? &m_lines[index] : nullptr;
    }
    bool IsEmpty() const
    {
        return std::all_of(m_lines.begin(), m_lines.end(),
                           [](const std::wstring& line) { return line.empty(); });
    }

    bool operator==(const TeBaseText& other) const = default;

private:
    std::vector<std::wstring> m_lines;
};
