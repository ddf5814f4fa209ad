// What an assembly or a part writes as parts of their own besides its components: the solids an
// assembly makes itself when the options turn bodies into components, and the exportable user
// objects (a test kind answers the user-object interfaces).
#include "ExportFixture.h"
#include "exchange3d/ConvData.h"
#include "exchange3d/ConvTemplates.h"
#include "exchange3d/Impl/ConvUtils/ComponentAttrs.h"
#include "exchange3d/Impl/ModelInstance.h"
#include "exchange3d/Impl/ModelUserInstance.h"
#include "geomix/exchange/ModelExchange.h"
#include "partmodel3d/IfUserObject.h"
#include "partmodel3d/PartObjectFacet.h"
#include "testkit/AssertReports.h"
#include "testkit/SampleBodies.h"

#include <gmock/gmock.h>

using namespace converters;
using namespace exchange_test;
using model::builder::impl::PartObjectRegistrar;
using testing::ElementsAre;

namespace {

// The type codes providers were asked for, in order.
std::vector<unsigned> askedCodes;
// What the containers of the test hold.
std::vector<SPtr<IfSomething>> containerEntries;

class UserFacet final : public IfUserObject, public model::PartObjectFacet
{
public:
    using PartObjectFacet::PartObjectFacet;
    void* QueryInterfaceCast(unsigned id) const override { return ForwardQuery(id); }
    void* InterfacePointer() const override
    {
        return static_cast<IfUserObject*>(const_cast<UserFacet*>(this));
    }
    bool IsExportable() const override
    {
        const bool* exportable = Owner().GetRecord().GetAs<bool>("exportable");
        return exportable && *exportable;
    }
};

// A box moved along X by the record's "x", for the codes that take solids.
class ProviderFacet final : public IfGeometryProvider, public model::PartObjectFacet
{
public:
    using PartObjectFacet::PartObjectFacet;
    void* QueryInterfaceCast(unsigned id) const override { return ForwardQuery(id); }
    void* InterfacePointer() const override
    {
        return static_cast<IfGeometryProvider*>(const_cast<ProviderFacet*>(this));
    }
    void GetItems(unsigned code, std::vector<SPtr<MbItem>>& items) const override
    {
        askedCodes.push_back(code);
        if (code != 501 && code != 505)
            return;
        const double* x = Owner().GetRecord().GetAs<double>("x");
        MbMatrix3D placement;
        placement.Move(MbVector3D(x ? *x : 0.0, 0, 0));
        items.emplace_back(new MbItem(testkit::BoxBody(7), {}, placement));
    }
};

class IdentifierFacet final : public IfComponentIdentifier, public model::PartObjectFacet
{
public:
    using PartObjectFacet::PartObjectFacet;
    void* QueryInterfaceCast(unsigned id) const override { return ForwardQuery(id); }
    void* InterfacePointer() const override
    {
        return static_cast<IfComponentIdentifier*>(const_cast<IdentifierFacet*>(this));
    }
    std::wstring GetComponentIdentifier() const override { return L"COMP-7"; }
};

class ListFacet final : public IfSubObjectList, public model::PartObjectFacet
{
public:
    using PartObjectFacet::PartObjectFacet;
    void* QueryInterfaceCast(unsigned id) const override { return ForwardQuery(id); }
    void* InterfacePointer() const override
    {
        return static_cast<IfSubObjectList*>(const_cast<ListFacet*>(this));
    }
    std::size_t GetSubObjectCount() const override { return containerEntries.size(); }
    SPtr<IfSomething> GetSubObject(std::size_t i) const override
    {
        return i < containerEntries.size() ? containerEntries[i] : nullptr;
    }
};

template <class Facet>
model::InterfaceRow Row(unsigned id)
{
    return {id, [](PartObject& o) { return std::make_unique<Facet>(o); }};
}

class OwnParts : public ExportFixture
{
protected:
    OwnParts()
    {
        auto geometry = std::make_shared<model::KindInfo>();
        geometry->className = "ExportTestUserGeometry";
        geometry->baseName = L"Gadget";
        geometry->defaults.Set("exportable", true);
        geometry->defaults.Set("x", 0.0);
        geometry->interfaces = {Row<UserFacet>(IfUserObject::InterfaceId),
                                Row<ProviderFacet>(IfGeometryProvider::InterfaceId),
                                Row<IdentifierFacet>(IfComponentIdentifier::InterfaceId)};
        registrations.push_back(PartObjectRegistrar::Get().Register(geometry));
        auto container = std::make_shared<model::KindInfo>();
        container->className = "ExportTestUserContainer";
        container->baseName = L"Rack";
        container->defaults.Set("exportable", true);
        container->interfaces = {Row<UserFacet>(IfUserObject::InterfaceId),
                                 Row<ListFacet>(IfSubObjectList::InterfaceId)};
        registrations.push_back(PartObjectRegistrar::Get().Register(container));
        askedCodes.clear();
        containerEntries.clear();
    }
    ~OwnParts() override { containerEntries.clear(); }

