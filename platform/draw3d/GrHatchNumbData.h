#pragma once
// The hatch of a material: its style (WsStyleId; ids from 0x4000 up are library styles, whose
// library path and number say where they come from), three numeric parameters (step, angle in
// degrees, line width), an optional base point, a colour (0xFF000000 the style's own) and one
// flag. A plain value.
#include <cstdint>
#include <optional>
#include <string>

#include "geomix/MbCartPoint.h"

using WsStyleId = std::int32_t;

struct GrHatchNumbData
{
    GrHatchNumbData() = default;
    GrHatchNumbData(WsStyleId style, float stepValue, float angleValue, float widthValue,
                    const MbCartPoint* basePoint, std::uint32_t colourValue, bool flagValue)
        : styleId(style), step(stepValue), angle(angleValue), width(widthValue),
          colour(colourValue), flag(flagValue)
    {
        if (basePoint)
            origin = *basePoint;
    }

    // The hatch pattern itself (style and numbers), as hatches are compared for equality of
    // their pattern.
    bool SamePattern(const GrHatchNumbData& other) const
    {
        return step == other.step && angle == other.angle && width == other.width &&
               origin.has_value() == other.origin.has_value() &&
               (!origin || (origin->x == other.origin->x && origin->y == other.origin->y));
    }
    bool operator==(const GrHatchNumbData& other) const
    {
        return styleId == other.styleId && SamePattern(other) && colour == other.colour &&
               flag == other.flag && name == other.name && libPath == other.libPath &&
               libNumber == other.libNumber;
    }

    WsStyleId styleId = 0;
    float step = 3.0f;
    float angle = 45.0f;
    float width = 0.0f;
    std::optional<MbCartPoint> origin;
    std::uint32_t colour = 0xFF000000;
    bool flag = false;
    std::wstring name;     // the hatch's own name
    std::wstring libPath;  // of a library style: where it comes from
    std::uint32_t libNumber = 0;
};
