// The property object of an instance in an assembly: its states written through their
// controllers, only what changed.
#include <gtest/gtest.h>

#include "modelctl3d/Instance.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/mass/MixDataStore.h"
#include "testkit/HeldDocument.h"
#include "workspace3d/Utilities/Props/PropAssemblyComponentObject.h"

namespace {

class PropAssemblyComponent : public ::testing::Test
{
protected:
    PropAssemblyComponent()
    {
        SPtr<PartObject> object =
            controller::instance::Create(assembly.Top(), *part, {}, MbPlacement3D());
        instance = QueryInterface<IfAssmComponent>(static_cast<IfFeature*>(object.get()));
        EXPECT_EQ(controller::RunLocked(controller::instance::Add(assembly.Top(), *instance)), 1);
        component = instance->GetComponent();
    }

    testkit::HeldDocument part{SysDocumentType::dt_3DPart};
    testkit::HeldDocument assembly{SysDocumentType::dt_3DAssembly};
    IfAssmComponent* instance = nullptr;
    IfComponent* component = nullptr;
};

TEST_F(PropAssemblyComponent, WritesTheChangedStatesOnly)
{
    PropAssemblyComponentObject object(component);
    EXPECT_FALSE(object.m_fixed);
    EXPECT_EQ(object.m_addNum, L"");
    EXPECT_EQ(object.GetColourOrigin(), 3u) << "its own colour by default";
    EXPECT_FALSE(object.SetPropToModelObject(nullptr, component)) << "nothing changed";

    object.m_fixed = true;
    object.m_addNum = L"A-1";
    object.m_observeSourceFile = true;
    GrHatchNumbData hatch = object.GetHatch();
    hatch.angle = 30.0f;
    object.SetHatch(hatch);
    EXPECT_TRUE(object.SetPropToModelObject(nullptr, component));
    EXPECT_TRUE(instance->IsFixed());
    EXPECT_EQ(instance->GetAddNum(), L"A-1");
    EXPECT_TRUE(instance->IsObserveSourceFile());
    ASSERT_TRUE(model::MixDataStore::Of(*component)->GetOwnHatch());
    EXPECT_EQ(model::MixDataStore::Of(*component)->GetOwnHatch()->angle, 30.0f);
    EXPECT_FALSE(object.SetPropToModelObject(nullptr, component)) << "a second write: nothing";

    PropAssemblyComponentObject again(component);
    EXPECT_TRUE(again.m_fixed);
    EXPECT_EQ(again.GetHatch().angle, 30.0f) << "the instance's own hatch";
    EXPECT_FALSE(PropAssemblyComponentObject(&assembly.Top()).SetPropToModelObject(nullptr,
                                                                                   &assembly.Top()))
        << "no instance";
}

TEST_F(PropAssemblyComponent, AHatchTheEditorAppliedIsNotAppliedTwice)
{
    PropAssemblyComponentObject object(component);
    GrHatchNumbData hatch = object.GetHatch();
    hatch.styleId = 5;
    object.SetHatch(hatch);
    object.SetHatchAlreadyApplied(true);
    EXPECT_TRUE(object.ApplyHatchDataToInstance(*component));
    EXPECT_FALSE(model::MixDataStore::Of(*component)->GetOwnHatch()) << "not written again";
    EXPECT_FALSE(object.IsHatchAlreadyApplied());
    EXPECT_TRUE(object.ApplyHatchDataToInstance(*component));
    EXPECT_EQ(model::MixDataStore::Of(*component)->GetOwnHatch()->styleId, 5);
}

} // namespace
