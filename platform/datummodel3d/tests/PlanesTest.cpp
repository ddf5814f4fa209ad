#include "DatumFixture.h"

#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/Planes/IfConstructivePlane.h"
#include "datummodel3d/Planes/PlaneKind.h"
#include "geomix/topology/MbFace.h"
#include "geomix/topology/MbVertex.h"
#include "geomix/surfaces/MbCylinderSurface.h"
#include "modelstore3d/DocumentFile.h"
#include "partmodel3d/PartPrimitive.h"
#include "partmodel3d/PartDump.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace {

class PlanesTest : public DatumFixture
{
protected:
    // A plane of the method whose record the function fills, added to the part.
    SPtr<PartObject> AddPlane(PlaneParamType type,
                              const std::function<void(IfRefConstructivePlane&)>& fill)
    {
        SPtr<PartObject> plane = model::plane::Create(Names(), type);
        IfConstructivePlane& face = Interface(*plane);
        face.SetPart(&Top());
        fill(*face.GetParam());
        Add(plane);
        return plane;
    }
    static IfConstructivePlane& Interface(PartObject& plane)
    {
        return *QueryInterface<IfConstructivePlane>(static_cast<IfFeature*>(&plane));
    }
    static MbPlacement3D Built(PartObject& plane)
    {
        const std::optional<MbPlacement3D> place = Interface(plane).GetPlacement();
        EXPECT_TRUE(place.has_value()) << "error " << plane.GetObjectError();
        return place.value_or(MbPlacement3D());
    }
    static void ExpectPlane(const MbPlacement3D& plane, const MbCartPoint3D& through,
                            const MbVector3D& normal)
    {
        EXPECT_NEAR((through - plane.GetOrigin()).Dot(plane.GetAxisZ()), 0.0, 1e-9);
        EXPECT_NEAR(plane.GetAxisZ().Cross(normal).Length(), 0.0, 1e-9);
        EXPECT_GT(plane.GetAxisZ().Dot(normal), 0.0);
    }
    IfSomething* SystemPlane(unsigned number) { return Top().GetDefaultObject(number); }
};

TEST_F(PlanesTest, PlaneThroughThreePointsOfTheBody)
{
    AddBody(testkit::BoxBody, 1);
    const ObjectRef a = VertexAt({0, 0, 0}), b = VertexAt({10, 0, 0}), c = VertexAt({0, 20, 30});
    const SPtr<PartObject> plane = AddPlane(PlaneParamType::threePoints, [&](auto& param) {
        param.SetRef(0, &a);
        param.SetRef(1, &b);
        param.SetRef(2, &c);
    });
    ASSERT_EQ(plane->GetObjectError(), builderr::None);
    const MbPlacement3D built = Built(*plane);
    ExpectPlane(built, {0, 20, 30}, MbVector3D(0, 20, 30).Cross(MbVector3D(1, 0, 0)) * -1.0);
    EXPECT_NEAR(built.GetAxisX().Dot(MbVector3D(1, 0, 0)), 1.0, 1e-12);

    // A vertex given twice coincides; the reversed flag turns the normal round.
    const SPtr<PartObject> twice = AddPlane(PlaneParamType::threePoints, [&](auto& param) {
        param.SetRef(0, &a);
        param.SetRef(1, &b);
        param.SetRef(2, &a);
    });
    EXPECT_EQ(twice->GetObjectError(), builderr::Coincident);
    EXPECT_FALSE(Interface(*twice).GetPlacement());
    Update(*plane, [](PartObject& copy) {
        ParamRecord record = copy.GetRecord();
        record.Set("normalReversed", true);
        copy.SetRecord(record);
    });
    EXPECT_NEAR(Built(*plane).GetAxisZ().Dot(built.GetAxisZ()), -1.0, 1e-12);
}

