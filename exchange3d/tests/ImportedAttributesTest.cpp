// What a file says of its parts, assemblies and instances reaches the documents an import makes:
// names beyond file names, designations, descriptions, who made them, colours (by layer too),
// layers by name, and the user's attributes through the property map, a value the model cannot
// take refused. The adapter is driven as the kernel's reader drives it.
#include "ExportFixture.h"
#include "exchange3d/Impl/ConvUtils/ComponentAttrs.h"
#include "exchange3d/ConvData.h"
#include "exchange3d/ConvTemplates.h"
#include "exchange3d/Impl/ImportModel.h"
#include "exchange3d/Impl/ImportModelDocument.h"
#include "exchange3d/Import3D.h"
#include "featuremodel3d/ImportedBodyRecord.h"
#include "partmodel3d/DetailSolid.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartRebuildResult.h"
#include "partmodel3d/LayersInfo.h"
#include "partmodel3d/mass/IfMixDataOwner.h"
#include "partmodel3d/mass/MaterialProperties.h"
#include "partmodel3d/mass/MixData.h"
#include "partmodel3d/props/ObjectProperties.h"
#include "prodmeta/PropertyDescription.h"
#include "testkit/SampleBodies.h"

#include <gmock/gmock.h>

#include <set>

using namespace converters;
using namespace exchange_test;

namespace {
using Attributes = std::vector<SPtr<MbAttribute>>;

SPtr<MbItem> Block()
{
    return SPtr<MbItem>(new MbItem(testkit::BoxBody(1), {}));
}

const BodyProperties* Own(const IfComponent& component)
{
    return GetBodyProperties(component, &component, false);
}

// The instance components of the assembly, in model order.
std::vector<IfComponent*> Instances(D3Document& assembly)
{
    std::vector<IfComponent*> instances;
    IfComponent& top = assembly.GetModel().GetTopComponent();
    for (std::size_t i = 0; i < top.GetSubComponentCount(); ++i)
        instances.push_back(top.GetSubComponent(i));
    return instances;
}
} // namespace

TEST_F(ExportFixture, ImportedPartTakesWhatTheFileSaysOfIt)
{
    ImportModel import;
    import.SetPropertyMap({{L"SourceAuthor", {L"author", {}}}, {L"Gewicht", {L"Weight", {}}}});
    auto* info = new MbProductInfo(false, "DRW-7", "Bracket, left");
    info->SetDescription("first line\r\n\r\nsecond line");
    const Attributes attributes{SPtr<MbAttribute>(info),
                                SPtr<MbAttribute>(new MbPersonOrganizationInfo(L"Ann", L"Works")),
                                SPtr<MbAttribute>(new MbColor(0x336699)),
                                SPtr<MbAttribute>(new MbStringAttribute(L"SourceAuthor", L"Bob")),
                                SPtr<MbAttribute>(new MbStringAttribute(L"Supplier", L"ACME")),
                                SPtr<MbAttribute>(new MbDoubleAttribute(L"Length", 12.5)),
                                SPtr<MbAttribute>(new MbStringAttribute(L"Gewicht", L"heavy"))};
    SPtr<ItImportProduct> part = import.CreatePart(attributes);
    ASSERT_TRUE(part);
    ASSERT_TRUE(import.SetPart(*part, {Block()}));
    ASSERT_TRUE(import.FinishImport(*part));
    EXPECT_TRUE(import.GetRefusedAttributes().empty());
    D3Document* document = import.GetTop();
    ASSERT_TRUE(document);

    const BodyProperties* own = Own(document->GetModel().GetTopComponent());
    ASSERT_TRUE(own);
    EXPECT_EQ(own->name, L"Bracket, left");
    EXPECT_EQ(own->marking, L"DRW-7");
    EXPECT_EQ(own->colourOrigin, 3u);
    EXPECT_EQ(static_cast<std::uint32_t>(own->colour.color), 0x996633u);
    EXPECT_EQ(document->GetDescription(2), L"first line\r\nsecond line");
    // The mapped attribute comes after the person's information and wins.
    EXPECT_EQ(document->GetAuthor(), L"Bob");
    EXPECT_EQ(document->GetOrgName(), L"Works");
    const UniqueMetaObjectKey key =
        converters::utils::GetComponentUniqueKey(document->GetModel().GetTopComponent());
    ASSERT_NE(key, 0u);
    const ProductInfObj* object = document->GetProductData().Find(key);
    ASSERT_TRUE(object);
    EXPECT_EQ(object->properties.at(L"Supplier"), L"ACME");
    EXPECT_EQ(object->properties.at(L"Length"), L"12.5");
    EXPECT_EQ(object->properties.at(L"Weight"), L"heavy") << "no description: taken as text";
}

