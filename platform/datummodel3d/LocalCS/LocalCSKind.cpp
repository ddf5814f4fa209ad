#include "datummodel3d/LocalCS/LocalCSKind.h"

#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/DatumFacet.h"
#include "datummodel3d/ModelObjects.h"
#include "datummodel3d/Points/CPoint3DParam.h"
#include "datummodel3d/Points/OriginParamRow.h"
#include "geomix/ModelExtent.h"
#include "geomix/surfaces/MbPlane.h"
#include "partmodel3d/IfAnyPoint.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/PartObjectRegistrar.h"

#include <array>
#include <string>

namespace model::lcs {

namespace {

using builder::impl::PartObjectRegistrar;

using datum::originPrefix;

std::string AxisKey(const char* name, std::size_t axis)
{
    return name + std::to_string(axis);
}

std::int64_t OrientType(const ParamRecord& record)
{
    const auto* type = record.GetAs<std::int64_t>("orientType");
    return type ? *type : 0;
}

MbPlacement3D Stored(const ParamRecord& record)
{
    const auto* place = record.GetAs<MbPlacement3D>("placement");
    return place ? *place : MbPlacement3D();
}

// The direction a reference gives: an axis or straight edge, or a plane's normal.
std::optional<MbVector3D> DirectionOf(const IfComponent& owner, const ObjectRef& ref)
{
    if (const auto line = datum::LineOfRef(owner, ref))
        return line->GetAxisZ();
    if (const auto plane = datum::PlaneOfRef(owner, ref))
        return plane->GetAxisZ();
    return std::nullopt;
}

unsigned ComputeAxes(const ParamRecord& record, const IfComponent& owner, MbPlacement3D& place)
{
    const MbPlacement3D stored = Stored(record);
    std::array<MbVector3D, 3> axes = {stored.GetAxisX(), stored.GetAxisY(), stored.GetAxisZ()};
    std::array<bool, 3> given{};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto* ref = record.GetAs<ObjectRef>(AxisKey("axisRef", i));
        if (!ref)
            continue;
        const std::optional<MbVector3D> direction = DirectionOf(owner, *ref);
        if (!direction)
            return builderr::MissingReference;
        axes[i] = *direction;
        axes[i].Normalize();
        const bool* reversed = record.GetAs<bool>(AxisKey("axisReversed", i));
        if (reversed && *reversed)
            axes[i].Invert();
        given[i] = true;
    }
    // The first given axis stays; the next is made square to it; the third follows.
    std::size_t first = 0;
    while (first < 3 && !given[first])
        ++first;
    if (first == 3)
        first = 2; // nothing given: the stored axes, Z first
    const std::size_t second = given[(first + 1) % 3] || !given[(first + 2) % 3]
                                   ? (first + 1) % 3
                                   : (first + 2) % 3;
    const std::size_t third = 3 - first - second;
    MbVector3D a = axes[first], b = axes[second];
    b = b - a * b.Dot(a);
    if (b.Length() <= Math::angleRegion)
        return builderr::Collinear;
    b.Normalize();
    // Right-handed: X x Y = Z, Y x Z = X, Z x X = Y.
    const bool cyclic = second == (first + 1) % 3;
    MbVector3D c = cyclic ? a.Cross(b) : b.Cross(a);
    axes[first] = a;
    axes[second] = b;
    axes[third] = c;
    place.InitXY(place.GetOrigin(), axes[0], axes[1]);
    return builderr::None;
}

unsigned Compute(const ParamRecord& record, const IfComponent* owner, MbPlacement3D& place)
{
    if (!owner)
        return builderr::MissingReference;
    place = Stored(record);
    if (const std::unique_ptr<CPoint3DParamBase> origin = ReadPoint3DParam(record, originPrefix)) {
        MbCartPoint3D at;
        if (const unsigned code = origin->Evaluate(owner, MbPlacement3D(), at))
            return code;
        place.SetOrigin(at);
    } else if (record.Has("origin.type")) {
        return builderr::NotSupported;
    }
    if (OrientType(record) == 4) {
        const auto* ref = record.GetAs<ObjectRef>("orientRef");
        if (!ref)
            return builderr::NotDefined;
        const std::optional<MbPlacement3D> plane = datum::PlaneOfRef(*owner, *ref);
        if (!plane)
            return builderr::NotSupported;
        place.InitXY(place.GetOrigin(), plane->GetAxisX(), plane->GetAxisY());
    } else if (OrientType(record) == 0) {
        if (const unsigned code = ComputeAxes(record, *owner, place))
            return code;
    } else {
        return builderr::BadRecord;
    }
    return Math::IsPlacement(place) ? builderr::None : builderr::BadSize;
}

class LocalCSFacet final : public datum::DatumFacet<IfLocalCS>
{
public:
    using DatumFacet::DatumFacet;

