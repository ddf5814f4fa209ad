// What the model keeps beside the geometry goes out with it: a body's own name, colour, layer and
// visibility, and the density and mass of bodies and components where the options ask for
// them; read back by Open CASCADE's own STEP reader.
#include "ExportFixture.h"
#include "basekit/Utf8.h"
#include "exchange3d/ConvData.h"
#include "exchange3d/ConvTemplates.h"
#include "exchange3d/Impl/ConvUtils/ConvAttrs.h"
#include "geomix/exchange/ModelExchange.h"
#include "partmodel3d/DetailSolid.h"
#include "partmodel3d/PartRebuildResult.h"
#include "partmodel3d/mass/MaterialProperties.h"
#include "partmodel3d/props/ObjectProperties.h"

#include <gmock/gmock.h>

#include <set>

using namespace converters;
using namespace exchange_test;
using testing::Contains;

namespace {
// Steel, as a part without material is calculated, in g/mm3.
constexpr double steel = 7.85e-3;

class ItemAttributes : public ExportFixture
{
protected:
    void SetUp() override
    {
        BuildPart(part);
        const PartRebuildResult* result = part.Top().ReturnPartRebuildResult();
        ASSERT_TRUE(result);
        ids = result->GetDetailSolid().GetFinalShellThreadIds();
        ASSERT_EQ(ids.size(), 2u);
        // The block: its own name, red (kept as 0x00BBGGRR), layer 9 over its maker's 7.
        BodyProperties* block = GetBodyProperties(part.Top(), ids[0], true);
        ASSERT_TRUE(block);
        block->name = L"Frame";
        block->colour.color = 0x000000FF;
        block->colourOrigin = 3;
        block->layer = 9;
    }

    static std::unique_ptr<ConvData> OptionsFor(D3Document& document, bool mass,
                                                unsigned type = conv_STEP)
    {
        std::unique_ptr<ConvData> options = CreateTemplateConvData(type, false, 214);
        ConfigureDefaultConvData(*options, &document);
        options->SetIoPermission(iop_wDensity, mass);
        options->SetCurrentDoc(&document);
        options->SetDocName(document.GetFileName().c_str());
        return options;
    }
    std::unique_ptr<ConvData> Options(bool mass) const { return OptionsFor(*part, mass); }

    // Writes the options' document into the file, then reads it back.
    geomix::exchange::ExchangeFileReport WriteAndRead(ConvData& options, const char* file) const
    {
        const auto path = Path(file);
        options.SetFileName(path.wstring().c_str());
        EXPECT_TRUE(Export3DWrite(options, nullptr));
        return ReadBack(path);
    }

    // What the block's own properties and the steel of the part give a STEP file.
    static void ExpectBlockAttributes(const geomix::exchange::ExchangeFileReport& report)
    {
        EXPECT_THAT(report.names, Contains(L"Frame"));
        EXPECT_THAT(report.colors, Contains(0xFF0000u));
        EXPECT_THAT(report.layers, Contains(L"9"));
        EXPECT_THAT(report.layers, testing::Not(Contains(L"7")));
        ASSERT_FALSE(report.densities.empty());
        for (const double density : report.densities)
            EXPECT_NEAR(density, steel, 1e-12);
    }

    std::vector<SPtr<MbItem>> Items(const ConvData& options) const
    {
        auto document = MakeExportModelDocument(*part, options);
        SPtr<ItModelPart> detail = document->GetInstancePart();
        std::vector<SPtr<MbItem>> items;
        if (detail)
            detail->GetItems(items, MbeItemKindRequest::all, true);
        return items;
    }