    static SPtr<PartObject> Make(testkit::HeldDocument& document, const char* className,
                                 ParamRecord record = {})
    {
        return PartObjectRegistrar::Get().CreateByClassName(
            className, document->GetModel().GetUniqueName(), &record);
    }
    static void Add(testkit::HeldDocument& document, const SPtr<PartObject>& object)
    {
        ASSERT_TRUE(object);
        ASSERT_EQ(controller::RunLocked(controller::feature::Add(
                      document.Top(), {object.get()}, nullptr, true,
                      controller::feature::AfterAdd::rebuild)),
                  1);
    }

    static std::unique_ptr<ConvData> Options(D3Document& document, unsigned type = conv_STEP)
    {
        std::unique_ptr<ConvData> options = CreateTemplateConvData(type, false, 214);
        ConfigureDefaultConvData(*options, &document);
        options->SetCurrentDoc(&document);
        return options;
    }

    // Every instance the product hands out, in order.
    static std::vector<SPtr<ItModelInstance>> Instances(ItModelProduct& product)
    {
        std::vector<SPtr<ItModelInstance>> instances;
        while (SPtr<ItModelInstance> instance = product.GetNextInstance(true))
            instances.push_back(std::move(instance));
        return instances;
    }

    static std::string ProductName(const ItModelInstanceProperties& object)
    {
        const auto attributes = object.GetAttributes();
        auto* info = FindAttribute<MbProductInfo>(attributes, MbeAttributeType::at_ProductInfo);
        return info ? info->GetName() : "(none)";
    }

    std::vector<PartObjectRegistrar::Registration> registrations;
};

SPtr<IfSomething> AsObject(const SPtr<PartObject>& object)
{
    return SPtr<IfSomething>(static_cast<IfFeature*>(object.get()));
}

std::size_t Solids(const std::vector<SPtr<MbItem>>& items)
{
    return std::count_if(items.begin(), items.end(),
                         [](const SPtr<MbItem>& item) { return item->GetSolid() != nullptr; });
}

} // namespace

TEST_F(OwnParts, SolidsOfTheAssemblyBecomePartsWhenTheOptionsSaySo)
{
    testkit::HeldDocument part(SysDocumentType::dt_3DPart);
    BuildPart(part);
    testkit::HeldDocument top(SysDocumentType::dt_3DAssembly);
    Insert(top, *part, MbVector3D(0, 0, 0));
    model::elementary::Parameters block;
    block.length = 10;
    block.width = 20;
    block.sides[0].height = 30;
    block.placement = MbPlacement3D(MbCartPoint3D(0, 200, 0));
    AddBody(top, block);
    block.placement = MbPlacement3D(MbCartPoint3D(100, 200, 0));
    AddBody(top, block);
    top->SetFileName(L"/models/Frame.vxa");

    // STEP turns bodies into components; our own format keeps them as the assembly's bodies.
    const struct
    {
        unsigned type;
        std::size_t solids, bodyInstances;
    } cases[] = {{conv_STEP, 0, 2}, {conv_Geomix, 2, 0}};
    for (const auto& c : cases) {
        auto options = Options(*top, c.type);
        auto document = MakeExportModelDocument(*top, *options);
        SPtr<ItModelAssembly> assembly = document->GetInstanceAssembly();
        ASSERT_TRUE(assembly);
        std::vector<SPtr<MbItem>> items;
        assembly->GetItems(items, MbeItemKindRequest::closedSolids, true);
        EXPECT_EQ(Solids(items), c.solids) << c.type;
        const auto instances = Instances(*assembly);
        ASSERT_EQ(instances.size(), 1u + c.bodyInstances) << c.type;
        EXPECT_TRUE(dynamic_cast<ModelInstance*>(instances[0].get()));
        for (std::size_t i = 1; i < instances.size(); ++i) {
            ItModelInstance& body = *instances[i];
            EXPECT_FALSE(body.IsEmpty());
            EXPECT_FALSE(body.IsAssemblyInstance());
            MbPlacement3D placement;
            EXPECT_FALSE(body.GetPlacement(placement));
            SPtr<ItModelPart> first = body.GetPart(), second = body.GetPart();
            ASSERT_TRUE(first && second);
            EXPECT_NE(first.get(), second.get());
            for (const MbeItemKindRequest kind :
                 {MbeItemKindRequest::openSolids, MbeItemKindRequest::curves,
                  MbeItemKindRequest::meshes}) {
                std::vector<SPtr<MbItem>> none;
                first->GetItems(none, kind, true);
                EXPECT_TRUE(none.empty());
            }
            std::vector<SPtr<MbItem>> a, b;
            first->GetItems(a, MbeItemKindRequest::closedSolids, true);
            second->GetItems(b, MbeItemKindRequest::closedSolids, true);
            ASSERT_EQ(a.size(), 1u);
            ASSERT_EQ(b.size(), 1u);
            EXPECT_EQ(a[0]->GetSolid(), b[0]->GetSolid());
            // One product information, the instance's and its part's.
            ASSERT_EQ(body.GetAttributes().size(), 1u);
            EXPECT_EQ(body.GetAttributes()[0].get(), first->GetAttributes()[0].get());
            EXPECT_FALSE(ProductName(body).empty());
        }
    }

    const auto path = Path("frame.stp");
    ASSERT_TRUE(StartExport3D(conv_STEP, path.wstring().c_str(), {}, top.get(), &configurator));
    const auto report = ReadBack(path);
    ASSERT_TRUE(report.read);
    EXPECT_EQ(report.solids, 2u + 2u);
    EXPECT_NEAR(report.volume, partVolume + 2 * blockVolume, (partVolume + 2 * blockVolume) * 1e-6);
    // The part's two bodies and each body of the assembly are definitions of their own.
    EXPECT_EQ(report.definitions.size(), 2u + 2u);
}

