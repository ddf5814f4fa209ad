#include "exchange3d/Convertor3DManager.h"

#include "basekit/SystemPaths.h"
#include "diagkit/Assert.h"
#include "exchange3d/ConfigurationSelector.h"
#include "exchange3d/LegacyText.h"
#include "prefstore/PartnerPluginStartData.h"

#include <filesystem>
#include <map>

namespace converters {
namespace {
SPtr<ConfigurationSelectorImpl>& SharedSelector()
{
    static SPtr<ConfigurationSelectorImpl> selector(new ConfigurationSelectorImpl);
    return selector;
}

std::shared_ptr<IConverter3D> SetUpPartner(int kind)
{
    ConverterHolder converter = GetGeomixConverter(ReleaseWithPartnerHook);
    if (!converter)
        return nullptr;
    if (InitPartnerConverter(*converter, kind, SharedSelector().get()) != 0)
        return nullptr;
    return std::shared_ptr<IConverter3D>(std::move(converter));
}
} // namespace

ConverterHolder GetGeomixConverter(std::function<void(IConverter3D*)> hook)
{
    return ConverterHolder(GetConverter3D(), [hook = std::move(hook)](IConverter3D* converter) {
        if (!converter)
            return;
        if (hook)
            hook(converter);
        ReleaseConverter3D(converter);
    });
}

void ReleaseWithPartnerHook(IConverter3D* converter)
{
    if (converter)
        converter->ReleasePPFConverter();
}

int InitPartnerConverter(IConverter3D& converter, int kind, IConfigurationSelector* selector)
{
    struct Plugin
    {
        const wchar_t* folder;
        const wchar_t* file;
    };
    static constexpr Plugin plugins[] = {
        {L"Movane", L"geomix_movane.dll"},
        {L"GeomixPlugin", L"libgeomix_plugin.so"},
        {L"CadEx", L"libgeomix_cadex.so"},
    };
    if (!VX_ASSERT(kind >= 0 && kind <= 2))
        return 2;
    const std::wstring base = GetSystemFirstLibsPath();
    if (base.empty())
        return 2;
    const std::filesystem::path pluginDir =
        utils::TextPath(base) / utils::TextPath(plugins[kind].folder);
    const std::filesystem::path binDir = pluginDir / "bin";
    const std::filesystem::path library = binDir / utils::TextPath(plugins[kind].file);
    std::map<std::wstring, std::wstring> startData;
    switch (kind) {
    case Convertor3DManager::Movane:
        startData[L"GEOMIX_MOVANE_3D_PARTY_PATH"] = utils::PathText(pluginDir);
        startData[L"GEOMIX_MOVANE_ENVINRONMENT_PATH"] =
            utils::PathText(utils::TextPath(RoamingAppDataDir()) / "Movane");
        break;
    case Convertor3DManager::GeomixPlugin:
        startData = GetPartnerPluginStartData();
        break;
    case Convertor3DManager::CadEx:
        startData[L"GEOMIX_CADEX_3D_PARTY_PATH"] = utils::PathText(binDir);
        break;
    }
    return converter.SetupPPFConverter(library.string(), startData, selector);
}

Convertor3DManager& Convertor3DManager::Instance()
{
    static Convertor3DManager manager;
    return manager;
}

Convertor3DManager::~Convertor3DManager() = default;

std::shared_ptr<IConverter3D> Convertor3DManager::Get(ConvertorType kind)
{
    SharedSelector();
    switch (kind) {
    case GeomixPlugin:
    case CadEx:
        return SetUpPartner(kind);
    case Movane:
        if (!m_movane) {
            ConverterHolder converter = GetGeomixConverter(ReleaseWithPartnerHook);
            const int result =
                converter ? InitPartnerConverter(*converter, Movane, SharedSelector().get()) : 2;
            m_movane.emplace(std::shared_ptr<IConverter3D>(std::move(converter)), result);
        }
        return m_movane->second == 0 ? m_movane->first : nullptr;
    }
    VX_ASSERT(false);
    return nullptr;
}

IExtConfigurationSelector* Convertor3DManager::GetConfigurationSelector() const
{
    return SharedSelector().get();
}

void Convertor3DManager::UnRegister()
{
    if (m_movane) {
        m_movane->second = 2;
        m_movane->first.reset();
    }
}

void Convertor3DManager::Reset()
{
    m_movane.reset();
    SharedSelector()->ClearConfigurations();
    SharedSelector()->SetStrategy(nullptr);
}
} // namespace converters