TEST_F(ExportFixture, ImportedAttributeTheModelCannotTakeIsRefused)
{
    ImportModel import;
    import.SetPropertyMap({{L"Gewicht", {L"Weight", {}}}});
    // The document describes "Weight" as a real number: a text is refused, never converted.
    SPtr<ItImportProduct> part = import.CreatePart({});
    ASSERT_TRUE(import.SetPart(*part, {Block()}));
    ASSERT_TRUE(import.FinishImport(*part));
    D3Document* document = import.GetTop();
    ASSERT_TRUE(document);
    IfPropertyDescription::Data weight;
    weight.name = L"Weight";
    weight.valueKind = IfPropertyDescription::realValue;
    document->GetAdditionalPropertyTypeCache().Insert(weight);
    std::vector<converters::utils::RefusedAttribute> refused;
    converters::utils::ApplyImportedAttributes(
        *document,
        {SPtr<MbAttribute>(new MbStringAttribute(L"Gewicht", L"heavy")),
         SPtr<MbAttribute>(new MbStringAttribute(L"Gewicht", L"12.5"))},
        {{L"Gewicht", {L"Weight", {}}}}, refused);
    EXPECT_THAT(refused, testing::ElementsAre(converters::utils::RefusedAttribute{L"Weight", L"heavy"}));
    const ProductInfObj* object = document->GetProductData().Find(
        converters::utils::GetComponentUniqueKey(document->GetModel().GetTopComponent()));
    ASSERT_TRUE(object);
    EXPECT_EQ(object->properties.at(L"Weight"), L"12.5");
}

TEST_F(ExportFixture, ImportedInstancesTakeNameLayerAndColourOncePlaced)
{
    ImportModel import;
    SPtr<ItImportProduct> part = import.CreatePart({});
    ASSERT_TRUE(import.SetPart(*part, {Block()}));
    SPtr<ItImportProduct> assembly = import.CreateAssembly({});
    const auto byLayer = [](std::uint32_t rgb) {
        return Attributes{SPtr<MbAttribute>(new MbColor(rgb)),
                          SPtr<MbAttribute>(new MbBoolAttribute(L"geomix_colorByLayer", true))};
    };
    Attributes first{SPtr<MbAttribute>(new MbNameAttribute(L"Left bolt")),
                     SPtr<MbAttribute>(new MbLayerAttribute(L"Fasteners")),
                     SPtr<MbAttribute>(new MbColor(0xFF0000))};
    ASSERT_TRUE(import.CreateInstance(*assembly, *part, MbPlacement3D(), first));
    ASSERT_TRUE(import.CreateInstance(*assembly, *part, MbPlacement3D(), byLayer(0x00FF00)));
    ASSERT_TRUE(import.CreateInstance(*assembly, *part, MbPlacement3D(), byLayer(0x00FF00)));
    ASSERT_TRUE(import.FinishImport(*assembly));
    D3Document* document = import.GetTop();
    ASSERT_TRUE(document);
    const std::vector<IfComponent*> instances = Instances(*document);
    ASSERT_EQ(instances.size(), 3u);

    const MdLayersManager& layers = document->GetModel().GetLayersInfo();
    const auto* named = QueryInterface<IfFeature>(instances[0]);
    ASSERT_TRUE(named);
    EXPECT_EQ(named->GetFeatureName(), L"Left bolt");
    // A layer named other than by a number is made under that name.
    const std::vector<PartObject*> objects = document->GetModel().GetPart().GetInstances();
    ASSERT_EQ(objects.size(), 3u);
    ASSERT_TRUE(layers.GetLayer(objects[0]->GetLayer()));
    EXPECT_EQ(layers.GetLayer(objects[0]->GetLayer())->GetName(), L"Fasteners");
    ASSERT_TRUE(Own(*instances[0]));
    EXPECT_EQ(Own(*instances[0])->colourOrigin, 3u);
    EXPECT_EQ(static_cast<std::uint32_t>(Own(*instances[0])->colour.color), 0x0000FFu);

    // Colour by layer: both instances on one new layer of that colour.
    const unsigned layer = objects[1]->GetLayer();
    EXPECT_EQ(objects[2]->GetLayer(), layer);
    ASSERT_TRUE(layers.GetLayer(layer));
    EXPECT_EQ(layers.GetLayer(layer)->GetColor(), 0x0000FF00u);
    EXPECT_EQ(Own(*instances[1])->colourOrigin, 2u);
}

