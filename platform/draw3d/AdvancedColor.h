#pragma once
// A colour as the drawing base applies it to faces: the colour number, how light plays on the
// face (its optical part), a kind, and the finishing entries laid over it.
//
// - The optical part holds one of two forms: the six face visual properties, or the identifier
//   of a stored optical set. The properties are percents 0-100 (opacity is 100 - transparency);
//   255 in a property, -1 in the identifier or in the colour number, means undefined.
// - Default-constructed it is the undefined colour: colour -1, the six properties undefined,
//   kind 3, no finishing entries.
// - Copies share the finishing entries (counted); equality compares every member, the entries
//   by their own equality, in order.
// A value type; not thread-safe beyond the entries' counts.
#include "draw3d/FinishingParameters.h"

#include <cstdint>
#include <variant>
#include <vector>

struct FaceVisualProperties
{
    static constexpr std::uint8_t undefined = 255;

    std::uint8_t ambient = undefined;
    std::uint8_t diffuse = undefined;
    std::uint8_t specularity = undefined;
    std::uint8_t shininess = undefined;
    std::uint8_t transparency = undefined;
    std::uint8_t emission = undefined;

    bool operator==(const FaceVisualProperties&) const = default;
};

struct AdvancedColor
{
    static constexpr std::int32_t undefinedColor = -1;
    static constexpr std::int32_t undefinedOpticalId = -1;
    static constexpr std::int32_t undefinedKind = 3;

    std::int32_t color = undefinedColor;
    std::variant<FaceVisualProperties, std::int32_t> optical;
    std::int32_t kind = undefinedKind;
    std::vector<boost::intrusive_ptr<const FinishingParameters>> finishing;

    // The face visual properties, to read or write; a colour that held an optical identifier
    // switches to properties first, all of them undefined.
    FaceVisualProperties& SetFaceVisualProperties();

    bool operator==(const AdvancedColor& other) const;
};
