#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "geomix/mass/MassInertiaProperties.h"
#include "partmodel3d/D3Model.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/Rebuild.h"
#include "partmodel3d/mass/IfMeasureUnitOptions.h"
#include "partmodel3d/mass/MassInertia.h"
#include "partmodel3d/mass/MixDataStore.h"
#include "testkit/BodyKinds.h"
#include "testkit/SampleBodies.h"

namespace {

using model::builder::impl::PartObjectRegistrar;
using namespace meta::measure_units;

constexpr unsigned Whole = IfMixDataOwner::WholeComponent;
constexpr double Steel = 7.85; // g/cm3
constexpr double Rho = Steel * 1e-3; // g/mm3

void ExpectRelative(double expected, double actual, const char* what)
{
    EXPECT_NEAR(actual, expected, 1e-6 * std::max(1.0, std::abs(expected))) << what;
}

// A part whose body is a 10 x 20 x 30 box and a cylinder r 3, h 7 at (100, 0, 0), in steel.
class MixDataOfPart : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SPtr<PartObject> object = PartObjectRegistrar::Get().CreateByClassName(
            "MixDataTestTwoBodies", model.GetUniqueName());
        PartRebuildResult& part = model.GetPart();
        part.Insert(object, part.GetCountObject());
        ASSERT_TRUE(model::rebuild::BuildFrom(part, nullptr));
        MixData material(&top);
        material.SetMaterial(L"Steel", Steel);
        ASSERT_TRUE(owner().WriteMixData(Whole, material));
    }

    IfMixDataOwner& owner() const { return *QueryInterface<IfMixDataOwner>(&top); }

    MixData Calculated(unsigned id, Length length = millimetre, Mass mass = gram) const
    {
        MixData data(&top, length, mass);
        EXPECT_TRUE(GetMixData(owner(), data, id, 0.1));
        return data;
    }

    PartObjectRegistrar::Registration registration = PartObjectRegistrar::Get().Register(
        testkit::BodyKind("MixDataTestTwoBodies", testkit::BoxAndCylinderBody));
    model::D3Model model;
    IfComponent& top = model.GetTopComponent();
};

TEST_F(MixDataOfPart, MatchesTheKernelAndHandArithmetic)
{
    const double boxV = 6000.0, cylV = std::numbers::pi * 9.0 * 7.0;
    const double boxM = boxV * Rho, cylM = cylV * Rho, m = boxM + cylM;
    const MixData data = Calculated(Whole);

    ExpectRelative(boxV + cylV, data.GetVolume(), "volume");
    ExpectRelative(m, data.GetMass(), "mass");
    const MbCartPoint3D c = data.GetCentreOfMassSimple();
    ExpectRelative((boxM * 5 + cylM * 100) / m, c.x, "centre x");
    ExpectRelative(boxM * 10 / m, c.y, "centre y");
    ExpectRelative((boxM * 15 + cylM * 3.5) / m, c.z, "centre z");

    // Each body about its own centre, moved to the common one (parallel axes).
    const double box[3] = {boxM * 1300 / 12, boxM * 1000 / 12, boxM * 500 / 12};
    const double cyl[3] = {cylM * 76 / 12, cylM * 76 / 12, cylM * 4.5};
    const double db[3] = {5 - c.x, 10 - c.y, 15 - c.z}, dc[3] = {100 - c.x, -c.y, 3.5 - c.z};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const double sb = db[0] * db[0] + db[1] * db[1] + db[2] * db[2];
            const double sc = dc[0] * dc[0] + dc[1] * dc[1] + dc[2] * dc[2];
            double expected = boxM * ((i == j ? sb : 0) - db[i] * db[j]) +
                              cylM * ((i == j ? sc : 0) - dc[i] * dc[j]);
            if (i == j)
                expected += box[i] + cyl[i];
            EXPECT_NEAR(data.GetMoments(i, j), expected, 1e-6 * box[0]) << i << j;
        }

    // The kernel's own figures for the whole body agree.
    InertiaProperties kernel;
    ASSERT_TRUE(MassInertiaProperties(*model::rebuild::GetBodyBefore(model.GetPart(), nullptr),
                                      Rho, kernel));
    ExpectRelative(kernel.mass, data.GetMass(), "kernel mass");
    const InertiaProperties mine = data.GetMIXProperties(); // ascending
    std::sort(kernel.moments.begin(), kernel.moments.end());
    for (int k = 0; k < 3; ++k)
        ExpectRelative(kernel.moments[k], mine.moments[k], "kernel principal moment");
}

TEST_F(MixDataOfPart, AnswersForEachBody)
{
    const std::vector<unsigned> ids = owner().GetMixIds();
    ASSERT_EQ(ids.size(), 3u);
    double mass = 0.0;
    for (unsigned id : ids)
        if (id != Whole)
            mass += Calculated(id).GetMass();
    ExpectRelative(Calculated(Whole).GetMass(), mass, "bodies add up");
    ExpectRelative(6000 * Rho, Calculated(ids[1]).GetMass(), "the box");
}

