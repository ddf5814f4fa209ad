// The part's datums as geometry: axes are straight curves without ends along their direction,
// planes are planar surfaces, the origin is neither.
#include <gtest/gtest.h>

#include "partmodel3d/D3Model.h"
#include "partmodel3d/IfAnyCurve.h"
#include "partmodel3d/IfAnySurface.h"
#include "partmodel3d/PartRebuildResult.h"

namespace {

const IfSomething* Default(const model::D3Model& model, unsigned number)
{
    return static_cast<IfFeature*>(model.GetPart().GetDefaultObject(number));
}

TEST(DatumGeometry, AxesAreStraightLinesWithoutEndsAlongTheirDirection)
{
    const model::D3Model model;
    const MbVector3D directions[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (unsigned axis : {3u, 4u, 5u}) {
        SCOPED_TRACE(axis);
        const IfAnyCurve* curve = QueryInterface<IfAnyCurve>(Default(model, axis));
        ASSERT_TRUE(curve);
        EXPECT_FALSE(curve->IsFinite());
        EXPECT_TRUE(curve->IsStraight());
        const SPtr<const MbCurve3D> line = curve->GetCurve();
        ASSERT_TRUE(line);
        MbCartPoint3D at;
        line->PointOn(2.5, at);
        EXPECT_TRUE(at.IsSame(MbCartPoint3D() + directions[axis - 3] * 2.5, 1e-12));
        EXPECT_FALSE(QueryInterface<IfAnySurface>(Default(model, axis)));
    }
}

TEST(DatumGeometry, PlanesArePlanarSurfacesAndTheOriginIsNoGeometry)
{
    const model::D3Model model;
    for (unsigned plane : {0u, 1u, 2u}) {
        SCOPED_TRACE(plane);
        const IfAnySurface* surface = QueryInterface<IfAnySurface>(Default(model, plane));
        ASSERT_TRUE(surface);
        EXPECT_TRUE(surface->IsPlanar());
        EXPECT_FALSE(QueryInterface<IfAnyCurve>(Default(model, plane)));
    }
    EXPECT_FALSE(QueryInterface<IfAnySurface>(Default(model, 6)));
    EXPECT_FALSE(QueryInterface<IfAnyCurve>(Default(model, 6)));
}

TEST(DatumGeometry, AnAxisFollowsItsPlacementAndHasNoCurveWithoutOne)
{
    const model::D3Model model;
    SPtr<PartObject> axis = model.GetPart().GetDefaultObject(5)->Duplicate();
    ParamRecord moved;
    moved.Set("placement", MbPlacement3D().InitXZ({1, 2, 3}, {0, 1, 0}, {1, 0, 0}));
    axis->SetRecord(moved);
    const IfAnyCurve* curve = QueryInterface<IfAnyCurve>(static_cast<IfFeature*>(axis.get()));
    ASSERT_TRUE(curve && curve->GetCurve());
    MbCartPoint3D at;
    curve->GetCurve()->PointOn(-1, at);
    EXPECT_TRUE(at.IsSame(MbCartPoint3D(1, 1, 3), 1e-12));

    axis->SetRecord(ParamRecord());
    EXPECT_FALSE(curve->GetCurve());
    EXPECT_FALSE(curve->IsFinite());
    EXPECT_FALSE(curve->IsStraight());
}

} // namespace
