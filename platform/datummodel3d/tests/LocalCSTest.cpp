#include "DatumFixture.h"

#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/LocalCS/LocalCSKind.h"
#include "datummodel3d/Points/IfOriginParamOwner.h"
#include "geomix/topology/MbVertex.h"

namespace {

class LocalCSTest : public DatumFixture
{
protected:
    SPtr<PartObject> AddCS(std::int64_t orient, const std::function<void(IfLocalCS&)>& set)
    {
        SPtr<PartObject> cs = model::lcs::Create(Names(), orient);
        IfLocalCS& face = Interface(*cs);
        set(face);
        Add(cs);
        return cs;
    }
    static IfLocalCS& Interface(PartObject& cs)
    {
        return *QueryInterface<IfLocalCS>(static_cast<IfFeature*>(&cs));
    }
    CompTrObject<IfSomething> System(unsigned number)
    {
        return Entry(Top().GetDefaultObject(number));
    }
    static void ExpectAxes(const MbPlacement3D& place, const MbVector3D& x, const MbVector3D& y,
                           const MbVector3D& z)
    {
        EXPECT_NEAR(place.GetAxisX().Dot(x), 1.0, 1e-12);
        EXPECT_NEAR(place.GetAxisY().Dot(y), 1.0, 1e-12);
        EXPECT_NEAR(place.GetAxisZ().Dot(z), 1.0, 1e-12);
    }
};

TEST_F(LocalCSTest, SystemByAxesAtAPoint)
{
    AddBody(testkit::BoxBody, 20);
    const ObjectRef corner = VertexAt({10, 20, 30});
    // X along the part's Z axis, Y along the part's X axis: Z follows along the part's Y.
    const SPtr<PartObject> cs = AddCS(0, [&](IfLocalCS& lcs) {
        ASSERT_TRUE(lcs.SetRefObject(0, System(5)));
        ASSERT_TRUE(lcs.SetRefObject(1, System(3)));
        CPoint3DParamCoord origin({1, 0, 0});
        origin.SetRefObject(corner);
        QueryInterface<IfOriginParamOwner>(&lcs)->SetOriginParam(origin.Clone());
    });
    ASSERT_EQ(cs->GetObjectError(), builderr::None);
    const MbPlacement3D place = *Interface(*cs).GetPlacement();
    EXPECT_LT(place.GetOrigin().DistanceToPoint({11, 20, 30}), 1e-12);
    ExpectAxes(place, {0, 0, 1}, {1, 0, 0}, {0, 1, 0});
    EXPECT_EQ(Interface(*cs).GetFreeAxisInd(), 2);
    EXPECT_EQ(cs->GetKind().classNameOf(cs->GetRecord()), "CLocalCSOrientParamAxis");

    // A reversed axis turns its axis round; the system may become the current one.
    Update(*cs, [](PartObject& copy) { Interface(copy).SetReversed(0, true); });
    ExpectAxes(*Interface(*cs).GetPlacement(), {0, 0, -1}, {1, 0, 0}, {0, -1, 0});
    EXPECT_EQ(controller::RunLocked(controller::feature::SetCurrentCS(
                  Top(), static_cast<IfFeature*>(cs.get()))),
              1);
}

TEST_F(LocalCSTest, SystemByAnObjectAndItsFaults)
{
    const SPtr<PartObject> cs = AddCS(4, [&](IfLocalCS& lcs) {
        ASSERT_TRUE(lcs.SetRefObject(3, System(1)));
    });
    ASSERT_EQ(cs->GetObjectError(), builderr::None);
    EXPECT_EQ(cs->GetKind().classNameOf(cs->GetRecord()), "CLocalCSOrientParamByObject");
    EXPECT_EQ(cs->GetObjType(), model::lcs::objectType);
    // The axes of the ZX plane.
    const auto* zxObject = GetPartObject(Top().GetDefaultObject(1));
    const MbPlacement3D* zxPlace = zxObject->GetRecord().GetAs<MbPlacement3D>("placement");
    ASSERT_NE(zxPlace, nullptr);
    ExpectAxes(*Interface(*cs).GetPlacement(), zxPlace->GetAxisX(), zxPlace->GetAxisY(),
               zxPlace->GetAxisZ());

    const SPtr<PartObject> alongOneLine = AddCS(0, [&](IfLocalCS& lcs) {
        lcs.SetRefObject(0, System(3));
        lcs.SetRefObject(1, System(3));
    });
    EXPECT_EQ(alongOneLine->GetObjectError(), builderr::Collinear);
    const SPtr<PartObject> byAnAxis = AddCS(4, [&](IfLocalCS& lcs) {
        lcs.SetRefObject(3, System(3));
    });
    EXPECT_EQ(byAnAxis->GetObjectError(), builderr::NotSupported);
    const SPtr<PartObject> noObject = AddCS(4, [](IfLocalCS&) {});
    EXPECT_EQ(noObject->GetObjectError(), builderr::NotDefined);
}

} // namespace
