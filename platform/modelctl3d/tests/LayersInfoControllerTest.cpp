#include "ModelFixture.h"

#include "modelctl3d/Layers.h"
#include "modelctl3d/LayersInfo.h"
#include "partmodel3d/IfLayered.h"

namespace testing_model {
namespace {

class LayersInfoControllerTest : public ModelFixture
{
protected:
    const IfLayersInfo& Layers() { return document->GetModel().GetLayersInfo(); }
};

struct LayersLog : LoggingSubscriber
{
    using LoggingSubscriber::BeginChanged;
    using LoggingSubscriber::LoggingSubscriber;
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyUpdateLayersInfo& n) override
    {
        lines.push_back(L"layers " + std::to_wstring(n.document != nullptr));
        return {};
    }
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyChangeLayer& n) override
    {
        std::wstring pairs;
        for (const auto& [object, layer] : n.layers)
            pairs += L" " + std::to_wstring(object->GetLayer()) + L">" + std::to_wstring(layer);
        lines.push_back(L"change" + pairs);
        return {};
    }
    std::vector<std::wstring> lines;
};

TEST_F(LayersInfoControllerTest, UpdateReplacesTheLayersAndReleasesObjectsOfDeletedOnes)
{
    const auto objects = AddRevolves(2);
    IfLayersInfo info = Layers();
    info.CreateLayers(2);
    ASSERT_EQ(controller::RunLocked(controller::layers::UpdateLayersInfo(info, Top(), true)), 1);
    ASSERT_EQ(controller::RunLocked(controller::layers::SetObjectsLayer(
                  Top(), {{objects[0].get(), 1}, {objects[1].get(), 2}})),
              1);
    // Layer 5 has no record: an object on it is not the update's business.
    ASSERT_EQ(controller::RunLocked(controller::layers::SetObjectsLayer(Top(), {{objects[1].get(), 5}})),
              1);

    LayersLog subscriber(*document, L"s", log);
    info = Layers();
    info.DeleteLayer(1);
    info.DeleteLayer(2);
    ASSERT_EQ(controller::RunLocked(controller::layers::UpdateLayersInfo(info, Top(), true)), 1);
    EXPECT_EQ(Layers(), info);
    EXPECT_EQ(objects[0]->GetLayer(), IfLayered::noLayer);
    EXPECT_EQ(objects[1]->GetLayer(), 5u);
    EXPECT_EQ(subscriber.lines, (std::vector<std::wstring>{L"layers 1", L"change 1>4294967295"}));
}

TEST_F(LayersInfoControllerTest, ARefusedUpdateKeepsTheLayers)
{
    VetoSubscriber<model::D3NotifyUpdateLayersInfo> veto(*document);
    IfLayersInfo info = Layers();
    info.CreateLayer();
    EXPECT_EQ(controller::RunLocked(controller::layers::UpdateLayersInfo(info, Top(), true)), 0);
    EXPECT_EQ(controller::RunLocked(controller::layers::UpdateLayersState(*document, info)), 0);
    EXPECT_FALSE(Layers().IsExist(1));
}

TEST_F(LayersInfoControllerTest, RenumberingMovesTheObjectsOnTheLayer)
{
    const auto objects = AddRevolves(2);
    IfLayersInfo info = Layers();
    info.CreateLayers(2);
    ASSERT_EQ(controller::RunLocked(controller::layers::UpdateLayersState(*document, info)), 1);
    ASSERT_EQ(controller::RunLocked(controller::layers::SetObjectsLayer(
                  Top(), {{objects[0].get(), 1}, {objects[1].get(), 2}})),
              1);

    EXPECT_EQ(controller::RunLocked(controller::layers::ChangeLayerId(Top(), 1, 2)), 0);
    EXPECT_EQ(controller::RunLocked(controller::layers::ChangeLayerId(Top(), 7, 8)), 0);
    EXPECT_EQ(controller::RunLocked(controller::layers::ChangeLayerId(Top(), 1, 1)), 0);
    ASSERT_EQ(controller::RunLocked(controller::layers::ChangeLayerId(Top(), 1, 40)), 1);
    EXPECT_TRUE(Layers().IsExist(40));
    EXPECT_FALSE(Layers().IsExist(1));
    EXPECT_EQ(objects[0]->GetLayer(), 40u);
    EXPECT_EQ(objects[1]->GetLayer(), 2u);
}

} // namespace
} // namespace testing_model
