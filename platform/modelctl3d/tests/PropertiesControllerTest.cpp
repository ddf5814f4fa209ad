// Writing back the properties of a part's body or of the component through the controller.
#include <gtest/gtest.h>

#include "modelctl3d/Properties.h"
#include "partmodel3d/D3Model.h"
#include "partmodel3d/D3ModelSubscriber.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/Rebuild.h"
#include "partmodel3d/ShellThread.h"
#include "partmodel3d/mass/MixDataStore.h"
#include "partmodel3d/props/ObjectProperties.h"
#include "testkit/BodyKinds.h"
#include "testkit/SampleBodies.h"

namespace {

using model::builder::impl::PartObjectRegistrar;

class Listener final : public model::D3ModelSubscriber
{
public:
    bool WantsHandleChanges(const model::DescriptionSet&) const override { return true; }
    bool CanChange(const model::D3NotifyChangeProperties&) override { return !veto; }
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyChangeProperties& notify) override
    {
        objects.push_back(notify.object);
        return {};
    }
    bool veto = false;
    std::vector<IfSomething*> objects;
};

class PropertiesController : public ::testing::Test
{
protected:
    PropertiesController()
    {
        PartRebuildResult& part = model.GetPart();
        part.Insert(PartObjectRegistrar::Get().CreateByClassName("PropertiesControllerBox",
                                                                 model.GetUniqueName()),
                    part.GetCountObject());
        model::rebuild::BuildFrom(part, nullptr);
        const unsigned id = model::MixDataStore::Of(top)->GetMixIds()[1];
        body = static_cast<IfShellThreadWrapper*>(part.GetDetailSolid().GetById(id));
    }

    int Run(PropertiesContainer container)
    {
        return controller::RunLocked(
            controller::properties::Set(top, top, body, std::move(container)));
    }
    PropertiesContainer Read() const
    {
        PropertiesContainer container;
        EXPECT_TRUE(FillProperties(top, body, container));
        return container;
    }

    PartObjectRegistrar::Registration registration = PartObjectRegistrar::Get().Register(
        testkit::BodyKind("PropertiesControllerBox", testkit::BoxBody));
    model::D3Model model;
    IfComponent& top = model.GetTopComponent();
    IfSomething* body = nullptr;
    Listener listener;
};

TEST_F(PropertiesController, WritesTheModifiedItemsWithOneNotification)
{
    PropertiesContainer container = Read();
    ASSERT_TRUE(container.Set(props::name, std::wstring(L"Box")));
    ASSERT_TRUE(container.Set(props::visibility, 905u));
    EXPECT_EQ(Run(container), 1);
    ASSERT_EQ(listener.objects.size(), 1u);
    EXPECT_EQ(listener.objects[0], body);
    const BodyProperties& props = *GetBodyProperties(top, body, false);
    EXPECT_EQ(props.name, L"Box");
    EXPECT_EQ(props.visibility, 0u);
    EXPECT_EQ(props.layer, 0xFFFFFFFFu) << "an item not modified is not written";
}

TEST_F(PropertiesController, RefusalsChangeNothing)
{
    PropertiesContainer wrongKind = Read();
    wrongKind.Set(props::layer, std::wstring(L"seven"));
    PropertiesContainer outOfRange = Read();
    outOfRange.Set(props::editability, 911u);
    for (const PropertiesContainer& container : {wrongKind, outOfRange}) {
        EXPECT_EQ(Run(container), 0);
        EXPECT_TRUE(listener.objects.empty()) << "nothing offered";
    }
    listener.veto = true;
    PropertiesContainer named = Read();
    named.Set(props::name, std::wstring(L"Vetoed"));
    EXPECT_EQ(Run(named), 0);
    EXPECT_EQ(GetBodyProperties(top, body, false)->name, L"");

    listener.veto = false;
    EXPECT_EQ(Run(Read()), 1) << "nothing modified: nothing to do";
    EXPECT_TRUE(listener.objects.empty());
}

TEST_F(PropertiesController, AComponentKeepsItsOwnNameAndMarking)
{
    IfSomething* itself = &top;
    PropertiesContainer container;
    ASSERT_TRUE(FillProperties(top, itself, container));
    EXPECT_EQ(controller::RunLocked(controller::properties::Set(top, top, itself, container)), 1);
    EXPECT_EQ(model::MixDataStore::Of(top)->GetOwnProperties(false), nullptr)
        << "reading and an unchanged write leave nothing to save";
    ASSERT_TRUE(container.Set(props::name, std::wstring(L"Housing")));
    ASSERT_TRUE(container.Set(props::marking, std::wstring(L"HS-01")));
    EXPECT_EQ(controller::RunLocked(controller::properties::Set(top, top, itself, container)), 1);
    ASSERT_EQ(listener.objects, std::vector<IfSomething*>{itself});
    const BodyProperties* own = model::MixDataStore::Of(top)->GetOwnProperties(false);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->name, L"Housing");
    EXPECT_EQ(own->marking, L"HS-01");
    EXPECT_EQ(GetBodyProperties(top, body, true)->name, L"") << "the body keeps its own";
    EXPECT_EQ(GetBodyProperties(top, model::MixDataStore::componentItself, true), nullptr)
        << "no body answers the component's id";
}

} // namespace
