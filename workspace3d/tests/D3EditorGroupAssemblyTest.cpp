// A group's members seen in an assembly: a face of a part's body seen through the component that
// an instance inserts stands for the instance, whose part's structure the assembly hides.
#include "FoundObjectsFixture.h"

#include "modelctl3d/Instance.h"
#include "partmodel3d/IfAssmComponent.h"
#include "testkit/HeldDocument.h"
#include "workspace3d/Editor/D3EditorGroup.h"

namespace {

using Handle = CompTrObject<IfSomething>;

class EditorGroupAssemblyTest : public FoundObjectsFixture
{
protected:
    EditorGroupAssemblyTest() { Add("FilterTestBlock"); }

    // The instance object of a new instance of the source in the assembly; null when refused.
    static IfFeature* Insert(IfComponent& into, D3Document& source)
    {
        SPtr<PartObject> object = controller::instance::Create(into, source, {}, MbPlacement3D());
        auto* feature = object ? static_cast<IfFeature*>(object.get()) : nullptr;
        auto* instance = QueryInterface<IfAssmComponent>(feature);
        if (!instance || controller::RunLocked(controller::instance::Add(into, *instance)) != 1)
            return nullptr;
        return feature;
    }
    static IfComponent* Shown(IfFeature& instance)
    {
        return QueryInterface<IfAssmComponent>(&instance)->GetComponent();
    }
    // The face of the part's body as the component shows it.
    Handle FaceThrough(IfComponent& component) const
    {
        face = model::FindBodyPrimitive(component, OfBody(Item::face)->GetItem().GetName());
        return Handle(static_cast<IfPrimitive*>(face.get()), &component);
    }

    testkit::HeldDocument assembly{SysDocumentType::dt_3DAssembly};
    mutable SPtr<model::PartPrimitive> face;
};

TEST_F(EditorGroupAssemblyTest, AnInstanceCountsAsSelectedThroughAFaceItShows)
{
    IfFeature* first = Insert(assembly.Top(), Document());
    IfFeature* second = Insert(assembly.Top(), Document());
    ASSERT_TRUE(first && second);
    D3EditorGroup group;
    ASSERT_TRUE(group.Add(FaceThrough(*Shown(*first))));

    EXPECT_TRUE(group.ArePrimitivesExist(Handle(first, &assembly.Top())));
    EXPECT_FALSE(group.ArePrimitivesExist(Handle(second, &assembly.Top())))
        << "the other instance shows the face too, but that one was not picked";
    const PartObject* block = GetPartObject(face->GetOwnerSomething(0));
    ASSERT_TRUE(block);
    EXPECT_TRUE(group.ArePrimitivesExist(
        Handle(static_cast<IfFeature*>(const_cast<PartObject*>(block)), Shown(*first))))
        << "the operation that made it, in the instance's component";
}

// Assembly, sub-assembly, part: the sub-assembly shows its structure, so a face of its part
// stands for the part's instance inside it, not for the sub-assembly.
TEST_F(EditorGroupAssemblyTest, AnInstanceThatShowsItsStructureIsNotSelectedThroughItsParts)
{
    testkit::HeldDocument subAssembly(SysDocumentType::dt_3DAssembly);
    ASSERT_TRUE(Insert(subAssembly.Top(), Document()));
    IfFeature* ofSub = Insert(assembly.Top(), *subAssembly);
    ASSERT_TRUE(ofSub);
    IfComponent* nested = Shown(*ofSub)->GetSubComponent(0);
    ASSERT_TRUE(nested);
    D3EditorGroup group;
    ASSERT_TRUE(group.Add(FaceThrough(*nested)));

    EXPECT_FALSE(group.ArePrimitivesExist(Handle(ofSub, &assembly.Top())));
    EXPECT_TRUE(group.ArePrimitivesExist(Handle(QueryInterface<IfFeature>(nested), Shown(*ofSub))))
        << "the part's instance inside the sub-assembly";
}

} // namespace