    testkit::HeldDocument part{SysDocumentType::dt_3DPart};
    std::vector<unsigned> ids;
};

template <class T>
const T* Find(const SPtr<MbItem>& item, MbeAttributeType type)
{
    return FindAttribute<T>(item->GetAttributes(), type);
}

const MbDoubleAttribute* MassOf(const std::vector<SPtr<MbAttribute>>& attributes)
{
    for (const SPtr<MbAttribute>& attribute : attributes)
        if (attribute->AttributeType() == MbeAttributeType::at_DoubleAttribute)
            if (auto* value = static_cast<const MbDoubleAttribute*>(attribute.get());
                value->GetPrompt() == utils::massAttributeKey)
                return value;
    return nullptr;
}
} // namespace

TEST_F(ItemAttributes, BodyPropertiesOverTheMakersNameAndLayer)
{
    const auto items = Items(*Options(false));
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(Find<MbNameAttribute>(items[0], MbeAttributeType::at_Name)->GetName(), L"Frame");
    EXPECT_EQ(Find<MbLayerAttribute>(items[0], MbeAttributeType::at_Layer)->GetLayer(), L"9");
    ASSERT_TRUE(Find<MbColor>(items[0], MbeAttributeType::at_Color));
    EXPECT_EQ(Find<MbColor>(items[0], MbeAttributeType::at_Color)->GetColor(), 0xFF0000u);
    // The cylinder has no properties of its own: its maker's layer, no colour.
    EXPECT_FALSE(Find<MbColor>(items[1], MbeAttributeType::at_Color));
    EXPECT_NE(Find<MbLayerAttribute>(items[1], MbeAttributeType::at_Layer)->GetLayer(), L"9");
    for (const auto& item : items) {
        EXPECT_TRUE(Find<MbVisible>(item, MbeAttributeType::at_Visible)->IsVisible());
        EXPECT_FALSE(Find<MbDencity>(item, MbeAttributeType::at_Density));
        EXPECT_FALSE(MassOf(item->GetAttributes()));
        // One attribute of each type.
        std::set<MbeAttributeType> types;
        for (const auto& attribute : item->GetAttributes())
            EXPECT_TRUE(types.insert(attribute->AttributeType()).second);
    }
}

TEST_F(ItemAttributes, ColourTakenFromElsewhereOrUndefinedIsNotTheBodys)
{
    BodyProperties* block = GetBodyProperties(part.Top(), ids[0], false);
    const struct
    {
        unsigned origin;
        std::int32_t colour;
    } cases[] = {{0, 0x000000FF}, {3, AdvancedColor::undefinedColor}};
    for (const auto& c : cases) {
        block->colourOrigin = c.origin;
        block->colour.color = c.colour;
        const auto items = Items(*Options(false));
        ASSERT_EQ(items.size(), 2u);
        EXPECT_FALSE(Find<MbColor>(items[0], MbeAttributeType::at_Color)) << c.origin;
    }
}

TEST_F(ItemAttributes, HiddenBodyIsMarkedAndLeftOutWithoutInvisibles)
{
    GetBodyProperties(part.Top(), ids[1], true)->visibility = 1;
    const auto items = Items(*Options(false));
    ASSERT_EQ(items.size(), 2u);
    EXPECT_FALSE(Find<MbVisible>(items[1], MbeAttributeType::at_Visible)->IsVisible());

    for (const bool invisible : {true, false}) {
        auto options = Options(false);
        options->SetIoPermission(iop_wInvisible, invisible);
        const auto report = WriteAndRead(*options, "hidden.stp");
        ASSERT_TRUE(report.read);
        EXPECT_EQ(report.solids, invisible ? 2u : 1u);
        EXPECT_NEAR(report.volume, invisible ? partVolume : blockVolume, partVolume * 1e-6);
    }
}