TEST_F(ExportFixture, DensityComesBackAsTheBodysMaterial)
{
    testkit::HeldDocument part(SysDocumentType::dt_3DPart);
    BuildPart(part);
    std::unique_ptr<ConvData> options = CreateTemplateConvData(conv_STEP, false, 214);
    ConfigureDefaultConvData(*options, part.get());
    options->SetIoPermission(iop_wDensity, true);
    options->SetCurrentDoc(part.get());
    options->SetDocName(part->GetFileName().c_str());
    const auto path = Path("dense.stp");
    options->SetFileName(path.wstring().c_str());
    ASSERT_TRUE(Export3DWrite(*options, nullptr));

    ItModelDocument* imported = StartImport3D(conv_STEP, path.wstring().c_str(), nullptr);
    ASSERT_TRUE(imported);
    auto* model = dynamic_cast<ImportModelDocument*>(imported);
    D3Document* document = model ? model->GetDocument() : nullptr;
    ASSERT_TRUE(document);
    // Open CASCADE puts the material on the body: the body's material takes it (g/cm3).
    IfComponent& top = document->GetModel().GetTopComponent();
    const PartRebuildResult* result = top.ReturnPartRebuildResult();
    ASSERT_TRUE(result);
    std::size_t dense = 0;
    for (const unsigned id : result->GetDetailSolid().GetFinalShellThreadIds())
        if (const BodyProperties* body = GetBodyProperties(top, id, false)) {
            EXPECT_NEAR(body->GetMaterial().density, 7.85, 1e-9);
            ++dense;
        }
    EXPECT_GE(dense, 1u);
    // Written again with the densities, it carries steel.
    std::unique_ptr<ConvData> again = CreateTemplateConvData(conv_STEP, false, 214);
    ConfigureDefaultConvData(*again, document);
    again->SetIoPermission(iop_wDensity, true);
    document->SetFileName(L"/models/Again.vxp");
    again->SetCurrentDoc(document);
    again->SetDocName(document->GetFileName().c_str());
    const auto second = Path("again-dense.stp");
    again->SetFileName(second.wstring().c_str());
    ASSERT_TRUE(Export3DWrite(*again, nullptr));
    const auto report = ReadBack(second);
    ASSERT_FALSE(report.densities.empty());
    for (const double density : report.densities)
        EXPECT_NEAR(density, 7.85e-3, 1e-9);
    imported->Release();
}