TEST_F(MixDataOfPart, UserValuesOverrideAndAreReset)
{
    const MixData calculated = Calculated(Whole);
    MixData user = calculated;
    user.SetMass(2.0, true, true, kilogram);
    ASSERT_TRUE(owner().WriteMixData(Whole, user));
    EXPECT_FALSE(owner().IsMixDataActual(Whole)) << "the user's value changes the figures";

    const MixData overridden = Calculated(Whole);
    EXPECT_TRUE(overridden.IsMassUserDefined());
    ExpectRelative(2000.0, overridden.GetMass(), "user mass in grams");
    const double k = 2000.0 / calculated.GetMass();
    ExpectRelative(calculated.GetMoments(0, 0) * k, overridden.GetMoments(0, 0), "inertia scaled");
    ExpectRelative(calculated.GetCentreOfMassSimple().x, overridden.GetCentreOfMassSimple().x,
                   "centre kept");

    MixData reset = overridden;
    reset.SetMass(0.0, false, true, gram);
    ASSERT_TRUE(owner().WriteMixData(Whole, reset));
    const MixData again = Calculated(Whole);
    EXPECT_FALSE(again.IsMassUserDefined());
    ExpectRelative(calculated.GetMass(), again.GetMass(), "calculated again");
}

TEST_F(MixDataOfPart, IsActualUntilTheBodyIsRebuilt)
{
    Calculated(Whole);
    EXPECT_TRUE(owner().IsMixDataActual(Whole));
    ASSERT_TRUE(model::rebuild::BuildFrom(model.GetPart(), nullptr));
    EXPECT_FALSE(owner().IsMixDataActual(Whole)) << "a new body";
    owner().SetMixDataNotActual(std::nullopt);
    EXPECT_TRUE(ActualizeMixData(owner(), 0.1, nullptr, false));
    EXPECT_TRUE(owner().IsMixDataActual(Whole));
}

TEST_F(MixDataOfPart, ReadsInTheUnitsAsked)
{
    const MixData g = Calculated(Whole);
    const MixData kg = Calculated(Whole, metre, kilogram);
    ExpectRelative(g.GetMass() / 1000, kg.GetMass(), "kg");
    ExpectRelative(g.GetVolume() * 1e-9, kg.GetVolume(), "m3");
    ExpectRelative(Steel * 1000, kg.GetDensity(), "kg/m3");
    ExpectRelative(g.GetCentreOfMassSimple().x / 1000, kg.GetCentreOfMassSimple().x, "m");
    ExpectRelative(g.GetMoments(2, 2) * 1e-9, kg.GetMoments(2, 2), "kg m2");
}

TEST(MeasureUnits, FactorsConvertAsATable)
{
    struct Case
    {
        double factor, expected;
    };
    const Case cases[] = {
        {GetMassKoefFromCurrentToNew(gram, kilogram), 1e-3},
        {GetMassKoefFromCurrentToNew(kilogram, gram), 1e3},
        {GetMassKoefFromCurrentToNew(gram, gram), 1.0},
        {GetLengthKoefFromCurrentToNew(millimetre, metre), 1e-3},
        {GetLengthKoefFromCurrentToNew(metre, centimetre), 100.0},
        {GetLengthKoefFromCurrentToNew(decimetre, millimetre), 100.0},
        {GetDensityKoefFromGbySM3(millimetre, gram), 1e-3},
        {GetDensityKoefFromGbySM3(metre, kilogram), 1e3},
        {GetDensityKoefFromGbySM3(centimetre, gram), 1.0},
        {GetMassKoefFromCurrentToNew(static_cast<Mass>(7), gram), 1.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.factor, c.expected, 1e-12 * c.expected);

    // g/mm3 to kg/m3: the factor the mass-inertia editors use for property values.
    MixData data(nullptr, millimetre, gram);
    data.SetDensity(7.85e-3, true, false, millimetre, gram);
    data.RecalculateByMeasureUnits(metre, kilogram, false);
    EXPECT_NEAR(data.GetDensity(), 7850.0, 1e-9);
}

TEST(MixDataValue, UndefinedCoordinatesSurviveConversionAndPlacement)
{
    MixData data(nullptr, millimetre, gram);
    data.SetCentreOfMass({MixData::Undefined, 1, 2}, true, false, millimetre);
    data.RecalculateByMeasureUnits(metre, kilogram, false);
    EXPECT_EQ(data.GetCentreOfMassSimple().x, MixData::Undefined);
    data.Transform(MbMatrix3D().Move(MbVector3D(1, 1, 1)));
    EXPECT_EQ(data.GetCentreOfMassSimple().x, MixData::Undefined);
    EXPECT_NEAR(data.GetCentreOfMassSimple().y, 0.001, 1e-15) << "an undefined point is not moved";
}

TEST(MixDataValue, UnitsOfAComponentAreKeptByItsStore)
{
    model::D3Model model;
    IfComponent& top = model.GetTopComponent();
    auto* units = QueryInterface<IfMeasureUnitOptions>(&top);
    ASSERT_TRUE(units);
    EXPECT_EQ(units->GetLengthUnits(), millimetre);
    units->SetUnits(metre, kilogram);
    EXPECT_NEAR(GetDensityKoefFromGbySM3ToCurrent(top), 1000.0, 1e-9);
}

} // namespace
