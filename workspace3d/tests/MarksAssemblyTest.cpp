// Marks and isolation over the components of an assembly.
#include "AssemblyEditorFixture.h"

#include "modelctl3d/Placement.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/Rebuild.h"
#include "testkit/BodyKinds.h"
#include "testkit/SampleBodies.h"
#include "workspace3d/Utilities/AuxMesh/AuxMeshManager.h"
#include "workspace3d/Utilities/Marks/InsulationTool.h"

namespace {

// The first part is a box; its instance stands 50 along x.
class MarksAssemblyTest : public AssemblyEditorFixture
{
protected:
    MarksAssemblyTest()
    {
        PartRebuildResult& part = partA->GetModel().GetPart();
        part.Insert(model::builder::impl::PartObjectRegistrar::Get().CreateByClassName(
                        "MarksAssemblyBox", *partA->GetUniqueName()),
                    part.GetCountObject());
        model::rebuild::BuildFrom(part, nullptr);
        EXPECT_EQ(controller::RunLocked(controller::instance::placement::Set(
                      *Instance(*first), MbPlacement3D(MbCartPoint3D(50, 0, 0)))),
                  1);
    }
    IfComponent& Sub(std::size_t index) const { return *Top().GetSubComponent(index); }
    CompTrObject<const IfSomething> Seen(IfComponent& component) const
    {
        return CompTrObject<const IfSomething>(static_cast<IfSomething*>(&component),
                                               component.GetOwnerComponent());
    }

    model::builder::impl::PartObjectRegistrar::Registration registration =
        model::builder::impl::PartObjectRegistrar::Get().Register(
            testkit::BodyKind("MarksAssemblyBox", testkit::BoxBody));
};

TEST_F(MarksAssemblyTest, AnIsolatedComponentOpensItsWayFromTheTop)
{
    ASSERT_EQ(Top().GetSubComponentCount(), 2u);
    InsulationTool tool(Top());
    EXPECT_TRUE(tool.StartComponentFilter(Top()));
    EXPECT_FALSE(tool.StartComponentFilter(Sub(0)));
    EXPECT_FALSE(tool.Pass(Seen(Sub(0))));

    tool.Mark(Seen(Sub(0)));
    EXPECT_TRUE(tool.StartComponentFilter(Top()));
    EXPECT_TRUE(tool.StartComponentFilter(Sub(0)));
    EXPECT_FALSE(tool.StartComponentFilter(Sub(1)));
    EXPECT_TRUE(tool.Pass(Seen(Sub(0))));
    EXPECT_FALSE(tool.Pass(Seen(Sub(1))));
}

TEST_F(MarksAssemblyTest, TheBoxOfAMarkedInstanceLiesAtItsPlacement)
{
    CompShellThreadsMarker marks(Top());
    marks.Mark(CompTrObject<const IfSomething>(static_cast<IfSomething*>(&Sub(0)), &Top()));
    MbCube box;
    marks.GetMarkedGabarit(box);
    EXPECT_NEAR(box.GetMin().x, 50, 1e-6);
    EXPECT_NEAR(box.GetMax().x, 60, 1e-6);
    EXPECT_NEAR(box.GetMax().z, 30, 1e-6);

    std::vector<CompTrObject<IfSomething>> objects;
    marks.GetMarkedObjects(objects);
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0].obj, static_cast<IfSomething*>(&Sub(0)));
    EXPECT_EQ(objects[0].component, &Top());

    marks.Unmark(CompTrObject<const IfSomething>(static_cast<IfSomething*>(&Sub(0)), &Top()));
    EXPECT_FALSE(marks.IsComponentMarked(Sub(0)));
}

TEST_F(MarksAssemblyTest, AWhollyHiddenComponentIsNotEntered)
{
    AuxDrawFilter filter(Top());
    EXPECT_TRUE(filter.StartComponentFilter(Sub(0)));
    filter.Mark(Seen(Sub(0)));
    EXPECT_FALSE(filter.StartComponentFilter(Sub(0)));
    EXPECT_TRUE(filter.StartComponentFilter(Sub(1)));
    EXPECT_TRUE(filter.StartComponentFilter(Top()));
    EXPECT_FALSE(filter.Pass(Seen(Sub(0))));
    EXPECT_TRUE(filter.Pass(Seen(Sub(1))));
}

} // namespace
