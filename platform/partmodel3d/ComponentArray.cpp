#include "partmodel3d/ComponentArray.h"

#include <algorithm>
#include <unordered_map>

#include "geomix/Math.h"
#include "geomix/MbAxis3D.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/InstanceObject.h"
#include "partmodel3d/ObjectKinds.h"
#include "partmodel3d/PartObjectFacet.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/PartRebuildResult.h"
#include "partmodel3d/UniqueName.h"

namespace model::array {

bool IsGeneratedBy(const PartObject& object, const PartObject& array)
{
    const auto* generator = object.GetRecord().GetAs<ObjectRef>("generatedBy");
    return generator && generator->path.IsEmpty() && generator->name == array.GetId();
}

namespace {

std::int64_t Integer(const ParamRecord& record, std::string_view key)
{
    const auto* value = record.GetAs<std::int64_t>(key);
    return value ? *value : 0;
}

double Real(const ParamRecord& record, std::string_view key)
{
    const auto* value = record.GetAs<double>(key);
    return value ? *value : 0.0;
}

// The listed copies of the array, in list order.
std::vector<PartObject*> Members(const PartObject& array)
{
    std::vector<PartObject*> members;
    if (PartRebuildResult* part = array.GetPart())
        for (PartObject* referrer : part->GetReferrers(array.GetId()))
            if (IsGeneratedBy(*referrer, array))
                members.push_back(referrer);
    return members;
}

class ArrayFacet final : public IfComponentArray, public PartObjectFacet
{
public:
    using PartObjectFacet::PartObjectFacet;

    void* QueryInterfaceCast(unsigned id) const override { return ForwardQuery(id); }
    void* InterfacePointer() const override
    {
        return static_cast<IfComponentArray*>(const_cast<ArrayFacet*>(this));
    }

    std::vector<IfAssmComponent*> GetGeneratedInstances() const override
    {
        std::vector<PartObject*> members = Members(Owner());
        std::sort(members.begin(), members.end(), [](const PartObject* a, const PartObject* b) {
            return a->GetId().GetNameBase(2) < b->GetId().GetNameBase(2);
        });
        std::vector<IfAssmComponent*> instances;
        for (PartObject* member : members)
            if (auto* instance = QueryInterface<IfAssmComponent>(static_cast<IfFeature*>(member)))
                instances.push_back(instance);
        return instances;
    }
};

class SubElementsFacet final : public IfSubElements, public PartObjectFacet
{
public:
    using PartObjectFacet::PartObjectFacet;

    void* QueryInterfaceCast(unsigned id) const override { return ForwardQuery(id); }
    void* InterfacePointer() const override
    {
        return static_cast<IfSubElements*>(const_cast<SubElementsFacet*>(this));
    }

