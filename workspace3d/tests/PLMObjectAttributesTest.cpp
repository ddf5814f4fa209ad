// Product-data attributes reached through picked objects: components, tree branches standing
// for objects, and copies of other products.
#include "workspace3d/Utilities/PLMAttributes.h"

#include "basekit/RcBase.h"
#include "modelstore3d/D3Document.h"
#include "partmodel3d/IfCopyGeometryOperation.h"
#include "partmodel3d/IfWoodenBranch.h"
#include "partmodel3d/PartObjectFacet.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/PartRebuildResult.h"

#include <gtest/gtest.h>

namespace {

using Picked = CompTrObject<IfSomething>;

// A model-tree branch as the tree libraries make them; it may stand for the objects it lists.
class Branch final : public IfWoodenBranch, public RcBaseSafe
{
public:
    Branch(std::vector<IfSomething*> objects, bool standsForObjects)
        : m_objects(std::move(objects)), m_standsForObjects(standsForObjects)
    {
    }
    void* QueryInterfaceCast(unsigned id) const override
    {
        auto* self = const_cast<Branch*>(this);
        if (id == iid::IfSomething || (id == iid::ObjectsBranch && m_standsForObjects))
            return static_cast<IfSomething*>(self);
        return id == iid::IfWoodenBranch ? self : nullptr;
    }
    std::vector<IfSomething*> GetObjects() const override { return m_objects; }

private:
    std::vector<IfSomething*> m_objects;
    bool m_standsForObjects;
};

// A copy of another product that gives it the key in its record, or none for an empty text.
class CopyFacet final : public IfCopyGeometryOperation, public model::PartObjectFacet
{
public:
    using PartObjectFacet::PartObjectFacet;
    void* QueryInterfaceCast(unsigned id) const override { return ForwardQuery(id); }
    void* InterfacePointer() const override
    {
        return static_cast<IfCopyGeometryOperation*>(const_cast<CopyFacet*>(this));
    }
    old::string GetComponentKey(const IfComponent&) const override
    {
        const std::wstring& key = *Owner().GetRecord().GetAs<std::wstring>("key");
        return key.empty() ? old::string() : old::string(key);
    }
};

class PLMObjectAttributes : public ::testing::Test
{
protected:
    PLMObjectAttributes()
    {
        auto kind = std::make_shared<model::KindInfo>();
        kind->className = "PLMTestCopy";
        kind->defaults.Set("key", std::wstring());
        kind->interfaces = {{iid::IfCopyGeometryOperation,
                             [](PartObject& o) { return std::make_unique<CopyFacet>(o); }}};
        m_registration = model::builder::impl::PartObjectRegistrar::Get().Register(kind);
    }

    IfComponent& Top() const { return *m_document->GetTopComponent(false); }
    IfSomething* Plane() const { return Top().GetDefaultObject(0); }
    SPtr<PartObject> Copy(const wchar_t* key) const
    {
        ParamRecord record;
        record.Set("key", std::wstring(key));
        return model::builder::impl::PartObjectRegistrar::Get().CreateByClassName(
            "PLMTestCopy", *m_document->GetUniqueName(), &record);
    }

    std::unique_ptr<D3Document> m_document = D3Document::Create(SysDocumentType::dt_3DPart);

private:
    model::builder::impl::PartObjectRegistrar::Registration m_registration;
};

std::wstring KeyOf(const Picked& picked)
{
    const std::optional<PLM::Attributes> handle = PLM::Attributes::Get(picked);
    return handle ? handle->GetVersion() + L"@" : L"none";
}

TEST_F(PLMObjectAttributes, AComponentIsReachedByItsKeyAndReadingCreatesNothing)
{
    const std::optional<PLM::Attributes> read = PLM::Attributes::Get(Picked(&Top(), nullptr));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->GetPLMStatus(), 0);
    EXPECT_TRUE(read->GetCondition().empty());
    const PLM::AttributeValues* defaults = &PLM::Attributes(L"plm-object-never").GetValues();
    EXPECT_EQ(&read->GetValues(), defaults) << "reading made no entry";
    EXPECT_EQ(&PLM::Attributes::Get(Picked(&Top(), &Top()))->GetValues(), defaults);

    PLM::Attributes::Get(Picked(&Top(), &Top()))->SetVersion(L"C");
    EXPECT_EQ(read->GetVersion(), L"C") << "the same key";
    EXPECT_EQ(PLM::Attributes(Top().GetComponentKey()).GetVersion(), L"C");

    const std::unique_ptr<D3Document> other = D3Document::Create(SysDocumentType::dt_3DPart);
    EXPECT_TRUE(
        PLM::Attributes::Get(Picked(other->GetTopComponent(false), nullptr))->GetVersion().empty());
}

TEST_F(PLMObjectAttributes, ABranchStandingForObjectsGivesItsFirstObjectsKey)
{
    PLM::Attributes(Top().GetComponentKey()).SetVersion(L"B");
    struct Case
    {
        const char* name;
        std::vector<IfSomething*> objects;
        bool standsForObjects;
        std::wstring key;
    };
    const Case cases[] = {
        {"the component first", {&Top(), Plane()}, true, L"B@"},
        {"a plane first", {Plane(), &Top()}, true, L"none"},
        {"no object first", {nullptr, &Top()}, true, L"none"},
        {"an empty branch", {}, true, L"none"},
        {"a plain branch", {&Top()}, false, L"none"},
    };
    for (const Case& c : cases) {
        SPtr<Branch> branch(new Branch(c.objects, c.standsForObjects));
        EXPECT_EQ(KeyOf(Picked(static_cast<IfWoodenBranch*>(branch.get()), &Top())), c.key)
            << c.name;
    }
}

TEST_F(PLMObjectAttributes, ACopyOfAnotherProductGivesTheKeyInThePicksComponent)
{
    PLM::Attributes(L"plm-object-copied").SetVersion(L"A");
    SPtr<PartObject> copy = Copy(L"plm-object-copied");
    SPtr<PartObject> keyless = Copy(L"");
    IfSomething* asCopy = static_cast<IfFeature*>(copy.get());

    EXPECT_EQ(KeyOf(Picked(asCopy, &Top())), L"A@");
    EXPECT_EQ(KeyOf(Picked(asCopy, nullptr)), L"none") << "no component to ask for";
    EXPECT_EQ(KeyOf(Picked(static_cast<IfFeature*>(keyless.get()), &Top())), L"none");
}

TEST_F(PLMObjectAttributes, OtherObjectsHaveNoKey)
{
    EXPECT_EQ(KeyOf(Picked()), L"none");
    EXPECT_EQ(KeyOf(Picked(Plane(), &Top())), L"none");
}

} // namespace
