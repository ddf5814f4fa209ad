#include "exchange3d/ConfigurationSelector.h"

#include "exchange3d/Convertor3DManager.h"
#include "exchange3d/LegacyText.h"
#include "geomix/exchange/ConvConvertorProperty3D.h"
#include "geomix/exchange/Converter3D.h"
#include "prefstore/Opt3DConverters.h"

#include <algorithm>

namespace converters {

std::optional<std::size_t> LtPresetConfigurationSelectStrategy::GetConfigurationIndex()
{
    IExtConfigurationSelector* selector = Convertor3DManager::Instance().GetConfigurationSelector();
    m_index.reset();
    if (!selector)
        return m_index;
    const auto& names = selector->GetConfigurations();
    const auto found = std::find(names.begin(), names.end(), m_name);
    if (found != names.end())
        m_index = static_cast<std::size_t>(found - names.begin());
    return m_index;
}

void ConfigurationSelectorImpl::ClearConfigurations()
{
    m_names.clear();
    m_chosen.reset();
}

void ConfigurationSelectorImpl::SetStrategy(
    std::unique_ptr<IConfigurationSelectStrategy>&& strategy)
{
    m_strategy = std::move(strategy);
}

void ConfigurationSelectorImpl::SetSourceFile(const std::string& path)
{
    if (&path != &m_sourceFile)
        m_sourceFile = path;
}

void ConfigurationSelectorImpl::ChooseConfiguration(std::size_t index)
{
    if (index < m_names.size())
        m_chosen = index;
}

std::int64_t ConfigurationSelectorImpl::SelectConfiguration()
{
    std::int64_t result = -1;
    if (m_chosen)
        result = static_cast<std::int64_t>(*m_chosen);
    else if (!m_names.empty())
        result = 0;
    if (m_strategy)
        if (const auto index = m_strategy->GetConfigurationIndex();
            index && *index < m_names.size())
            result = static_cast<std::int64_t>(*index);
    return result;
}

std::unique_ptr<IConfigurationSelectStrategy>
CreatePresetConfigurationSelectStrategy(std::optional<unsigned long> index)
{
    std::optional<std::size_t> preset;
    if (index)
        preset = static_cast<std::size_t>(*index);
    return std::make_unique<PresetConfigurationSelectStrategy>(preset);
}

std::unique_ptr<IConfigurationSelectStrategy>
LtCreatePresetConfigurationSelectStrategy(const std::wstring& name)
{
    return std::make_unique<LtPresetConfigurationSelectStrategy>(name);
}

long LoadAdditionConfigurationsFromExtenalFile(const std::wstring& fileName,
                                               std::vector<std::wstring>& names)
{
    std::int64_t result = -1;
    if (fileName.empty())
        return -1;
    ConverterHolder converter = GetGeomixConverter(nullptr);
    if (!converter)
        return -1;
    SPtr<LtLoadConfigurationSelector> selector(
        new LtLoadConfigurationSelector(names, result, utils::ToLegacyNarrow(fileName)));
    int kind = Convertor3DManager::Movane;
    switch (Opt3DConverters::GetOptions().ppf102) {
    case Opt3DConverters::GeomixPlugin:
        kind = Convertor3DManager::GeomixPlugin;
        break;
    case Opt3DConverters::CadEx:
        kind = Convertor3DManager::CadEx;
        break;
    default:
        break;
    }
    if (InitPartnerConverter(*converter, kind, selector.get()) == 0) {
        const std::string narrow = utils::ToLegacyNarrow(fileName);
        ConvConvertorProperty3D options(narrow);
        converter->ReadPPF(narrow, nullptr, options, nullptr);
    }
    converter->ReleasePPFConverter();
    return static_cast<long>(result);
}
} // namespace converters
