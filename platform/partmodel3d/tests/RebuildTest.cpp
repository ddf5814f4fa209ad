#include <gtest/gtest.h>

#include <bit>
#include <set>
#include <string>
#include <string_view>

#include "geomix/operations/ElementarySolid.h"
#include "partmodel3d/BodyMakers.h"
#include "partmodel3d/D3Model.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/Rebuild.h"

namespace {

using model::builder::impl::PartObjectRegistrar;

SPtr<const MbSolid> Slab(double height)
{
    SPtr<MbSolid> slab;
    ElementarySolid(MbElementarySolidParams::Box(MbPlacement3D(), 10, 10, height, MbSNameMaker(1)),
                    slab);
    return slab;
}

double Height(const MbSolid& solid)
{
    MbCube box;
    solid.AddGabaritTo(box);
    return box.GetMax().z - box.GetMin().z;
}

// A part of layers, each making the body before it one unit higher, and before each layer a
// note that makes only an item of its own (as a sketch does). The body a layer left tells how
// many layers built before it, so a layer that started from a wrong body shows in the height.
class Rebuilds : public ::testing::Test
{
protected:
    static constexpr std::size_t layerCount = 24;
    // The rule of RebuildCheckpoints.h for bodies numbered 0 to layerCount - 1, and the body
    // the last rebuild started from.
    static constexpr std::size_t keptAtMost = std::bit_width(layerCount - 1) + 2;

    Rebuilds()
    {
        m_registrations.push_back(PartObjectRegistrar::Get().Register(Kind("RebuildTestLayer")));
        m_registrations.push_back(PartObjectRegistrar::Get().Register(Kind("RebuildTestNote")));
        PartRebuildResult& part = Part();
        for (std::size_t i = 0; i < layerCount; ++i) {
            for (const char* className : {"RebuildTestNote", "RebuildTestLayer"}) {
                SPtr<PartObject> object =
                    PartObjectRegistrar::Get().CreateByClassName(className, model.GetUniqueName());
                part.Insert(object, part.GetCountObject());
            }
            layers.push_back(part.GetObject(part.GetCountObject() - 1));
        }
        EXPECT_TRUE(model::rebuild::BuildFrom(part, nullptr));
        runs = 0;
    }

    PartRebuildResult& Part() { return model.GetPart(); }

    double BuiltHeight()
    {
        const SPtr<const MbSolid> body = model::rebuild::GetBodyBefore(Part(), nullptr);
        return body ? Height(*body) : 0.0;
    }

    std::size_t KeptBodies()
    {
        std::size_t kept = 0;
        for (const auto& object : Part().GetObjects())
            kept += object->GetResult().body != nullptr;
        return kept;
    }

    model::D3Model model;
    std::vector<PartObject*> layers;
    std::size_t runs = 0; // builder runs

private:
    std::shared_ptr<model::KindInfo> Kind(const char* className)
    {
        auto kind = std::make_shared<model::KindInfo>();
        kind->className = className;
        kind->baseName = L"Layer";
        const bool layer = std::string_view(className) == "RebuildTestLayer";
        kind->builder = [this, layer](PartObject& object, PartRebuildResult& part) {
            ++runs;
            model::rebuild::BuildOutcome outcome;
            outcome.result.item = Slab(1.0);
            if (layer) {
                const SPtr<const MbSolid> before = model::rebuild::GetBodyBefore(part, &object);
                outcome.result.body = Slab(before ? Height(*before) + 1.0 : 1.0);
            }
            return outcome;
        };
        return kind;
    }

