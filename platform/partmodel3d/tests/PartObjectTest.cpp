#include <gtest/gtest.h>

#include "partmodel3d/BuildErrors.h"
#include "partmodel3d/CompTrObject.h"
#include "partmodel3d/D3Model.h"
#include "partmodel3d/PartDump.h"
#include "partmodel3d/PartObjectFacet.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "testkit/AssertReports.h"
#include "testkit/TestKinds.h"

namespace {

using model::builder::impl::PartObjectRegistrar;

// The test kinds: one with a typed interface of its own, one registered for a while.
constexpr unsigned angleKind = testkit::TestKind(0);
constexpr unsigned otherKind = testkit::TestKind(1);

// A typed interface of a test kind, implemented as a facet over the record.
class IfAngleOwner : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = angleKind;
    virtual double GetAngle() const = 0;
};

class AngleFacet final : public IfAngleOwner, public model::PartObjectFacet
{
public:
    using PartObjectFacet::PartObjectFacet;
    void* QueryInterfaceCast(unsigned id) const override { return ForwardQuery(id); }
    void* InterfacePointer() const override
    {
        return static_cast<IfAngleOwner*>(const_cast<AngleFacet*>(this));
    }
    double GetAngle() const override { return *Owner().GetRecord().GetAs<double>("angle"); }
};

class PartObjects : public ::testing::Test
{
protected:
    PartObjects()
    {
        auto kind = std::make_shared<model::KindInfo>();
        kind->kind = angleKind;
        kind->className = "AngleOwner";
        kind->objectType = 239;
        kind->baseName = L"Revolution";
        kind->defaults.Set("angle", 360.0);
        kind->defaults.Set("both", false);
        kind->interfaces = {
            {angleKind, [](PartObject& o) { return std::make_unique<AngleFacet>(o); }},
            {2050, nullptr}, // a role known by number only
        };
        m_registration = PartObjectRegistrar::Get().Register(kind);
    }

    SPtr<PartObject> New(const ParamRecord* record = nullptr)
    {
        return PartObjectRegistrar::Get().Create(angleKind, model.GetUniqueName(), record);
    }

    model::D3Model model;

private:
    PartObjectRegistrar::Registration m_registration;
};

TEST_F(PartObjects, CreationMergesTheRecordIntoTheDefaultsAndNamesTheObject)
{
    ParamRecord given;
    given.Set("angle", 90.0);
    given.Set("title", std::wstring(L"q"));
    auto first = New(&given), second = New();

    EXPECT_EQ(*first->GetRecord().GetAs<double>("angle"), 90.0);
    EXPECT_EQ(*first->GetRecord().GetAs<bool>("both"), false);
    EXPECT_TRUE(first->GetRecord().GetAs<std::wstring>("title"));
    EXPECT_EQ(first->GetFeatureName(), L"Revolution:1");
    EXPECT_EQ(second->GetFeatureName(), L"Revolution:2");
    EXPECT_EQ(first->GetObjectId(), 8u); // after the 7 system objects
    EXPECT_EQ(first->GetId(), MbName{8});
    EXPECT_EQ(std::string(first->GetTypeInfo().name()), "AngleOwner");
}

TEST_F(PartObjects, AnswersTheInterfacesOfItsKind)
{
    auto object = New();
    IfSomething* root = static_cast<IfFeature*>(object.get());
    auto* angle = QueryInterface<IfAngleOwner>(root);
    ASSERT_TRUE(angle);
    EXPECT_EQ(angle->GetAngle(), 360.0);
    EXPECT_EQ(GetPartObject(angle), object.get());
    EXPECT_TRUE(root->QueryInterfaceCast(2050));
    EXPECT_FALSE(root->QueryInterfaceCast(2051));
    for (unsigned id : {0u, 2000u, 2008u, 2021u, 2117u, 2282u, 2301u, 8002u})
        EXPECT_TRUE(angle->QueryInterfaceCast(id)) << id;

    const long before = object->UseCount();
    angle->AddRef(); // the facet shares the object's count
    EXPECT_EQ(object->UseCount(), before + 1);
    angle->Release();
}

TEST_F(PartObjects, RegistrationIsRefusedTwiceAndEndsWithItsHolder)
{
    testkit::AssertReports reports;
    auto again = std::make_shared<model::KindInfo>();
    again->kind = angleKind;
    again->className = "Other";
    EXPECT_FALSE(PartObjectRegistrar::Get().Register(again));
    EXPECT_EQ(reports.Count(), 1u);
    {
        auto other = std::make_shared<model::KindInfo>();
        other->kind = otherKind;
        other->className = "Registered";
        auto held = PartObjectRegistrar::Get().Register(other);
        EXPECT_TRUE(PartObjectRegistrar::Get().FindKind(otherKind));
    }
    EXPECT_FALSE(PartObjectRegistrar::Get().FindKind(otherKind));
}

