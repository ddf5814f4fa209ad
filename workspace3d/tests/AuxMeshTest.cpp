// Auxiliary meshes under ids, their named primitives, and the hidden-objects filter.
#include "EditorFixture.h"

#include "geomix/mesh/MbGridMesh.h"
#include "testkit/PlainObject.h"
#include "testkit/SampleBodies.h"
#include "workspace3d/Utilities/AuxMesh/AuxMeshManager.h"

namespace {

TEST(AuxMeshManagerTest, IdsAreNotReusedUntilAFlush)
{
    AuxMeshManager manager;
    EXPECT_EQ(manager.AddMeshObject(), 0u);
    EXPECT_EQ(manager.AddMeshObject(), 1u);
    manager.RemoveMeshObject(0);
    manager.RemoveMeshObject(7);
    EXPECT_FALSE(manager.ExistMeshObject(0));
    EXPECT_EQ(manager.AddMeshObject(), 2u);
    std::vector<AuxMeshObject*> objects;
    manager.CollectAuxMeshObjects(objects);
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0]->GetId(), 1);
    EXPECT_EQ(objects[1]->GetId(), 2);
    manager.FlushMeshObjects();
    EXPECT_EQ(manager.AddMeshObject(), 0u);
}

TEST(AuxMeshManagerTest, AMeshOfABodyHasAPrimitivePerNamedFace)
{
    const SPtr<const MbSolid> box = testkit::BoxBody(5);
    AuxMeshManager manager;
    const unsigned id = manager.AddMeshObject();
    std::vector<AuxMeshObject*> objects;
    manager.CollectAuxMeshObjects(objects);
    AuxMeshObject& object = *objects[0];
    EXPECT_TRUE(object.IsPickable() && object.IsObjectVisible());
    EXPECT_EQ(object.GetAdvancedColor().color, 0xA0A0A0);

    manager.SetMeshObjectMesh(id, geomix::CalculateGridMesh(*box, 0.01));
    ASSERT_EQ(object.GetPrimitives().size(), box->GetFacesCount());
    const std::wstring firstFace = box->GetFace(0)->GetName().ToString();
    EXPECT_TRUE(manager.ExistMeshPrimitive(id, firstFace));
    EXPECT_FALSE(manager.ExistMeshPrimitive(id + 1, firstFace));
    EXPECT_FALSE(manager.ExistMeshPrimitive(id, L""));
    std::wstring name;
    ASSERT_TRUE(object.GetPrimitives()[0]->GetName(name));
    EXPECT_EQ(name, firstFace);

    MbMatrix3D shift;
    shift.Init(MbPlacement3D(MbCartPoint3D(100, 0, 0)));
    manager.SetMeshObjectPlacement(id, shift);
    MbCube box3;
    manager.AddYourGabaritTo(box3);
    EXPECT_NEAR(box3.GetMin().x, 100, 1e-7);
    EXPECT_NEAR(box3.GetMax().z, 30, 1e-7);
}

TEST(AuxMeshManagerTest, APrimitiveHeldElsewhereDiesWithItsMesh)
{
    AuxMeshManager manager;
    const unsigned id = manager.AddMeshObject();
    manager.SetMeshObjectMesh(id, geomix::CalculateGridMesh(*testkit::BoxBody(5), 0.01));
    std::vector<AuxMeshObject*> objects;
    manager.CollectAuxMeshObjects(objects);
    const SPtr<AuxMeshPrimitive> held = objects[0]->GetPrimitives()[0];

    SPtr<MbGridMesh> unnamed(new MbGridMesh);
    unnamed->grids.push_back(MbGrid{MbName{0}, MbMesh()});
    unnamed->polygons.push_back(MbPolygon3D{MbName(), {}});
    manager.SetMeshObjectMesh(id, unnamed);
    EXPECT_TRUE(objects[0]->GetPrimitives().empty()) << "unnamed parts belong to the object";
    EXPECT_FALSE(held->IsLive());
    std::wstring name = L"kept";
    EXPECT_FALSE(held->GetName(name));
    EXPECT_EQ(name, L"kept");
    EXPECT_EQ(held->GetGrid(), nullptr);

    manager.FlushMeshObjects();
    EXPECT_FALSE(held->IsLive());
}

class AuxDrawFilterTest : public EditorFixture
{
protected:
    CompTrObject<const IfSomething> Whole() const
    {
        return CompTrObject<const IfSomething>(static_cast<IfSomething*>(&Top()), &Top());
    }
};

TEST_F(AuxDrawFilterTest, HiddenObjectsNeedAFilterAndANewFilterForgetsThem)
{
    AuxMeshManager manager;
    manager.AddHiddenObject(Whole());
    EXPECT_FALSE(manager.IsHiddenObject(Whole()));
    manager.SetDrawFilter(true, Top());
    manager.AddHiddenObject(Whole());
    EXPECT_TRUE(manager.IsHiddenObject(Whole()));
    EXPECT_FALSE(manager.GetDrawFilter()->Pass(Whole()));
    const SPtr<IfSomething> plain = testkit::NewPlainObject();
    EXPECT_TRUE(manager.GetDrawFilter()->Pass(CompTrObject<const IfSomething>(plain.get(), &Top())));
    EXPECT_TRUE(manager.GetDrawFilter()->StartComponentFilter(Top())) << "the top is entered";

    manager.SetDrawFilter(true, Top());
    EXPECT_FALSE(manager.IsHiddenObject(Whole()));
    manager.SetDrawFilter(false, Top());
    EXPECT_EQ(manager.GetDrawFilter(), nullptr);
}

} // namespace
