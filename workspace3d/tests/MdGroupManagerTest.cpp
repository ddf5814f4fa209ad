// The layer interface of a 3D document for host-side code.
#include "LayersTreeFixture.h"

#include "modelctl3d/Layers.h"
#include "partmodel3d/IfLayered.h"
#include "workspace3d/Utilities/Layers/MdGroupManager.h"

namespace layers_tree_tests {
namespace {

class MdGroupManagerTest : public LayersTreeFixture
{
protected:
    MdGroupManagerImp manager{*m_editor};

    std::vector<unsigned> LayerIds()
    {
        std::vector<unsigned> ids;
        auto it = manager.CreateLayerIterator();
        while (const MdLayer3D* layer = it->Next())
            ids.push_back(layer->GetId());
        return ids;
    }
};

TEST_F(MdGroupManagerTest, LayersAreAddedRenamedAndListedInIdOrder)
{
    EXPECT_EQ(manager.GetFreeLayerId(), 1u);
    EXPECT_EQ(manager.AddNamedLayer(L"walls"), 1u);
    EXPECT_EQ(manager.AddNamedLayer(nullptr), 2u);
    EXPECT_TRUE(m_editor->IsChanged());
    manager.RenameLayer(2, L"roof");
    manager.RenameLayer(MdLayersManager::noLayer, L"x");
    EXPECT_EQ(manager.FindLayer(2)->GetName(), L"roof");
    EXPECT_EQ(manager.FindLayer(MdLayersManager::noLayer), nullptr);
    EXPECT_EQ(LayerIds(), (std::vector<unsigned>{0, 1, 2}));
}

TEST_F(MdGroupManagerTest, DeletingTheCurrentLayerFreesItsObjectsAndMakesTheLowestCurrent)
{
    manager.AddNamedLayer(L"a");
    manager.AddNamedLayer(L"b");
    const SPtr<PartObject> folder = AddFolder();
    ASSERT_EQ(controller::RunLocked(controller::layers::SetObjectsLayer(Top(), {{folder.get(), 0}})),
              1);
    auto objects = manager.CreateObjectIterator(0);
    int onLayer = 0;
    while (const CompTrObject<IfSomething>* object = objects->Next())
        onLayer += object->obj == static_cast<IfFeature*>(folder.get());
    EXPECT_EQ(onLayer, 1);

    EXPECT_TRUE(DeleteGroup(0, *m_editor));
    EXPECT_FALSE(manager.DeleteLayer(0));
    EXPECT_EQ(Layers().GetCurrent(), 1u);
    EXPECT_EQ(folder->GetLayer(), IfLayered::noLayer);

    manager.DeleteAllLayers();
    EXPECT_TRUE(LayerIds().empty());
    EXPECT_EQ(Layers().GetCurrent(), MdLayersManager::noLayer);
}

TEST_F(MdGroupManagerTest, SelectedObjectsMoveOnlyToAnExistingLayer)
{
    const SPtr<PartObject> folder = AddFolder();
    const CompTrObject<IfSomething> seen = Seen(*folder);
    manager.SelectSingleObject(&seen);
    manager.MoveSelectedToLayer(5);
    EXPECT_EQ(folder->GetLayer(), 0u);
    const unsigned id = manager.AddNamedLayer(L"a");
    manager.MoveSelectedToLayer(id);
    EXPECT_EQ(folder->GetLayer(), id);
    EXPECT_TRUE(manager.IsLayeredObject(static_cast<IfFeature*>(folder.get())));
    manager.RemoveObjectFromLayer(static_cast<IfFeature*>(folder.get()));
    EXPECT_EQ(folder->GetLayer(), IfLayered::noLayer);
}

} // namespace
} // namespace layers_tree_tests
