#include "datummodel3d/tests/DatumFixture.h"

#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/Points/PointParamKinds.h"
#include "geomix/curves/MbArc3D.h"
#include "geomix/surfaces/MbSurface.h"
#include "geomix/topology/MbCurveEdge.h"
#include "geomix/topology/MbFace.h"
#include "partmodel3d/IfAnyPoint.h"
#include "wiremodel3d/Points/PointKind.h"

#include <cmath>
#include <limits>

namespace {

// The box of 10 x 20 x 30 at the origin and a cylinder of radius 3, height 7 at (100, 0, 0).
class PointDefinitionsTest : public DatumFixture
{
protected:
    void SetUp() override
    {
        AddBody(testkit::BoxAndCylinderBody, 30);
        topCircle = BodyItem<MbCurveEdge>([](const MbCurveEdge& e) {
            const SPtr<const MbCurve3D> curve = e.GetCurve();
            return curve && dynamic_cast<const MbArc3D*>(curve.get()) &&
                   std::abs(curve->GetLimitPoint(1).z - 7.0) < 1e-9;
        });
        boxTop = BodyItem<MbFace>([](const MbFace& f) {
            MbCartPoint3D at;
            f.GetSurface().PointOn(0, 0, at);
            return f.GetSurface().IsPlanar() && std::abs(at.z - 30.0) < 1e-9;
        });
        cylinderSide = BodyItem<MbFace>([](const MbFace& f) {
            MbCartPoint3D at;
            f.GetSurface().PointOn(0, 0, at);
            return !f.GetSurface().IsPlanar() && at.x > 50.0;
        });
    }
    SPtr<PartObject> AddPoint(const CPoint3DParamBase& origin)
    {
        SPtr<PartObject> point = model::point::Create(Names(), origin);
        Add(point);
        return point;
    }
    ObjectRef PointAt(const MbCartPoint3D& at) { return RefTo(*AddPoint(CPoint3DParamCoord(at))); }
    static MbCartPoint3D At(PartObject& point)
    {
        EXPECT_EQ(point.GetObjectError(), builderr::None);
        const auto* answer = QueryInterface<IfAnyPoint>(static_cast<IfFeature*>(&point));
        return answer ? answer->GetCartPoint() : MbCartPoint3D();
    }
    template <class Param>
    static Param Make(std::initializer_list<std::optional<ObjectRef>> refs,
                      std::int64_t offsetType = 0, double offset = 0, bool reverse = false)
    {
        Param param;
        std::size_t i = 0;
        for (const auto& ref : refs)
            param.SetRefObject(i++, ref);
        param.SetOffsetType(offsetType);
        param.SetOffset(offset);
        param.SetReverse(reverse);
        return param;
    }

