// Changes of a document's layers, recorded from their notifications.
#include "PartUndoFixture.h"

#include "history3d/Impl/SetObjectsLayer.h"
#include "history3d/Impl/UpdateLayerInfo.h"

#include "modelctl3d/Layers.h"
#include "modelctl3d/LayersInfo.h"
#include "partmodel3d/IfLayered.h"

namespace undoredo::tests {
namespace {

namespace layers = controller::layers;

class LayersUndo : public PartUndoTest
{
protected:
    const IfLayersInfo& Layers() const { return document->GetModel().GetLayersInfo(); }

    // Layers 0-2, the probe on layer 1.
    SPtr<PartObject> ProbeOnLayerOne()
    {
        IfLayersInfo info = Layers();
        info.CreateLayers(2);
        info.GetLayer(1)->SetName(L"walls");
        EXPECT_EQ(Change(layers::UpdateLayersInfo(info, top, true)), 1);
        SPtr<PartObject> probe = AddProbes(1)[0];
        EXPECT_EQ(Change(layers::SetObjectsLayer(top, {{probe.get(), 1}})), 1);
        return probe;
    }
};

TEST_F(LayersUndo, ADeletedLayerComesBackWithItsObjects)
{
    const SPtr<PartObject> probe = ProbeOnLayerOne();
    const IfLayersInfo before = Layers();
    IfLayersInfo info = before;
    info.DeleteLayer(1);
    info.SetCurrent(2);
    ASSERT_EQ(Change(layers::UpdateLayersInfo(info, top, true)), 1);
    ASSERT_EQ(probe->GetLayer(), IfLayered::noLayer);

    manager->Undo();
    EXPECT_EQ(Layers(), before);
    EXPECT_EQ(probe->GetLayer(), 1u);
    manager->Redo();
    EXPECT_EQ(Layers(), info);
    EXPECT_EQ(probe->GetLayer(), IfLayered::noLayer);
    manager->Undo();
    EXPECT_EQ(Layers(), before);
}

TEST_F(LayersUndo, ARenumberedLayerTakesItsNumberBack)
{
    const SPtr<PartObject> probe = ProbeOnLayerOne();
    const IfLayersInfo before = Layers();
    ASSERT_EQ(Change(layers::ChangeLayerId(top, 1, 9)), 1);
    manager->Undo();
    EXPECT_EQ(Layers(), before);
    EXPECT_EQ(probe->GetLayer(), 1u);
    manager->Redo();
    EXPECT_EQ(Layers().GetLayer(9)->GetName(), L"walls");
    EXPECT_EQ(probe->GetLayer(), 9u);
}

TEST_F(LayersUndo, AnObjectDeletedSinceIsSkipped)
{
    const SPtr<PartObject> probe = ProbeOnLayerOne();
    const IfLayersInfo before = Layers();
    const std::optional<CommandLocation> location = MakeCommandLocation(*manager, top);
    ASSERT_TRUE(location);
    impl::UpdateLayerInfo layersCommand(*location);
    impl::SetObjectsLayer objectsCommand(*location, {{probe.get(), IfLayered::noLayer}});
    IfLayersInfo info = Layers();
    info.DeleteLayer(1);
    ASSERT_EQ(Change(layers::UpdateLayersInfo(info, top, true)), 1);
    ASSERT_EQ(Change(controller::feature::Delete(top, {probe.get()}, {}, false, true, false)), 1);

    EXPECT_TRUE(objectsCommand.Undo());
    EXPECT_TRUE(layersCommand.Undo());
    EXPECT_EQ(Layers(), before);
    EXPECT_TRUE(layersCommand.Redo());
    EXPECT_EQ(Layers(), info);
}

} // namespace
} // namespace undoredo::tests