    std::vector<PartObjectRegistrar::Registration> m_registrations;
};

TEST_F(Rebuilds, KeepEveryItemButOnlyTheLastBodiesAndFewerFurtherBack)
{
    EXPECT_DOUBLE_EQ(BuiltHeight(), layerCount);
    EXPECT_LE(KeptBodies(), keptAtMost);
    EXPECT_TRUE(layers[layerCount - 2]->GetResult().body);
    for (std::size_t i = PartRebuildResult::systemObjectCount; i < Part().GetCountObject(); ++i)
        EXPECT_TRUE(Part().GetObject(i)->GetResult().item) << i;
    for (const PartObject* layer : layers)
        EXPECT_TRUE(layer->MadeBody());
}

TEST_F(Rebuilds, RestartFromAnyObjectBuildsWhatAFullRebuildBuilds)
{
    for (std::size_t i = PartRebuildResult::systemObjectCount; i < Part().GetCountObject(); ++i) {
        runs = 0;
        EXPECT_TRUE(model::rebuild::BuildFrom(Part(), Part().GetObject(i)));
        EXPECT_DOUBLE_EQ(BuiltHeight(), layerCount) << i;
        EXPECT_LE(KeptBodies(), keptAtMost) << i;
        // Fewer bodies made again than twice the objects built: no restart is a full rebuild.
        EXPECT_LE(runs, 2 * (Part().GetCountObject() - i)) << i;
    }
}

// A second change of the same object builds from the body before it, whatever the rule keeps.
TEST_F(Rebuilds, RestartAgainFromTheSameObjectMakesNoBodyBeforeIt)
{
    for (std::size_t layer = 1; layer < layerCount; ++layer) {
        const PartObject* from = layers[layer];
        model::rebuild::BuildFrom(Part(), from);
        runs = 0;
        EXPECT_TRUE(model::rebuild::BuildFrom(Part(), from));
        EXPECT_EQ(runs, Part().GetCountObject() - Part().GetIndex(*from)) << layer;
        EXPECT_DOUBLE_EQ(BuiltHeight(), layerCount) << layer;
        EXPECT_LE(KeptBodies(), keptAtMost) << layer;
    }
}

TEST_F(Rebuilds, RestartLeavesTheObjectsBeforeItAsTheyWere)
{
    const std::size_t from = Part().GetIndex(*layers[layerCount / 2]);
    std::vector<unsigned> stamps;
    std::vector<const MbSolid*> items;
    for (std::size_t i = 0; i < from; ++i) {
        stamps.push_back(Part().GetObject(i)->GetUpdateStamp());
        items.push_back(Part().GetObject(i)->GetResult().item.get());
    }

    model::rebuild::BuildFrom(Part(), Part().GetObject(from));

    for (std::size_t i = 0; i < from; ++i) {
        EXPECT_EQ(Part().GetObject(i)->GetUpdateStamp(), stamps[i]) << i;
        EXPECT_EQ(Part().GetObject(i)->GetResult().item.get(), items[i]) << i;
    }
}

// The part's index of the objects that made a body follows the list as it changes, before the
// rebuild that comes with the change as after it; each kept body is as high as the layers up to
// it in the list as it is now.
TEST_F(Rebuilds, ObjectsRemovedMovedAndPutBackBuildOnTheBodiesBeforeThemInTheList)
{
    PartRebuildResult& part = Part();
    const auto expectMakersFollowTheList = [&](const std::string& step) {
        const model::rebuild::BodyMakers& makers = part.GetBodyMakers();
        std::vector<const PartObject*> made, indexed;
        std::set<const PartObject*> keeping, indexedKeeping;
        for (const auto& object : part.GetObjects())
            if (object->MadeBody()) {
                made.push_back(object.get());
                if (object->GetResult().body)
                    keeping.insert(object.get());
            }
        for (std::size_t number = 0; number < makers.Count(); ++number)
            indexed.push_back(&makers.At(number));
        indexedKeeping.insert(makers.GetKeeping().begin(), makers.GetKeeping().end());
        EXPECT_EQ(indexed, made) << step;
        EXPECT_EQ(indexedKeeping, keeping) << step;
    };
    const auto expectHeightsFollowTheList = [&](const std::string& step) {
        expectMakersFollowTheList(step + ", rebuilt");
        double below = 0.0;
        for (const auto& object : part.GetObjects()) {
            if (object->GetKind().className != "RebuildTestLayer")
                continue;
            if (const SPtr<const MbSolid> before =
                    model::rebuild::GetBodyBefore(part, object.get())) {
                EXPECT_DOUBLE_EQ(Height(*before), below) << step;
            }
            ++below;
        }
        EXPECT_DOUBLE_EQ(BuiltHeight(), below) << step;
        EXPECT_LE(KeptBodies(), keptAtMost) << step;
    };

    const std::size_t middle = part.GetIndex(*layers[layerCount / 2]);
    const SPtr<PartObject> removed = part.Remove(*layers[layerCount / 2]);
    expectMakersFollowTheList("a layer removed");
    EXPECT_TRUE(model::rebuild::BuildFrom(part, part.GetObject(middle)));
    expectHeightsFollowTheList("a layer removed");

    // It comes back with the result it had.
    part.Insert(removed, middle);
    expectMakersFollowTheList("the layer put back");
    EXPECT_TRUE(model::rebuild::BuildFrom(part, removed.get()));
    expectHeightsFollowTheList("the layer put back");

    const std::size_t from = part.GetIndex(*layers[2]);
    part.Move(*layers[2], part.GetCountObject());
    expectMakersFollowTheList("a layer moved to the end");
    EXPECT_TRUE(model::rebuild::BuildFrom(part, part.GetObject(from)));
    expectHeightsFollowTheList("a layer moved to the end");
    part.Move(*layers[layerCount - 1], 0);
    expectMakersFollowTheList("the last layer moved to the front");
    EXPECT_TRUE(model::rebuild::BuildFrom(part, layers[layerCount - 1]));
    expectHeightsFollowTheList("the last layer moved to the front");
}

TEST_F(Rebuilds, TheBodyAtAnEarlierRollBackIsRestored)
{
    for (std::size_t i = layerCount; i-- > 0;) {
        Part().SetRollBackObject(layers[i]);
        model::rebuild::RestoreBuiltBody(Part());
        EXPECT_DOUBLE_EQ(BuiltHeight(), i + 1.0);
    }
}

TEST_F(Rebuilds, BuildingFromAnObjectAfterTheRollBackRestoresTheBodyThere)
{
    Part().SetRollBackObject(layers[layerCount / 3]);
    EXPECT_TRUE(model::rebuild::BuildFrom(Part(), layers[layerCount / 2]));
    EXPECT_DOUBLE_EQ(BuiltHeight(), layerCount / 3 + 1.0);
}

} // namespace
