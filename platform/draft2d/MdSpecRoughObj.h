#pragma once
// The unspecified-roughness sign of the 2D designation library: the roughness that applies to
// every surface of a part not designated otherwise. Its kind (0 the way of working not named,
// 1 material removed, 2 material not removed), the flag that adds the basic sign in brackets
// after it, and the roughness value text. A sign without a value text is empty: there is
// nothing to show.
#include <string>

struct MdSpecRoughObj
{
    static constexpr unsigned signCount = 3;

    unsigned sign = 0;
    bool addSign = false;
    std::wstring value;

    // Kinds outside 0-2 are stored as 0, as the two-bit field of the host's record reads them.
    void SetSign(unsigned kind) { sign = kind < signCount ? kind : 0; }
    bool IsEmpty() const { return value.empty(); }

    bool operator==(const MdSpecRoughObj&) const = default;
};
