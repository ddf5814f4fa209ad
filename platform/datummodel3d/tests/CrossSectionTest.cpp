#include "DatumFixture.h"

#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/CrossSection/DynamicCrossSection.h"
#include "datummodel3d/Zones/ZoneKinds.h"
#include "geomix/mass/MassInertiaProperties.h"

#include <limits>

namespace {

class CrossSectionTest : public DatumFixture
{
protected:
    SPtr<PartObject> AddSection(const std::vector<CrossSectionStep>& steps)
    {
        SPtr<PartObject> section = model::crosssection::Create(Names());
        auto* face = QueryInterface<IfDynamicCrossSection>(static_cast<IfFeature*>(section.get()));
        for (const CrossSectionStep& step : steps)
            face->AddStep(step);
        Add(section);
        return section;
    }
    static double Volume(const PartObject& section)
    {
        InertiaProperties properties;
        EXPECT_TRUE(MassInertiaProperties(*section.GetResult().item, 1.0, properties));
        return properties.volume;
    }
};

TEST_F(CrossSectionTest, StepsCutTheBodyWithoutChangingIt)
{
    AddBody(testkit::BoxBody, 50); // 10 x 20 x 30
    // A plane at z 10 facing up takes the top away; another offset 5 from it takes more.
    CrossSectionStep free;
    free.placement = MbPlacement3D({0, 0, 10});
    CrossSectionStep offset;
    offset.type = DynamicCrossSectionStepType::offsetPlane;
    offset.baseStep = 0;
    offset.offset = -5.0;
    const SPtr<PartObject> once = AddSection({free});
    ASSERT_EQ(once->GetObjectError(), builderr::None);
    EXPECT_NEAR(Volume(*once), 10 * 20 * 10, 1e-6);
    const SPtr<PartObject> twice = AddSection({free, offset});
    ASSERT_EQ(twice->GetObjectError(), builderr::None);
    EXPECT_NEAR(Volume(*twice), 10 * 20 * 5, 1e-6);
    // The part's body is whole.
    InertiaProperties whole;
    ASSERT_TRUE(MassInertiaProperties(*model::rebuild::GetBodyBefore(Part(), nullptr), 1.0, whole));
    EXPECT_NEAR(whole.volume, 6000.0, 1e-6);

    // A cube keeps what lies inside it; a zone the same.
    CrossSectionStep cube;
    cube.type = DynamicCrossSectionStepType::cube;
    cube.box = MbCube({0, 0, 0}, {5, 5, 5});
    EXPECT_NEAR(Volume(*AddSection({cube})), 125.0, 1e-6);
    const SPtr<PartObject> zone = model::zone::CreateZone(Names(), ZoneParAbs::par_Coord);
    auto& par = static_cast<ZoneCoordParAbs&>(
        QueryInterface<IfZone>(static_cast<IfFeature*>(zone.get()))->GetPar());
    const CPoint3DParamCoord a({-1, -1, -1}), b({4, 4, 4});
    par.SetSupportPoint(0, &a);
    par.SetSupportPoint(1, &b);
    Add(zone);
    CrossSectionStep byZone;
    byZone.type = DynamicCrossSectionStepType::zone;
    byZone.zone = RefTo(*zone);
    EXPECT_NEAR(Volume(*AddSection({byZone})), 64.0, 1e-6);

    // XY turned 90 degrees about the X axis faces -Y: it takes away y < 0, where none of the
    // body lies.
    CrossSectionStep rotated;
    rotated.type = DynamicCrossSectionStepType::rotatedPlane;
    rotated.base = RefTo(Top().GetDefaultObject(0));
    rotated.axis = RefTo(Top().GetDefaultObject(3));
    rotated.angle = 90.0;
    const SPtr<PartObject> turned = AddSection({rotated});
    ASSERT_EQ(turned->GetObjectError(), builderr::None);
    EXPECT_NEAR(Volume(*turned), 6000.0, 1e-6);
}

TEST_F(CrossSectionTest, HostileStepsNameTheirFault)
{
    AddBody(testkit::BoxBody, 51);
    CrossSectionStep selfReferring;
    selfReferring.type = DynamicCrossSectionStepType::offsetPlane;
    selfReferring.baseStep = 0;
    CrossSectionStep everything;
    everything.placement = MbPlacement3D({0, 0, -100});
    CrossSectionStep nan;
    nan.type = DynamicCrossSectionStepType::offsetPlane;
    nan.base = RefTo(Top().GetDefaultObject(0));
    nan.offset = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(AddSection({})->GetObjectError(), builderr::NotDefined);
    EXPECT_EQ(AddSection({selfReferring})->GetObjectError(), builderr::MissingReference);
    EXPECT_EQ(AddSection({everything})->GetObjectError(), builderr::EmptyResult);
    EXPECT_EQ(AddSection({nan})->GetObjectError(), builderr::NotFinite);
}

} // namespace