TEST_F(PlanesTest, PlaneAtAnAngleAboutAnAxis)
{
    // The XY plane turned by 30 degrees about the X axis.
    const ObjectRef xy = RefTo(SystemPlane(0)), x = RefTo(SystemPlane(3));
    const SPtr<PartObject> plane = AddPlane(PlaneParamType::angle, [&](auto& param) {
        param.SetRef(0, &xy);
        param.SetRef(1, &x);
        static_cast<ICPlaneAngle&>(param).SetAngle(30.0);
    });
    ASSERT_EQ(plane->GetObjectError(), builderr::None);
    const double a = std::numbers::pi / 6.0;
    ExpectPlane(Built(*plane), {0, 0, 0}, MbVector3D(0, -std::sin(a), std::cos(a)));

    // The Z axis leaves the XY plane: no plane through it at an angle to XY.
    const ObjectRef z = RefTo(SystemPlane(5));
    const SPtr<PartObject> across = AddPlane(PlaneParamType::angle, [&](auto& param) {
        param.SetRef(0, &xy);
        param.SetRef(1, &z);
    });
    EXPECT_EQ(across->GetObjectError(), builderr::NoIntersection);
}

TEST_F(PlanesTest, PlanesTangentAndNormalToACylinder)
{
    AddBody(testkit::CylinderBody, 2);
    const ObjectRef wall = BodyItem<MbFace>([](const MbFace& f) {
        return dynamic_cast<const MbCylinderSurface*>(&f.GetSurface()) != nullptr;
    });
    const ObjectRef zx = RefTo(SystemPlane(1)); // normal along Y
    for (std::int64_t solution : {0, 1}) {
        const SPtr<PartObject> plane = AddPlane(PlaneParamType::tangentToSurface, [&](auto& p) {
            p.SetRef(0, &wall);
            p.SetRef(1, &zx);
            p.SetSolution(solution);
        });
        ASSERT_EQ(plane->GetObjectError(), builderr::None);
        const double side = solution == 0 ? 1.0 : -1.0;
        ExpectPlane(Built(*plane), {0, 3.0 * side, 0}, MbVector3D(0, side, 0));
        EXPECT_EQ(Interface(*plane).GetSolutionCount(), 2u);
    }
    const SPtr<PartObject> third = AddPlane(PlaneParamType::tangentToSurface, [&](auto& p) {
        p.SetRef(0, &wall);
        p.SetSolution(2);
    });
    EXPECT_EQ(third->GetObjectError(), builderr::NoSuchSolution);

    const SPtr<PartObject> normal = AddPlane(PlaneParamType::normalToSurface, [&](auto& p) {
        p.SetRef(0, &wall);
        p.SetRef(1, &zx);
        static_cast<ICPlaneWithSurface&>(p).SetAngle(90.0);
    });
    ASSERT_EQ(normal->GetObjectError(), builderr::None);
    ExpectPlane(Built(*normal), {0, 0, 5}, MbVector3D(-1, 0, 0));
    const SPtr<model::PartPrimitive> face = model::FindBodyPrimitive(Top(), wall.name);
    ASSERT_NE(face, nullptr);
    EXPECT_TRUE(Interface(*normal).IsSurfaceSuitable(Entry(static_cast<IfPrimitive*>(face.get()))));
    EXPECT_FALSE(Interface(*normal).IsSurfaceSuitable(Entry(SystemPlane(0))));
}