TEST(ParamRecords, CompareByValueWhateverTheOrderOfFilling)
{
    ParamRecord a, b;
    a.Set("x", 1.0);
    a.Set("name", std::wstring(L"n"));
    b.Set("name", std::wstring(L"n"));
    b.Set("x", 1.0);
    EXPECT_EQ(a, b);
    b.Set("x", std::int64_t{1});
    EXPECT_NE(a, b); // another type
    b.Set("x", 0.1 + 0.2);
    a.Set("x", 0.3);
    EXPECT_NE(a, b); // exact numbers
}

TEST(ParamRecords, ListReferencesInKeyOrder)
{
    ParamRecord r;
    r.Set("path", RefList{{MbName{3}, 13, {}}, {MbName{4}, 13, {}}});
    r.Set("axis", ObjectRef{MbName{7}, 110, {}});
    const auto refs = r.References();
    ASSERT_EQ(refs.size(), 3u);
    EXPECT_EQ(refs[0]->name, MbName{7});
    EXPECT_EQ(refs[2]->name, MbName{4});
}

TEST_F(PartObjects, DumpIsCanonicalAndADuplicateDumpsTheSame)
{
    PartRebuildResult& part = model.GetPart();
    auto object = New();
    part.Insert(object, part.GetCountObject());
    part.GetEquParVar().Add(L"d", 10, L"diameter");
    part.GetEquParVar().AddExpression(L"r", L"d / 2");
    part.GetEquParVar().Recalculate();
    const std::wstring dump = model::DumpPart(part);

    EXPECT_NE(dump.find(L"[7] id=8 name=\"8\" class=AngleOwner type=239 "
                        L"user=\"Revolution:1\" owner=0 enabled=1 exclusion=included layer=0 "
                        L"error=0\n      angle = 360\n      both = false\n"),
              std::wstring::npos)
        << dump;
    EXPECT_NE(dump.find(L"  r = 5 expression=\"d / 2\"\n"), std::wstring::npos) << dump;
    EXPECT_NE(dump.find(L"rollback none\ncurrentCS none\n"), std::wstring::npos);

    auto copy = object->Duplicate();
    part.Remove(*object);
    part.Insert(copy, part.GetCountObject());
    EXPECT_EQ(model::DumpPart(part), dump);
}

TEST_F(PartObjects, InsertGivesAFreshIdWhenTheIdIsTaken)
{
    PartRebuildResult& part = model.GetPart();
    auto object = New();
    part.Insert(object, part.GetCountObject());
    auto copy = object->Duplicate();
    part.Insert(copy, 0); // also kept after the system objects
    EXPECT_NE(copy->GetObjectId(), object->GetObjectId());
    EXPECT_EQ(part.GetIndex(*copy), PartRebuildResult::systemObjectCount);
    EXPECT_EQ(part.FindByName(copy->GetId(), 239), copy.get());
}

TEST_F(PartObjects, RebuildBuildsEnabledIncludedObjectsUpToTheRollBack)
{
    PartRebuildResult& part = model.GetPart();
    std::vector<SPtr<PartObject>> objects;
    for (int i = 0; i < 4; ++i) {
        objects.push_back(New());
        part.Insert(objects.back(), part.GetCountObject());
    }
    objects[0]->SetEnabled(false);
    objects[1]->SetExclusion(PartObject::Exclusion::excluded);
    part.SetRollBackObject(objects[2].get());

    EXPECT_FALSE(model::rebuild::BuildFrom(part, nullptr));

    EXPECT_EQ(part.GetObject(1)->GetObjectError(), builderr::None); // a plane builds
    EXPECT_EQ(objects[0]->GetObjectError(), builderr::None);        // disabled: not built
    EXPECT_EQ(objects[1]->GetObjectError(), builderr::None);        // excluded: not built
    EXPECT_EQ(objects[2]->GetObjectError(), builderr::NoBuilder);
    EXPECT_EQ(objects[3]->GetObjectError(), builderr::None); // after the roll-back
    EXPECT_TRUE(objects[3]->IsRollBacked());
}

TEST_F(PartObjects, PickedObjectsCompareByObjectComponentAndStableId)
{
    IfComponent* top = &model.GetTopComponent();
    auto object = New();
    auto copy = object->Duplicate(); // another object with the same stable id
    IfFeature* a = object.get();
    IfFeature* b = copy.get();
    auto withPath = [](CompTrObject<IfFeature> o, ComponentPath path) {
        o.path = SPtr<CompTrPath>(new CompTrPath(std::move(path), MbMatrix3D()));
        return o;
    };

    EXPECT_EQ(CompTrObject<IfFeature>(), CompTrObject<IfFeature>());
    EXPECT_NE(CompTrObject<IfFeature>(a, top), CompTrObject<IfFeature>());
    EXPECT_EQ(CompTrObject<IfFeature>(a, top), CompTrObject<IfFeature>(a, top));
    EXPECT_EQ(CompTrObject<IfFeature>(a, top), CompTrObject<IfFeature>(b, nullptr));
    EXPECT_NE(withPath({a, top}, {1}), withPath({b, top}, {2}));
    EXPECT_EQ(withPath({a, top}, {1}), withPath({b, top}, {1}));

    CompWrObject<IfFeature> held(CompTrObject<IfFeature>(a, top));
    EXPECT_EQ(held.ToCompTr(), CompTrObject<IfFeature>(a, top));
}

} // namespace
