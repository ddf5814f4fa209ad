#include "datummodel3d/Zones/ZoneKinds.h"

#include "datummodel3d/ModelObjects.h"
#include "datummodel3d/Zones/ZoneRegion.h"
#include "partmodel3d/BuildErrors.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartObjectFacet.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/PartRebuildResult.h"

namespace model::zone {

namespace {

using builder::impl::PartObjectRegistrar;

MbSNameMaker NamesOf(const PartObject& object)
{
    return MbSNameMaker(object.GetId().GetMainName());
}

// The record with the set's keys (type key and prefix) replaced by the given values.
ParamRecord WithSet(const ParamRecord& record, std::string_view typeKey, std::string_view prefix,
                    const ParamRecord& values)
{
    ParamRecord result = record;
    ClearPrefix(result, prefix);
    result.Remove(typeKey);
    for (const auto& [key, value] : values.GetValues())
        result.Set(key, value);
    return result;
}

// What a zone or division shares: the context component and the build outside a part.
template <class Interface>
class RegionFacet : public Interface, public PartObjectFacet
{
public:
    using PartObjectFacet::PartObjectFacet;

    void* QueryInterfaceCast(unsigned id) const override { return ForwardQuery(id); }
    void* InterfacePointer() const override
    {
        return static_cast<Interface*>(const_cast<RegionFacet*>(this));
    }

    SPtr<const MbSolid> GetZoneSolid() const override { return Owner().GetResult().item; }
    void SetContextComponent(const IfComponent* component) override { m_context = component; }
    const IfComponent* GetOwnerComponent() const override
    {
        return Owner().GetPart() ? &Owner().GetPart()->GetComponent() : m_context;
    }
    unsigned RebuildZone() override
    {
        SPtr<MbSolid> solid;
        const unsigned code = Compute(solid);
        if (!Owner().GetPart()) {
            Owner().SetBuildResult(code, {});
            rebuild::BuildResult result;
            if (code == builderr::None)
                result.item = solid;
            Owner().SetResult(std::move(result));
        }
        return code;
    }

protected:
    virtual unsigned Compute(SPtr<MbSolid>& solid) const = 0;

private:
    const IfComponent* m_context = nullptr;
};

class ZoneFacet final : public RegionFacet<IfZone>
{
public:
    using RegionFacet::RegionFacet;

    ZoneParAbs& GetPar() const override
    {
        const auto* type = Owner().GetRecord().GetAs<std::int64_t>("parType");
        if (!m_par || !type || *type != m_par->GetType()) {
            if (!type)
                Owner().SetRecord(WithSet(Owner().GetRecord(), "parType", "par.",
                                          CreateZonePar(ZoneParAbs::par_Coord)->GetValues()));
            m_par = BindZonePar(Owner());
        }
        m_par->SetOwner(GetOwnerComponent());
        return *m_par;
    }
    void SetPar(const ZoneParAbs& par) override
    {
        Owner().SetRecord(WithSet(Owner().GetRecord(), "parType", "par.", par.GetValues()));
    }
    bool IsObjectSuitable(const CompTrObject<IfSomething>& object) const override
    {
        const IfComponent* owner = GetOwnerComponent();
        if (!owner || QueryInterface<IfZoneBase>(object.obj) || QueryInterface<IfZones>(object.obj))
            return false;
        const std::optional<ObjectRef> ref = datum::RefOf(object, owner);
        MbCube box;
        return ref && datum::AddGabaritOf(*owner, *ref, box);
    }
    bool GetZoneBox(MbPlacement3D& place, MbCube& box) const override
    {
        place = PlacementOf(Owner().GetRecord());
        return ZoneBox(GetPar(), place, box) == builderr::None;
    }
    bool IsCurrent() const override
    {
        const auto* zones = QueryInterface<IfZones>(Owner().GetOwnerFeature());
        return zones && zones->GetCurrentZone() == this;
    }

private:
    unsigned Compute(SPtr<MbSolid>& solid) const override
    {
        return ZoneSolid(GetPar(), PlacementOf(Owner().GetRecord()), NamesOf(Owner()), solid);
    }

    mutable std::unique_ptr<ZoneParAbs> m_par;
};

class DivisionFacet final : public RegionFacet<IfZoneDivision>
{
public:
    using RegionFacet::RegionFacet;

