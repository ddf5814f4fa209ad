// The model adapter as the converter walks it: one shared adapter per source, held by the run
// so that it outlives the converter's references; placements, hashes and excluded instances;
// the user's model unchanged by an export.
#include "ExportFixture.h"
#include "exchange3d/ConvData.h"
#include "exchange3d/ConvTemplates.h"
#include "geomix/exchange/ModelExchange.h"
#include "partmodel3d/PartDump.h"

#include <gmock/gmock.h>

using namespace converters;
using namespace exchange_test;

namespace {
class ModelAdapter : public ExportFixture
{
protected:
    void SetUp() override
    {
        BuildPart(part);
        BuildPart(other, L"/models/Other.vxp");
        for (int i = 0; i < 2; ++i)
            Insert(top, *part, MbVector3D(100.0 * i, 0, 0));
        Insert(top, *other, MbVector3D(0, 0, 50));
    }

    std::vector<SPtr<ItModelInstance>> Instances(ItModelProduct& product)
    {
        std::vector<SPtr<ItModelInstance>> instances;
        while (SPtr<ItModelInstance> instance = product.GetNextInstance(true))
            instances.push_back(instance);
        return instances;
    }

    testkit::HeldDocument part{SysDocumentType::dt_3DPart};
    testkit::HeldDocument other{SysDocumentType::dt_3DPart};
    testkit::HeldDocument top{SysDocumentType::dt_3DAssembly};
    std::unique_ptr<ConvData> options = CreateTemplateConvData(conv_STEP, false, 214);
};
} // namespace

TEST_F(ModelAdapter, OneSharedAdapterPerSourceOutlivesTheConvertersReferences)
{
    auto document = MakeExportModelDocument(*top, *options);
    ASSERT_TRUE(document->IsAssembly());
    EXPECT_FALSE(document->GetInstancePart());
    SPtr<ItModelAssembly> assembly = document->GetInstanceAssembly();
    ASSERT_TRUE(assembly);
    const auto instances = Instances(*assembly);
    ASSERT_EQ(instances.size(), 3u);
    EXPECT_FALSE(assembly->GetNextInstance(true));

    const ItModelPart* first = instances[0]->GetPart().get();
    // The converter lets its reference go before it asks the next instance.
    ASSERT_TRUE(first);
    SPtr<ItModelPart> again = instances[1]->GetPart();
    EXPECT_EQ(again.get(), first);
    std::vector<SPtr<MbItem>> items;
    again->GetItems(items, MbeItemKindRequest::all, true);
    EXPECT_EQ(items.size(), 2u);
    EXPECT_NE(instances[2]->GetPart().get(), first);
    EXPECT_FALSE(instances[0]->GetAssembly());

    MbPlacement3D placement;
    ASSERT_TRUE(instances[1]->GetPlacement(placement));
    EXPECT_DOUBLE_EQ(placement.GetOrigin().x, 100.0);
}

TEST_F(ModelAdapter, ContentHashFollowsTheSource)
{
    auto document = MakeExportModelDocument(*top, *options);
    const auto instances = Instances(*document->GetInstanceAssembly());
    ASSERT_EQ(instances.size(), 3u);
    EXPECT_NE(instances[0]->GetContentHash(), 0u);
    EXPECT_EQ(instances[0]->GetContentHash(), instances[1]->GetContentHash());
    EXPECT_NE(instances[0]->GetContentHash(), instances[2]->GetContentHash());
}

TEST_F(ModelAdapter, ItemsByRequestedKind)
{
    auto document = MakeExportModelDocument(*part, *options);
    ASSERT_FALSE(document->IsAssembly());
    SPtr<ItModelPart> detail = document->GetInstancePart();
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->GetName(), "Bracket");
    const struct
    {
        MbeItemKindRequest kind;
        std::size_t count;
    } cases[] = {{MbeItemKindRequest::all, 2},
                 {MbeItemKindRequest::closedSolids, 2},
                 {MbeItemKindRequest::openSolids, 0},
                 {MbeItemKindRequest::curves, 0},
                 {MbeItemKindRequest::meshes, 0}};
    for (const auto& c : cases) {
        std::vector<SPtr<MbItem>> items;
        detail->GetItems(items, c.kind, true);
        EXPECT_EQ(items.size(), c.count) << int(c.kind);
    }
    std::vector<SPtr<MbItem>> items;
    detail->GetItems(items, MbeItemKindRequest::all, true);
    ASSERT_EQ(items.size(), 2u);
    auto* layer = FindAttribute<MbLayerAttribute>(items[0]->GetAttributes(),
                                                  MbeAttributeType::at_Layer);
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->GetLayer(), L"7");
    auto* second = FindAttribute<MbLayerAttribute>(items[1]->GetAttributes(),
                                                   MbeAttributeType::at_Layer);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->GetLayer(), L"0");
}

TEST_F(ModelAdapter, ExcludedInstancesAreLeftOut)
{
    auto* excluded = QueryInterface<IfFeature>(top.Top().GetSubComponent(1));
    ASSERT_TRUE(excluded);
    ASSERT_EQ(controller::RunLocked(controller::feature::Exclude(top.Top(), {excluded})), 1);
    auto document = MakeExportModelDocument(*top, *options);
    EXPECT_EQ(Instances(*document->GetInstanceAssembly()).size(), 2u);
}

TEST_F(ModelAdapter, ExportLeavesTheModelAsItWas)
{
    const std::wstring partBefore = model::DumpPart(part->GetModel().GetPart());
    const std::wstring topBefore = model::DumpPart(top->GetModel().GetPart());
    ASSERT_TRUE(StartExport3D(conv_STEP, Path("top.stp").wstring().c_str(), {}, top.get(),
                              &configurator));
    EXPECT_EQ(model::DumpPart(part->GetModel().GetPart()), partBefore);
    EXPECT_EQ(model::DumpPart(top->GetModel().GetPart()), topBefore);
}