TEST_F(PlanesTest, MiddlePlanesOfCrossingAndParallelPlanes)
{
    const ObjectRef xy = RefTo(SystemPlane(0)), zx = RefTo(SystemPlane(1));
    const MbVector3D z(0, 0, 1), y(0, 1, 0);
    const struct
    {
        std::int64_t solution;
        MbVector3D normal;
    } crossing[] = {{0, z - y}, {1, z + y}};
    for (const auto& c : crossing) {
        const SPtr<PartObject> middle = AddPlane(PlaneParamType::middle, [&](auto& p) {
            p.SetRef(0, &xy);
            p.SetRef(1, &zx);
            p.SetSolution(c.solution);
        });
        ASSERT_EQ(middle->GetObjectError(), builderr::None);
        ExpectPlane(Built(*middle), {7, 0, 0}, c.normal);
        EXPECT_EQ(Interface(*middle).GetSolutionCount(), 2u);
    }
    // Between XY and XY moved up by 10: one plane at 5.
    const SPtr<PartObject> up = AddPlane(PlaneParamType::offset, [&](auto& p) {
        p.SetRef(0, &xy);
        static_cast<IOffsetCPlane&>(p).SetOffset(10.0);
    });
    const ObjectRef upRef = RefTo(*up);
    const SPtr<PartObject> between = AddPlane(PlaneParamType::middle, [&](auto& p) {
        p.SetRef(0, &xy);
        p.SetRef(1, &upRef);
    });
    ASSERT_EQ(between->GetObjectError(), builderr::None);
    ExpectPlane(Built(*between), {3, 4, 5}, z);
    EXPECT_EQ(Interface(*between).GetSolutionCount(), 1u);
    Update(*between, [](PartObject& copy) {
        ParamRecord record = copy.GetRecord();
        record.Set("solution", std::int64_t{1});
        copy.SetRecord(record);
    });
    EXPECT_EQ(between->GetObjectError(), builderr::NoSuchSolution);
}

TEST_F(PlanesTest, OffsetPlaneFollowsItsBase)
{
    const ObjectRef xy = RefTo(SystemPlane(0));
    const SPtr<PartObject> first = AddPlane(PlaneParamType::offset, [&](auto& p) {
        p.SetRef(0, &xy);
        static_cast<IOffsetCPlane&>(p).SetOffset(10.0);
    });
    const ObjectRef firstRef = RefTo(*first);
    const SPtr<PartObject> second = AddPlane(PlaneParamType::offset, [&](auto& p) {
        p.SetRef(0, &firstRef);
        static_cast<IOffsetCPlane&>(p).SetOffset(5.0);
    });
    ExpectPlane(Built(*second), {0, 0, 15}, {0, 0, 1});
    Update(*first, [](PartObject& copy) {
        ParamRecord record = copy.GetRecord();
        record.Set("offset", 20.0);
        copy.SetRecord(record);
    });
    ExpectPlane(Built(*second), {0, 0, 25}, {0, 0, 1});
}

TEST_F(PlanesTest, HostileRecordsNameTheirFault)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const ObjectRef xy = RefTo(SystemPlane(0)), x = RefTo(SystemPlane(3));
    const ObjectRef gone{MbName{999999}, otype::Unknown, {}};
    const struct
    {
        const char* what;
        PlaneParamType type;
        std::function<void(IfRefConstructivePlane&)> fill;
        unsigned code;
    } cases[] = {
        {"NaN offset", PlaneParamType::offset,
         [&](auto& p) {
             p.SetRef(0, &xy);
             static_cast<IOffsetCPlane&>(p).SetOffset(nan);
         },
         builderr::NotFinite},
        {"infinite angle", PlaneParamType::angle,
         [&](auto& p) {
             p.SetRef(0, &xy);
             p.SetRef(1, &x);
             static_cast<ICPlaneAngle&>(p).SetAngle(inf);
         },
         builderr::NotFinite},
        {"offset past the extent", PlaneParamType::offset,
         [&](auto& p) {
             p.SetRef(0, &xy);
             static_cast<IOffsetCPlane&>(p).SetOffset(1e300);
         },
         builderr::BadSize},
        {"no base plane", PlaneParamType::offset, [](auto&) {}, builderr::NotDefined},
        {"a base that is gone", PlaneParamType::parallel, [&](auto& p) { p.SetRef(0, &gone); },
         builderr::MissingReference},
        {"an axis for a plane", PlaneParamType::offset, [&](auto& p) { p.SetRef(0, &x); },
         builderr::MissingReference},
        {"parallel planes, second solution", PlaneParamType::middle,
         [&](auto& p) {
             p.SetRef(0, &xy);
             p.SetRef(1, &xy);
             p.SetSolution(1);
         },
         builderr::NoSuchSolution},
        {"not built here", PlaneParamType::tangentAtPoint, [](auto&) {}, builderr::NotSupported},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SPtr<PartObject> plane = AddPlane(c.type, c.fill);
        EXPECT_EQ(plane->GetObjectError(), c.code);
        EXPECT_FALSE(Interface(*plane).GetPlacement());
        EXPECT_EQ(plane->GetResult().geometry, nullptr);
    }
}

