#include "ModelFixture.h"

#include "modelctl3d/Layers.h"
#include "partmodel3d/IfLayered.h"

namespace testing_model {
namespace {

class LayersTest : public ModelFixture
{
};

TEST_F(LayersTest, SetsTheLayersAndNotifiesThePairs)
{
    const auto objects = AddRevolves(2);
    std::vector<std::pair<IfLayered*, unsigned>> layers;
    std::wstring notified;
    struct LayerLog : LoggingSubscriber
    {
        using LoggingSubscriber::BeginChanged;
        using LoggingSubscriber::LoggingSubscriber;
        std::unique_ptr<ISequencingOfActions>
        BeginChanged(const model::D3NotifyChangeLayer& n) override
        {
            for (const auto& [object, layer] : n.layers)
                pairs += std::to_wstring(object->GetLayer()) + L">" + std::to_wstring(layer) + L" ";
            return {};
        }
        std::wstring pairs;
    } subscriber(*document, L"s", log);

    EXPECT_EQ(controller::RunLocked(controller::layers::SetObjectsLayer(
                  Top(), {{objects[0].get(), 3}, {objects[1].get(), IfLayered::noLayer}})),
              1);
    EXPECT_EQ(subscriber.pairs, L"0>3 0>4294967295 ");
    EXPECT_EQ(objects[0]->GetLayer(), 3u);
    EXPECT_EQ(objects[1]->GetLayer(), IfLayered::noLayer);
}

TEST_F(LayersTest, RefusesObjectsOutsideThePartAndAnEmptyList)
{
    const auto listed = AddRevolves(1);
    const SPtr<PartObject> outside = NewRevolve();
    EXPECT_EQ(controller::RunLocked(controller::layers::SetObjectsLayer(
                  Top(), {{listed[0].get(), 2}, {outside.get(), 2}})),
              0);
    EXPECT_EQ(listed[0]->GetLayer(), 0u);
    EXPECT_EQ(controller::RunLocked(controller::layers::SetObjectsLayer(Top(), {})), 0);
}

} // namespace
} // namespace testing_model
