#include "datummodel3d/tests/DatumFixture.h"

#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/Planes/IfConstructivePlane.h"
#include "datummodel3d/Planes/PlaneKind.h"
#include "datummodel3d/Points/CPoint3DParam.h"
#include "wiremodel3d/Curves/SimpleCurveKinds.h"
#include "wiremodel3d/Curves/SpiralKind.h"

#include <cmath>

namespace {

// The plane of a planar curve, from curve objects of every shape.
class PlaneOfCurveTest : public DatumFixture
{
protected:
    SPtr<PartObject> AddCurve(unsigned kind, std::vector<MbCartPoint3D> at)
    {
        std::vector<CPoint3DParamCoord> params(at.begin(), at.end());
        std::vector<const CPoint3DParamBase*> points;
        for (const CPoint3DParamCoord& p : params)
            points.push_back(&p);
        SPtr<PartObject> curve = model::curve::Create(kind, Names(), points);
        Add(curve);
        return curve;
    }
    SPtr<PartObject> PlaneOf(PartObject& curve, bool reversed = false)
    {
        SPtr<PartObject> plane = model::plane::Create(Names(), PlaneParamType::planeCurve);
        auto* face = QueryInterface<IfConstructivePlane>(static_cast<IfFeature*>(plane.get()));
        face->SetPart(&Top());
        const ObjectRef ref = RefTo(curve);
        face->GetParam()->SetRef(0, &ref);
        ParamRecord record = plane->GetRecord();
        record.Set("normalReversed", reversed);
        plane->SetRecord(record);
        Add(plane);
        return plane;
    }
    static std::optional<MbPlacement3D> Built(PartObject& plane)
    {
        return QueryInterface<IfConstructivePlane>(static_cast<IfFeature*>(&plane))->GetPlacement();
    }
};

TEST_F(PlaneOfCurveTest, PlanarCurvesGiveTheirPlane)
{
    const struct
    {
        const char* what;
        std::vector<MbCartPoint3D> points;
        MbVector3D normal;
    } cases[] = {
        {"a tilted arc", {{3, 0, 0}, {0, 3, 0}, {0, 0, 3}}, MbVector3D(1, 1, 1)},
        {"a tiny arc", {{1e-4, 0, 5}, {0, 1e-4, 5}, {-1e-4, 0, 5}}, MbVector3D(0, 0, 1)},
        {"a wide arc", {{1e5, 0, -2}, {0, 1e5, -2}, {-1e5, 0, -2}}, MbVector3D(0, 0, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SPtr<PartObject> arc = AddCurve(model::curve::arcKind, c.points);
        ASSERT_EQ(arc->GetObjectError(), builderr::None);
        const SPtr<PartObject> plane = PlaneOf(*arc);
        const SPtr<PartObject> flipped = PlaneOf(*arc, true);
        ASSERT_EQ(plane->GetObjectError(), builderr::None);
        const MbPlacement3D place = *Built(*plane), other = *Built(*flipped);
        const MbVector3D n = c.normal * (1.0 / c.normal.Length());
        for (const MbCartPoint3D& p : c.points)
            EXPECT_NEAR((p - place.GetOrigin()).Dot(place.GetAxisZ()), 0.0,
                        1e-12 * (1.0 + c.points[0].DistanceToPoint({})));
        EXPECT_NEAR(std::abs(place.GetAxisZ().Dot(n)), 1.0, 1e-12);
        EXPECT_NEAR(place.GetAxisZ().Dot(other.GetAxisZ()), -1.0, 1e-12);
    }
}

TEST_F(PlaneOfCurveTest, StraightAndSpatialCurvesGiveNone)
{
    const SPtr<PartObject> segment =
        AddCurve(model::curve::segmentKind, {{0, 0, 0}, {1, 2, 3}});
    EXPECT_EQ(PlaneOf(*segment)->GetObjectError(), builderr::Collinear);

    SPtr<PartObject> spiral = model::curve::CreateSpiral(Names(), true);
    ParamRecord record = spiral->GetRecord();
    record.Set("turns", 2.0);
    record.Set("step", 5.0);
    record.Set("diameter1", 10.0);
    spiral->SetRecord(record);
    Add(spiral);
    ASSERT_EQ(spiral->GetObjectError(), builderr::None);
    const SPtr<PartObject> plane = PlaneOf(*spiral);
    EXPECT_EQ(plane->GetObjectError(), builderr::NotPlanar);
    EXPECT_FALSE(Built(*plane).has_value());
}

} // namespace
