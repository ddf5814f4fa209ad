// What a part, an assembly and an instance carry besides their geometry: who made them, the
// description, their own colours (read back from the STEP file by Open CASCADE), the key of
// their information object and the user's properties on it.
#include "ExportFixture.h"
#include "exchange3d/ConvData.h"
#include "exchange3d/ConvTemplates.h"
#include "exchange3d/Impl/ConvUtils/ComponentAttrs.h"
#include "geomix/exchange/ModelExchange.h"
#include "partmodel3d/DetailSolid.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartRebuildResult.h"
#include "partmodel3d/mass/MaterialProperties.h"
#include "partmodel3d/props/ObjectProperties.h"

#include <gmock/gmock.h>

using namespace converters;
using namespace exchange_test;
using testing::Contains;

namespace {

class ComponentAttributes : public ExportFixture
{
protected:
    static std::unique_ptr<ConvData> Options(D3Document& document, bool attributes)
    {
        std::unique_ptr<ConvData> options = CreateTemplateConvData(conv_STEP, false, 214);
        ConfigureDefaultConvData(*options, &document);
        options->SetIoPermission(iop_wAttributes, attributes);
        options->SetCurrentDoc(&document);
        options->SetDocName(document.GetFileName().c_str());
        return options;
    }

    // Gives the component a colour of its own (0x00BBGGRR in the model) from the origin.
    static void Colour(const IfComponent& component, std::int32_t bgr, unsigned origin)
    {
        BodyProperties* own = GetBodyProperties(component, &component, true);
        ASSERT_TRUE(own);
        own->colour.color = bgr;
        own->colourOrigin = origin;
    }

    // An information object under the key linked to the component at the path.
    static void Describe(D3Document& document, UniqueMetaObjectKey key, const ComponentPath& path,
                         const PropertyTree& properties)
    {
        ASSERT_TRUE(document.GetProductData().Create(key, 0));
        ASSERT_TRUE(document.GetProductData().SetProperties(key, properties));
        document.GetProductGeometryObjects().Link({key, path, MbName(), 0});
    }

    template <class T>
    static const T* Find(const std::vector<SPtr<MbAttribute>>& attributes, MbeAttributeType type)
    {
        return FindAttribute<T>(attributes, type);
    }

    // The string attributes by prompt.
    static std::map<std::wstring, std::wstring>
    Strings(const std::vector<SPtr<MbAttribute>>& attributes)
    {
        std::map<std::wstring, std::wstring> strings;
        for (const SPtr<MbAttribute>& attribute : attributes)
            if (attribute && attribute->AttributeType() == MbeAttributeType::at_StringAttribute) {
                auto* s = static_cast<const MbStringAttribute*>(attribute.get());
                strings[s->GetPrompt()] = s->GetValue();
            }
        return strings;
    }

    static const MbBoolAttribute* ColorByLayer(const std::vector<SPtr<MbAttribute>>& attributes)
    {
        for (const SPtr<MbAttribute>& attribute : attributes)
            if (attribute && attribute->AttributeType() == MbeAttributeType::at_BoolAttribute)
                if (auto* b = static_cast<const MbBoolAttribute*>(attribute.get());
                    b->GetPrompt() == utils::colorByLayerAttributeKey)
                    return b;
        return nullptr;
    }
};

} // namespace