    std::optional<MbPlacement3D> GetPlacement() const override
    {
        const auto* plane = dynamic_cast<const MbPlane*>(Owner().GetResult().geometry.get());
        if (!plane)
            return std::nullopt;
        return plane->GetPlacement();
    }
    void SetPlacement(const MbPlacement3D& place) override { Change("placement", place); }
    std::int64_t GetOrientType() const override { return OrientType(Owner().GetRecord()); }
    bool SetRefObject(std::size_t index, const CompTrObject<IfSomething>& object) override
    {
        if (index > 3)
            return false;
        const std::string key = index == 3 ? "orientRef" : AxisKey("axisRef", index);
        ParamRecord record = Owner().GetRecord();
        if (!object.obj) {
            record.Remove(key);
        } else {
            const std::optional<ObjectRef> ref = datum::RefOf(object, Component());
            if (!ref)
                return false;
            record.Set(key, *ref);
        }
        Owner().SetRecord(std::move(record));
        return true;
    }
    void SetReversed(std::size_t axis, bool reversed) override
    {
        if (axis < 3)
            Change(AxisKey("axisReversed", axis), reversed);
    }
    int GetFreeAxisInd() const override
    {
        if (GetOrientType() != 0)
            return -1;
        int free = -1, count = 0;
        for (std::size_t i = 0; i < 3; ++i)
            if (Owner().GetRecord().Has(AxisKey("axisRef", i)))
                ++count;
            else
                free = static_cast<int>(i);
        return count == 2 ? free : -1;
    }

private:
    void Change(const std::string& key, ParamValue value)
    {
        ParamRecord record = Owner().GetRecord();
        record.Set(key, std::move(value));
        Owner().SetRecord(std::move(record));
    }
};


rebuild::BuildOutcome BuildLocalCS(PartObject& object, PartRebuildResult& part)
{
    rebuild::BuildOutcome outcome;
    MbPlacement3D place;
    outcome.errorCode = Compute(object.GetRecord(), &part.GetComponent(), place);
    if (outcome.errorCode == builderr::None)
        outcome.result.geometry = SPtr<const MbRefItem>(new MbPlane(place));
    return outcome;
}

ParamRecord TypeRecord(std::int64_t type)
{
    ParamRecord record;
    record.Set("orientType", type);
    return record;
}

std::shared_ptr<const KindInfo> MakeLocalCSKind()
{
    auto info = std::make_shared<KindInfo>();
    info->kind = kind;
    info->className = "CLocalCSOrientParamAxis";
    info->aliases = {{"CLocalCSOrientParamByObject", TypeRecord(4)}};
    info->classNameOf = [](const ParamRecord& record) -> std::string {
        return OrientType(record) == 4 ? "CLocalCSOrientParamByObject" : "CLocalCSOrientParamAxis";
    };
    info->objectType = objectType;
    info->baseName = L"Local CS";
    info->defaults = TypeRecord(0);
    info->defaults.Set("placement", MbPlacement3D());
    info->coordinateSystem = true;
    info->interfaces = {
        {iid::IfLocalCS, [](PartObject& o) { return std::make_unique<LocalCSFacet>(o); }},
        datum::OriginParamRow()};
    info->builder = BuildLocalCS;
    return info;
}

// The point conjugated with an object (registrar key 2043, class "ConjunctivePoint", object
// type 102): an origin and axes found as a local system's are, answering IfAnyPoint with the
// origin (the result's geometry is the MbPlane of its placement).
class ConjunctivePointFacet final : public datum::DatumFacet<IfAnyPoint>
{
public:
    using DatumFacet::DatumFacet;

    MbCartPoint3D GetCartPoint() const override
    {
        const auto* plane = dynamic_cast<const MbPlane*>(Owner().GetResult().geometry.get());
        return plane ? plane->GetPlacement().GetOrigin() : MbCartPoint3D();
    }
};

std::shared_ptr<const KindInfo> MakeConjunctivePointKind()
{
    auto info = std::make_shared<KindInfo>();
    info->kind = conjunctivePointKind;
    info->className = "ConjunctivePoint";
    info->objectType = conjunctivePointType;
    info->baseName = L"Point";
    info->defaults = TypeRecord(0);
    info->defaults.Set("placement", MbPlacement3D());
    info->interfaces = {
        {conjunctivePointKind, {}},
        {iid::IfLocalCS, [](PartObject& o) { return std::make_unique<LocalCSFacet>(o); }},
        datum::OriginParamRow(),
        {iid::IfAnyPoint,
         [](PartObject& o) { return std::make_unique<ConjunctivePointFacet>(o); }}};
    info->builder = BuildLocalCS;
    return info;
}

const PartObjectRegistrar::Registration registration =
    PartObjectRegistrar::Get().Register(MakeLocalCSKind());
const PartObjectRegistrar::Registration conjunctiveRegistration =
    PartObjectRegistrar::Get().Register(MakeConjunctivePointKind());

} // namespace

SPtr<PartObject> Create(UniqueName& names, std::int64_t orientType, unsigned kindKey)
{
    const ParamRecord record = TypeRecord(orientType);
    return PartObjectRegistrar::Get().Create(kindKey, names, &record);
}

} // namespace model::lcs
