// The edit group's selection split by components: branches in the order their components first
// appear, members in their order, faces and edges taken as the operation that made them when
// features are asked for.
#include "FoundObjectsFixture.h"

#include "workspace3d/Editor/CreateCOBranches.h"

namespace {

using Handle = CompTrObject<IfSomething>;
using Item = FoundObjectsFixture::Item;

class CreateCOBranchesTest : public FoundObjectsFixture
{
protected:
    CreateCOBranchesTest() : block(Add("FilterTestBlock"))
    {
        face = OfBody(Item::face);
        edge = OfBody(Item::edge);
    }

    // A default object of another document's part, seen through that document's top.
    Handle OtherDefault(unsigned number) const
    {
        IfComponent& top = *other->GetTopComponent(false);
        return Handle(
            static_cast<IfFeature*>(top.ReturnPartRebuildResult()->GetDefaultObject(number)), &top,
            &top);
    }
    Handle Default(unsigned number) const { return Found(*Part().GetDefaultObject(number)); }

    std::unique_ptr<D3Document> other = D3Document::Create(SysDocumentType::dt_3DPart);
    PartObject& block;
    SPtr<model::PartPrimitive> face, edge;
    D3PartEditGroup group; // last: it goes first, while its members live
};

TEST_F(CreateCOBranchesTest, OneBranchPerComponentInTheOrderOfTheSelection)
{
    ASSERT_TRUE(face && edge);
    for (const Handle& member :
         {Found(*face), OtherDefault(1), Default(0), Found(*edge), OtherDefault(3)})
        ASSERT_TRUE(group.Add(member));

    const COBranches branches = CreateCOBranches(group, false);
    ASSERT_EQ(branches.Count(), 2u);
    EXPECT_EQ(&branches[0]->GetComponent(), &Top());
    EXPECT_EQ(&branches[1]->GetComponent(), other->GetTopComponent(false));

    const std::vector<Handle>& own = branches[0]->GetObjects();
    ASSERT_EQ(own.size(), 3u);
    EXPECT_EQ(own[0].obj, Found(*face).obj) << "members as they are";
    EXPECT_EQ(own[1].obj, Default(0).obj);
    EXPECT_EQ(own[2].obj, Found(*edge).obj);
    EXPECT_EQ(own[2].editComponent, &Top());
    const std::vector<Handle>& others = branches[1]->GetObjects();
    ASSERT_EQ(others.size(), 2u);
    EXPECT_EQ(others[0].obj, OtherDefault(1).obj);
    EXPECT_EQ(others[1].obj, OtherDefault(3).obj);

    std::vector<IfFeature*> features;
    branches[0]->GetFeatures(features);
    const std::vector<IfFeature*> expected{&block, Part().GetDefaultObject(0)};
    EXPECT_EQ(features, expected) << "the face and the edge give their block once";
}

TEST_F(CreateCOBranchesTest, FeaturesTakeFacesAndEdgesAsTheirOperation)
{
    ASSERT_TRUE(face && edge);
    for (const Handle& member : {Found(*face), Default(4), Found(*edge), Found(block)})
        ASSERT_TRUE(group.Add(member));

    const COBranches branches = CreateCOBranches(group, true);
    ASSERT_EQ(branches.Count(), 1u);
    const std::vector<Handle>& objects = branches[0]->GetObjects();
    ASSERT_EQ(objects.size(), 2u) << "the block once, for its face, its edge and itself";
    EXPECT_EQ(objects[0].obj, Found(block).obj);
    EXPECT_EQ(objects[0].component, &Top());
    EXPECT_EQ(objects[1].obj, Default(4).obj);
}

TEST_F(CreateCOBranchesTest, AnEmptySelectionHasNoBranches)
{
    EXPECT_EQ(CreateCOBranches(group, true).Count(), 0u);
}

} // namespace