TEST_F(OwnParts, UserObjectsAreWrittenAsPartsAfterTheComponents)
{
    testkit::HeldDocument part(SysDocumentType::dt_3DPart);
    BuildPart(part);
    ParamRecord away;
    away.Set("x", 300.0);
    Add(part, Make(part, "ExportTestUserGeometry", away));
    ParamRecord hidden;
    hidden.Set("exportable", false);
    Add(part, Make(part, "ExportTestUserGeometry", hidden));
    // A container of two geometry objects and an empty entry that ends its list.
    for (const double x : {500.0, 600.0}) {
        ParamRecord at;
        at.Set("x", x);
        containerEntries.push_back(AsObject(Make(part, "ExportTestUserGeometry", at)));
    }
    containerEntries.push_back(nullptr);
    containerEntries.push_back(AsObject(Make(part, "ExportTestUserGeometry")));
    Add(part, Make(part, "ExportTestUserContainer"));

    auto options = Options(*part);
    auto document = MakeExportModelDocument(*part, *options);
    SPtr<ItModelPart> detail = document->GetInstancePart();
    const auto instances = Instances(*detail);
    // The exportable geometry object and the container, in list order.
    ASSERT_EQ(instances.size(), 2u);

    SPtr<ItModelPart> gadget = instances[0]->GetPart();
    EXPECT_FALSE(gadget->GetNextInstance(true));
    const auto attributes = instances[0]->GetAttributes();
    auto* info = FindAttribute<MbProductInfo>(attributes, MbeAttributeType::at_ProductInfo);
    ASSERT_TRUE(info);
    EXPECT_FALSE(info->IsAssembly());
    auto* id = FindAttribute<MbStringAttribute>(attributes, MbeAttributeType::at_StringAttribute);
    ASSERT_TRUE(id);
    EXPECT_EQ(id->GetPrompt(), utils::uniqueIdAttributeKey);
    EXPECT_EQ(id->GetValue(), L"COMP-7");
    // Kind 3 asks for wire frames before curves; kind 9 is not in the table.
    std::vector<SPtr<MbItem>> items;
    gadget->GetItems(items, MbeItemKindRequest::curves, true);
    gadget->GetItems(items, MbeItemKindRequest::technicalDemands, true);
    gadget->GetItems(items, MbeItemKindRequest::meshes, true);
    EXPECT_THAT(askedCodes, ElementsAre(504u, 201u, 512u, 508u));
    EXPECT_TRUE(items.empty());
    gadget->GetItems(items, MbeItemKindRequest::closedSolids, true);
    EXPECT_EQ(Solids(items), 1u);

    // The container: an assembly of its entries, each a new user part; the empty entry ends it.
    SPtr<ItModelPart> rack = instances[1]->GetPart();
    const auto rackAttributes = instances[1]->GetAttributes();
    auto* rackInfo =
        FindAttribute<MbProductInfo>(rackAttributes, MbeAttributeType::at_ProductInfo);
    ASSERT_TRUE(rackInfo);
    EXPECT_TRUE(rackInfo->IsAssembly());
    std::vector<SPtr<MbItem>> none;
    rack->GetItems(none, MbeItemKindRequest::all, true);
    EXPECT_TRUE(none.empty());
    const auto entries = Instances(*rack);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_NE(entries[0]->GetPart().get(), entries[0]->GetPart().get());

    const auto path = Path("gadgets.stp");
    ASSERT_TRUE(StartExport3D(conv_STEP, path.wstring().c_str(), {}, part.get(), &configurator));
    const auto report = ReadBack(path);
    ASSERT_TRUE(report.read);
    // The part's two bodies, the gadget at 300 and the container's two at 500 and 600.
    EXPECT_EQ(report.solids, 2u + 3u);
    EXPECT_NEAR(report.volume, partVolume + 3 * 6000.0, (partVolume + 3 * 6000.0) * 1e-6);
}

TEST_F(OwnParts, MisusesOfBodyAndUserInstancesAreReported)
{
    testkit::AssertReports reports;
    UserDetail empty(nullptr, nullptr);
    EXPECT_EQ(reports.Count("(m_object)"), 1u);
    std::vector<SPtr<MbItem>> items;
    empty.GetItems(items, MbeItemKindRequest::all, true);
    EXPECT_TRUE(items.empty());
    EXPECT_EQ(reports.Count("(false)"), 1u);
    UserInstance instance(nullptr, nullptr);
    EXPECT_EQ(instance.GetContentHash(), 0u);
    EXPECT_EQ(reports.Count("(false)"), 2u);
}
