#include <gtest/gtest.h>

#include "partmodel3d/D3Model.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/Rebuild.h"
#include "partmodel3d/SmoothEdges.h"
#include "testkit/BodyKinds.h"
#include "testkit/SampleBodies.h"

namespace {

using model::builder::impl::PartObjectRegistrar;

class ComponentSmoothEdges : public ::testing::Test
{
protected:
    void BuildCylinder()
    {
        SPtr<PartObject> object = PartObjectRegistrar::Get().CreateByClassName(
            "SmoothEdgesTestCylinder", model.GetUniqueName());
        PartRebuildResult& part = model.GetPart();
        part.Insert(object, part.GetCountObject());
        ASSERT_TRUE(model::rebuild::BuildFrom(part, nullptr));
    }
    void Rebuild() { ASSERT_TRUE(model::rebuild::BuildFrom(model.GetPart(), nullptr)); }
    SPtr<const MbSolid> Body() const
    {
        return model::rebuild::GetBodyBefore(model.GetPart(), nullptr);
    }

    PartObjectRegistrar::Registration registration = PartObjectRegistrar::Get().Register(
        testkit::BodyKind("SmoothEdgesTestCylinder", testkit::CylinderBody));
    model::D3Model model;
    const IfComponent& top = model.GetTopComponent();
};

TEST_F(ComponentSmoothEdges, AreTheEdgesOfTheBodyAsBuilt)
{
    BuildCylinder();
    ASSERT_TRUE(top.CalcSmoothEdges());

    const std::shared_ptr<const model::SmoothEdges> smooth = top.GetSmoothEdges();
    ASSERT_TRUE(smooth);
    EXPECT_EQ(smooth->body, Body());
    ASSERT_EQ(smooth->edges.size(), 1u);
    EXPECT_TRUE(smooth->edges[0]->IsSeam());
}

TEST_F(ComponentSmoothEdges, OfAPartWithoutABodyAreNone)
{
    EXPECT_FALSE(top.GetSmoothEdges()) << "never computed";
    ASSERT_TRUE(top.CalcSmoothEdges());
    const std::shared_ptr<const model::SmoothEdges> smooth = top.GetSmoothEdges();
    ASSERT_TRUE(smooth);
    EXPECT_FALSE(smooth->body);
    EXPECT_TRUE(smooth->edges.empty());
}

TEST_F(ComponentSmoothEdges, OfAFormerBodyAreNotHandedOutAfterARebuild)
{
    BuildCylinder();
    ASSERT_TRUE(top.CalcSmoothEdges());
    const std::shared_ptr<const model::SmoothEdges> held = top.GetSmoothEdges();
    ASSERT_TRUE(held);

    Rebuild();

    ASSERT_NE(Body(), held->body) << "the rebuild made a new body";
    EXPECT_FALSE(top.GetSmoothEdges());
    EXPECT_TRUE(held->edges[0]->IsSeam()) << "the held record keeps its body's edges alive";
    ASSERT_TRUE(top.CalcSmoothEdges());
    ASSERT_TRUE(top.GetSmoothEdges());
    EXPECT_EQ(top.GetSmoothEdges()->body, Body());
}

} // namespace