    ZoneDivParAbs& GetPar() const override
    {
        const auto* type = Owner().GetRecord().GetAs<std::int64_t>("divType");
        if (!m_par || !type || *type != m_par->GetType()) {
            if (!type)
                Owner().SetRecord(
                    WithSet(Owner().GetRecord(), "divType", "div.",
                            CreateZoneDivPar(ZoneDivParAbs::par_Regular)->GetValues()));
            m_par = BindZoneDivPar(Owner());
        }
        m_par->SetOwner(GetOwnerComponent());
        return *m_par;
    }
    void SetPar(const ZoneDivParAbs& par) override
    {
        Owner().SetRecord(WithSet(Owner().GetRecord(), "divType", "div.", par.GetValues()));
    }

private:
    unsigned Compute(SPtr<MbSolid>& solid) const override
    {
        return DivisionSolid(GetPar(), NamesOf(Owner()), solid);
    }

    mutable std::unique_ptr<ZoneDivParAbs> m_par;
};

// The zone-base interface of a zone or division: the facet of its own interface.
class ZoneBaseFacet final : public PartObjectFacet
{
public:
    using PartObjectFacet::PartObjectFacet;

    void* InterfacePointer() const override
    {
        if (auto* zone = QueryInterface<IfZone>(static_cast<IfFeature*>(&Owner())))
            return static_cast<IfZoneBase*>(zone);
        return static_cast<IfZoneBase*>(
            QueryInterface<IfZoneDivision>(static_cast<IfFeature*>(&Owner())));
    }
};

class ZonesFacet final : public IfZones, public PartObjectFacet
{
public:
    using PartObjectFacet::PartObjectFacet;

    void* QueryInterfaceCast(unsigned id) const override { return ForwardQuery(id); }
    void* InterfacePointer() const override
    {
        return static_cast<IfZones*>(const_cast<ZonesFacet*>(this));
    }

