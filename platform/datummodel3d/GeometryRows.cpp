#include "datummodel3d/GeometryRows.h"

#include "datummodel3d/DatumFacet.h"
#include "geomix/MbPointFrame.h"
#include "geomix/curves/MbCurve3D.h"
#include "partmodel3d/IfAnyCurve.h"
#include "partmodel3d/IfAnyPoint.h"

namespace model::datum {

namespace {

class CurveFacet final : public DatumFacet<IfAnyCurve>
{
public:
    using DatumFacet::DatumFacet;

    SPtr<const MbCurve3D> GetCurve() const override
    {
        return SPtr<const MbCurve3D>(
            dynamic_cast<const MbCurve3D*>(Owner().GetResult().geometry.get()));
    }
};

class PointFacet final : public DatumFacet<IfAnyPoint>
{
public:
    using DatumFacet::DatumFacet;

    MbCartPoint3D GetCartPoint() const override
    {
        const auto* frame = dynamic_cast<const MbPointFrame*>(Owner().GetResult().geometry.get());
        return frame && frame->GetPointsCount() ? frame->GetCartPoint() : MbCartPoint3D();
    }
};

} // namespace

InterfaceRow GeometryCurveRow()
{
    return {iid::IfAnyCurve, [](PartObject& o) { return std::make_unique<CurveFacet>(o); }};
}

InterfaceRow GeometryPointRow()
{
    return {iid::IfAnyPoint, [](PartObject& o) { return std::make_unique<PointFacet>(o); }};
}

} // namespace model::datum
