#include "DatumFixture.h"

#include "datummodel3d/Axes/AxisKind.h"
#include "datummodel3d/Axes/IfConstructiveAxis.h"
#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/Planes/IfConstructivePlane.h"
#include "datummodel3d/Planes/PlaneKind.h"
#include "geomix/surfaces/MbConeSurface.h"
#include "geomix/surfaces/MbCylinderSurface.h"
#include "geomix/topology/MbCurveEdge.h"
#include "geomix/topology/MbFace.h"
#include "geomix/topology/MbVertex.h"

#include <string>
#include "partmodel3d/IfAnyCurve.h"

#include <cmath>

namespace {

class AxesTest : public DatumFixture
{
protected:
    SPtr<PartObject> AddAxis(AxisParamType type, std::initializer_list<ObjectRef> refs,
                             bool reversed = false)
    {
        SPtr<PartObject> axis = model::axis::Create(Names(), type);
        RefConstructiveAxis& param = *Interface(*axis).GetParam();
        std::size_t index = 0;
        for (const ObjectRef& ref : refs)
            param.SetRef(index++, &ref);
        if (reversed)
            static_cast<ICAxis1PointDirection&>(param).SetReversed(true);
        Add(axis);
        return axis;
    }
    static IfConstructiveAxis& Interface(PartObject& axis)
    {
        return *QueryInterface<IfConstructiveAxis>(static_cast<IfFeature*>(&axis));
    }
    static void ExpectLine(PartObject& axis, const MbCartPoint3D& through,
                           const MbVector3D& direction)
    {
        ASSERT_EQ(axis.GetObjectError(), builderr::None);
        const std::optional<MbAxis3D> line = Interface(axis).GetAxis();
        ASSERT_TRUE(line);
        EXPECT_NEAR(line->DistanceToPoint(through), 0.0, 1e-9);
        MbVector3D unit = direction;
        unit.Normalize();
        EXPECT_NEAR(line->GetAxisZ().Dot(unit), 1.0, 1e-12);
        // The axis's curve is the same line.
        const auto* curve = QueryInterface<IfAnyCurve>(static_cast<IfFeature*>(&axis));
        ASSERT_NE(curve, nullptr);
        ASSERT_NE(curve->GetCurve(), nullptr);
        EXPECT_TRUE(curve->GetCurve()->IsStraight());
    }
    IfSomething* System(unsigned number) { return Top().GetDefaultObject(number); }
};

TEST_F(AxesTest, AxisOfAConeFace)
{
    AddBody(testkit::ConeBody, 6);
    const MbConeSurface* surface = nullptr;
    const ObjectRef wall = BodyItem<MbFace>([&](const MbFace& f) {
        surface = dynamic_cast<const MbConeSurface*>(&f.GetSurface());
        return surface != nullptr;
    });
    ASSERT_NE(surface, nullptr);
    EXPECT_LT(surface->GetApex().DistanceToPoint({0, 0, 7}), 1e-9);
    // Its points lie on the slant, its normal leans out and up.
    for (double u : {0.0, 1.0, 4.0}) {
        MbCartPoint3D p;
        surface->PointOn(u, 0.5, p);
        EXPECT_NEAR(std::hypot(p.x, p.y), 3.0 * (1.0 - p.z / 7.0), 1e-9);
        MbVector3D n;
        surface->Normal(u, 0.5, n);
        EXPECT_NEAR(std::abs(n.Dot(MbVector3D(p.x, p.y, 0)) / std::hypot(p.x, p.y)),
                    7.0 / std::hypot(3.0, 7.0), 1e-9);
        EXPECT_NEAR(std::abs(n.z), 3.0 / std::hypot(3.0, 7.0), 1e-9);
    }
    const SPtr<PartObject> axis = AddAxis(AxisParamType::coneFace, {wall});
    ASSERT_EQ(axis->GetObjectError(), builderr::None);
    const MbVector3D along = Interface(*axis).GetAxis()->GetAxisZ();
    EXPECT_NEAR(std::abs(along.z), 1.0, 1e-12);
    EXPECT_NEAR(std::hypot(Interface(*axis).GetAxis()->GetOrigin().x,
                           Interface(*axis).GetAxis()->GetOrigin().y),
                0.0, 1e-9);
}

TEST_F(AxesTest, AxesOfFacesPlanesAndOtherAxes)
{
    AddBody(testkit::CylinderBody, 5);
    const ObjectRef wall = BodyItem<MbFace>([](const MbFace& f) {
        return dynamic_cast<const MbCylinderSurface*>(&f.GetSurface()) != nullptr;
    });
    const ObjectRef xy = RefTo(System(0)), zx = RefTo(System(1)), zAxis = RefTo(System(5));
    ExpectLine(*AddAxis(AxisParamType::coneFace, {wall}), {0, 0, 3}, {0, 0, 1});
    // Where XY and ZX meet: the X axis, along n1 x n2, so the other order turns it round.
    const SPtr<PartObject> meet = AddAxis(AxisParamType::twoPlanes, {xy, zx});
    const SPtr<PartObject> back = AddAxis(AxisParamType::twoPlanes, {zx, xy});
    ASSERT_EQ(meet->GetObjectError(), builderr::None);
    const MbVector3D along = Interface(*meet).GetAxis()->GetAxisZ();
    EXPECT_NEAR(std::abs(along.x), 1.0, 1e-12);
    ExpectLine(*meet, {5, 0, 0}, along);
    ExpectLine(*back, {-5, 0, 0}, -along);
    // An axis along another axis, and along a system axis.
    const ObjectRef meetRef = RefTo(*meet);
    ExpectLine(*AddAxis(AxisParamType::edge, {meetRef}), {-4, 0, 0}, along);
    ExpectLine(*AddAxis(AxisParamType::edge, {zAxis}), {0, 0, 9}, {0, 0, 1});
}

TEST_F(AxesTest, AxesThroughPointsAndAlongEdgesOfTheBody)
{
    AddBody(testkit::BoxBody, 6);
    const ObjectRef a = VertexAt({0, 0, 0}), b = VertexAt({10, 20, 30});
    ExpectLine(*AddAxis(AxisParamType::twoPoints, {a, b}), {5, 10, 15}, {10, 20, 30});
    const ObjectRef edge = BodyItem<MbCurveEdge>([](const MbCurveEdge& e) {
        const SPtr<const MbCurve3D> curve = e.GetCurve();
        if (!curve)
            return false;
        const MbCartPoint3D s = curve->GetLimitPoint(1), t = curve->GetLimitPoint(2);
        return std::abs(s.x - t.x) > 1 && std::abs(s.y) < 1e-9 && std::abs(t.y) < 1e-9 &&
               std::abs(s.z) < 1e-9 && std::abs(t.z) < 1e-9;
    });
    const SPtr<PartObject> along = AddAxis(AxisParamType::edge, {edge});
    ASSERT_EQ(along->GetObjectError(), builderr::None);
    EXPECT_NEAR(std::abs(Interface(*along).GetAxis()->GetAxisZ().x), 1.0, 1e-12);
    const ObjectRef zAxis = RefTo(System(5));
    ExpectLine(*AddAxis(AxisParamType::pointDirection, {b, zAxis}), {10, 20, 0}, {0, 0, 1});
    ExpectLine(*AddAxis(AxisParamType::pointDirection, {b, zAxis}, true), {10, 20, 0},
               {0, 0, -1});
}

TEST_F(AxesTest, HostileAxesNameTheirFault)
{
    AddBody(testkit::BoxBody, 7);
    const ObjectRef a = VertexAt({0, 0, 0});
    const ObjectRef xy = RefTo(System(0));
    const ObjectRef face = BodyItem<MbFace>([](const MbFace&) { return true; });
    const struct
    {
        const char* what;
        AxisParamType type;
        std::vector<ObjectRef> refs;
        unsigned code;
    } cases[] = {
        {"one point twice", AxisParamType::twoPoints, {a, a}, builderr::Coincident},
        {"one point", AxisParamType::twoPoints, {a}, builderr::NotDefined},
        {"parallel planes", AxisParamType::twoPlanes, {xy, xy}, builderr::NoIntersection},
        {"a planar face", AxisParamType::coneFace, {face}, builderr::NotSupported},
        {"a plane for a point", AxisParamType::pointDirection, {xy, xy},
         builderr::MissingReference},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SPtr<PartObject> axis = model::axis::Create(Names(), c.type);
        std::size_t index = 0;
        for (const ObjectRef& ref : c.refs)
            Interface(*axis).GetParam()->SetRef(index++, &ref);
        Add(axis);
        EXPECT_EQ(axis->GetObjectError(), c.code);
        EXPECT_FALSE(Interface(*axis).GetAxis());
        EXPECT_EQ(axis->GetResult().geometry, nullptr);
    }
}

TEST_F(AxesTest, AxisLinesByTheirReferences)
{
    AddBody(testkit::CylinderBody, 8);
    const ObjectRef wall = BodyItem<MbFace>([](const MbFace& f) {
        return dynamic_cast<const MbCylinderSurface*>(&f.GetSurface()) != nullptr;
    });
    const ObjectRef top = BodyItem<MbVertex>([](const MbVertex& v) {
        return std::abs(v.GetCartPoint().z - 7.0) < 1e-9;
    });
    const ObjectRef bottom = BodyItem<MbVertex>([](const MbVertex& v) {
        return std::abs(v.GetCartPoint().z) < 1e-9;
    });
    const ObjectRef xy = RefTo(System(0)), zx = RefTo(System(1));
    const auto line = [&](unsigned kind, std::vector<ObjectRef> refs) {
        ParamRecord record;
        for (std::size_t i = 0; i < refs.size(); ++i)
            record.Set("ref" + std::to_string(i), refs[i]);
        SPtr<PartObject> object =
            model::builder::impl::PartObjectRegistrar::Get().Create(kind, Names(), &record);
        Add(object);
        return object;
    };
    const auto direction = [](PartObject& object) {
        return QueryInterface<IfAnyCurve>(static_cast<IfFeature*>(&object))->GetCurve();
    };
    const SPtr<PartObject> ofFace = line(2166, {wall});
    ASSERT_EQ(ofFace->GetObjectError(), builderr::None);
    EXPECT_EQ(ofFace->GetObjType(), 252u);
    EXPECT_TRUE(direction(*ofFace)->IsStraight());
    EXPECT_EQ(line(2166, {top, bottom})->GetObjectError(), builderr::None);
    EXPECT_EQ(line(2166, {xy, zx})->GetObjectError(), builderr::None);
    EXPECT_EQ(line(2166, {top, xy})->GetObjectError(), builderr::MissingReference);
    EXPECT_EQ(line(2166, {xy, xy})->GetObjectError(), builderr::NoIntersection);
    EXPECT_EQ(line(2166, {top, top})->GetObjectError(), builderr::Coincident);
    EXPECT_EQ(line(2166, {})->GetObjectError(), builderr::NotDefined);

    // The axis of an operation turned about an axis: the one its record names.
    ParamRecord turned;
    turned.Set("axis", RefTo(System(4)));
    auto kind = testkit::BodyKind("AxesTestTurned", testkit::CylinderBody);
    kind->kind = testkit::TestKind(49);
    kind->objectType = 1049;
    kind->defaults = turned;
    const auto registration = model::builder::impl::PartObjectRegistrar::Get().Register(kind);
    const SPtr<PartObject> operation =
        model::builder::impl::PartObjectRegistrar::Get().Create(kind->kind, Names());
    Add(operation);
    const SPtr<PartObject> ofOperation = line(2036, {RefTo(*operation)});
    ASSERT_EQ(ofOperation->GetObjectError(), builderr::None);
    EXPECT_EQ(ofOperation->GetObjType(), 10u);
    MbVector3D along;
    direction(*ofOperation)->FirstDer(0.0, along);
    along.Normalize();
    EXPECT_NEAR(std::abs(along.y), 1.0, 1e-12);
}

TEST_F(AxesTest, MethodSwitchKeepsTheObject)
{
    const struct
    {
        AxisParamType type;
        const char* className;
        unsigned objectType;
    } table[] = {{AxisParamType::twoPoints, "CAxis2Vertices", 9},
                 {AxisParamType::twoPlanes, "CAxis2Planes", 46},
                 {AxisParamType::coneFace, "CAxisConeFace", 11},
                 {AxisParamType::edge, "CAxisEdge", 12},
                 {AxisParamType::pointDirection, "CAxis1PointDirection", 156}};
    auto& registrar = model::builder::impl::PartObjectRegistrar::Get();
    const SPtr<PartObject> axis = model::axis::Create(Names(), AxisParamType::twoPoints);
    const ObjectRef xy = RefTo(System(0)), zx = RefTo(System(1));
    for (const auto& row : table) {
        SCOPED_TRACE(row.className);
        EXPECT_EQ(registrar.FindClass(row.className), registrar.FindKind(model::axis::kind));
        EXPECT_EQ(registrar.CreateByClassName(row.className, Names())->GetObjType(),
                  row.objectType);
        Interface(*axis).SetParam(*CreateAxisParam(row.type));
        EXPECT_EQ(axis->GetObjType(), row.objectType);
        EXPECT_EQ(Interface(*axis).GetParamType(), row.type);
    }
    // Outside the part, the axis builds in the component it is given.
    Interface(*axis).SetParam(*CreateAxisParam(AxisParamType::twoPlanes));
    Interface(*axis).GetParam()->SetRef(0, &xy);
    Interface(*axis).GetParam()->SetRef(1, &zx);
    EXPECT_EQ(Interface(*axis).Rebuild(&Top()), builderr::None);
    EXPECT_TRUE(Interface(*axis).GetAxis());
}

} // namespace
