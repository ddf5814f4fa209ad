#include <gtest/gtest.h>

#include "modelstore3d/D3Document.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/Rebuild.h"
#include "partmodel3d/SmoothEdges.h"
#include "testkit/BodyKinds.h"
#include "testkit/SampleBodies.h"

namespace {

using model::builder::impl::PartObjectRegistrar;

class D3DocumentSmoothEdges : public ::testing::Test
{
protected:
    void BuildCylinder(IfComponent& component)
    {
        PartRebuildResult& part = *component.ReturnPartRebuildResult();
        SPtr<PartObject> object = PartObjectRegistrar::Get().CreateByClassName(
            "DocumentTestCylinder", *document->GetUniqueName());
        part.Insert(object, part.GetCountObject());
        ASSERT_TRUE(model::rebuild::BuildFrom(part, nullptr));
    }

    PartObjectRegistrar::Registration registration = PartObjectRegistrar::Get().Register(
        testkit::BodyKind("DocumentTestCylinder", testkit::CylinderBody));
    std::unique_ptr<D3Document> document = D3Document::Create(SysDocumentType::dt_3DPart);
};

TEST_F(D3DocumentSmoothEdges, AreComputedForTheBodyOfEveryEmbodiment)
{
    const std::optional<MbPath> first = document->AddEmbodiment({}, L"-01");
    ASSERT_TRUE(first);
    const std::optional<MbPath> nested = document->AddEmbodiment(*first, L"-01.1");
    ASSERT_TRUE(nested);
    IfComponent& main = *document->GetTopComponent(false);
    IfComponent& variant = *document->GetTopComponent(false, *nested);
    BuildCylinder(main);
    BuildCylinder(variant);

    ASSERT_TRUE(document->CalcSmoothEdges());

    for (IfComponent* component : {&main, &variant}) {
        const std::shared_ptr<const model::SmoothEdges> smooth = component->GetSmoothEdges();
        ASSERT_TRUE(smooth);
        EXPECT_EQ(smooth->body,
                  model::rebuild::GetBodyBefore(*component->ReturnPartRebuildResult(), nullptr));
        ASSERT_EQ(smooth->edges.size(), 1u);
        EXPECT_TRUE(smooth->edges[0]->IsSeam());
    }
    const std::shared_ptr<const model::SmoothEdges> bodiless =
        document->GetTopComponent(false, *first)->GetSmoothEdges();
    ASSERT_TRUE(bodiless) << "computed too, though there is nothing to find";
    EXPECT_TRUE(bodiless->edges.empty());
}

TEST_F(D3DocumentSmoothEdges, OptionsAreTheDocumentsOwn)
{
    const SmoothEdgesOpt defaults = document->GetComponentOptions().GetSmoothEdgesOptions();
    EXPECT_TRUE(defaults.IsVisible());
    EXPECT_TRUE(defaults.IsColorDefault());
    EXPECT_TRUE(defaults.IsStyleDefault());

    SmoothEdgesOpt own = defaults;
    own.SetStyleDefault(false);
    document->GetComponentOptions().SetSmoothEdgesOptions(own);

    EXPECT_EQ(document->GetComponentOptions().GetSmoothEdgesOptions(), own);
    EXPECT_EQ(D3Document::Create(SysDocumentType::dt_3DPart)
                  ->GetComponentOptions()
                  .GetSmoothEdgesOptions(),
              defaults);
}

} // namespace
