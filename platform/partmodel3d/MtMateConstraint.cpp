#include "partmodel3d/MtMateConstraint.h"

#include "geomix/Math.h"
#include "partmodel3d/ComponentLookups.h"
#include "partmodel3d/EquParVar.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/ObjectKinds.h"
#include "partmodel3d/PartObjectFacet.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/UniqueName.h"
#include "partmodel3d/VarDouble.h"

namespace model::mate {
namespace {

class MateFacet final : public MtMateConstraint, public PartObjectFacet
{
public:
    using PartObjectFacet::PartObjectFacet;

    void* QueryInterfaceCast(unsigned id) const override { return ForwardQuery(id); }
    void* InterfacePointer() const override
    {
        return static_cast<MtMateConstraint*>(const_cast<MateFacet*>(this));
    }

    int GetMateType() const override { return static_cast<int>(Integer("mateType")); }
    ObjectRef GetReference(int index) const override
    {
        const auto* ref = Owner().GetRecord().GetAs<ObjectRef>(index == 0 ? "first" : "second");
        return ref ? *ref : ObjectRef{};
    }
    int GetAlignment() const override { return static_cast<int>(Integer("alignment")); }
    double GetSolverValue(const EquParVar& variables) const override
    {
        const std::optional<VarDouble> value = var_double::Read(Owner().GetRecord(), "value");
        double v = value ? value->value : 0.0;
        // An expression that does not evaluate (a variable gone) leaves the value kept.
        if (value && !value->expression.empty())
            if (const model::expr::Result now = variables.Evaluate(value->expression); now.ok())
                v = now.value;
        return GetMateType() == mate_solver::GCM_ANGLE ? v * Math::DEGRAD : v;
    }
    IfComponent* GetMovedComponent(IfComponent& assembly, int index) const override
    {
        const ComponentPath path = GetReference(index).path;
        return path.IsEmpty() ? &assembly : FindComponentByPath(&assembly, path);
    }

private:
    std::int64_t Integer(std::string_view key) const
    {
        const auto* value = Owner().GetRecord().GetAs<std::int64_t>(key);
        return value ? *value : 0;
    }
};

// Mates are solved by their group, not built.
rebuild::BuildOutcome BuildMate(PartObject&, PartRebuildResult&)
{
    return {};
}

std::shared_ptr<const KindInfo> MakeKind()
{
    auto kind = std::make_shared<KindInfo>();
    kind->kind = iid::MtMateConstraint;
    kind->className = "MtMateConstraint";
    kind->objectType = otype::MtMateConstraint;
    kind->baseName = L"Mate";
    kind->defaults.Set("mateType", std::int64_t{mate_solver::GCM_COINCIDENT});
    kind->defaults.Set("first", ObjectRef{});
    kind->defaults.Set("second", ObjectRef{});
    kind->defaults.Set("alignment", std::int64_t{mate_solver::GCM_NO_ALIGNMENT});
    kind->defaults.Set("value", 0.0);
    kind->defaults.Set("interval", false);
    kind->defaults.Set("minValue", 0.0);
    kind->defaults.Set("maxValue", 0.0);
    kind->defaults.Set("jointStatus", std::int64_t{0});
    kind->defaults.Set("gearScale", 1.0);
    kind->interfaces = {
        {iid::MtMateConstraint, [](PartObject& o) { return std::make_unique<MateFacet>(o); }},
    };
    kind->builder = BuildMate;
    return kind;
}

// Registered at load so that documents naming mates read them.
const auto registration = builder::impl::PartObjectRegistrar::Get().Register(GetKind());

} // namespace

const std::shared_ptr<const KindInfo>& GetKind()
{
    static const std::shared_ptr<const KindInfo> kind = MakeKind();
    return kind;
}

SPtr<PartObject> Make(UniqueName& names, const ParamRecord& values)
{
    ParamRecord record = GetKind()->defaults;
    for (const auto& [key, value] : values.GetValues())
        record.Set(key, value);
    const std::uint32_t id = names.NextObjectId();
    return SPtr<PartObject>(new PartObject(GetKind(), id, MakeObjectName(id),
                                           names.MakeUserName(GetKind()->baseName), record));
}

MtMateConstraint* Of(PartObject& object)
{
    return QueryInterface<MtMateConstraint>(static_cast<IfFeature*>(&object));
}

} // namespace model::mate
