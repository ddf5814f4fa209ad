#include "featuremodel3d/ComponentsRecord.h"

#include "featuremodel3d/RecordValues.h"

namespace model::components {

namespace {

std::string ComponentKey(std::size_t index, const char* field)
{
    return "component" + std::to_string(index) + "." + field;
}

constexpr std::array<const char*, 3> scaleKeys = {"scale1", "scale2", "scale3"};

} // namespace

ParamRecord MakeRecord(const Parameters& parameters, bool cavity)
{
    ParamRecord record;
    record.Set("componentCount", static_cast<std::int64_t>(parameters.components.size()));
    for (std::size_t i = 0; i < parameters.components.size(); ++i) {
        const ComponentCopy& copy = parameters.components[i];
        record.Set(ComponentKey(i, "key"), copy.key);
        record.Set(ComponentKey(i, "placement"), copy.placement);
        record.Set(ComponentKey(i, "body"), copy.body);
    }
    record.Set("targetBody", parameters.targetBody);
    if (cavity) {
        for (std::size_t axis = 0; axis < 3; ++axis)
            record.Set(scaleKeys[axis], parameters.scale[axis]);
        record.Set("scaleCentre", parameters.scaleCentre);
    }
    return record;
}

std::optional<Parameters> ReadRecord(const ParamRecord& record, bool cavity)
{
    operation::RecordValues values(record);
    Parameters parameters;
    const auto count = values.Get<std::int64_t>("componentCount");
    // Each component takes three keys: a count beyond the record's size is damage.
    if (count < 0 || static_cast<std::size_t>(count) > record.Count())
        return std::nullopt;
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i)
        parameters.components.push_back({values.Get<std::wstring>(ComponentKey(i, "key")),
                                         values.Get<MbPlacement3D>(ComponentKey(i, "placement")),
                                         values.Get<std::wstring>(ComponentKey(i, "body"))});
    parameters.targetBody = values.Get<std::int64_t>("targetBody");
    if (cavity) {
        for (std::size_t axis = 0; axis < 3; ++axis)
            parameters.scale[axis] = values.Get<double>(scaleKeys[axis]);
        parameters.scaleCentre = values.Get<NumberList>("scaleCentre");
        if (!parameters.scaleCentre.empty() && parameters.scaleCentre.size() != 3)
            return std::nullopt;
    }
    if (!values.Complete())
        return std::nullopt;
    return parameters;
}

} // namespace model::components
