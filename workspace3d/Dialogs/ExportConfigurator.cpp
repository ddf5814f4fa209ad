#include "workspace3d/Dialogs/ExportConfigurator.h"

#include "exchange3d/ConfigurationSelector.h"
#include "uishell/SysMessageBox.h"

namespace dialogs {

namespace {

// The message box styles: OK with the stop icon, OK with the information icon.
constexpr unsigned errorStyle = 16;
constexpr unsigned informationStyle = 64;

class ExportConfigurator final : public converters::configurator::IConfigurator
{
public:
    converters::configurator::ProgressHolder
    CreateProgressDlg(unsigned, const std::wstring&, const std::wstring&,
                      ResourceModuleHandle) override
    {
        return {};
    }
    IScaleRequestor* CreateScaleRequestor(IProgressIndicator*) override { return nullptr; }
    IStitchRequestor* CreateStitchRequestor() override { return nullptr; }
    bool ShowImportOptions(converters::ConvData&, const wchar_t*) override { return false; }
    void ShowMessage(const std::wstring& text, const std::wstring& caption, bool isError) override
    {
        SysMessageBox(text, caption, isError ? errorStyle : informationStyle, nullptr);
    }
    std::unique_ptr<converters::IConfigurationSelectStrategy>
    CreateConfigurationSelectStrategy() override
    {
        return {};
    }
    bool AskKnitCurves() override { return false; }
};

} // namespace

std::unique_ptr<converters::configurator::IConfigurator> CreateExportConfigurator()
{
    return std::make_unique<ExportConfigurator>();
}

} // namespace dialogs
