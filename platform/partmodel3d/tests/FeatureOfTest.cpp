// The features that selected objects stand for, and selections split by component.
#include <gtest/gtest.h>

#include "basekit/ArrayGrowth.h"
#include "partmodel3d/COBranches.h"
#include "partmodel3d/D3Model.h"
#include "partmodel3d/FeatureOf.h"
#include "partmodel3d/LibraryComponents.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/PartPrimitive.h"
#include "testkit/BodyKinds.h"
#include "testkit/SampleBodies.h"

namespace {

using Handle = CompTrObject<IfSomething>;
using model::builder::impl::PartObjectRegistrar;

// A part whose body is a box made by one object of a test kind; a second model beside it.
class SelectedFeatures : public ::testing::Test
{
protected:
    SelectedFeatures()
    {
        m_registration = PartObjectRegistrar::Get().Register(
            testkit::BodyKind("FeatureOfTestBox", testkit::BoxBody));
        box =
            PartObjectRegistrar::Get().CreateByClassName("FeatureOfTestBox", model.GetUniqueName());
        model.GetPart().Insert(box, model.GetPart().GetCountObject());
        EXPECT_TRUE(model::rebuild::BuildFrom(model.GetPart(), box.get()));
        const MbSolid& body = *model::rebuild::GetBodyBefore(model.GetPart(), nullptr);
        std::vector<const MbCurveEdge*> edges;
        body.GetEdges(edges);
        face = model::FindBodyPrimitive(Top(), body.GetFace(0)->GetName());
        otherFace = model::FindBodyPrimitive(Top(), body.GetFace(1)->GetName());
        edge = model::FindBodyPrimitive(Top(), edges[0]->GetName());
    }

    IfComponent& Top() { return model.GetTopComponent(); }
    IfComponent& OtherTop() { return other.GetTopComponent(); }

    Handle Seen(PartObject& object, IfComponent& component)
    {
        return Handle(static_cast<IfFeature*>(&object), &component);
    }
    Handle Seen(model::PartPrimitive& primitive)
    {
        return Handle(static_cast<IfPrimitive*>(&primitive), &Top());
    }
    Handle Plane(model::D3Model& of, unsigned number)
    {
        return Seen(*of.GetPart().GetDefaultObject(number), of.GetTopComponent());
    }

    model::D3Model model;
    model::D3Model other;
    SPtr<PartObject> box;
    SPtr<model::PartPrimitive> face, otherFace, edge;

private:
    PartObjectRegistrar::Registration m_registration;
};

TEST_F(SelectedFeatures, AFeatureIsItselfAndAPrimitiveTheObjectThatMadeIt)
{
    ASSERT_TRUE(face && edge);
    IfFeature* const boxFeature = box.get();
    struct Case
    {
        const char* name;
        Handle handle;
        IfFeature* feature;
    };
    const Case cases[] = {
        {"a plane", Plane(model, 0), model.GetPart().GetDefaultObject(0)},
        {"a face", Seen(*face), boxFeature},
        {"an edge", Seen(*edge), boxFeature},
        {"a component", Handle(&Top(), &Top()), nullptr},
        {"nothing", Handle(), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Handle kept = c.handle;
        kept.objectId = 7;
        EXPECT_EQ(GetFeature(kept, false), c.feature);
        EXPECT_EQ(kept.obj, c.handle.obj) << "left as it was";

        Handle replaced = kept;
        EXPECT_EQ(GetFeature(replaced, true), c.feature);
        EXPECT_EQ(replaced.obj, c.feature ? static_cast<IfSomething*>(c.feature) : c.handle.obj);
        EXPECT_EQ(replaced.component, c.handle.component);
        EXPECT_EQ(replaced.objectId, 7u);
    }
}

TEST_F(SelectedFeatures, NoComponentComesFromALibrary)
{
    Handle handle = Seen(*face);
    EXPECT_FALSE(IsOwnerComponentFromLibrary(handle));
    EXPECT_EQ(handle.obj, Seen(*face).obj);
    EXPECT_EQ(handle.component, &Top());
}

TEST_F(SelectedFeatures, BranchesGroupObjectsByComponentInOrder)
{
    COBranches branches;
    ASSERT_TRUE(branches.Init({Plane(other, 1), Seen(*face), Handle(), Plane(model, 0),
                               Handle(nullptr, &Top()), Plane(other, 2), Seen(*face)},
                              false));
    ASSERT_EQ(branches.Count(), 2u);
    EXPECT_EQ(&branches[0]->GetComponent(), &OtherTop()) << "in the order components appear";
    EXPECT_EQ(&branches[1]->GetComponent(), &Top());
    const std::vector<Handle>& ofOther = branches[0]->GetObjects();
    ASSERT_EQ(ofOther.size(), 2u);
    EXPECT_EQ(ofOther[0].obj, Plane(other, 1).obj);
    EXPECT_EQ(ofOther[1].obj, Plane(other, 2).obj);
    ASSERT_EQ(branches[1]->GetObjects().size(), 3u) << "handles without object left out";
    EXPECT_EQ(branches[1]->GetObjects()[1].obj, Plane(model, 0).obj);

    ASSERT_TRUE(branches.Init({Seen(*face), Plane(model, 0), Seen(*face)}, true));
    ASSERT_EQ(branches.Count(), 1u) << "the branches held before are replaced";
    EXPECT_EQ(branches[0]->GetObjects().size(), 2u) << "unique: the face once";
}

TEST_F(SelectedFeatures, ABranchListsEachFeatureOnce)
{
    COBranches branches;
    ASSERT_TRUE(branches.Init(
        {Seen(*face), Plane(model, 2), Seen(*edge), Seen(*otherFace), Handle(&Top(), &Top())},
        true));
    ASSERT_EQ(branches.Count(), 1u);
    std::vector<IfFeature*> features{nullptr};
    branches[0]->GetFeatures(features);
    const std::vector<IfFeature*> expected{nullptr, box.get(), model.GetPart().GetDefaultObject(2)};
    EXPECT_EQ(features, expected) << "appended after what the list held; a component gives none";
}

TEST_F(SelectedFeatures, ABranchThatCannotBeAddedIsReported)
{
    COBranches branches;
    basekit::ScopedGrowthFailure failing;
    EXPECT_FALSE(branches.Init({Plane(model, 0), Plane(other, 0)}, true));
    EXPECT_EQ(branches.Count(), 0u);
}

} // namespace