    std::size_t GetZonesCount() const override { return Zones().size(); }
    IfZone* GetZone(std::size_t index) const override
    {
        const std::vector<IfZone*> zones = Zones();
        return index < zones.size() ? zones[index] : nullptr;
    }
    IfZone* GetCurrentZone() const override
    {
        const auto* current = Owner().GetRecord().GetAs<ObjectRef>("currentZone");
        if (!current)
            return nullptr;
        for (IfZone* zone : Zones())
            if (GetPartObject(zone)->GetId() == current->name)
                return zone;
        return nullptr;
    }
    bool SetCurrentZone(IfZone* zone) override
    {
        ParamRecord record = Owner().GetRecord();
        if (!zone) {
            record.Remove("currentZone");
        } else {
            const std::vector<IfZone*> zones = Zones();
            if (std::find(zones.begin(), zones.end(), zone) == zones.end())
                return false;
            const PartObject* object = GetPartObject(zone);
            record.Set("currentZone", ObjectRef{object->GetId(), object->GetObjType(), {}});
        }
        Owner().SetRecord(std::move(record));
        return true;
    }

private:
    std::vector<IfZone*> Zones() const
    {
        std::vector<IfZone*> zones;
        if (const PartRebuildResult* part = Owner().GetPart())
            for (PartObject* member : part->GetMembers(Owner()))
                if (auto* zone = QueryInterface<IfZone>(static_cast<IfFeature*>(member)))
                    zones.push_back(zone);
        return zones;
    }
};

rebuild::BuildOutcome BuildZone(PartObject& object, PartRebuildResult& part)
{
    rebuild::BuildOutcome outcome;
    std::unique_ptr<ZoneParAbs> par = BindZonePar(object);
    if (!par) {
        outcome.errorCode = builderr::BadRecord;
        return outcome;
    }
    par->SetOwner(&part.GetComponent());
    SPtr<MbSolid> solid;
    outcome.errorCode = ZoneSolid(*par, PlacementOf(object.GetRecord()), NamesOf(object), solid);
    outcome.result.item = solid;
    return outcome;
}

rebuild::BuildOutcome BuildDivision(PartObject& object, PartRebuildResult& part)
{
    rebuild::BuildOutcome outcome;
    std::unique_ptr<ZoneDivParAbs> par = BindZoneDivPar(object);
    if (!par) {
        outcome.errorCode = builderr::BadRecord;
        return outcome;
    }
    par->SetOwner(&part.GetComponent());
    SPtr<MbSolid> solid;
    outcome.errorCode = DivisionSolid(*par, NamesOf(object), solid);
    outcome.result.item = solid;
    return outcome;
}

rebuild::BuildOutcome BuildZones(PartObject&, PartRebuildResult&)
{
    return {}; // a folder: its members build themselves
}

ParamRecord TypeRecord(const char* key, std::int64_t type)
{
    ParamRecord record;
    record.Set(key, type);
    return record;
}

std::shared_ptr<const KindInfo> MakeZoneKind()
{
    auto info = std::make_shared<KindInfo>();
    info->kind = zoneKind;
    info->className = "ZoneCoordPar";
    info->aliases = {{"ZoneObjectPar", TypeRecord("parType", ZoneParAbs::par_Object)},
                     {"ZoneFreePar", TypeRecord("parType", ZoneParAbs::par_Free)}};
    info->classNameOf = [](const ParamRecord& record) -> std::string {
        const auto* type = record.GetAs<std::int64_t>("parType");
        if (type && *type == ZoneParAbs::par_Object)
            return "ZoneObjectPar";
        if (type && *type == ZoneParAbs::par_Free)
            return "ZoneFreePar";
        return "ZoneCoordPar";
    };
    info->objectType = zoneType;
    info->baseName = L"Zone";
    info->defaults = CreateZonePar(ZoneParAbs::par_Coord)->GetValues();
    info->defaults.Set("placement", MbPlacement3D());
    info->interfaces = {
        {iid::IfZone, [](PartObject& o) { return std::make_unique<ZoneFacet>(o); }},
        {iid::IfZoneBase, [](PartObject& o) { return std::make_unique<ZoneBaseFacet>(o); }}};
    info->builder = BuildZone;
    return info;
}

std::shared_ptr<const KindInfo> MakeDivisionKind()
{
    auto info = std::make_shared<KindInfo>();
    info->kind = divisionKind;
    info->className = "ZoneRegularDivPar";
    info->aliases = {{"ZonePlanesDivPar", TypeRecord("divType", ZoneDivParAbs::par_Planes)}};
    info->classNameOf = [](const ParamRecord& record) -> std::string {
        const auto* type = record.GetAs<std::int64_t>("divType");
        return type && *type == ZoneDivParAbs::par_Planes ? "ZonePlanesDivPar"
                                                          : "ZoneRegularDivPar";
    };
    info->objectType = divisionType;
    info->baseName = L"Zone division";
    info->defaults = CreateZoneDivPar(ZoneDivParAbs::par_Regular)->GetValues();
    info->interfaces = {
        {iid::IfZoneDivision, [](PartObject& o) { return std::make_unique<DivisionFacet>(o); }},
        {iid::IfZoneBase, [](PartObject& o) { return std::make_unique<ZoneBaseFacet>(o); }}};
    info->builder = BuildDivision;
    return info;
}

std::shared_ptr<const KindInfo> MakeZonesKind()
{
    auto info = std::make_shared<KindInfo>();
    info->kind = zonesKind;
    info->className = "D3Zones";
    info->objectType = zonesType;
    info->baseName = L"Zones";
    info->folder = true;
    info->interfaces = {
        {iid::IfZones, [](PartObject& o) { return std::make_unique<ZonesFacet>(o); }}};
    info->builder = BuildZones;
    return info;
}

const PartObjectRegistrar::Registration zoneRegistration =
    PartObjectRegistrar::Get().Register(MakeZoneKind());
const PartObjectRegistrar::Registration divisionRegistration =
    PartObjectRegistrar::Get().Register(MakeDivisionKind());
const PartObjectRegistrar::Registration zonesRegistration =
    PartObjectRegistrar::Get().Register(MakeZonesKind());

} // namespace

SPtr<PartObject> CreateZone(UniqueName& names, ZoneParAbs::EPars type)
{
    const ParamRecord record = TypeRecord("parType", type);
    return PartObjectRegistrar::Get().Create(zoneKind, names, &record);
}

SPtr<PartObject> CreateZoneDivision(UniqueName& names, ZoneDivParAbs::EPars type)
{
    const ParamRecord record = TypeRecord("divType", type);
    return PartObjectRegistrar::Get().Create(divisionKind, names, &record);
}

SPtr<PartObject> CreateZones(UniqueName& names)
{
    return PartObjectRegistrar::Get().Create(zonesKind, names);
}

PartObject* FindZones(const PartRebuildResult& part)
{
    for (const SPtr<PartObject>& object : part.GetObjects())
        if (object->GetKind().kind == zonesKind)
            return object.get();
    return nullptr;
}

} // namespace model::zone
