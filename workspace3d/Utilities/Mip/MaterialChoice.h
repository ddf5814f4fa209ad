#pragma once
// The data a material choice starts from and the data it returns.
#include <optional>
#include <string>

#include "draw3d/AdvancedColor.h"
#include "draw3d/GrHatchNumbData.h"

struct MaterialChoiceData
{
    std::wstring name;
    double density = 0.0; // g/cm3
    std::optional<GrHatchNumbData> hatch;
    std::optional<AdvancedColor> colour;
    std::wstring location; // where the material comes from
};

struct MaterialChoiceResult
{
    bool chosen = false; // a different material was chosen
    bool clear = false;  // the material is to be removed
    MaterialChoiceData data;
};