TEST_F(ComponentAttributes, PartCarriesItsMakersDescriptionColourKeyAndProperties)
{
    testkit::HeldDocument part(SysDocumentType::dt_3DPart);
    BuildPart(part);
    part->SetDescription(0, L"Ann Smith");
    part->SetDescription(1, L"Works Ltd");
    part->SetDescription(2, L"x\r\ny");
    Colour(part.Top(), 0x0000FF00, 3);
    Describe(*part, 41, ComponentPath(), {{L"density", L"7.8"}, {L"supplier", L"ACME"},
                                          {L"note", L""}});

    const struct
    {
        bool attributes;
        std::map<std::wstring, std::wstring> strings;
    } cases[] = {{true, {{L"geomix_UniqueCompID", L"41"}, {L"supplier", L"ACME"}}}, {false, {}}};
    for (const auto& c : cases) {
        auto options = Options(*part, c.attributes);
        auto document = MakeExportModelDocument(*part, *options);
        SPtr<ItModelPart> detail = document->GetInstancePart();
        ASSERT_TRUE(detail);
        const auto attributes = detail->GetAttributes();
        const auto* info = Find<MbProductInfo>(attributes, MbeAttributeType::at_ProductInfo);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->GetName(), "Bracket");
        // The description's lines are split at carriage returns and line feeds alike.
        EXPECT_EQ(info->GetDescription(), "x\n\ny");
        const auto* who = Find<MbPersonOrganizationInfo>(
            attributes, MbeAttributeType::at_PersonOrganization);
        ASSERT_TRUE(who);
        EXPECT_EQ(who->GetPerson(), L"Ann Smith");
        EXPECT_EQ(who->GetOrganization(), L"Works Ltd");
        const auto* colour = Find<MbColor>(attributes, MbeAttributeType::at_Color);
        ASSERT_TRUE(colour);
        EXPECT_EQ(colour->GetColor(), 0x00FF00u);
        ASSERT_TRUE(ColorByLayer(attributes));
        EXPECT_FALSE(ColorByLayer(attributes)->GetValue());
        // Density goes as the mass attributes; an empty value is no property.
        EXPECT_EQ(Strings(attributes), c.strings);
    }

    const auto path = Path("coloured.stp");
    auto options = Options(*part, true);
    options->SetFileName(path.wstring().c_str());
    ASSERT_TRUE(Export3DWrite(*options, nullptr));
    EXPECT_THAT(ReadBack(path).colors, Contains(0x00FF00u));
}

TEST_F(ComponentAttributes, PartWithoutOwnColourOrKeyCarriesNeither)
{
    testkit::HeldDocument part(SysDocumentType::dt_3DPart);
    BuildPart(part);
    // A colour taken from elsewhere is not the component's own.
    Colour(part.Top(), 0x0000FF00, 0);
    auto options = Options(*part, true);
    auto document = MakeExportModelDocument(*part, *options);
    const auto attributes = document->GetInstancePart()->GetAttributes();
    EXPECT_FALSE(Find<MbColor>(attributes, MbeAttributeType::at_Color));
    EXPECT_FALSE(ColorByLayer(attributes));
    EXPECT_TRUE(Strings(attributes).empty());
    const auto* who =
        Find<MbPersonOrganizationInfo>(attributes, MbeAttributeType::at_PersonOrganization);
    ASSERT_TRUE(who);
    EXPECT_TRUE(who->GetPerson().empty());
}

