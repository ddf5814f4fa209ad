#include "datummodel3d/Planes/PlaneKind.h"

#include "datummodel3d/MethodKinds.h"
#include "datummodel3d/ModelObjects.h"
#include "datummodel3d/Planes/IfConstructivePlane.h"
#include "datummodel3d/Planes/PlaneGeometry.h"
#include "datummodel3d/SurfaceAxis.h"
#include "geomix/surfaces/MbPlane.h"
#include "partmodel3d/BuildErrors.h"
#include "partmodel3d/DatumGeometry.h"
#include "partmodel3d/PartObject.h"
#include "datummodel3d/DatumFacet.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/PartRebuildResult.h"

#include <array>

namespace model::plane {

namespace {

using builder::impl::PartObjectRegistrar;

using datum::KindMethod;
using datum::TypeRecord;

constexpr std::array<KindMethod, 13> methods = {{{"OffsetCPlane", 2},
                                             {"CPlane3Vertices", 3},
                                             {"CPlaneAngle", 4},
                                             {"CPlaneNormalToSurface", 8},
                                             {"CPlaneTangentToSurface", 49},
                                             {"CPlaneEdgePoint", 5},
                                             {"PlaneByPlaneCurve", 165},
                                             {"CPlaneParallel", 6},
                                             {"CPlanePerpendicular", 7},
                                             {"PlaneTangentAtPoint", 164},
                                             {"CPlaneLineToEdge", 47},
                                             {"CPlaneLineToFlat", 48},
                                             {"CMiddlePlane", 100}}};

const KindMethod& MethodOf(const ParamRecord& record)
{
    const auto* type = record.GetAs<std::int64_t>("type");
    const std::int64_t value = type ? *type : 0;
    if (value == 13)
        return methods[0];
    if (value == 14)
        return methods[2];
    return value >= 0 && value < static_cast<std::int64_t>(methods.size())
               ? methods[static_cast<std::size_t>(value)]
               : methods[0];
}

unsigned Compute(PartObject& object, const IfComponent* owner, MbPlacement3D& plane)
{
    std::unique_ptr<IfRefConstructivePlane> param = BindPlaneParam(object);
    if (!param)
        return builderr::BadRecord;
    param->SetOwner(owner);
    return datum::ComputePlane(*param, plane);
}

class PlaneFacet final : public datum::DatumFacet<IfConstructivePlane>
{
public:
    using DatumFacet::DatumFacet;

    IfRefConstructivePlane* GetParam() const override
    {
        return Bound(m_param, BindPlaneParam);
    }
    void SetParam(const IfRefConstructivePlane& param) override
    {
        TakeValues(param);
    }
    PlaneParamType GetParamType() const override
    {
        const auto* type = Owner().GetRecord().GetAs<std::int64_t>("type");
        return static_cast<PlaneParamType>(type ? *type : 0);
    }
    void SetPart(const IfComponent* component) override { SetContext(component); }
    std::vector<unsigned> Rebuild(const IfComponent* component) override
    {
        SetContext(component);
        const unsigned code = BuildOutside([&](SPtr<const MbRefItem>& geometry) {
            MbPlacement3D plane;
            const unsigned result = Compute(Owner(), Component(), plane);
            if (result == builderr::None)
                geometry = SPtr<const MbRefItem>(new MbPlane(plane));
            return result;
        });
        if (code == builderr::None)
            return {};
        return {code};
    }
    std::optional<MbPlacement3D> GetPlacement() const override
    {
        const auto* plane = dynamic_cast<const MbPlane*>(Owner().GetResult().geometry.get());
        if (!plane)
            return std::nullopt;
        return plane->GetPlacement();
    }
    std::size_t GetSolutionCount() const override
    {
        const IfRefConstructivePlane* param = GetParam();
        return param ? datum::CountPlaneSolutions(*param) : 0;
    }
    bool IsSurfaceSuitable(const CompTrObject<IfSomething>& object) const override
    {
        const IfComponent* owner = Component();
        const std::optional<ObjectRef> ref =
            owner ? datum::RefOf(object, owner) : std::nullopt;
        datum::Located found;
        return ref && datum::SurfaceAxisOf(datum::SurfaceOfRef(*owner, *ref, found));
    }

private:
    mutable std::unique_ptr<IfRefConstructivePlane> m_param;
};

rebuild::BuildOutcome BuildPlane(PartObject& object, PartRebuildResult& part)
{
    rebuild::BuildOutcome outcome;
    MbPlacement3D plane;
    outcome.errorCode = Compute(object, &part.GetComponent(), plane);
    if (outcome.errorCode == builderr::None)
        outcome.result.geometry = SPtr<const MbRefItem>(new MbPlane(plane));
    return outcome;
}

std::shared_ptr<const KindInfo> MakePlaneKind()
{
    auto info = std::make_shared<KindInfo>();
    info->kind = kind;
    datum::SetMethodNames(*info, methods, MethodOf);
    info->baseName = L"Plane";
    info->interfaces = {
        {iid::IfConstructivePlane, [](PartObject& o) { return std::make_unique<PlaneFacet>(o); }},
        DatumPlaneSurfaceRow()};
    info->builder = BuildPlane;
    return info;
}

const PartObjectRegistrar::Registration registration =
    PartObjectRegistrar::Get().Register(MakePlaneKind());

} // namespace

SPtr<PartObject> Create(UniqueName& names, PlaneParamType type)
{
    const ParamRecord record = TypeRecord(static_cast<std::int64_t>(type));
    return PartObjectRegistrar::Get().Create(kind, names, &record);
}

} // namespace model::plane
