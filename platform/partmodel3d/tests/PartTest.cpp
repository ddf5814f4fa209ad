#include <gtest/gtest.h>

#include "partmodel3d/BuildErrors.h"
#include "partmodel3d/D3Model.h"
#include "partmodel3d/ObjectKinds.h"
#include "partmodel3d/PartDump.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "testkit/AssertReports.h"
#include "testkit/TestKinds.h"

using model::builder::impl::PartObjectRegistrar;

TEST(NewPart, HoldsItsSystemObjectsAtTheHead)
{
    model::D3Model model;
    const PartRebuildResult& part = model.GetPart();
    ASSERT_EQ(part.GetCountObject(), PartRebuildResult::systemObjectCount);

    const struct
    {
        std::size_t position;
        const char* className;
        unsigned type;
        const wchar_t* name;
    } expected[] = {
        {0, "BaseCPlacement", otype::BaseCPlacement, L"Origin"},
        {1, "BaseCPlane", otype::BaseCPlane, L"Plane XY"},
        {2, "BaseCPlane", otype::BaseCPlane, L"Plane ZX"},
        {3, "BaseCPlane", otype::BaseCPlane, L"Plane ZY"},
        {4, "BaseCAxis", otype::BaseCAxis, L"Axis X"},
        {5, "BaseCAxis", otype::BaseCAxis, L"Axis Y"},
        {6, "BaseCAxis", otype::BaseCAxis, L"Axis Z"},
    };
    for (const auto& e : expected) {
        const PartObject* object = part.GetObject(e.position);
        ASSERT_TRUE(object);
        EXPECT_EQ(object->GetKind().className, e.className);
        EXPECT_EQ(object->GetObjType(), e.type);
        EXPECT_EQ(object->GetFeatureName(), e.name);
        EXPECT_TRUE(object->IsPredefined());
        EXPECT_EQ(object->GetObjectId(), e.position + 1);
        EXPECT_TRUE(object->GetRecord().GetAs<MbPlacement3D>("placement"));
    }
    EXPECT_EQ(part.GetRollBackObject(), nullptr);
    EXPECT_EQ(part.GetCurrentCS(), nullptr);
}

TEST(NewPart, DefaultObjectsOfTheComponent)
{
    model::D3Model model;
    const IfComponent& top = model.GetTopComponent();
    const PartRebuildResult& part = model.GetPart();
    const std::size_t positionOfDefault[] = {1, 2, 3, 4, 5, 6, 0};
    for (unsigned n = 0; n < 7; ++n)
        EXPECT_EQ(GetPartObject(top.GetDefaultObject(n)), part.GetObject(positionOfDefault[n]))
            << n;
    EXPECT_EQ(top.GetDefaultObject(7), nullptr);
}

TEST(Registrar, UnknownKindAssertsAndYieldsNull)
{
    testkit::AssertReports reports;
    model::D3Model model;
    EXPECT_FALSE(PartObjectRegistrar::Get().Create(testkit::TestKind(0), model.GetUniqueName()));
    EXPECT_FALSE(PartObjectRegistrar::Get().CreateByClassName("NoSuchKind", model.GetUniqueName()));
    EXPECT_EQ(reports.Count("(0)"), 2u) << reports.Describe();
}
