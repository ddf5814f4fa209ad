#pragma once
// The exchange attributes drawn from what the model keeps beside the geometry: a body's own
// properties (name, layer, visibility, colour) and the mass-inertia data of a component or of
// one of its bodies (density and mass).
#include "geomix/exchange/MbAttributes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class BodyProperties;
class IfComponent;

namespace converters::utils {

// The designation a component is exchanged with: the marking of the embodiment it shows, whole.
std::string GetComponentDesignation(const IfComponent& component);

// The key of the mass attribute; the import reads it back.
inline constexpr wchar_t massAttributeKey[] = L"geomix_ValidationPropertyMassExchange";

// The body's own colour as 0xRRGGBB (the model keeps 0x00BBGGRR); none when the body takes its
// colour from elsewhere (origin 0) or its colour is undefined.
std::optional<std::uint32_t> GetCompBodyColor(const BodyProperties& body);
// 0xRRGGBB as the model keeps a colour (0x00BBGGRR).
std::int32_t ModelColourNumber(std::uint32_t rgb);

// Lays the body's properties over the attributes of its item: its name and layer where it has
// them, its colour, and hidden when its visibility state is 1 (0 shows it, 2 leaves it to the
// layer). Each replaces the attribute of its type.
void ApplyBodyProperties(const BodyProperties& body, std::vector<SPtr<MbAttribute>>& attributes);

// Density (kilogram per cubic millimetre) and mass (gram) of the id of the component's
// mass-inertia data (IfMixDataOwner::WholeComponent or a body's id), calculated first when not
// actual; (0, 0) without mass-inertia data.
std::pair<double, double> GetDensityAndMass(IfComponent& component, unsigned id);
SPtr<MbAttribute> MakeMassAttribute(double mass);
// Appends the density, then the mass.
void AddMassAttributes(IfComponent& component, unsigned id,
                       std::vector<SPtr<MbAttribute>>& attributes);

} // namespace converters::utils
