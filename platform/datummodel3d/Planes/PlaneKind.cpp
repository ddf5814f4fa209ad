#include "datummodel3d/Planes/PlaneKind.h"

#include "datummodel3d/ModelObjects.h"
#include "datummodel3d/Planes/IfConstructivePlane.h"
#include "datummodel3d/Planes/PlaneGeometry.h"
#include "geomix/surfaces/MbCylinderSurface.h"
#include "geomix/surfaces/MbPlane.h"
#include "partmodel3d/BuildErrors.h"
#include "partmodel3d/DatumGeometry.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartObjectFacet.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/PartRebuildResult.h"

#include <array>

namespace model::plane {

namespace {

using builder::impl::PartObjectRegistrar;

struct Method
{
    const char* className;
    unsigned objectType;
};

constexpr std::array<Method, 13> methods = {{{"OffsetCPlane", 2},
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

const Method& MethodOf(const ParamRecord& record)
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

ParamRecord TypeRecord(std::int64_t type)
{
    ParamRecord record;
    record.Set("type", type);
    return record;
}

// The record without the values of a method ("type", the references and the numbers).
ParamRecord WithParam(const ParamRecord& record, const ParamRecord& values)
{
    ParamRecord result = record;
    for (const char* key :
         {"type", "normalReversed", "ref0", "ref1", "ref2", "offset", "angle", "solution"})
        result.Remove(key);
    for (const auto& [key, value] : values.GetValues())
        result.Set(key, value);
    return result;
}

unsigned Compute(PartObject& object, const IfComponent* owner, MbPlacement3D& plane)
{
    std::unique_ptr<IfRefConstructivePlane> param = BindPlaneParam(object);
    if (!param)
        return builderr::BadRecord;
    param->SetOwner(owner);
    return datum::ComputePlane(*param, plane);
}

class PlaneFacet final : public IfConstructivePlane, public PartObjectFacet
{
public:
    using PartObjectFacet::PartObjectFacet;

    void* QueryInterfaceCast(unsigned id) const override { return ForwardQuery(id); }
    void* InterfacePointer() const override
    {
        return static_cast<IfConstructivePlane*>(const_cast<PlaneFacet*>(this));
    }

    IfRefConstructivePlane* GetParam() const override
    {
        const auto* type = Owner().GetRecord().GetAs<std::int64_t>("type");
        if (!type)
            return nullptr;
        if (!m_param || static_cast<std::int64_t>(m_param->GetType()) != *type)
            m_param = BindPlaneParam(Owner());
        if (m_param)
            m_param->SetOwner(Component());
        return m_param.get();
    }
    void SetParam(const IfRefConstructivePlane& param) override
    {
        Owner().SetRecord(WithParam(Owner().GetRecord(), param.GetValues()));
    }
    PlaneParamType GetParamType() const override
    {
        const auto* type = Owner().GetRecord().GetAs<std::int64_t>("type");
        return static_cast<PlaneParamType>(type ? *type : 0);
    }
    void SetPart(const IfComponent* component) override { m_context = component; }
    std::vector<unsigned> Rebuild(const IfComponent* component) override
    {
        if (component)
            m_context = component;
        MbPlacement3D plane;
        const unsigned code = Compute(Owner(), Component(), plane);
        if (!Owner().GetPart()) {
            Owner().SetBuildResult(code, {});
            rebuild::BuildResult result;
            if (code == builderr::None)
                result.geometry = SPtr<const MbRefItem>(new MbPlane(plane));
            Owner().SetResult(std::move(result));
        }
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
        return ref && dynamic_cast<const MbCylinderSurface*>(
                          datum::SurfaceOfRef(*owner, *ref, found)) != nullptr;
    }

private:
    const IfComponent* Component() const
    {
        return Owner().GetPart() ? &Owner().GetPart()->GetComponent() : m_context;
    }

    mutable std::unique_ptr<IfRefConstructivePlane> m_param;
    const IfComponent* m_context = nullptr;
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
    info->className = methods[0].className;
    for (std::size_t i = 1; i < methods.size(); ++i)
        info->aliases.push_back({methods[i].className, TypeRecord(static_cast<std::int64_t>(i))});
    info->classNameOf = [](const ParamRecord& record) -> std::string {
        return MethodOf(record).className;
    };
    info->objectType = methods[0].objectType;
    info->objectTypeOf = [](const ParamRecord& record) { return MethodOf(record).objectType; };
    info->baseName = L"Plane";
    info->defaults = TypeRecord(0);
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