    std::vector<MbName> GetSubElementNames() const override
    {
        std::vector<MbName> names;
        for (const PartObject* member : Members(Owner()))
            names.push_back(member->GetId());
        return names;
    }
};

// The copies are listed objects of their own: the array itself builds nothing.
rebuild::BuildOutcome BuildArray(PartObject&, PartRebuildResult&)
{
    return {};
}

std::shared_ptr<KindInfo> MakeBaseKind(unsigned objectType, const char* className)
{
    auto kind = std::make_shared<KindInfo>();
    kind->kind = objectType;
    kind->className = className;
    kind->objectType = objectType;
    kind->baseName = L"Component array";
    kind->defaults.Set("source", ObjectRef{MbName{}, otype::Component, {}});
    kind->interfaces = {
        {iid::IfComponentArray, [](PartObject& o) { return std::make_unique<ArrayFacet>(o); }},
        {iid::IfSubElements, [](PartObject& o) { return std::make_unique<SubElementsFacet>(o); }},
    };
    kind->builder = BuildArray;
    return kind;
}

std::shared_ptr<const KindInfo> MakeCircularKind()
{
    auto kind = MakeBaseKind(otype::CircularArrayComponent, "CircularArrayComponent");
    kind->defaults.Set("axis", MbPlacement3D());
    kind->defaults.Set("count", std::int64_t{2});
    kind->defaults.Set("angle", 90.0);
    return kind;
}

std::shared_ptr<const KindInfo> MakeMeshKind()
{
    auto kind = MakeBaseKind(otype::MeshArrayComponent, "MeshArrayComponent");
    kind->defaults.Set("frame", MbPlacement3D());
    kind->defaults.Set("count1", std::int64_t{2});
    kind->defaults.Set("count2", std::int64_t{1});
    kind->defaults.Set("step1", 10.0);
    kind->defaults.Set("step2", 10.0);
    return kind;
}

// Registered at load so that documents naming arrays read them.
const auto circularRegistration =
    builder::impl::PartObjectRegistrar::Get().Register(GetCircularKind());
const auto meshRegistration = builder::impl::PartObjectRegistrar::Get().Register(GetMeshKind());

SPtr<PartObject> MakeOf(const std::shared_ptr<const KindInfo>& kind, UniqueName& names,
                        const ParamRecord& values)
{
    ParamRecord record = kind->defaults;
    for (const auto& [key, value] : values.GetValues())
        record.Set(key, value);
    const std::uint32_t id = names.NextObjectId();
    return SPtr<PartObject>(
        new PartObject(kind, id, MakeObjectName(id), names.MakeUserName(kind->baseName), record));
}

bool CountAllowed(std::int64_t count)
{
    return count >= 1 && count <= maxElements;
}

// The source instance a record names in the part; null when it is none or a copy of the array.
PartObject* SourceOf(const PartRebuildResult& part, const PartObject& array,
                     const ParamRecord& record)
{
    const auto* ref = record.GetAs<ObjectRef>("source");
    if (!ref || !ref->path.IsEmpty())
        return nullptr;
    PartObject* source = part.FindByName(ref->name, otype::Unknown);
    if (!source || !instance::IsInstance(*source) || IsGeneratedBy(*source, array))
        return nullptr;
    return source;
}

MbPlacement3D PlacementOf(const PartObject& instance)
{
    const auto* placement = instance.GetRecord().GetAs<MbPlacement3D>("placement");
    return placement ? *placement : MbPlacement3D();
}

// A new copy of the source for the element at the placement.
SPtr<PartObject> MakeCopy(PartRebuildResult& part, const PartObject& array,
                          const PartObject& source, std::uint32_t index,
                          const MbPlacement3D& placement)
{
    SPtr<PartObject> copy = instance::MakeCopy(
        part.GetUniqueName(), source, MemberName(array.GetObjectId(), source.GetObjectId(), index));
    ParamRecord record = copy->GetRecord();
    record.Set("placement", placement);
    record.Set("generatedBy", ObjectRef{array.GetId(), array.GetObjType(), {}});
    copy->SetRecord(std::move(record));
    copy->SetOwnerId(array.GetOwnerId());
    return copy;
}

} // namespace

const std::shared_ptr<const KindInfo>& GetCircularKind()
{
    static const std::shared_ptr<const KindInfo> kind = MakeCircularKind();
    return kind;
}

const std::shared_ptr<const KindInfo>& GetMeshKind()
{
    static const std::shared_ptr<const KindInfo> kind = MakeMeshKind();
    return kind;
}

SPtr<PartObject> MakeCircular(UniqueName& names, const ParamRecord& values)
{
    return MakeOf(GetCircularKind(), names, values);
}

SPtr<PartObject> MakeMesh(UniqueName& names, const ParamRecord& values)
{
    return MakeOf(GetMeshKind(), names, values);
}

bool IsArray(const PartObject& object)
{
    return &object.GetKind() == GetCircularKind().get() || &object.GetKind() == GetMeshKind().get();
}

MbName MemberName(std::uint32_t arrayId, std::uint32_t sourceId, std::uint32_t index)
{
    return MbName{arrayId, sourceId, index};
}

std::optional<std::vector<MbPlacement3D>>
ElementPlacements(const PartObject& array, const ParamRecord& record, const MbPlacement3D& source)
{
    std::vector<MbPlacement3D> placements;
    if (&array.GetKind() == GetCircularKind().get()) {
        const std::int64_t count = Integer(record, "count");
        const auto* axis = record.GetAs<MbPlacement3D>("axis");
        if (!CountAllowed(count) || !axis)
            return std::nullopt;
        const MbAxis3D turn(axis->GetOrigin(), axis->GetAxisZ());
        const double angle = Real(record, "angle") * Math::DEGRAD;
        for (std::int64_t k = 1; k < count; ++k)
            placements.push_back(MbPlacement3D(source).Rotate(turn, angle * double(k)));
        return placements;
    }
    if (&array.GetKind() == GetMeshKind().get()) {
        const std::int64_t count1 = Integer(record, "count1");
        const std::int64_t count2 = Integer(record, "count2");
        const auto* frame = record.GetAs<MbPlacement3D>("frame");
        if (!CountAllowed(count1) || !CountAllowed(count2) || count1 * count2 > maxElements ||
            !frame)
            return std::nullopt;
        const MbVector3D step1 = frame->GetAxisX() * Real(record, "step1");
        const MbVector3D step2 = frame->GetAxisY() * Real(record, "step2");
        for (std::int64_t j = 0; j < count2; ++j)
            for (std::int64_t i = (j == 0 ? 1 : 0); i < count1; ++i)
                placements.push_back(
                    MbPlacement3D(source).Move(step1 * double(i) + step2 * double(j)));
        return placements;
    }
    return std::nullopt;
}

bool CanGenerate(const PartRebuildResult& part, const PartObject& array, const ParamRecord& record)
{
    const PartObject* source = SourceOf(part, array, record);
    return source && ElementPlacements(array, record, PlacementOf(*source)).has_value();
}

std::vector<SPtr<PartObject>> MakeCopies(PartRebuildResult& part, const PartObject& array)
{
    std::vector<SPtr<PartObject>> copies;
    const PartObject* source = SourceOf(part, array, array.GetRecord());
    if (!source)
        return copies;
    const auto placements = ElementPlacements(array, array.GetRecord(), PlacementOf(*source));
    if (!placements)
        return copies;
    for (std::uint32_t index = 1; index <= placements->size(); ++index)
        copies.push_back(MakeCopy(part, array, *source, index, (*placements)[index - 1]));
    return copies;
}

bool Regenerate(PartRebuildResult& part, PartObject& array)
{
    PartObject* source = SourceOf(part, array, array.GetRecord());
    if (!source)
        return false;
    const auto placements = ElementPlacements(array, array.GetRecord(), PlacementOf(*source));
    if (!placements)
        return false;

    std::unordered_map<std::uint32_t, PartObject*> kept; // by element index
    std::vector<PartObject*> dropped;
    for (PartObject* member : Members(array)) {
        const MbName& name = member->GetId();
        const std::uint32_t index = name.GetNameBase(2);
        if (name == MemberName(array.GetObjectId(), source->GetObjectId(), index) && index >= 1 &&
            index <= placements->size() && kept.emplace(index, member).second)
            continue;
        dropped.push_back(member);
    }
    part.Remove(dropped);

    std::size_t insertAt = part.GetIndex(array) + 1;
    for (const auto& [index, member] : kept)
        insertAt = std::max(insertAt, part.GetIndex(*member) + 1);
    std::vector<SPtr<PartObject>> added;
    for (std::uint32_t index = 1; index <= placements->size(); ++index) {
        const MbPlacement3D& placement = (*placements)[index - 1];
        if (auto found = kept.find(index); found != kept.end()) {
            if (!(PlacementOf(*found->second) == placement)) {
                ParamRecord record = found->second->GetRecord();
                record.Set("placement", placement);
                found->second->SetRecord(std::move(record));
            }
            continue;
        }
        added.push_back(MakeCopy(part, array, *source, index, placement));
    }
    if (!added.empty())
        part.Insert(std::move(added), insertAt);
    return true;
}

} // namespace model::array