TEST_F(ExportFixture, ImportedBodiesAreNamedByTheirIdentifierFirst)
{
    const struct
    {
        std::vector<SPtr<MbAttribute>> attributes;
        std::wstring name;
    } cases[] = {
        {{SPtr<MbAttribute>(new MbStringAttribute(L"geomix_ItemIdentifierExchange", L"Boss:3")),
          SPtr<MbAttribute>(new MbNameAttribute(L"SOLID"))},
         L"Boss:3"},
        {{SPtr<MbAttribute>(new MbNameAttribute(L"SOLID"))}, L"SOLID"},
        {{SPtr<MbAttribute>(new MbStringAttribute(L"geomix_ItemIdentifierExchange", L"")),
          SPtr<MbAttribute>(new MbNameAttribute(L"SOLID"))},
         L"SOLID"},
    };
    for (const auto& c : cases) {
        ImportModel import;
        SPtr<ItImportProduct> part = import.CreatePart({});
        ASSERT_TRUE(import.SetPart(*part, {SPtr<MbItem>(new MbItem(testkit::BoxBody(1), c.attributes))}));
        ASSERT_TRUE(import.FinishImport(*part));
        const auto& objects = import.GetTop()->GetModel().GetPart().GetObjects();
        ASSERT_FALSE(objects.empty());
        EXPECT_EQ(objects.back()->GetFeatureName(), c.name);
    }
}

TEST_F(ExportFixture, BodiesOfAPartOfSeveralKeepTheirNames)
{
    testkit::HeldDocument part(SysDocumentType::dt_3DPart);
    BuildPart(part);
    std::set<std::wstring> names;
    const PartRebuildResult& result = part->GetModel().GetPart();
    for (const unsigned id : result.GetDetailSolid().GetFinalShellThreadIds())
        names.insert(std::wstring(
            result.FindById(result.GetDetailSolid().GetById(id)->GetBeginOperation())
                ->GetFeatureName()));
    ASSERT_EQ(names.size(), 2u);
    const auto path = Path("named.stp");
    ASSERT_TRUE(StartExport3D(conv_STEP, path.wstring().c_str(), {}, part.get(), nullptr));

    ItModelDocument* imported = StartImport3D(conv_STEP, path.wstring().c_str(), nullptr);
    ASSERT_TRUE(imported);
    auto* model = dynamic_cast<ImportModelDocument*>(imported);
    ASSERT_TRUE(model && model->GetDocument());
    // The bodies, in the document and in those its instances show.
    std::set<std::wstring> again;
    std::vector<D3Document*> documents{model->GetDocument()};
    for (std::size_t i = 0; i < documents.size(); ++i) {
        const PartRebuildResult& read = documents[i]->GetModel().GetPart();
        for (const SPtr<PartObject>& object : read.GetObjects())
            if (object->GetObjType() == model::imported::objectType)
                again.insert(std::wstring(object->GetFeatureName()));
        for (PartObject* object : read.GetInstances())
            if (auto* instance = QueryInterface<IfAssmComponent>(static_cast<IfFeature*>(object)))
                if (D3Document* source = GetSourceDocument(*instance))
                    documents.push_back(source);
    }
    EXPECT_EQ(again, names);
    imported->Release();
}

TEST_F(ExportFixture, MassAndDensityThroughThePropertyMap)
{
    const struct
    {
        const wchar_t* mass;
        const wchar_t* density;
        std::vector<converters::utils::RefusedAttribute> refused;
    } cases[] = {
        {L"250", L"2.7", {}},
        {L"heavy", L"-1", {{L"mass", L"heavy"}, {L"density", L"-1"}}},
    };
    for (const auto& c : cases) {
        testkit::HeldDocument part(SysDocumentType::dt_3DPart);
        std::vector<converters::utils::RefusedAttribute> refused;
        converters::utils::ApplyImportedAttributes(
            *part,
            {SPtr<MbAttribute>(new MbStringAttribute(L"SourceMass", c.mass)),
             SPtr<MbAttribute>(new MbStringAttribute(L"SourceDensity", c.density))},
            GetPredefinedPropertyMap(), refused);
        EXPECT_EQ(refused, c.refused);
        MixData data(&part.Top());
        QueryInterface<IfMixDataOwner>(&part.Top())->ReadMixData(IfMixDataOwner::WholeComponent,
                                                                 data);
        EXPECT_EQ(data.IsMassUserDefined(), c.refused.empty());
        EXPECT_EQ(data.IsDensityUserDefined(), c.refused.empty());
        if (c.refused.empty()) {
            EXPECT_NEAR(data.GetMass(), 250.0, 1e-9);
            EXPECT_NEAR(data.GetDensity(), 2.7e-3, 1e-12); // g/mm3
        }
    }
}
