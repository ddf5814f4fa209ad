#include "exchange3d/Impl/ConvUtils/ConvAttrs.h"

#include "basekit/Utf8.h"
#include "modelstore3d/EmbodimentUtils.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/mass/IfMixDataOwner.h"
#include "partmodel3d/mass/MassInertia.h"
#include "partmodel3d/mass/MaterialProperties.h"
#include "partmodel3d/mass/MixData.h"

#include <algorithm>

namespace converters::utils {
namespace {
void Replace(std::vector<SPtr<MbAttribute>>& attributes, SPtr<MbAttribute> attribute)
{
    const MbeAttributeType type = attribute->AttributeType();
    std::erase_if(attributes, [type](const SPtr<MbAttribute>& a) {
        return a && a->AttributeType() == type;
    });
    attributes.push_back(std::move(attribute));
}

constexpr unsigned noLayer = 0xFFFFFFFF;
constexpr unsigned hiddenState = 1;
} // namespace

std::optional<std::uint32_t> GetCompBodyColor(const BodyProperties& body)
{
    if (body.colourOrigin == 0 || body.colour.color == AdvancedColor::undefinedColor)
        return std::nullopt;
    const auto bgr = static_cast<std::uint32_t>(body.colour.color);
    return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
}

std::int32_t ModelColourNumber(std::uint32_t rgb)
{
    return static_cast<std::int32_t>(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
}

void ApplyBodyProperties(const BodyProperties& body, std::vector<SPtr<MbAttribute>>& attributes)
{
    if (!body.name.empty())
        Replace(attributes, SPtr<MbAttribute>(new MbNameAttribute(body.name)));
    if (body.layer != noLayer)
        Replace(attributes, SPtr<MbAttribute>(new MbLayerAttribute(std::to_wstring(body.layer))));
    Replace(attributes, SPtr<MbAttribute>(new MbVisible(body.visibility != hiddenState)));
    if (const std::optional<std::uint32_t> colour = GetCompBodyColor(body))
        Replace(attributes, SPtr<MbAttribute>(new MbColor(*colour)));
}

std::string GetComponentDesignation(const IfComponent& component)
{
    return strings::ToUtf8(embodiment::utils::GetMarking(component).Make(
        VariantMarkingData::mtFull, false, false));
}

std::pair<double, double> GetDensityAndMass(IfComponent& component, unsigned id)
{
    auto* owner = QueryInterface<IfMixDataOwner>(&component);
    if (!owner)
        return {0.0, 0.0};
    MixData data(&component);
    if (!GetMixData(*owner, data, id, GetAngleToleranceForMassInertiaProperties(component)))
        return {0.0, 0.0};
    data.RecalculateByMeasureUnits(meta::measure_units::millimetre, meta::measure_units::gram,
                                   false);
    // g/mm3 as the data keeps it; the kernel's attribute is in kg/mm3.
    return {data.GetDensity() / 1000.0, data.GetMass()};
}

SPtr<MbAttribute> MakeMassAttribute(double mass)
{
    return SPtr<MbAttribute>(new MbDoubleAttribute(massAttributeKey, mass));
}

void AddMassAttributes(IfComponent& component, unsigned id,
                       std::vector<SPtr<MbAttribute>>& attributes)
{
    const auto [density, mass] = GetDensityAndMass(component, id);
    attributes.emplace_back(new MbDencity(density));
    attributes.push_back(MakeMassAttribute(mass));
}

} // namespace converters::utils
