#include "partmodel3d/DatumGeometry.h"

#include "geomix/curves/MbLine3D.h"
#include "partmodel3d/IfAnyCurve.h"
#include "partmodel3d/IfAnySurface.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartObjectFacet.h"

namespace model {
namespace {

class AxisCurveFacet final : public IfAnyCurve, public PartObjectFacet
{
public:
    using PartObjectFacet::PartObjectFacet;

    void* QueryInterfaceCast(unsigned id) const override { return ForwardQuery(id); }
    void* InterfacePointer() const override
    {
        return static_cast<IfAnyCurve*>(const_cast<AxisCurveFacet*>(this));
    }

    SPtr<const MbCurve3D> GetCurve() const override
    {
        const MbPlacement3D* place = Owner().GetRecord().GetAs<MbPlacement3D>("placement");
        if (!place)
            return {};
        return SPtr<const MbCurve3D>(new MbLine3D(place->GetOrigin(), place->GetAxisZ()));
    }
};

class PlaneSurfaceFacet final : public IfAnySurface, public PartObjectFacet
{
public:
    using PartObjectFacet::PartObjectFacet;

    void* QueryInterfaceCast(unsigned id) const override { return ForwardQuery(id); }
    void* InterfacePointer() const override
    {
        return static_cast<IfAnySurface*>(const_cast<PlaneSurfaceFacet*>(this));
    }

    bool IsPlanar() const override { return true; }
};

} // namespace

InterfaceRow DatumAxisCurveRow()
{
    return {iid::IfAnyCurve,
            [](PartObject& object) { return std::make_unique<AxisCurveFacet>(object); }};
}

InterfaceRow DatumPlaneSurfaceRow()
{
    return {iid::IfAnySurface,
            [](PartObject& object) { return std::make_unique<PlaneSurfaceFacet>(object); }};
}

} // namespace model
