// Export of selected objects: only the selected bodies, once each, in model order, placed where
// they lie in the exported document.
#include "ExportFixture.h"
#include "exchange3d/ConvData.h"
#include "exchange3d/ConvTemplates.h"
#include "geomix/exchange/ModelExchange.h"
#include "partmodel3d/DetailSolid.h"
#include "partmodel3d/PartRebuildResult.h"

using namespace converters;
using namespace exchange_test;

namespace {
// The body at `index` of the part that the component shows, as a selection sees it.
CompTrObject<IfSomething> SelectedBody(IfComponent& component, std::size_t index)
{
    const DetailSolid& detail = component.ReturnPartRebuildResult()->GetDetailSolid();
    ShellThread* thread = detail.GetById(detail.GetFinalShellThreadIds().at(index));
    return CompTrObject<IfSomething>(static_cast<IfShellThreadWrapper*>(thread), &component);
}
} // namespace

TEST_F(ExportFixture, SelectedBodiesOnlyInModelOrderPlacedInTheDocument)
{
    testkit::HeldDocument part(SysDocumentType::dt_3DPart);
    BuildPart(part);
    testkit::HeldDocument top(SysDocumentType::dt_3DAssembly);
    for (int i = 0; i < 3; ++i)
        Insert(top, *part, MbVector3D(100.0 * i, 0, 0));
    top->SetFileName(L"/models/Stand.vxa");

    std::unique_ptr<ConvData> options = CreateTemplateConvData(conv_STEP, false, 214);
    ConfigureConvData(options, &configurator, top.get());
    IfComponent& third = *top.Top().GetSubComponent(2);
    IfComponent& first = *top.Top().GetSubComponent(0);
    // Selected against model order, one of them twice.
    options->ExportObjs() = {SelectedBody(third, 1), SelectedBody(first, 0),
                             SelectedBody(third, 1)};

    {
        auto document = MakeExportModelDocument(*top, *options);
        SPtr<ItModelAssembly> assembly = document->GetInstanceAssembly();
        EXPECT_FALSE(assembly->GetNextInstance(true));
        std::vector<SPtr<MbItem>> items;
        assembly->GetItems(items, MbeItemKindRequest::all, true);
        ASSERT_EQ(items.size(), 2u);
        EXPECT_EQ(items[0]->GetSolid()->GetFacesCount(), 6u);
        EXPECT_EQ(items[1]->GetSolid()->GetFacesCount(), 3u);
        EXPECT_DOUBLE_EQ(items[1]->GetPlacement().GetOrigin().x, 200.0);
    }

    const auto path = Path("selection.stp");
    options->SetFileName(path.wstring().c_str());
    options->SetDocName(top->GetFileName().c_str());
    options->SetCurrentDoc(top.get());
    ASSERT_TRUE(Export3DWrite(*options, nullptr));
    const auto report = ReadBack(path);
    ASSERT_TRUE(report.read);
    EXPECT_EQ(report.solids, 2u);
    EXPECT_NEAR(report.volume, partVolume, partVolume * 1e-6);
    const double centreX = (blockVolume * 5.0 + cylinderVolume * 250.0) / partVolume;
    EXPECT_NEAR(report.centre.x, centreX, centreX * 1e-6);
}
