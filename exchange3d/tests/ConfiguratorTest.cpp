// The configurator of imports the host's open machinery starts.
#include "exchange3d/ConfigurationSelector.h"
#include "exchange3d/ConvTemplates.h"
#include "exchange3d/ConverterConfiguratorInstance.h"
#include "uishell/AppConfig.h"

#include <gtest/gtest.h>

using namespace converters;
using namespace converters::configurator;

namespace {
class Indicator : public IProgressIndicator
{
public:
    bool IsCancel() override { return false; }
    void Stop() override {}
};
} // namespace

TEST(ConfiguratorTest, ShowsTheHostsProgressAndNothingElse)
{
    std::vector<std::wstring> asked;
    ConverterConfiguratorInstance configurator([&](unsigned title, const std::wstring& file,
                                                   const std::wstring& dir, ResourceModuleHandle) {
        asked.push_back(std::to_wstring(title) + L" " + file + L" " + dir);
        return ProgressHolder(new Indicator, [](IProgressIndicator* p) { delete p; });
    });
    EXPECT_TRUE(configurator.CreateProgressDlg(1790, L"/m/a.stp", L"/m/", {}));
    EXPECT_EQ(asked, std::vector<std::wstring>{L"1790 /m/a.stp /m/"});

    const unsigned previous = VI::GetAppConfig();
    VI::SetAppConfig(previous | 0x40000);
    EXPECT_FALSE(configurator.CreateProgressDlg(1790, L"/m/a.stp", L"/m/", {}));
    VI::SetAppConfig(previous);
    EXPECT_EQ(asked.size(), 1u);

    auto options = CreateTemplateConvData(conv_STEP, true, -1);
    EXPECT_FALSE(configurator.CreateScaleRequestor(nullptr));
    EXPECT_FALSE(configurator.CreateStitchRequestor());
    EXPECT_FALSE(configurator.ShowImportOptions(*options, L"/m/a.stp"));
    EXPECT_FALSE(configurator.CreateConfigurationSelectStrategy());
    EXPECT_FALSE(configurator.AskKnitCurves());
    configurator.ShowMessage(L"text", L"caption", true);

    ConverterConfiguratorInstance withoutFactory({});
    EXPECT_FALSE(withoutFactory.CreateProgressDlg(1, L"", L"", {}));
}
