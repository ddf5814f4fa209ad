#include <gtest/gtest.h>

#include <stdexcept>

#include "partmodel3d/D3Model.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/Rebuild.h"
#include "partmodel3d/mass/MassInertia.h"
#include "partmodel3d/mass/MixDataStore.h"
#include "testkit/AssertReports.h"
#include "testkit/BodyKinds.h"
#include "testkit/SampleBodies.h"
#include "workspace3d/Utilities/Mip/MipUtilities.h"

namespace {

using namespace meta::measure_units;
using namespace UtilMIPfacilities;
using model::builder::impl::PartObjectRegistrar;
constexpr unsigned Whole = IfMixDataOwner::WholeComponent;

TEST(MipUtilities, UnitTextsAsATable)
{
    struct Case
    {
        std::wstring text, expected;
    };
    const Case cases[] = {
        {GetMassUnits(gram), L"g"},
        {GetMassUnits(kilogram), L"kg"},
        {GetDensityUnits(kilogram, metre), L"kg/m3"},
        {GetDensityUnits(gram, centimetre), L"g/cm3"},
        {GetInertiaUnits(gram, millimetre), L"g*mm2"},
        {GetInertiaUnits(kilogram, decimetre), L"kg*dm2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, c.expected);

    testkit::AssertReports reports;
    EXPECT_EQ(GetMassUnits(static_cast<Mass>(5)), L"");
    EXPECT_EQ(reports.Count("(false)"), 1u);
}

TEST(MipUtilities, MomentsOfInertiaAsText)
{
    EXPECT_EQ(MomentOfInertiaToString(-1e-7), L"1e-07") << "noise loses its sign";
    EXPECT_EQ(MomentOfInertiaToString(-1e-6), L"-1e-06");
    EXPECT_EQ(MomentOfInertiaToString(1234.56789), L"1234.57");
    EXPECT_DOUBLE_EQ(StringToMomentOfInertia(L"1234.57"), 1234.57);
    EXPECT_DOUBLE_EQ(StringToMomentOfInertia(L"junk"), 0.0);
}

TEST(MipUtilities, ValidityTests)
{
    EXPECT_TRUE(IsCenterOfMassValid({0, 0, 0}));
    EXPECT_FALSE(IsCenterOfMassValid({0, MixData::Undefined, 0}));
    MixData data;
    data.SetInertiaTensor({{{1e-17, 0, 0}, {0, -1e-17, 0}, {0, 0, 0}}}, true, false);
    EXPECT_TRUE(IsMomentsOfInertiaZero(data));
    data.SetInertiaTensor({{{0, 1e-15, 0}, {1e-15, 0, 0}, {0, 0, 0}}}, true, false);
    EXPECT_FALSE(IsMomentsOfInertiaZero(data));
}

class MipUtilitiesOfPart : public ::testing::Test
{
protected:
    MipUtilitiesOfPart()
    {
        PartRebuildResult& part = model.GetPart();
        part.Insert(PartObjectRegistrar::Get().CreateByClassName("MipUtilitiesTwoBodies",
                                                                 model.GetUniqueName()),
                    part.GetCountObject());
        model::rebuild::BuildFrom(part, nullptr);
        body = store().GetMixIds()[1];
    }
    model::MixDataStore& store() const { return *model::MixDataStore::Of(top); }

    PartObjectRegistrar::Registration registration = PartObjectRegistrar::Get().Register(
        testkit::BodyKind("MipUtilitiesTwoBodies", testkit::BoxAndCylinderBody));
    model::D3Model model;
    IfComponent& top = model.GetTopComponent();
    unsigned body = 0;
};

TEST_F(MipUtilitiesOfPart, SourceMixLockerHoldsTheMarkForItsScopeOnly)
{
    ASSERT_TRUE(store().GetBodyProperties(body, true));
    for (unsigned id : {Whole, body}) {
        EXPECT_FALSE(IsMixDataFromParentCopy(top, id));
        {
            SourceMixLocker lock(top, id, true);
            EXPECT_TRUE(IsMixDataFromParentCopy(top, id));
        }
        EXPECT_FALSE(IsMixDataFromParentCopy(top, id));
        try {
            SourceMixLocker lock(top, id, true);
            throw std::runtime_error("leaves the scope");
        } catch (const std::runtime_error&) {
        }
        EXPECT_FALSE(IsMixDataFromParentCopy(top, id)) << "also after an exception";
    }
}

TEST_F(MipUtilitiesOfPart, SettingTheMarkAsItIsLeavesTheDataActual)
{
    ASSERT_TRUE(store().GetBodyProperties(body, true));
    MixData data(&top);
    ASSERT_TRUE(GetMixData(store(), data, body, 0.1));
    ASSERT_TRUE(store().IsMixDataActual(body));
    SetMixDataFromParentCopy(top, body, false);
    EXPECT_TRUE(store().IsMixDataActual(body));
    SetMixDataFromParentCopy(top, body, true);
    EXPECT_FALSE(store().IsMixDataActual(body));
}

TEST_F(MipUtilitiesOfPart, RecalculatesIntoTheUnitsAsked)
{
    const ShellThread* thread = top.ReturnPartRebuildResult()->GetDetailSolid().GetById(body);
    CompTrObject<IfSomething> obj(
        static_cast<IfShellThreadWrapper*>(const_cast<ShellThread*>(thread)), &top, &top);
    EXPECT_TRUE(IsEditingObjBody(obj));
    EXPECT_EQ(GetShellThreadId(obj), body);
    MixData data(&top);
    data.SetDensity(1.0, true, false, centimetre, gram);
    RecalculateMIP(obj, top, top, metre, kilogram, false, false, data);
    EXPECT_TRUE(data.IsActual());
    EXPECT_EQ(data.GetMassUnits(), kilogram);
    EXPECT_NEAR(data.GetMass(), 6000 * 1e-3 * 1e-3, 1e-12) << "the box at 1 g/cm3";
}

} // namespace