TEST_F(ComponentAttributes, InstanceCarriesItsOwnColourKeyAndTheSourcesAuthor)
{
    testkit::HeldDocument part(SysDocumentType::dt_3DPart);
    BuildPart(part);
    part->SetDescription(0, L"Ann Smith");
    part->SetDescription(1, L"Works Ltd");
    testkit::HeldDocument top(SysDocumentType::dt_3DAssembly);
    Insert(top, *part, MbVector3D(0, 0, 0));
    Insert(top, *part, MbVector3D(100, 0, 0));
    top->SetFileName(L"/models/Stand.vxa");
    IfComponent* second = top.Top().GetSubComponent(1);
    ASSERT_TRUE(second);
    // The second instance is blue by its layer, with an information object of its own.
    Colour(*second, 0x00FF0000, 2);
    Describe(*top, 77, second->GetComponentPath(true), {{L"position", L"A2"}});

    auto options = Options(*top, true);
    auto document = MakeExportModelDocument(*top, *options);
    SPtr<ItModelAssembly> assembly = document->GetInstanceAssembly();
    ASSERT_TRUE(assembly);
    SPtr<ItModelInstance> first = assembly->GetNextInstance(true);
    SPtr<ItModelInstance> other = assembly->GetNextInstance(true);
    ASSERT_TRUE(first && other);

    const auto plain = first->GetAttributes();
    EXPECT_FALSE(Find<MbColor>(plain, MbeAttributeType::at_Color));
    EXPECT_TRUE(Strings(plain).empty());
    const auto attributes = other->GetAttributes();
    ASSERT_TRUE(Find<MbColor>(attributes, MbeAttributeType::at_Color));
    EXPECT_EQ(Find<MbColor>(attributes, MbeAttributeType::at_Color)->GetColor(), 0x0000FFu);
    ASSERT_TRUE(ColorByLayer(attributes));
    EXPECT_TRUE(ColorByLayer(attributes)->GetValue());
    EXPECT_EQ(Strings(attributes), (std::map<std::wstring, std::wstring>{
                                       {L"geomix_UniqueCompID", L"77"}, {L"position", L"A2"}}));
    const auto* who =
        Find<MbPersonOrganizationInfo>(attributes, MbeAttributeType::at_PersonOrganization);
    ASSERT_TRUE(who);
    EXPECT_EQ(who->GetPerson(), L"Ann Smith");
    EXPECT_TRUE(who->GetOrganization().empty());

    const auto path = Path("instances.stp");
    options->SetFileName(path.wstring().c_str());
    ASSERT_TRUE(Export3DWrite(*options, nullptr));
    const auto report = ReadBack(path);
    EXPECT_THAT(report.colors, Contains(0x0000FFu));
    EXPECT_EQ(report.solids, 4u);
}

TEST_F(ComponentAttributes, ItemsCarryTheirMakersIdentifierAndBodyKeysWhereTheOptionsAsk)
{
    testkit::HeldDocument part(SysDocumentType::dt_3DPart);
    BuildPart(part);
    const PartRebuildResult* result = part.Top().ReturnPartRebuildResult();
    ASSERT_TRUE(result);
    const DetailSolid& detail = result->GetDetailSolid();
    const ShellThread* block = detail.GetById(detail.GetFinalShellThreadIds().front());
    const PartObject* maker = result->FindById(block->GetBeginOperation());
    ASSERT_TRUE(maker);
    // The block's maker has an information object of its own.
    part->GetProductGeometryObjects().Link({58, ComponentPath(), maker->GetId(), 0});

    // Our own format asks for identifiers; STEP 214 for keys only.
    const struct
    {
        unsigned type;
        bool labels, keys;
    } cases[] = {{conv_Geomix, true, true}, {conv_STEP, false, true}};
    for (const auto& c : cases) {
        std::unique_ptr<ConvData> options = CreateTemplateConvData(c.type, false, 214);
        ConfigureDefaultConvData(*options, part.get());
        auto document = MakeExportModelDocument(*part, *options);
        std::vector<SPtr<MbItem>> items;
        document->GetInstancePart()->GetItems(items, MbeItemKindRequest::all, true);
        ASSERT_EQ(items.size(), 2u);
        const auto first = Strings(items[0]->GetAttributes());
        std::map<std::wstring, std::wstring> expected;
        if (c.labels)
            expected[L"geomix_ItemIdentifierExchange"] = std::wstring(maker->GetFeatureName());
        if (c.keys)
            expected[L"geomix_UniqueCompID"] = L"58";
        EXPECT_EQ(first, expected) << c.type;
        // The cylinder's maker has no information object.
        EXPECT_EQ(Strings(items[1]->GetAttributes()).count(L"geomix_UniqueCompID"), 0u);
        EXPECT_EQ(Strings(items[1]->GetAttributes()).count(L"geomix_ItemIdentifierExchange"),
                  c.labels ? 1u : 0u);
    }
}
