#include "datummodel3d/tests/DatumFixture.h"

#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/Points/IfOriginParamOwner.h"
#include "datummodel3d/Zones/ZoneKinds.h"
#include "geomix/curves/MbArc3D.h"
#include "geomix/topology/MbCurveEdge.h"
#include "geomix/topology/MbVertex.h"
#include "modelstore3d/DocumentFile.h"
#include "partmodel3d/IfAnyPoint.h"
#include "partmodel3d/PartDump.h"
#include "wiremodel3d/Points/PointKind.h"

#include <limits>

namespace {

class PointsTest : public DatumFixture
{
protected:
    SPtr<PartObject> AddPoint(const CPoint3DParamBase& origin)
    {
        SPtr<PartObject> point = model::point::Create(Names(), origin);
        Add(point);
        return point;
    }
    static MbCartPoint3D At(PartObject& point)
    {
        EXPECT_EQ(point.GetObjectError(), builderr::None);
        return QueryInterface<IfAnyPoint>(static_cast<IfFeature*>(&point))->GetCartPoint();
    }
};

TEST_F(PointsTest, PointsByCoordinatesDisplacementAndCentre)
{
    AddBody(testkit::CylinderBody, 10);
    EXPECT_EQ(At(*AddPoint(CPoint3DParamCoord({1, 2, 3}))), MbCartPoint3D(1, 2, 3));

    // Displaced from a vertex of the body, and measured from it.
    const ObjectRef circle = BodyItem<MbCurveEdge>([](const MbCurveEdge& e) {
        const SPtr<const MbCurve3D> curve = e.GetCurve();
        return curve && dynamic_cast<const MbArc3D*>(curve.get()) &&
               std::abs(curve->GetLimitPoint(1).z - 7.0) < 1e-9;
    });
    CPoint3DParamCenter centre;
    centre.SetRefObject(circle);
    const SPtr<PartObject> middle = AddPoint(centre);
    EXPECT_LT(At(*middle).DistanceToPoint({0, 0, 7}), 1e-12);

    CPoint3DParamDisplace displaced(MbVector3D(1, 0, -2));
    displaced.SetRefObject(RefTo(*middle));
    EXPECT_LT(At(*AddPoint(displaced)).DistanceToPoint({1, 0, 5}), 1e-12);

    // The same definition in a turned coordinate system.
    CPoint3DParamCoord turned({0, 0, 10});
    SPtr<PartObject> inTurned = model::point::Create(Names(), turned);
    ParamRecord record = inTurned->GetRecord();
    record.Set("placement", MbPlacement3D({5, 0, 0}, MbVector3D(1, 0, 0)));
    inTurned->SetRecord(record);
    Add(inTurned);
    EXPECT_LT(At(*inTurned).DistanceToPoint({15, 0, 0}), 1e-12);
}

TEST_F(PointsTest, HostilePointsNameTheirFault)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const ObjectRef gone{MbName{424242}, otype::Unknown, {}};
    CPoint3DParamDisplace noBase(MbVector3D(1, 1, 1));
    CPoint3DParamDisplace lostBase(MbVector3D(1, 1, 1));
    lostBase.SetRefObject(gone);
    CPoint3DParamCenter noCircle;
    noCircle.SetRefObject(RefTo(Top().GetDefaultObject(3))); // an axis: no circle
    const struct
    {
        const char* what;
        std::unique_ptr<CPoint3DParamBase> origin;
        unsigned code;
    } cases[] = {
        {"NaN", std::make_unique<CPoint3DParamCoord>(MbCartPoint3D(nan, 0, 0)),
         builderr::NotFinite},
        {"far away", std::make_unique<CPoint3DParamCoord>(MbCartPoint3D(1e300, 0, 0)),
         builderr::BadSize},
        {"displaced from nothing", noBase.Clone(), builderr::NotDefined},
        {"displaced from what is gone", lostBase.Clone(), builderr::MissingReference},
        {"centre of a line", noCircle.Clone(), builderr::NotSupported},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SPtr<PartObject> point = AddPoint(*c.origin);
        EXPECT_EQ(point->GetObjectError(), c.code);
        EXPECT_EQ(point->GetResult().geometry, nullptr);
    }
    // A point that failed gives no point to those that refer to it.
    const SPtr<PartObject> broken = AddPoint(CPoint3DParamCoord({nan, 0, 0}));
    CPoint3DParamDisplace fromBroken(MbVector3D(1, 0, 0));
    fromBroken.SetRefObject(RefTo(*broken));
    EXPECT_EQ(AddPoint(fromBroken)->GetObjectError(), builderr::MissingReference);
}

TEST_F(PointsTest, ZoneByPointObjectsFollowsThemAndSurvivesTheFile)
{
    const SPtr<PartObject> low = AddPoint(CPoint3DParamCoord({0, 0, 0}));
    const SPtr<PartObject> high = AddPoint(CPoint3DParamCoord({4, 5, 6}));
    const SPtr<PartObject> zone =
        model::zone::CreateZone(Names(), ZoneParAbs::par_Coord);
    auto& par = static_cast<ZoneCoordParAbs&>(
        QueryInterface<IfZone>(static_cast<IfFeature*>(zone.get()))->GetPar());
    CPoint3DParamCoord a, b;
    a.SetRefObject(RefTo(*low));
    b.SetRefObject(RefTo(*high));
    par.SetSupportPoint(0, &a);
    par.SetSupportPoint(1, &b);
    Add(zone);
    ASSERT_EQ(zone->GetObjectError(), builderr::None);
    MbPlacement3D place;
    MbCube box;
    ASSERT_TRUE(QueryInterface<IfZone>(static_cast<IfFeature*>(zone.get()))->GetZoneBox(place, box));
    EXPECT_EQ(box.GetMax(), MbCartPoint3D(4, 5, 6));

    // Moving the point moves the zone's corner.
    auto* owner = QueryInterface<IfOriginParamOwner>(static_cast<IfFeature*>(high.get()));
    Update(*high, [&](PartObject& copy) {
        QueryInterface<IfOriginParamOwner>(static_cast<IfFeature*>(&copy))
            ->SetOriginParam(std::make_unique<CPoint3DParamCoord>(MbCartPoint3D(8, 5, 6)));
    });
    EXPECT_EQ(static_cast<const CPoint3DParamCoord&>(*owner->GetOriginParam()).GetPoint(),
              MbCartPoint3D(8, 5, 6));
    ASSERT_TRUE(QueryInterface<IfZone>(static_cast<IfFeature*>(zone.get()))->GetZoneBox(place, box));
    EXPECT_EQ(box.GetMax(), MbCartPoint3D(8, 5, 6));

    std::vector<std::byte> bytes;
    ASSERT_TRUE(d3doc::file::Serialise(Document(), bytes));
    const d3doc::file::Opened opened = d3doc::file::Deserialise(bytes);
    ASSERT_TRUE(opened.document);
    EXPECT_EQ(model::DumpPart(opened.document->GetModel().GetPart()), model::DumpPart(Part()));
}

} // namespace