    ObjectRef topCircle, boxTop, cylinderSide;
};

TEST_F(PointDefinitionsTest, CylindricalAndSphericalCoordinates)
{
    const ObjectRef base = PointAt({1, 1, 1});
    CPoint3DParamCylindr fromBase({2, 90, 3});
    fromBase.SetRefObject(base);
    const struct
    {
        const char* what;
        std::unique_ptr<CPoint3DParamBase> origin;
        MbCartPoint3D expected;
    } cases[] = {
        {"cylindrical", std::make_unique<CPoint3DParamCylindr>(MbCartPoint3D(2, 90, 3)), {0, 2, 3}},
        {"cylindrical from a point", fromBase.Clone(), {1, 3, 4}},
        {"spherical in the plane", std::make_unique<CPoint3DParamSpheric>(MbCartPoint3D(2, 90, 0)),
         {0, 2, 0}},
        {"spherical up", std::make_unique<CPoint3DParamSpheric>(MbCartPoint3D(2, 0, 90)), {0, 0, 2}},
        {"spherical at 45", std::make_unique<CPoint3DParamSpheric>(MbCartPoint3D(2, 180, 45)),
         {-std::sqrt(2.0), 0, std::sqrt(2.0)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_LT(At(*AddPoint(*c.origin)).DistanceToPoint(c.expected), 1e-12);
    }
}

TEST_F(PointDefinitionsTest, PointsAlongCurvesAndBetweenPoints)
{
    const ObjectRef a = PointAt({0, 0, 0}), b = PointAt({10, 0, 0});
    using P = CPoint3DParamByObjects;
    EXPECT_LT(At(*AddPoint(Make<CPoint3DParamBetweenPoints>({a, b}, P::percent, 25)))
                  .DistanceToPoint({2.5, 0, 0}),
              1e-9);
    EXPECT_LT(At(*AddPoint(Make<CPoint3DParamBetweenPoints>({a, b}, P::length, 4, true)))
                  .DistanceToPoint({6, 0, 0}),
              1e-9);

    // Half way round the circle lies across it from its start; a quarter turn by the angle.
    const MbCartPoint3D start = At(*AddPoint(Make<CPoint3DParamCurve>({topCircle}, P::percent, 0)));
    const MbCartPoint3D half = At(*AddPoint(Make<CPoint3DParamCurve>({topCircle}, P::percent, 50)));
    const MbCartPoint3D quarter = At(*AddPoint(Make<CPoint3DParamCurve>({topCircle}, P::angle, 90)));
    const MbCartPoint3D byLength =
        At(*AddPoint(Make<CPoint3DParamCurve>({topCircle}, P::length, 1.5 * M_PI)));
    EXPECT_NEAR(start.DistanceToPoint(half), 6.0, 1e-9);
    EXPECT_NEAR(start.DistanceToPoint(quarter), 3.0 * std::sqrt(2.0), 1e-9);
    EXPECT_LT(quarter.DistanceToPoint(byLength), 1e-9);
    EXPECT_NEAR(half.z, 7.0, 1e-12);

    // Measured from a point object: from its nearest point of the curve.
    const ObjectRef near = PointAt({110, 0, 7});
    const MbCartPoint3D fromNear =
        At(*AddPoint(Make<CPoint3DParamCurve>({topCircle, near}, P::percent, 50)));
    EXPECT_LT(fromNear.DistanceToPoint({97, 0, 7}), 1e-7);
}

TEST_F(PointDefinitionsTest, CrossingsProjectionsAndPointsOnFaces)
{
    const ObjectRef zx = RefTo(Top().GetDefaultObject(1));
    std::vector<MbCartPoint3D> crossings;
    for (std::int64_t solution : {0, 1}) {
        CPoint3DParamIntersect cross = Make<CPoint3DParamIntersect>({zx, topCircle});
        cross.SetSolution(solution);
        crossings.push_back(At(*AddPoint(cross)));
    }
    const double x0 = std::min(crossings[0].x, crossings[1].x);
    const double x1 = std::max(crossings[0].x, crossings[1].x);
    EXPECT_NEAR(x0, 97.0, 1e-9);
    EXPECT_NEAR(x1, 103.0, 1e-9);
    EXPECT_NEAR(crossings[0].y, 0.0, 1e-9);

    const ObjectRef high = PointAt({1, 2, 50});
    const ObjectRef xy = RefTo(Top().GetDefaultObject(0));
    EXPECT_LT(At(*AddPoint(Make<CPoint3DParamProjection>({high, boxTop}))).DistanceToPoint({1, 2, 30}),
              1e-9);
    EXPECT_LT(At(*AddPoint(Make<CPoint3DParamProjection>({high, xy}))).DistanceToPoint({1, 2, 0}),
              1e-9);
    const ObjectRef beside = PointAt({110, 0, 7});
    EXPECT_LT(At(*AddPoint(Make<CPoint3DParamProjection>({beside, topCircle})))
                  .DistanceToPoint({103, 0, 7}),
              1e-7);

    CPoint3DParamSurface middle = Make<CPoint3DParamSurface>({boxTop}, 0, 50);
    middle.SetOffset(50, 1);
    EXPECT_LT(At(*AddPoint(middle)).DistanceToPoint({5, 10, 30}), 1e-9);
    const CPoint3DParamSurface foot = Make<CPoint3DParamSurface>({boxTop, {}, {}, high}, 2);
    EXPECT_LT(At(*AddPoint(foot)).DistanceToPoint({1, 2, 30}), 1e-9);
}

// Offsets from two planes, coordinates, cylindrical and spherical offsets: a line crosses the
// face.
TEST_F(PointDefinitionsTest, PointsOnFacesWhereALineCrossesThem)
{
    const ObjectRef zx = RefTo(Top().GetDefaultObject(1));
    const ObjectRef zy = RefTo(Top().GetDefaultObject(2));
    using Kind = CPoint3DParamSurface::RefParamType;
    const auto onTop = [&](std::int64_t type, double offset, double offset1,
                           std::optional<ObjectRef> r1 = {}, std::optional<ObjectRef> r2 = {},
                           std::int64_t solution = 0, std::optional<ObjectRef> support = {},
                           Kind kind1 = Kind::length, bool polar = false,
                           std::optional<ObjectRef> face = {}) {
        CPoint3DParamSurface param =
            Make<CPoint3DParamSurface>({face ? *face : boxTop, r1, r2, support}, type, offset);
        param.SetOffset(offset1, 1);
        param.SetSolution(solution);
        param.SetParamType(1, kind1);
        param.SetPolarCS(polar);
        return AddPoint(param);
    };
    const double degrees = 180.0 / M_PI;
    const double azimuth = std::atan2(4.0, 2.0) * degrees;
    const double elevation = std::atan2(30.0, std::hypot(2.0, 4.0)) * degrees;
    const ObjectRef axisFoot = PointAt({100, 0, 0});
    const struct
    {
        const char* what;
        SPtr<PartObject> point;
        MbCartPoint3D expected;
    } cases[] = {
        // ZY's normal is -X, ZX's +Y; they meet along -Z.
        {"from two planes", onTop(1, -4, 3, zy, zx), {4, 3, 30}},
        // ZY turned by 30 degrees about -Z: -x cos 30 + y sin 30 = 0, at y = 3.
        {"at an angle from a plane", onTop(1, 30, 3, zy, zx, 0, {}, Kind::angle),
         {3.0 * std::tan(M_PI / 6.0), 3, 30}},
        {"by coordinates", onTop(2, 4, 7), {4, 7, 30}},
        {"by polar coordinates", onTop(2, 5, std::atan2(4.0, 3.0) * degrees, {}, {}, 0, {},
                                       Kind::length, true),
         {3, 4, 30}},
        {"by coordinates from a point", onTop(2, 1, 1, {}, {}, 0, PointAt({2, 3, 50})), {3, 4, 30}},
        {"cylindrical about a point's axis", onTop(3, 60, 5, {}, {}, 0, axisFoot, Kind::length, false, cylinderSide),
         {100 + 3 * std::cos(M_PI / 3.0), 3 * std::sin(M_PI / 3.0), 5}},
        {"spherical", onTop(4, azimuth, elevation), {2, 4, 30}},
        // In ZX's system X is the part's Z, Y its X and Z its Y.
        {"spherical in a plane's system",
         onTop(4, std::atan2(2.0, 30.0) * degrees, std::atan2(4.0, std::hypot(30.0, 2.0)) * degrees,
               {}, {}, 0, zx),
         {2, 4, 30}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_LT(At(*c.point).DistanceToPoint(c.expected), 1e-7);
    }
    // The ray from the axis crosses the side once; the ray pointing down never meets the top.
    EXPECT_EQ(onTop(3, 60, 5, {}, {}, 1, axisFoot, Kind::length, false, cylinderSide)->GetObjectError(),
              builderr::NoSuchSolution);
    EXPECT_EQ(onTop(4, azimuth, -elevation)->GetObjectError(), builderr::NoIntersection);
    EXPECT_EQ(onTop(1, 30, 3, zy, zx, 0, {}, Kind::angle)->GetObjectError(), builderr::None);
}

// Offsets found from a point place the point there again, by every offset type.
TEST_F(PointDefinitionsTest, OffsetsFoundFromAPointPlaceItThere)
{
    const ObjectRef zx = RefTo(Top().GetDefaultObject(1));
    const ObjectRef zy = RefTo(Top().GetDefaultObject(2));
    const ObjectRef axisFoot = PointAt({100, 0, 0});
    using Kind = CPoint3DParamSurface::RefParamType;
    const struct
    {
        const char* what;
        ObjectRef face;
        std::int64_t type;
        MbCartPoint3D at;
        std::function<void(CPoint3DParamSurface&)> more;
    } cases[] = {
        {"percents", boxTop, 0, {3, 17, 30}, {}},
        {"two planes", boxTop, 1, {4, 6, 30}, [&](CPoint3DParamSurface& p) {
             p.SetRefObject(1, zy), p.SetRefObject(2, zx);
         }},
        {"a plane at an angle", boxTop, 1, {4, 6, 30}, [&](CPoint3DParamSurface& p) {
             p.SetRefObject(1, zy), p.SetRefObject(2, zx), p.SetParamType(1, Kind::angle);
         }},
        {"coordinates", boxTop, 2, {7, 2, 30}, {}},
        {"polar coordinates", boxTop, 2, {7, 2, 30}, [](CPoint3DParamSurface& p) { p.SetPolarCS(true); }},
        {"cylindrical", cylinderSide, 3, {100 + 3 * std::cos(1.0), 3 * std::sin(1.0), 5},
         [&](CPoint3DParamSurface& p) { p.SetRefObject(3, axisFoot); }},
        {"spherical", boxTop, 4, {2, 9, 30}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CPoint3DParamSurface param = Make<CPoint3DParamSurface>({c.face}, c.type);
        if (c.more)
            c.more(param);
        ASSERT_EQ(SetOffsetByPoint(param, Top(), MbPlacement3D(), c.at), builderr::None);
        EXPECT_LT(At(*AddPoint(param)).DistanceToPoint(c.at), 1e-7);
    }
    // The foot of a point off the face's surface for percents.
    CPoint3DParamSurface lifted = Make<CPoint3DParamSurface>({boxTop}, 0);
    ASSERT_EQ(SetOffsetByPoint(lifted, Top(), MbPlacement3D(), {3, 17, 45}), builderr::None);
    EXPECT_LT(At(*AddPoint(lifted)).DistanceToPoint({3, 17, 30}), 1e-9);
    CPoint3DParamSurface beside = Make<CPoint3DParamSurface>({boxTop}, 0);
    EXPECT_EQ(SetOffsetByPoint(beside, Top(), MbPlacement3D(), {30, 17, 30}),
              builderr::NoIntersection);
}

// For a face picked by offset type 1 the definition finds two planes that cross it and places
// the point at the middle of the face's bounds; the lines of the other types count their points.
TEST_F(PointDefinitionsTest, PointOnAFaceFindsItsPlanesAndCountsItsSolutions)
{
    CPoint3DParamSurface param = Make<CPoint3DParamSurface>({boxTop}, 1);
    EXPECT_EQ(NextEntObjectInd(param), 1u); // the face is there: the planes next
    EXPECT_EQ(NextEntObjectInd(Make<CPoint3DParamSurface>({}, 1)), 0u);
    EXPECT_EQ(NextEntObjectInd(Make<CPoint3DParamSurface>({boxTop}, 3)), 3u);
    EXPECT_EQ(NextEntObjectInd(Make<CPoint3DParamSurface>({boxTop}, 0)), 0u);
    ASSERT_EQ(FindRefObjects(param, Top()), builderr::None);
    EXPECT_EQ(NextEntObjectInd(param), 0u); // complete: back to the face
    const ObjectRef zx = RefTo(Top().GetDefaultObject(1));
    const ObjectRef zy = RefTo(Top().GetDefaultObject(2));
    EXPECT_EQ(param.GetRefObject(1), std::optional<ObjectRef>(zx)); // the XY plane lies along it
    EXPECT_EQ(param.GetRefObject(2), std::optional<ObjectRef>(zy));
    EXPECT_LT(At(*AddPoint(param)).DistanceToPoint({5, 10, 30}), 1e-9);
    std::size_t count = 0;
    ASSERT_EQ(CountSolutions(param, Top(), MbPlacement3D(), count), builderr::None);
    EXPECT_EQ(count, 1u);

    // Along the part's Y through x = 100, z = 3 (in ZX's system): both sides of the cylinder.
    CPoint3DParamSurface across = Make<CPoint3DParamSurface>({cylinderSide, {}, {}, zx}, 2, 3);
    across.SetOffset(100, 1);
    ASSERT_EQ(CountSolutions(across, Top(), MbPlacement3D(), count), builderr::None);
    EXPECT_EQ(count, 2u);
    across.SetSolution(1);
    EXPECT_NEAR(std::abs(At(*AddPoint(across)).y), 3.0, 1e-7);

    CPoint3DParamSurface none = Make<CPoint3DParamSurface>({}, 1);
    EXPECT_EQ(FindRefObjects(none, Top()), builderr::NotDefined);
    EXPECT_EQ(CountSolutions(none, Top(), MbPlacement3D(), count),
              builderr::NotDefined);
}

TEST_F(PointDefinitionsTest, HostileDefinitionsNameTheirFault)
{
    using P = CPoint3DParamByObjects;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const ObjectRef a = PointAt({1, 1, 1}), same = PointAt({1, 1, 1}), b = PointAt({5, 1, 1});
    const ObjectRef xy = RefTo(Top().GetDefaultObject(0));
    CPoint3DParamIntersect third = Make<CPoint3DParamIntersect>({topCircle, RefTo(Top().GetDefaultObject(1))});
    third.SetSolution(2);
    CPoint3DParamSurface polar = Make<CPoint3DParamSurface>({boxTop}, 2, -1);
    polar.SetPolarCS(true);
    CPoint3DParamSurface bothAngles = Make<CPoint3DParamSurface>(
        {boxTop, RefTo(Top().GetDefaultObject(1)), RefTo(Top().GetDefaultObject(2))}, 1, 10);
    bothAngles.SetParamType(1, CPoint3DParamSurface::RefParamType::angle);
    bothAngles.SetParamType(2, CPoint3DParamSurface::RefParamType::angle);
    const struct
    {
        const char* what;
        std::unique_ptr<CPoint3DParamBase> origin;
        unsigned code;
    } cases[] = {
        {"negative radius", std::make_unique<CPoint3DParamCylindr>(MbCartPoint3D(-1, 0, 0)),
         builderr::BadSize},
        {"NaN angle", std::make_unique<CPoint3DParamSpheric>(MbCartPoint3D(1, nan, 0)),
         builderr::NotFinite},
        {"between one point twice", Make<CPoint3DParamBetweenPoints>({a, same}, P::percent, 50).Clone(),
         builderr::Coincident},
        {"past the end", Make<CPoint3DParamBetweenPoints>({a, b}, P::percent, 150).Clone(),
         builderr::BadSize},
        {"NaN offset", Make<CPoint3DParamCurve>({topCircle}, P::length, nan).Clone(),
         builderr::NotFinite},
        {"angle on a line", Make<CPoint3DParamBetweenPoints>({a, b}, P::angle, 10).Clone(),
         builderr::NotSupported},
        {"no curve", Make<CPoint3DParamCurve>({}).Clone(), builderr::NotDefined},
        {"a third crossing of two", third.Clone(), builderr::NoSuchSolution},
        {"a circle above the plane", Make<CPoint3DParamIntersect>({topCircle, xy}).Clone(),
         builderr::NoIntersection},
        {"two planes", Make<CPoint3DParamIntersect>({xy, xy}).Clone(), builderr::NotSupported},
        {"offsets from one planar object", Make<CPoint3DParamSurface>({boxTop}, 1).Clone(),
         builderr::NotDefined},
        {"offsets from parallel planes",
         Make<CPoint3DParamSurface>({boxTop, xy, xy}, 1).Clone(), builderr::NoIntersection},
        {"negative polar radius", polar.Clone(), builderr::BadSize},
        {"both planar objects at an angle", bothAngles.Clone(), builderr::BadRecord},
        {"cylindrical ray beside the face", Make<CPoint3DParamSurface>({boxTop}, 3, 50).Clone(),
         builderr::NoIntersection},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SPtr<PartObject> point = AddPoint(*c.origin);
        EXPECT_EQ(point->GetObjectError(), c.code);
        EXPECT_EQ(point->GetResult().geometry, nullptr);
    }
}

} // namespace
