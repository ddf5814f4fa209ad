// A document with two embodiments in the kernel's own format: each embodiment an instance
// carrying its embodiment attribute, all of their bodies in the file.
#include "ExportFixture.h"
#include "exchange3d/ConvData.h"
#include "exchange3d/ConvTemplates.h"
#include "geomix/exchange/ModelExchange.h"

using namespace converters;
using namespace exchange_test;

TEST_F(ExportFixture, EmbodimentsInTheKernelsOwnFormat)
{
    testkit::HeldDocument part(SysDocumentType::dt_3DPart);
    BuildPart(part);
    const std::optional<MbPath> second = part->AddEmbodiment({}, L"-01");
    ASSERT_TRUE(second);
    model::elementary::Parameters cube;
    cube.sides[0].height = 10;
    AddBody(part, cube, part->GetTopComponent(false, *second));

    std::unique_ptr<ConvData> options = CreateTemplateConvData(conv_Geomix, false, -1);
    {
        auto document = MakeExportModelDocument(*part, *options);
        ASSERT_TRUE(document->IsAssembly());
        SPtr<ItModelAssembly> embodiments = document->GetInstanceAssembly();
        std::vector<SPtr<ItModelInstance>> instances;
        while (SPtr<ItModelInstance> instance = embodiments->GetNextInstance(true))
            instances.push_back(instance);
        ASSERT_EQ(instances.size(), 2u);
        const struct
        {
            std::int64_t number, parent;
            bool current;
            std::size_t bodies;
        } expected[] = {{0, -1, true, 2}, {(*second)[second->Count() - 1], 0, false, 1}};
        for (std::size_t i = 0; i < 2; ++i) {
            const auto attributes = instances[i]->GetAttributes();
            auto* embodiment = FindAttribute<MbEmbodimentAttribute>(
                attributes, MbeAttributeType::at_Embodiment);
            ASSERT_TRUE(embodiment);
            EXPECT_EQ(embodiment->GetNumber(), expected[i].number);
            EXPECT_EQ(embodiment->GetParentNumber(), expected[i].parent);
            EXPECT_EQ(embodiment->IsCurrent(), expected[i].current);
            std::vector<SPtr<MbItem>> items;
            SPtr<ItModelPart> embodimentPart = instances[i]->GetPart();
            ASSERT_TRUE(embodimentPart);
            embodimentPart->GetItems(items, MbeItemKindRequest::all, true);
            EXPECT_EQ(items.size(), expected[i].bodies);
        }
    }

    const auto path = Path("part.geomix");
    ASSERT_TRUE(StartExport3D(conv_Geomix, path.wstring().c_str(), {}, part.get(), &configurator));
    const auto report = ReadBack(path);
    ASSERT_TRUE(report.read);
    EXPECT_EQ(report.solids, 3u);
    EXPECT_NEAR(report.volume, partVolume + 1000, (partVolume + 1000) * 1e-6);

    // Any other format writes the current embodiment alone.
    const auto step = Path("part.stp");
    ASSERT_TRUE(StartExport3D(conv_STEP, step.wstring().c_str(), {}, part.get(), &configurator));
    EXPECT_EQ(ReadBack(step).solids, 2u);
}
