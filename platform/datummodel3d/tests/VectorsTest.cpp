#include "DatumFixture.h"

#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/Vectors/VectorKind.h"
#include "geomix/topology/MbFace.h"
#include "geomix/topology/MbVertex.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace {

class VectorsTest : public DatumFixture
{
protected:
    SPtr<PartObject> AddVector(Vector3DParamType type,
                               const std::function<void(CVector3DParamBase&)>& fill)
    {
        SPtr<PartObject> vector = model::vector::Create(Names(), type);
        fill(*Interface(*vector).GetParam());
        Add(vector);
        return vector;
    }
    static IfVector3DObject& Interface(PartObject& vector)
    {
        return *QueryInterface<IfVector3DObject>(static_cast<IfFeature*>(&vector));
    }
    static void ExpectDirection(PartObject& vector, MbVector3D expected)
    {
        ASSERT_EQ(vector.GetObjectError(), builderr::None);
        expected.Normalize();
        const std::optional<MbVector3D> direction = Interface(vector).GetDirection();
        ASSERT_TRUE(direction);
        EXPECT_NEAR(direction->Dot(expected), 1.0, 1e-12);
    }
    ObjectRef System(unsigned number) { return RefTo(Top().GetDefaultObject(number)); }
};

TEST_F(VectorsTest, VectorOfEachKind)
{
    AddBody(testkit::BoxBody, 30);
    const ObjectRef a = VertexAt({0, 0, 0}), b = VertexAt({10, 20, 30});
    const ObjectRef origin = System(6), xy = System(0), x = System(3);
    using T = Vector3DParamType;
    const double s = std::sqrt(0.5);
    ExpectDirection(*AddVector(T::twoPoints, [&](auto& p) {
        p.SetRef(0, &a);
        p.SetRef(1, &b);
    }), {10, 20, 30});
    ExpectDirection(*AddVector(T::angle, [&](auto& p) {
        p.SetRef(0, &origin);
        static_cast<CVector3DParamAngle&>(p).SetAngle(45.0);
    }), {s, s, 0});
    ExpectDirection(*AddVector(T::axis, [&](auto& p) {
        p.SetRef(0, &origin);
        static_cast<CVector3DParamAxis&>(p).SetAxisIndex(1);
    }), {0, 1, 0});
    ExpectDirection(*AddVector(T::coeff, [](auto& p) {
        static_cast<CVector3DParamCoeff&>(p).SetCoeff({1, 2, 2});
    }), {1, 2, 2});
    ExpectDirection(*AddVector(T::twoAngles, [&](auto& p) {
        static_cast<CVector3DParam2Angles&>(p).SetAngle(90.0, 0);
        static_cast<CVector3DParam2Angles&>(p).SetAngle(45.0, 1);
    }), {0, s, s});
    ExpectDirection(*AddVector(T::edge, [&](auto& p) { p.SetRef(0, &x); }), {1, 0, 0});
    ExpectDirection(*AddVector(T::plane, [&](auto& p) {
        p.SetRef(0, &xy);
        p.SetReversed(true);
    }), {0, 0, -1});
    // The normal of the box's top face at a corner.
    const ObjectRef top = BodyItem<MbFace>([](const MbFace& f) {
        MbCartPoint3D p;
        f.GetSurface().PointOn(0, 0, p);
        return f.GetSurface().IsPlanar() && std::abs(p.z - 30.0) < 1e-9;
    });
    ExpectDirection(*AddVector(T::surface, [&](auto& p) {
        p.SetRef(0, &top);
        p.SetRef(1, &b);
    }), {0, 0, 1});
    // The screen's direction is kept in the record, whatever view is active later.
    ExpectDirection(*AddVector(T::screen, [](auto& p) {
        static_cast<CVector3DParamScreen&>(p).SetCoeff({0, 0, -3});
    }), {0, 0, -1});
}

TEST_F(VectorsTest, HostileVectorsNameTheirFault)
{
    AddBody(testkit::BoxBody, 31);
    const ObjectRef a = VertexAt({0, 0, 0});
    const double nan = std::numeric_limits<double>::quiet_NaN();
    using T = Vector3DParamType;
    const struct
    {
        const char* what;
        T type;
        std::function<void(CVector3DParamBase&)> fill;
        unsigned code;
    } cases[] = {
        {"one point twice", T::twoPoints,
         [&](auto& p) {
             p.SetRef(0, &a);
             p.SetRef(1, &a);
         },
         builderr::Coincident},
        {"zero coordinates", T::coeff, [](auto&) {}, builderr::BadSize},
        {"NaN angle", T::angle,
         [&](auto& p) { static_cast<CVector3DParamAngle&>(p).SetAngle(nan); },
         builderr::NotFinite},
        {"axis 3", T::axis,
         [](auto& p) { static_cast<CVector3DParamAxis&>(p).SetAxisIndex(3); },
         builderr::BadRecord},
        {"no edge", T::edge, [](auto&) {}, builderr::NotDefined},
        {"normal of a surface without its face", T::surface, [](auto&) {}, builderr::NotDefined},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SPtr<PartObject> vector = AddVector(c.type, c.fill);
        EXPECT_EQ(vector->GetObjectError(), c.code);
        EXPECT_FALSE(Interface(*vector).GetDirection());
    }
}

} // namespace