TEST_F(ItemAttributes, DensityAndMassOnlyWhereAsked)
{
    const auto items = Items(*Options(true));
    ASSERT_EQ(items.size(), 2u);
    const double volumes[] = {blockVolume, cylinderVolume};
    for (std::size_t i = 0; i < 2; ++i) {
        const auto* density = Find<MbDencity>(items[i], MbeAttributeType::at_Density);
        const auto* mass = MassOf(items[i]->GetAttributes());
        ASSERT_TRUE(density && mass) << i;
        EXPECT_NEAR(density->GetDensity(), steel / 1000.0, 1e-12);
        EXPECT_NEAR(mass->GetValue(), volumes[i] * steel, volumes[i] * steel * 1e-6);
    }
    const auto withMass = Options(true);
    auto document = MakeExportModelDocument(*part, *withMass);
    const auto attributes = document->GetInstancePart()->GetAttributes();
    const auto* mass = MassOf(attributes);
    ASSERT_TRUE(mass);
    EXPECT_NEAR(mass->GetValue(), partVolume * steel, partVolume * steel * 1e-6);
    EXPECT_TRUE(FindAttribute<MbDencity>(attributes, MbeAttributeType::at_Density));

    const auto withoutMass = Options(false);
    const auto without = MakeExportModelDocument(*part, *withoutMass);
    EXPECT_FALSE(MassOf(without->GetInstancePart()->GetAttributes()));
}

TEST_F(ItemAttributes, FilesCarryNamesColoursLayersAndDensity)
{
    const auto report = WriteAndRead(*Options(true), "attributes.stp");
    ASSERT_TRUE(report.read);
    EXPECT_EQ(report.solids, 2u);
    ExpectBlockAttributes(report);
    // IGES keeps the body's name and colour (its layer goes on the faces' level, unread).
    const auto iges = WriteAndRead(*OptionsFor(*part, false, conv_IGES), "attributes.igs");
    ASSERT_TRUE(iges.read);
    EXPECT_THAT(iges.names, Contains(L"Frame"));
    EXPECT_THAT(iges.colors, Contains(0xFF0000u));
}

TEST_F(ItemAttributes, DesignationIsTheMarkingOfTheShownEmbodiment)
{
    part->GetEmbodiments().FindMutable(MbPath())->marking = L"АБВГ.123456.001";
    testkit::HeldDocument top(SysDocumentType::dt_3DAssembly);
    Insert(top, *part, MbVector3D(0, 0, 0));
    auto options = Options(false);
    auto document = MakeExportModelDocument(*top, *options);
    SPtr<ItModelAssembly> assembly = document->GetInstanceAssembly();
    ASSERT_TRUE(assembly);
    EXPECT_EQ(FindAttribute<MbProductInfo>(assembly->GetAttributes(),
                                           MbeAttributeType::at_ProductInfo)
                  ->GetId(),
              "");
    SPtr<ItModelInstance> instance = assembly->GetNextInstance(true);
    ASSERT_TRUE(instance);
    const std::string marking = strings::ToUtf8(L"АБВГ.123456.001");
    EXPECT_EQ(FindAttribute<MbProductInfo>(instance->GetAttributes(),
                                           MbeAttributeType::at_ProductInfo)
                  ->GetId(),
              marking);
    EXPECT_EQ(FindAttribute<MbProductInfo>(instance->GetPart()->GetAttributes(),
                                           MbeAttributeType::at_ProductInfo)
                  ->GetId(),
              marking);
}

TEST_F(ItemAttributes, SharedPartKeepsItsBodyColourInEveryPlacement)
{
    testkit::HeldDocument top(SysDocumentType::dt_3DAssembly);
    for (int i = 0; i < 3; ++i)
        Insert(top, *part, MbVector3D(100.0 * i, 0, 0));
    top->SetFileName(L"/models/Stand.vxa");
    const auto report = WriteAndRead(*OptionsFor(*top, true), "stand.stp");
    ASSERT_TRUE(report.read);
    EXPECT_EQ(report.solids, 6u);
    ASSERT_EQ(report.definitions.size(), 1u);
    EXPECT_EQ(report.definitions.front().instanceOffsets.size(), 3u);
    ExpectBlockAttributes(report);
}
