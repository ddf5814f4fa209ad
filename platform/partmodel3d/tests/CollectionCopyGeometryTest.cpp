// Geometry collections hold their references by name: a face of the part's body is found again
// after the body is built anew, and references of another component tree are refused.
#include <gtest/gtest.h>

#include "geomix/Reader.h"
#include "geomix/Writer.h"
#include "partmodel3d/CollectionCopyGeometry.h"
#include "partmodel3d/D3Model.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/PartPrimitive.h"
#include "testkit/BodyKinds.h"
#include "testkit/SampleBodies.h"

namespace {

using Handle = CompTrObject<IfSomething>;
using model::builder::impl::PartObjectRegistrar;

class Collection : public ::testing::Test
{
protected:
    Collection()
    {
        m_registration = PartObjectRegistrar::Get().Register(
            testkit::BodyKind("CollectionTestBox", testkit::BoxBody));
        box = PartObjectRegistrar::Get().CreateByClassName("CollectionTestBox",
                                                           model.GetUniqueName());
        model.GetPart().Insert(box, model.GetPart().GetCountObject());
        EXPECT_TRUE(model::rebuild::BuildFrom(model.GetPart(), box.get()));
    }

    IfComponent& Top() { return model.GetTopComponent(); }
    SPtr<model::PartPrimitive> Face(int index)
    {
        const MbSolid& body = *model::rebuild::GetBodyBefore(model.GetPart(), nullptr);
        return model::FindBodyPrimitive(Top(), body.GetFace(index)->GetName());
    }

    model::D3Model model;
    model::D3Model other;
    SPtr<PartObject> box;

private:
    PartObjectRegistrar::Registration m_registration;
};

TEST_F(Collection, AFaceIsFoundAgainAfterARebuildAndTheCollectionCopiesAndRoundTrips)
{
    const SPtr<CollectionCopyGeometry> collection = CollectionCopyGeometry::Create();
    const SPtr<model::PartPrimitive> face = Face(2);
    const Handle faceHandle(static_cast<IfPrimitive*>(face.get()), &Top());
    ASSERT_TRUE(collection->AddObject(faceHandle));
    EXPECT_FALSE(collection->AddObject(faceHandle)) << "held already";
    ASSERT_TRUE(collection->AddObject(Handle(static_cast<IfFeature*>(box.get()), &Top())));

    EXPECT_TRUE(model::rebuild::BuildFrom(model.GetPart(), box.get()));
    const CompWrObject<IfSomething> found = collection->GetObject(Top(), 0);
    const IfPrimitive* again = QueryInterface<IfPrimitive>(found.obj.get());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetIdentity(), face->GetIdentity());
    EXPECT_EQ(collection->GetObject(Top(), 1).obj.get(),
              static_cast<IfSomething*>(static_cast<IfFeature*>(box.get())));
    EXPECT_FALSE(collection->GetObject(Top(), 2).obj) << "past the end";

    const SPtr<CollectionCopyGeometry> copy = collection->Copy();
    EXPECT_TRUE(copy->IsEqual(*collection));
    writer out;
    collection->Write(out);
    const SPtr<CollectionCopyGeometry> read = CollectionCopyGeometry::Create();
    reader in(out.Bytes());
    ASSERT_TRUE(read->Read(in));
    EXPECT_TRUE(read->IsEqual(*collection));
}

TEST_F(Collection, ReferencesOfAnotherTreeOrWithoutANameAreRefused)
{
    const SPtr<CollectionCopyGeometry> collection = CollectionCopyGeometry::Create();
    PartObject& otherPlane = *other.GetPart().GetDefaultObject(0);
    const Handle cases[] = {
        Handle(static_cast<IfFeature*>(&otherPlane), &other.GetTopComponent(), &Top()),
        Handle(nullptr, &Top()),
        Handle(static_cast<IfFeature*>(box.get()), nullptr),
    };
    for (const Handle& bad : cases) {
        EXPECT_FALSE(collection->IsSuitable(bad));
        EXPECT_FALSE(collection->AddObject(bad));
    }
    EXPECT_EQ(collection->Count(), 0u);
    EXPECT_FALSE(collection->IsReady());
}

} // namespace
