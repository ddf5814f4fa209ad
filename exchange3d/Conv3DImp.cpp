#include "exchange3d/Conv3DImp.h"

#include "diagkit/Assert.h"
#include "exchange3d/ConfigurationSelector.h"
#include "exchange3d/Configurator.h"
#include "exchange3d/ConvData.h"
#include "exchange3d/ExchangeResources.h"
#include "geomix/exchange/ExchangeServices.h"
#include "prefstore/Opt3DConverters.h"
#include "uishell/SysMessageBox.h"

#include <algorithm>
#include <vector>

namespace converters {
int Conv3DImp::Run(bool read, IProgressIndicator* indicator)
{
    std::shared_ptr<IConverter3D> converter = GetConverter();
    int result = 2;
    if (converter)
        result = read ? Import(converter.get(), indicator) : Export(converter.get(), indicator);
    converter.reset();
    if (indicator)
        indicator->Stop();
    return result;
}

int Conv3DImp::Read(IProgressIndicator* indicator)
{
    return Run(true, indicator);
}

int Conv3DImp::Write(IProgressIndicator* indicator)
{
    return Run(false, indicator);
}

template <Convertor3DManager::ConvertorType Kind>
std::shared_ptr<IConverter3D> Conv3DImpPPF<Kind>::GetConverter()
{
    if (!m_converter)
        m_converter = Convertor3DManager::Instance().Get(Kind);
    return m_converter;
}

template <Convertor3DManager::ConvertorType Kind>
int Conv3DImpPPF<Kind>::Import(IConverter3D* converter, IProgressIndicator* indicator)
{
    if (IExtConfigurationSelector* selector =
            Convertor3DManager::Instance().GetConfigurationSelector()) {
        selector->ClearConfigurations();
        selector->SetSourceFile(m_options.FullFilePath());
        void* const noWindow = nullptr;
        selector->SetParentWindow(noWindow);
    }
    if (geomix::converter::settings::GetShowPPFConverterType())
        SysMessageBox(L"PPF converter : " + Opt3DConverters::GetPPFConverterTypeName(Kind), L"Read",
                      0x30, nullptr);
    return converter->ReadPPF({}, m_document, m_options, indicator);
}

template <Convertor3DManager::ConvertorType Kind>
int Conv3DImpPPF<Kind>::Export(IConverter3D*, IProgressIndicator*)
{
    VX_ASSERT(false);
    return 2;
}

template class Conv3DImpPPF<Convertor3DManager::Movane>;
template class Conv3DImpPPF<Convertor3DManager::GeomixPlugin>;
template class Conv3DImpPPF<Convertor3DManager::CadEx>;

int PartnerKindOf(const Conv3DImp* run)
{
    if (dynamic_cast<const Conv3DImpPPF<Convertor3DManager::Movane>*>(run))
        return Convertor3DManager::Movane;
    if (dynamic_cast<const Conv3DImpPPF<Convertor3DManager::GeomixPlugin>*>(run))
        return Convertor3DManager::GeomixPlugin;
    if (dynamic_cast<const Conv3DImpPPF<Convertor3DManager::CadEx>*>(run))
        return Convertor3DManager::CadEx;
    return -1;
}

std::unique_ptr<Conv3DImp> SelectPartnerRunObject(ItModelDocument* document, ConvData& options,
                                                  int preference)
{
    constexpr int noPreference = 4;
    constexpr int noRunObject = 3;
    std::vector<int> candidates;
    for (const int kind : {preference, 2, 0, 1})
        if (kind != noPreference &&
            std::find(candidates.begin(), candidates.end(), kind) == candidates.end())
            candidates.push_back(kind);

    std::unique_ptr<Conv3DImp> run;
    int taken = -1;
    for (const int kind : candidates) {
        if (run && run->GetConverter())
            break;
        taken = kind;
        switch (kind) {
        case Convertor3DManager::Movane:
            run = std::make_unique<Conv3DImpPPF<Convertor3DManager::Movane>>(document, options);
            break;
        case Convertor3DManager::GeomixPlugin:
            run =
                std::make_unique<Conv3DImpPPF<Convertor3DManager::GeomixPlugin>>(document, options);
            break;
        case Convertor3DManager::CadEx:
            run = std::make_unique<Conv3DImpPPF<Convertor3DManager::CadEx>>(document, options);
            break;
        case noRunObject:
            run.reset();
            break;
        default:
            run.reset();
            VX_ASSERT(false);
            break;
        }
    }
    const int chosen = run ? PartnerKindOf(run.get()) : taken;
    if (preference != noPreference && chosen != preference)
        if (configurator::IConfigurator* configurator = options.GetConfigurator())
            configurator->ShowMessage(ResourceText(resid::convertByDefault),
                                      ResourceText(options.GetTitle()), false);
    return run;
}
} // namespace converters