TEST_F(PlanesTest, MethodSwitchKeepsTheObjectAndItsNames)
{
    const struct
    {
        PlaneParamType type;
        const char* className;
        unsigned objectType;
    } table[] = {{PlaneParamType::offset, "OffsetCPlane", 2},
                 {PlaneParamType::threePoints, "CPlane3Vertices", 3},
                 {PlaneParamType::angle, "CPlaneAngle", 4},
                 {PlaneParamType::normalToSurface, "CPlaneNormalToSurface", 8},
                 {PlaneParamType::tangentToSurface, "CPlaneTangentToSurface", 49},
                 {PlaneParamType::edgePoint, "CPlaneEdgePoint", 5},
                 {PlaneParamType::planeCurve, "PlaneByPlaneCurve", 165},
                 {PlaneParamType::parallel, "CPlaneParallel", 6},
                 {PlaneParamType::perpendicular, "CPlanePerpendicular", 7},
                 {PlaneParamType::tangentAtPoint, "PlaneTangentAtPoint", 164},
                 {PlaneParamType::lineToEdge, "CPlaneLineToEdge", 47},
                 {PlaneParamType::lineToFace, "CPlaneLineToFlat", 48},
                 {PlaneParamType::middle, "CMiddlePlane", 100}};
    auto& registrar = model::builder::impl::PartObjectRegistrar::Get();
    const SPtr<PartObject> plane = model::plane::Create(Names(), PlaneParamType::offset);
    const std::uint32_t id = plane->GetObjectId();
    for (const auto& row : table) {
        SCOPED_TRACE(row.className);
        EXPECT_EQ(registrar.FindClass(row.className), registrar.FindKind(model::plane::kind));
        const SPtr<PartObject> made = registrar.CreateByClassName(row.className, Names());
        EXPECT_EQ(made->GetObjType(), row.objectType);
        EXPECT_EQ(Interface(*made).GetParamType(), row.type);
        Interface(*plane).SetParam(*CreatePlaneParam(row.type));
        EXPECT_EQ(plane->GetObjType(), row.objectType);
        EXPECT_EQ(plane->GetKind().classNameOf(plane->GetRecord()), row.className);
        EXPECT_EQ(plane->GetObjectId(), id);
    }
}

TEST_F(PlanesTest, PlanesSurviveTheFileAndRebuildTheSame)
{
    AddBody(testkit::BoxBody, 3);
    const ObjectRef a = VertexAt({0, 0, 0}), b = VertexAt({10, 0, 0}), c = VertexAt({0, 20, 0});
    const SPtr<PartObject> plane = AddPlane(PlaneParamType::threePoints, [&](auto& p) {
        p.SetRef(0, &a);
        p.SetRef(1, &b);
        p.SetRef(2, &c);
    });
    const ObjectRef base = RefTo(*plane);
    AddPlane(PlaneParamType::offset, [&](auto& p) {
        p.SetRef(0, &base);
        static_cast<IOffsetCPlane&>(p).SetOffset(-4.5);
        p.SetNormalReversed(true);
    });
    std::vector<std::byte> bytes;
    ASSERT_TRUE(d3doc::file::Serialise(Document(), bytes));
    d3doc::file::Opened opened = d3doc::file::Deserialise(bytes);
    ASSERT_TRUE(opened.document);
    PartRebuildResult& reread = opened.document->GetModel().GetPart();
    EXPECT_EQ(model::DumpPart(reread), model::DumpPart(Part()));
    PartObject* again = reread.GetObject(reread.GetCountObject() - 1);
    ASSERT_EQ(again->GetObjectError(), builderr::None);
    const MbPlacement3D before = Built(*Part().GetObject(Part().GetCountObject() - 1));
    const MbPlacement3D after = Built(*again);
    EXPECT_EQ(before, after);
}

} // namespace
