#include "exchange3d/ProductIdMakers.h"

#include "diagkit/Assert.h"
#include "exchange3d/ExchangeResources.h"
#include "exchange3d/LegacyText.h"
#include "prefstore/FileOpt.h"

namespace converters {
std::wstring ProductIdMakerImp::ProductIdFromInfo(const MbProductInfo&)
{
    VX_ASSERT(false);
    return {};
}

const MbProductInfo*
ProductIdMakerImp::FindProductInfo(const std::vector<const MbAttribute*>& attributes)
{
    for (const MbAttribute* attribute : attributes)
        if (attribute && attribute->AttributeType() == MbProductInfo::AttributeTypeOf())
            return static_cast<const MbProductInfo*>(attribute);
    return nullptr;
}

std::wstring
ProductIdMakerImp::ProductIdFromAttributes(const std::vector<const MbAttribute*>& attributes)
{
    const MbProductInfo* info = FindProductInfo(attributes);
    if (!VX_ASSERT(info != nullptr))
        return {};
    return ProductIdFromInfo(*info);
}

std::wstring OneLineProductIdMaker::ProductIdFromInfo(const MbProductInfo& info)
{
    return utils::FromLegacyNarrow(info.GetId()) + L" " + utils::FromLegacyNarrow(info.GetName());
}

std::wstring ImportProductIdMaker::ProductIdFromInfo(const MbProductInfo& info)
{
    const old::string name(utils::FromLegacyNarrow(info.GetName()));
    const old::string design(utils::FromLegacyNarrow(info.GetId()));
    VX_ASSERT(!name.empty() || !design.empty());
    const FileOpt& options = GetFileOpt();
    const auto defaultName = [&] {
        return GetDefaultFileName(options.fileNameState, design, name, options.separator,
                                  options.suffix)
            .str();
    };
    switch (options.fileNameState) {
    case fns_Fixed:
        return ResourceText(info.IsAssembly() ? resid::importedAssemblyName
                                              : resid::importedPartName);
    case fns_Designation:
        return design.empty() ? name.str() : defaultName();
    case fns_Name:
        return name.empty() ? name.str() : defaultName();
    case fns_DesignationAndName:
    case fns_NameAndDesignation:
        return !name.empty() && !design.empty() ? defaultName() : name.str();
    }
    return defaultName();
}

std::wstring ImportProductIdMaker::PromptFor(const wchar_t* destination,
                                             unsigned fallbackResource) const
{
    for (const auto& [source, property] : m_propertyMap)
        if (property.name == destination)
            return source;
    return ResourceText(fallbackResource);
}

std::wstring
ImportProductIdMaker::ProductIdFromAttributes(const std::vector<const MbAttribute*>& attributes)
{
    const MbProductInfo* found = FindProductInfo(attributes);
    if (!VX_ASSERT(found != nullptr))
        return {};
    MbProductInfo info = *found;
    if (info.GetId().empty() || info.GetName().empty()) {
        const std::wstring namePrompt = PromptFor(L"name", resid::namePrompt);
        const std::wstring designPrompt = PromptFor(L"marking", resid::designationPrompt);
        for (const MbAttribute* attribute : attributes) {
            if (!attribute || attribute->AttributeType() != MbeAttributeType::at_StringAttribute)
                continue;
            const auto& text = static_cast<const MbStringAttribute&>(*attribute);
            if (text.GetPrompt() == namePrompt)
                info.SetName(utils::ToLegacyNarrow(text.GetValue()));
            else if (text.GetPrompt() == designPrompt)
                info.SetId(utils::ToLegacyNarrow(text.GetValue()));
        }
    }
    return ProductIdFromInfo(info);
}
} // namespace converters
