#pragma once
// The colours and line weight that selected and chosen objects are drawn with, and the editing
// options that carry them. Colours are colour numbers (RGB as 0x00BBGGRR).
#include <array>
#include <cstdint>
#include <optional>

class SelectOpts
{
public:
    static constexpr int chooseColors = 17; // choose groups 0 to 16

    std::int32_t GetSelectColor() const { return m_select; }
    void SetSelectColor(std::int32_t color) { m_select = color; }
    // The colour of a choose group; index past the groups: the first group's.
    std::int32_t GetChooseColor3D(int index) const
    {
        return index >= 0 && index < chooseColors ? m_choose[std::size_t(index)] : m_choose[0];
    }
    void SetChooseColor3D(int index, std::int32_t color)
    {
        if (index >= 0 && index < chooseColors)
            m_choose[std::size_t(index)] = color;
    }
    bool IsThickLines() const { return m_thick; }
    void SetThickLines(bool thick) { m_thick = thick; }

private:
    std::int32_t m_select = 0x0000FF00;
    std::array<std::int32_t, chooseColors> m_choose{0x00FF0000, 0x000000FF, 0x00FF00FF, 0x0000FFFF,
                                                    0x00FFFF00, 0x00800000, 0x00008000, 0x00000080,
                                                    0x00808000, 0x00800080, 0x00008080, 0x00C00000,
                                                    0x0000C000, 0x000000C0, 0x00C0C000, 0x00C000C0,
                                                    0x0000C0C0};
    bool m_thick = false;
};

// The tool's editing options: the selection options, and a thick-line flag of their own that,
// when set, takes the place of the selection options' flag.
struct D3EdOpts
{
    SelectOpts select;
    std::optional<bool> thickLines;

    bool IsThickLines() const { return thickLines ? *thickLines : select.IsThickLines(); }
};
