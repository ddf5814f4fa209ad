// Captions of the kernel's progress stages, and the stages a read and a write go through.
#include "ExportFixture.h"
#include "exchange3d/ExchangeResources.h"
#include "exchange3d/Import3D.h"
#include "exchange3d/ProgressCaptions.h"
#include "geomix/exchange/ModelExchange.h"
#include "geomix/exchange/ExchangeServices.h"

#include <gmock/gmock.h>

using namespace converters;
using namespace exchange_test;

namespace {
std::wstring Text(const wchar_t* caption)
{
    return caption ? caption : L"(none)";
}

// An indicator that keeps the captions of the stages it is told.
class CaptionsIndicator final : public IProgressIndicator
{
public:
    bool IsCancel() override { return false; }
    void Stop() override {}
    void SetStage(const IStrData& stage) override { captions.push_back(Text(caption(stage))); }

    std::function<const wchar_t*(const IStrData&)> caption = utils::ProgressCaptionGetter();
    std::vector<std::wstring> captions;
};

struct CaptionsConfigurator
{
    CaptionsIndicator indicator;
    IndicatorConfigurator configurator{indicator};
};
} // namespace

TEST(ProgressCaptions, StagesByTheirResourcesOthersNone)
{
    const auto caption = utils::ProgressCaptionGetter();
    const struct
    {
        IStrData::Form form;
        std::wstring expected;
    } cases[] = {
        {std::wstring(L"Reading"), L"Reading"},
        {MbeProgBarId_Converters::parseData, ResourceText(L"IDS_PBAR_PARSE_DATA")},
        {MbeProgBarId_Converters::writeModel, ResourceText(L"IDS_PBAR_WRITE_MODEL")},
        {static_cast<MbeProgBarId_Converters>(23), L"(none)"},
        {MbeProgBarId_PointsSurface::checkSurface, ResourceText(L"IDS_PBAR_CHECK_SURFACE")},
        {static_cast<MbeProgBarId_PointsSurface>(10), L"(none)"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(c.expected.empty());
        EXPECT_EQ(Text(caption(IStrData(c.form))), c.expected);
    }
}

TEST_F(ExportFixture, ReadAndWriteTellTheirStages)
{
    testkit::HeldDocument part(SysDocumentType::dt_3DPart);
    BuildPart(part);
    CaptionsConfigurator captions;
    const auto path = Path("stages.stp");
    ASSERT_TRUE(StartExport3D(conv_STEP, path.wstring().c_str(), {}, part.get(),
                              &captions.configurator));
    EXPECT_THAT(captions.indicator.captions,
                testing::ElementsAre(ResourceText(L"IDS_PBAR_CREATE_MODEL"),
                                     ResourceText(L"IDS_PBAR_WRITE_MODEL")));
    captions.indicator.captions.clear();
    ItModelDocument* imported =
        StartImport3D(conv_STEP, path.wstring().c_str(), &captions.configurator);
    ASSERT_TRUE(imported);
    imported->Release();
    EXPECT_THAT(captions.indicator.captions,
                testing::ElementsAre(ResourceText(L"IDS_PBAR_PARSE_DATA"),
                                     ResourceText(L"IDS_PBAR_CREATE_MODEL")));
}
