#include "DatumFixture.h"

#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/LocalCS/LocalCSKind.h"
#include "datummodel3d/Points/ControlPointKind.h"
#include "geomix/topology/MbVertex.h"
#include "partmodel3d/IfAnyPoint.h"
#include "partmodel3d/PartPrimitive.h"

namespace {

using PointKindsTest = DatumFixture;

MbCartPoint3D At(PartObject& point)
{
    return QueryInterface<IfAnyPoint>(static_cast<IfFeature*>(&point))->GetCartPoint();
}

TEST_F(PointKindsTest, ControlPointFollowsItsBaseUntilReleased)
{
    AddBody(testkit::BoxBody, 40);
    const SPtr<model::PartPrimitive> corner =
        model::FindBodyPrimitive(Top(), VertexAt({10, 20, 30}).name);
    const CompTrObject<IfSomething> entry = Entry(static_cast<IfPrimitive*>(corner.get()));
    const SPtr<PartObject> point = model::controlpoint::Create(Names());
    auto* control = QueryInterface<IfControlPoint>(static_cast<IfFeature*>(point.get()));
    control->SetPart(&Top());
    ASSERT_TRUE(control->SetBase(entry));
    Add(point);
    ASSERT_EQ(point->GetObjectError(), builderr::None);
    EXPECT_EQ(At(*point), MbCartPoint3D(10, 20, 30));
    EXPECT_TRUE(control->IsBound());
    EXPECT_TRUE(control->IsBase(entry));

    // A command releases it on its copy, outside the part, named from the part's component.
    Update(*point, [&](PartObject& copy) {
        auto* released = QueryInterface<IfControlPoint>(static_cast<IfFeature*>(&copy));
        released->SetPart(&Top());
        released->Release();
    });
    EXPECT_FALSE(control->IsBound());
    EXPECT_EQ(At(*point), MbCartPoint3D(10, 20, 30));

    const SPtr<PartObject> loose = model::controlpoint::Create(Names());
    Add(loose);
    EXPECT_EQ(loose->GetObjectError(), builderr::NotDefined);
}

TEST_F(PointKindsTest, ConjunctivePointCarriesAnOriginAndAxes)
{
    const SPtr<PartObject> point =
        model::lcs::Create(Names(), 4, model::lcs::conjunctivePointKind);
    QueryInterface<IfLocalCS>(static_cast<IfFeature*>(point.get()))
        ->SetRefObject(3, Entry(Top().GetDefaultObject(0)));
    ParamRecord record = point->GetRecord();
    record.Set("placement", MbPlacement3D({1, 2, 3}));
    point->SetRecord(record);
    Add(point);
    ASSERT_EQ(point->GetObjectError(), builderr::None);
    EXPECT_EQ(point->GetObjType(), model::lcs::conjunctivePointType);
    EXPECT_EQ(At(*point), MbCartPoint3D(1, 2, 3));
    EXPECT_FALSE(point->GetKind().coordinateSystem);
}

} // namespace
