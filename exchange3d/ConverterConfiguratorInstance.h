#pragma once
// The configurator of an import the host's open machinery starts: it shows the host's progress
// indicator (none while the GUI session recorder and player runs, bit 0x40000 of the application
// configuration) and nothing else: no requesters, no options dialog, no messages.
#include "exchange3d/Configurator.h"

namespace converters::configurator {
class ConverterConfiguratorInstance : public IConfigurator
{
public:
    explicit ConverterConfiguratorInstance(ProgressFactory factory) : m_factory(std::move(factory))
    {
    }

    ProgressHolder CreateProgressDlg(unsigned titleId, const std::wstring& fileName,
                                     const std::wstring& directory,
                                     ResourceModuleHandle module) override;
    IScaleRequestor* CreateScaleRequestor(IProgressIndicator*) override { return nullptr; }
    IStitchRequestor* CreateStitchRequestor() override { return nullptr; }
    bool ShowImportOptions(ConvData&, const wchar_t*) override { return false; }
    void ShowMessage(const std::wstring&, const std::wstring&, bool) override {}
    std::unique_ptr<IConfigurationSelectStrategy> CreateConfigurationSelectStrategy() override
    {
        return {};
    }
    bool AskKnitCurves() override { return false; }

private:
    ProgressFactory m_factory;
};
} // namespace converters::configurator
