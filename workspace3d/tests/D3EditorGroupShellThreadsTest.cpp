#include "workspace3d/Editor/D3PartEditGroup.h"

#include "featuremodel3d/ElementaryBodyRecord.h"
#include "modelctl3d/Feature.h"
#include "modelstore3d/D3Document.h"
#include "partmodel3d/IfWoodenBranch.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/PartRebuildResult.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Handle = CompTrObject<IfSomething>;

// A model-tree branch of one body, as the tree libraries make them; as a body wrapper it
// answers the shell-thread wrapper's number too. It carries marks, as tree rows do.
class BodyBranch final : public IfWoodenBranch,
                         public IfShellThreadWrapper,
                         public PickOutImp,
                         public RcBaseSafe
{
public:
    BodyBranch(unsigned thread, bool wrapper) : m_thread(thread), m_wrapper(wrapper) {}
    void* QueryInterfaceCast(unsigned id) const override
    {
        auto* self = const_cast<BodyBranch*>(this);
        switch (id) {
        case iid::IfSomething:
            return static_cast<IfSomething*>(static_cast<IfWoodenBranch*>(self));
        case iid::IfWoodenBranch:
            return static_cast<IfWoodenBranch*>(self);
        case iid::ShellThreadWrapper:
            return m_wrapper ? static_cast<IfShellThreadWrapper*>(self) : nullptr;
        case iid::IfPickOut:
            return static_cast<IfPickOut*>(self);
        default:
            return nullptr;
        }
    }
    std::vector<IfSomething*> GetObjects() const override { return {}; }
    unsigned GetShellThreadId() const override { return m_thread; }

private:
    unsigned m_thread;
    bool m_wrapper;
};

// A part of two blocks; the second overlaps the first, so its body merges into the first's.
class D3EditorGroupShellThreads : public ::testing::Test
{
protected:
    D3EditorGroupShellThreads()
    {
        first = AddBlock({0, 0, 0});
        second = AddBlock({5, 5, 5});
    }

    const DetailSolid& Solid() const { return m_top.ReturnPartRebuildResult()->GetDetailSolid(); }
    unsigned Began(const PartObject& operation) const
    {
        return Solid().GetOperationThreads(operation.GetObjectId())->created.front();
    }
    IfSomething* Thread(unsigned id) const
    {
        return static_cast<IfShellThreadWrapper*>(Solid().GetById(id));
    }
    Handle Seen(IfSomething* object) const { return Handle(object, &m_top, &m_top); }
    Handle Seen(BodyBranch& branch) const { return Seen(static_cast<IfWoodenBranch*>(&branch)); }
    bool IsSelected(IfSomething* object) const
    {
        return QueryInterface<IfPickOut>(object)->IsSelected(m_top);
    }

    std::unique_ptr<D3Document> m_document = D3Document::Create(SysDocumentType::dt_3DPart);
    IfComponent& m_top = *m_document->GetTopComponent(false);
    SPtr<PartObject> first, second;

private:
    SPtr<PartObject> AddBlock(const MbCartPoint3D& corner)
    {
        model::elementary::Parameters block;
        block.bodyType = ElementaryBodyType::blockBySizes;
        block.placement = MbPlacement3D(corner);
        block.length = block.width = block.sides[0].height = 10.0;
        const ParamRecord record = model::elementary::MakeRecord(block);
        SPtr<PartObject> object = model::builder::impl::PartObjectRegistrar::Get().Create(
            model::elementary::kind, *m_document->GetUniqueName(), &record);
        EXPECT_EQ(
            controller::RunLocked(controller::feature::Add(m_top, {object.get()}, nullptr, true,
                                                           controller::feature::AfterAdd::rebuild)),
            1);
        return object;
    }
};

TEST_F(D3EditorGroupShellThreads, TwoWrappersOfOneBodyAreOneMember)
{
    IfSomething* survivor = Thread(Began(*first));
    IfSomething* merged = Thread(Began(*second));
    ASSERT_TRUE(survivor && merged);
    BodyBranch wrapper(Began(*first), true);

    D3PartEditGroup group;
    EXPECT_TRUE(group.Add(Seen(merged)));
    ASSERT_EQ(group.Count(), 1u);
    EXPECT_EQ(group[0]->obj, survivor) << "kept as the thread the body lives on";
    EXPECT_TRUE(IsSelected(survivor));
    EXPECT_FALSE(IsSelected(merged));

    EXPECT_FALSE(group.Add(Seen(survivor)));
    EXPECT_FALSE(group.Add(Seen(wrapper)));
    EXPECT_TRUE(group.IsExist(Seen(wrapper)));
    EXPECT_EQ(group.Count(), 1u);

    EXPECT_TRUE(group.Detach(Seen(wrapper)));
    EXPECT_EQ(group.Count(), 0u);
    EXPECT_FALSE(IsSelected(survivor)) << "the mark adding set is cleared";
}

TEST_F(D3EditorGroupShellThreads, AWrapperOfNoKnownBodyIsKeptAsItIs)
{
    BodyBranch unknown(12345, true);
    D3EditorGroup group;
    EXPECT_TRUE(group.Add(Seen(unknown)));
    EXPECT_EQ(group[0]->obj, static_cast<IfWoodenBranch*>(&unknown));
    EXPECT_TRUE(group.IsExist(Seen(unknown)));
}

TEST_F(D3EditorGroupShellThreads, DetachingAShellThreadRemovesItsFirstBranchOnly)
{
    const unsigned body = Began(*first);
    BodyBranch a(body, false), other(body + 1, false), b(body, false);
    IfSomething* plane =
        static_cast<IfFeature*>(m_top.ReturnPartRebuildResult()->GetDefaultObject(0));

    D3PartEditGroup group;
    for (Handle member : {Seen(plane), Seen(a), Seen(other), Seen(b)})
        ASSERT_TRUE(group.Add(member));
    ASSERT_TRUE(IsSelected(static_cast<IfWoodenBranch*>(&a)));

    EXPECT_TRUE(group.DetachShellThreadFromEditorGroup(body, m_top));
    ASSERT_EQ(group.Count(), 3u);
    EXPECT_EQ(group[0]->obj, plane);
    EXPECT_EQ(group[1]->obj, static_cast<IfWoodenBranch*>(&other));
    EXPECT_EQ(group[2]->obj, static_cast<IfWoodenBranch*>(&b));
    EXPECT_FALSE(IsSelected(static_cast<IfWoodenBranch*>(&a)));
    EXPECT_TRUE(IsSelected(static_cast<IfWoodenBranch*>(&b)));

    EXPECT_FALSE(group.DetachShellThreadFromEditorGroup(body + 2, m_top));
    EXPECT_EQ(group.Count(), 3u);

    // The component takes no part: named with another document's, the branch goes all the same.
    const std::unique_ptr<D3Document> another = D3Document::Create(SysDocumentType::dt_3DPart);
    D3EditorGroup plain;
    plain.Add(Seen(b));
    EXPECT_TRUE(plain.DetachShellThreadFromEditorGroup(body, *another->GetTopComponent(false)));
    EXPECT_EQ(plain.Count(), 0u);
    group.Flush();
}

} // namespace
