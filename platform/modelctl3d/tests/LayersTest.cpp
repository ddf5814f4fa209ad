#include "ModelFixture.h"

#include <algorithm>

#include "modelctl3d/Layers.h"
#include "partmodel3d/IfLayered.h"
#include "partmodel3d/LayersObjects.h"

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

// The objects on the asked layers, found after the controller put them there: named in list order.
TEST_F(LayersTest, GetLayersObjectsFindsTheObjectsOnTheListedLayers)
{
    const auto objects = AddRevolves(3);
    ASSERT_EQ(controller::RunLocked(controller::layers::SetObjectsLayer(
                  Top(), {{objects[0].get(), 3}, {objects[1].get(), 5}, {objects[2].get(), 3}})),
              1);
    // The system objects stay on layer 0; take one of them off every layer.
    PartObject& origin = *Top().ReturnPartRebuildResult()->GetDefaultObject(6);
    ASSERT_EQ(controller::RunLocked(
                  controller::layers::SetObjectsLayer(Top(), {{&origin, IfLayered::noLayer}})),
              1);
    const auto names = [this](const std::vector<unsigned>& layers) {
        std::vector<IfFeature*> found;
        for (const CompTrObject<IfSomething>& object : GetLayersObjects(Top(), layers)) {
            EXPECT_EQ(object.component, &Top());
            found.push_back(QueryInterface<IfFeature>(object.obj));
        }
        return found;
    };
    const struct
    {
        std::vector<unsigned> layers;
        std::vector<IfFeature*> expected;
    } cases[] = {
        {{3}, {objects[0].get(), objects[2].get()}},
        {{5, 3}, {objects[0].get(), objects[1].get(), objects[2].get()}},
        {{7}, {}},
        {{IfLayered::noLayer}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(names(c.layers), c.expected) << c.layers.size() << " layers from " << c.layers[0];

    // No list: every object on a layer, the six system objects left on layer 0 first.
    const std::vector<IfFeature*> onLayers = names({});
    ASSERT_EQ(onLayers.size(), 6u + 3u);
    EXPECT_EQ(std::count(onLayers.begin(), onLayers.end(), static_cast<IfFeature*>(&origin)), 0);
    EXPECT_EQ(onLayers.back(), objects[2].get());
}

} // namespace
} // namespace testing_model
