#include "AssemblyFixture.h"

#include "modelstore3d/AssemblyProperties.h"
#include "partmodel3d/IfD3Assembly.h"
#include "partmodel3d/ObjectKinds.h"

namespace testing_model {
namespace {

using Properties = std::map<std::wstring, std::wstring, std::less<>>;

// The assembly holds two instances of the part; each document describes itself, and the
// assembly describes its instances, in its product data.
class AssemblyProperties : public AssemblyFixture
{
protected:
    static void Describe(D3Document& document, UniqueMetaObjectKey key, Properties properties,
                         const MbName& name = {}, unsigned objType = otype::Unknown)
    {
        document.GetProductData().Add({key, std::move(properties)});
        document.GetProductGeometryObjects().Link({key, {}, name, objType});
    }
    static void Describe(D3Document& document, UniqueMetaObjectKey key, Properties properties,
                         const PartObject& instance)
    {
        Describe(document, key, std::move(properties), instance.GetId(), instance.GetObjType());
    }
    const Properties& Of(D3Document& document, UniqueMetaObjectKey key) const
    {
        return document.GetProductData().Find(key)->properties;
    }
    // Null when the document's top component is no assembly.
    static IfD3Assembly* AssemblyOf(testkit::HeldDocument& document)
    {
        return QueryInterface<IfD3Assembly>(&document.Top());
    }
    std::size_t Update(testkit::HeldDocument& document, bool markChanged)
    {
        return assembly::utils::UpdatePartsPropertiesBySources(*AssemblyOf(document), markChanged);
    }
};

TEST_F(AssemblyProperties, InstancesTakeTheirSourcesPropertiesAndKeepTheirOwn)
{
    const SPtr<PartObject> first = Insert(assembly.Top(), *part);
    const SPtr<PartObject> second = Insert(assembly.Top(), *part);
    ASSERT_TRUE(first && second);
    Describe(*part, 7, {{L"name", L"Bracket"}, {L"marking", L"B-01"}});
    Describe(*assembly, 1, {{L"name", L"old"}, {L"position", L"3"}}, *first);
    Describe(*assembly, 2, {{L"name", L"Bracket"}}, *second);

    std::vector<std::wstring> announced;
    const boost::signals2::scoped_connection listening =
        assembly->GetProductData().ConnectOnChangePropery([&](const ChangeMetaSignalInfo& info) {
            announced.push_back(std::to_wstring(info.key) + L" " + info.propName + L"=" +
                                info.newValue);
        });
    EXPECT_EQ(Update(assembly, false), 3u);
    EXPECT_EQ(Of(*assembly, 1),
              (Properties{{L"name", L"Bracket"}, {L"marking", L"B-01"}, {L"position", L"3"}}));
    EXPECT_EQ(Of(*assembly, 2), (Properties{{L"name", L"Bracket"}, {L"marking", L"B-01"}}));
    // Values already equal are not written again.
    EXPECT_EQ(announced,
              (std::vector<std::wstring>{L"1 marking=B-01", L"1 name=Bracket", L"2 marking=B-01"}));
    EXPECT_FALSE(assembly->IsChanged()) << "not asked to mark it";
    EXPECT_EQ(Of(*part, 7).size(), 2u) << "the source is only read";

    part->GetProductData().SetProperty(7, L"name", L"Plate");
    EXPECT_EQ(Update(assembly, true), 2u);
    EXPECT_EQ(Of(*assembly, 1).at(L"name"), L"Plate");
    EXPECT_TRUE(assembly->IsChanged());
}

TEST_F(AssemblyProperties, WhatIsNotDescribedIsLeftAlone)
{
    const SPtr<PartObject> ofPart = Insert(assembly.Top(), *part);
    const SPtr<PartObject> ofSub = Insert(assembly.Top(), *subAssembly);
    ASSERT_TRUE(ofPart && ofSub);
    // The part describes itself; the sub-assembly describes nothing. The assembly describes the
    // sub-assembly's instance only, and something else by the part instance's name and a wrong
    // object type.
    Describe(*part, 7, {{L"name", L"Bracket"}});
    Describe(*assembly, 1, {{L"name", L"x"}}, *ofSub);
    Describe(*assembly, 2, {{L"name", L"y"}}, ofPart->GetId(), otype::BaseCAxis);

    EXPECT_EQ(Update(assembly, true), 0u);
    EXPECT_EQ(Of(*assembly, 1).at(L"name"), L"x");
    EXPECT_EQ(Of(*assembly, 2).at(L"name"), L"y");
    EXPECT_FALSE(assembly->IsChanged());
    EXPECT_FALSE(AssemblyOf(part));
}

} // namespace
} // namespace testing_model
