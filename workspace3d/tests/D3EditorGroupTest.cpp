#include "workspace3d/Editor/D3PartEditGroup.h"

#include "modelstore3d/D3Document.h"
#include "partmodel3d/IfPickOut.h"
#include "partmodel3d/PartRebuildResult.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

namespace {

using Handle = CompTrObject<IfSomething>;

class D3EditorGroupTest : public ::testing::Test
{
protected:
    std::unique_ptr<D3Document> m_document = D3Document::Create(SysDocumentType::dt_3DPart);
    IfComponent& m_top = *m_document->GetTopComponent(false);

    PartObject& Object(unsigned number, IfComponent& component) const
    {
        return *component.ReturnPartRebuildResult()->GetDefaultObject(number);
    }
    Handle Seen(unsigned number) const
    {
        return Handle(static_cast<IfFeature*>(&Object(number, m_top)), &m_top);
    }
    bool IsSelected(unsigned number) const
    {
        return QueryInterface<IfPickOut>(Seen(number).obj)->IsSelected(m_top);
    }
};

TEST_F(D3EditorGroupTest, AnObjectIsOneMemberMarkedOnce)
{
    D3PartEditGroup group;
    EXPECT_TRUE(group.Add(Seen(0)));
    EXPECT_TRUE(IsSelected(0));
    EXPECT_FALSE(group.Add(Seen(0)));

    // A copy of the plane outside the part has the plane's stable id: the same member.
    SPtr<PartObject> copy = Object(0, m_top).Duplicate();
    EXPECT_FALSE(group.Add(Handle(static_cast<IfFeature*>(copy.get()), &m_top)));
    EXPECT_TRUE(group.IsExist(Handle(static_cast<IfFeature*>(copy.get()), &m_top)));

    EXPECT_FALSE(group.Add(Handle(nullptr, &m_top)));
    EXPECT_FALSE(group.Add(Handle(static_cast<IfFeature*>(&Object(1, m_top)), nullptr)));
    EXPECT_EQ(group.Count(), 1u);
}

TEST_F(D3EditorGroupTest, PositionsFollowTheOrderOfAdding)
{
    D3EditorGroup group;
    EXPECT_EQ(group.GetWrObject(0), nullptr);
    for (unsigned number : {5u, 0u, 3u})
        group.Add(Seen(number));

    EXPECT_EQ(group[0]->obj, Seen(5).obj);
    EXPECT_EQ(group[2]->obj, Seen(3).obj);
    EXPECT_EQ(group[100], nullptr);
    EXPECT_EQ(group.GetWrObject(100)->obj, Seen(3).obj) << "past the end: the last member";

    EXPECT_TRUE(group.Detach(Seen(0)));
    EXPECT_FALSE(group.Detach(Seen(0)));
    ASSERT_EQ(group.Count(), 2u);
    EXPECT_EQ(group[1]->obj, Seen(3).obj) << "the later member moved down";
    EXPECT_FALSE(IsSelected(5)) << "a plain group marks nothing";
}

TEST_F(D3EditorGroupTest, TheSelectedMarkFollowsMembership)
{
    {
        D3PartEditGroup group;
        group.Add(Seen(0));
        group.Add(Seen(1));
        group.Add(Seen(2));

        EXPECT_TRUE(group.Detach(Seen(1)));
        EXPECT_FALSE(IsSelected(1));

        // Detaching clears the mark also of an object that is no member.
        group.SetSelectionFlag(Seen(4), true);
        EXPECT_FALSE(group.Detach(Seen(4)));
        EXPECT_FALSE(IsSelected(4));

        group.Flush();
        EXPECT_FALSE(IsSelected(0));
        EXPECT_EQ(group.Count(), 0u);

        group.Add(Seen(6));
        EXPECT_TRUE(IsSelected(6));
    }
    EXPECT_FALSE(IsSelected(6)) << "destroying the selection clears its marks";
}

TEST_F(D3EditorGroupTest, MembersOfSeveralComponentsAndKindsStayUniqueInAnyOrder)
{
    // Part objects (stable ids) and components (root identities) of two top components.
    const std::optional<MbPath> path = m_document->AddEmbodiment({}, L"-01");
    ASSERT_TRUE(path);
    IfComponent& other = *m_document->GetTopComponent(false, *path);
    std::vector<Handle> handles;
    for (IfComponent* component : {&m_top, &other}) {
        for (unsigned number = 0; number < PartRebuildResult::systemObjectCount; ++number)
            handles.emplace_back(static_cast<IfFeature*>(&Object(number, *component)), component);
        handles.emplace_back(component, component);
    }
    handles.emplace_back(&other, &m_top);

    std::mt19937 random(20261217);
    for (int round = 0; round < 20; ++round) {
        std::shuffle(handles.begin(), handles.end(), random);
        D3EditorGroup group;
        for (const Handle& handle : handles)
            ASSERT_TRUE(group.Add(handle));
        std::shuffle(handles.begin(), handles.end(), random);
        for (const Handle& handle : handles)
            ASSERT_FALSE(group.Add(handle));
        ASSERT_EQ(group.Count(), handles.size());

        const size_t half = handles.size() / 2;
        for (size_t i = 0; i < half; ++i)
            ASSERT_TRUE(group.Detach(handles[i]));
        for (size_t i = 0; i < handles.size(); ++i)
            ASSERT_EQ(group.IsExist(handles[i]), i >= half) << i;
    }
}

TEST_F(D3EditorGroupTest, ReadingAMemberKeepsItsPathNumbersNotItsPath)
{
    Handle handle = Seen(3);
    handle.editComponent = &m_top;
    handle.objectId = 11;
    handle.state = 22;
    handle.auxIndex = 33;
    handle.path = SPtr<CompTrPath>(new CompTrPath(ComponentPath(), MbMatrix3D()));
    D3EditorGroup group;
    group.Add(handle);

    Handle out = Seen(0);
    ASSERT_TRUE(group.GetObject(out, 0, true)) << "no primitive: the object itself";
    const std::vector<Handle> wrappers = group.GetWrappers();
    ASSERT_EQ(wrappers.size(), 1u);
    for (const Handle& read : {out, wrappers[0]}) {
        EXPECT_EQ(read.obj, handle.obj);
        EXPECT_EQ(read.component, &m_top);
        EXPECT_EQ(read.editComponent, &m_top);
        EXPECT_EQ(read.objectId, 11u);
        EXPECT_EQ(read.state, 22u);
        EXPECT_EQ(read.auxIndex, 33u);
        EXPECT_FALSE(read.path);
    }

    EXPECT_FALSE(group.GetObject(out, 1, false));
    EXPECT_TRUE(out.IsEmpty());
}

} // namespace
