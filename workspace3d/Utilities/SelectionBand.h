#pragma once
// Selection bands: the kinds of band and how each looks. A band dragged from left to right takes
// what lies wholly inside it (kind 0, blue); one dragged from right to left also what it touches
// (kind 1, green). Colours are 0x00BBGGRR; fill colours carry their alpha in the top byte.
#include <cstdint>

template <class T>
struct Rect_
{
    T x1{};
    T y1{};
    T x2{};
    T y2{};
};

namespace SelectionBand {

enum Type : std::int32_t { inside = 0, touching = 1 };

struct DCPen
{
    std::int32_t color = 0;
    std::uint8_t style1 = 1;
    std::uint8_t style2 = 0;
};

// The kind of band from the unsorted rectangle, that is from the drag direction.
inline Type GetTypeByRect(const Rect_<int>& rect)
{
    return rect.x2 >= rect.x1 ? inside : touching;
}
inline std::uint32_t GetFillColor(Type type)
{
    return type == inside ? 0x40FF8000u : 0x4000C000u;
}
inline std::int32_t GetPhantomColor(Type type)
{
    return type == inside ? 0x00FF8000 : 0x0000C000;
}
inline DCPen GetPhantomPen(Type type)
{
    return DCPen{GetPhantomColor(type), 1, std::uint8_t(type == inside ? 0 : 1)};
}

} // namespace SelectionBand
