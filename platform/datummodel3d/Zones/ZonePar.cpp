#include "datummodel3d/Zones/ZonePar.h"

#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/ModelObjects.h"
#include "datummodel3d/Zones/IfZones.h"
#include "datummodel3d/Zones/ZoneRegion.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartRebuildResult.h"

#include <algorithm>
#include <cmath>


namespace {

using model::datum::RecordBinding;

ParamRecord Prefixed(const ParamRecord& record, std::string_view typeKey, std::string_view prefix)
{
    ParamRecord values;
    for (const auto& [key, value] : record.GetValues())
        if (key == typeKey || std::string_view(key).starts_with(prefix))
            values.Set(key, value);
    return values;
}

CompTrObject<IfSomething> Resolve(const RecordBinding& binding, const ObjectRef& ref)
{
    const IfComponent* owner = binding.Owner();
    const std::optional<model::datum::Located> found =
        owner ? model::datum::Locate(*owner, ref) : std::nullopt;
    if (!found)
        return {};
    return {found->object, found->component, const_cast<IfComponent*>(owner)};
}

std::string PointPrefix(std::size_t index)
{
    return index == 0 ? "par.point1." : "par.point2.";
}

} // namespace

// ZoneObjectParAbs

RefList ZoneObjectParAbs::GetRefs() const
{
    const RefList* refs = m_list.Record().GetAs<RefList>(m_key);
    return refs ? *refs : RefList();
}

void ZoneObjectParAbs::StoreRefs(RefList refs)
{
    ParamRecord record = m_list.Record();
    record.Set(m_key, std::move(refs));
    m_list.Store(std::move(record));
}

std::size_t ZoneObjectParAbs::Count() const
{
    const RefList* refs = m_list.Record().GetAs<RefList>(m_key);
    return refs ? refs->size() : 0;
}

const ObjectRef* ZoneObjectParAbs::GetRef(std::size_t index) const
{
    const RefList* refs = m_list.Record().GetAs<RefList>(m_key);
    return refs && index < refs->size() ? &(*refs)[index] : nullptr;
}

CompTrObject<IfSomething> ZoneObjectParAbs::GetObject(std::size_t index) const
{
    const ObjectRef* ref = GetRef(index);
    return ref ? Resolve(m_list, *ref) : CompTrObject<IfSomething>();
}

std::ptrdiff_t ZoneObjectParAbs::IndexOf(const CompTrObject<IfSomething>& entry) const
{
    const std::optional<ObjectRef> ref = model::datum::RefOf(entry, m_list.Owner());
    if (!ref)
        return -1;
    const RefList refs = GetRefs();
    const auto found = std::find(refs.begin(), refs.end(), *ref);
    return found == refs.end() ? -1 : found - refs.begin();
}

bool ZoneObjectParAbs::Add(const CompTrObject<IfSomething>& entry)
{
    const std::optional<ObjectRef> ref = model::datum::RefOf(entry, m_list.Owner());
    RefList refs = GetRefs();
    if (!ref || std::find(refs.begin(), refs.end(), *ref) != refs.end())
        return false;
    refs.push_back(*ref);
    StoreRefs(std::move(refs));
    return true;
}

bool ZoneObjectParAbs::Remove(const CompTrObject<IfSomething>& entry)
{
    const std::ptrdiff_t index = IndexOf(entry);
    return index >= 0 && RemoveAt(static_cast<std::size_t>(index));
}

bool ZoneObjectParAbs::RemoveAt(std::size_t index)
{
    RefList refs = GetRefs();
    if (index >= refs.size())
        return false;
    refs.erase(refs.begin() + static_cast<std::ptrdiff_t>(index));
    StoreRefs(std::move(refs));
    return true;
}

void ZoneObjectParAbs::Clear()
{
    StoreRefs({});
}

// ZoneParAbs

ZoneParAbs::ZoneParAbs(EPars type, PartObject* zone) : m_type(type), m_binding(zone)
{
    if (!zone) {
        ParamRecord record;
        record.Set("parType", static_cast<std::int64_t>(type));
        m_binding.Store(std::move(record));
    }
}

ParamRecord ZoneParAbs::GetValues() const
{
    ParamRecord values = Prefixed(m_binding.Record(), "parType", "par.");
    values.Set("parType", static_cast<std::int64_t>(m_type));
    return values;
}

std::int64_t ZoneCoordParAbs::GetVariant() const
{
    const auto* variant = Binding().Record().GetAs<std::int64_t>("par.variant");
    return variant ? *variant : 0;
}

void ZoneCoordParAbs::SetVariant(std::int64_t variant)
{
    ParamRecord record = Binding().Record();
    record.Set("par.variant", variant);
    Binding().Store(std::move(record));
}

std::unique_ptr<CPoint3DParamBase> ZoneCoordParAbs::GetSupportPoint(std::size_t index) const
{
    return index < 2 ? ReadPoint3DParam(Binding().Record(), PointPrefix(index)) : nullptr;
}

void ZoneCoordParAbs::SetSupportPoint(std::size_t index, const CPoint3DParamBase* value)
{
    if (index >= 2)
        return;
    ParamRecord record = Binding().Record();
    if (value)
        value->Write(record, PointPrefix(index));
    else
        ClearPrefix(record, PointPrefix(index));
    Binding().Store(std::move(record));
}

unsigned ZoneCoordParAbs::GetCorners(const MbPlacement3D& place, MbCartPoint3D& min,
                                     MbCartPoint3D& max) const
{
    MbCartPoint3D points[2];
    for (std::size_t i = 0; i < 2; ++i) {
        const std::unique_ptr<CPoint3DParamBase> value = GetSupportPoint(i);
        if (!value)
            return builderr::NotDefined;
        if (const unsigned code = value->Evaluate(Binding().Owner(), place, points[i]))
            return code;
        points[i].Transform(place.GetMatrixInto());
    }
    MbCartPoint3D first = points[0];
    if (GetVariant() == 1) // the first point is the centre
        first = MbCartPoint3D(2.0 * points[0].x - points[1].x, 2.0 * points[0].y - points[1].y,
                              2.0 * points[0].z - points[1].z);
    else if (GetVariant() != 0)
        return builderr::BadRecord;
    const MbCube box(first, points[1]);
    min = box.GetMin();
    max = box.GetMax();
    const MbVector3D size = max - min;
    if (size.x <= Math::metricRegion || size.y <= Math::metricRegion ||
        size.z <= Math::metricRegion)
        return builderr::Coincident; // the corners share a coordinate: the box has no volume
    return builderr::None;
}

bool ZoneCoordParAbs::InitFrom(const ZoneParAbs& other, const MbPlacement3D& otherPlace,
                               const MbPlacement3D& place)
{
    MbCube box;
    if (model::zone::ZoneBox(other, otherPlace, box) != builderr::None)
        return false;
    MbCube local;
    for (std::size_t i = 0; i < 8; ++i) {
        MbCartPoint3D corner = otherPlace.PointOn(box.GetVertex(i).x, box.GetVertex(i).y,
                                                  box.GetVertex(i).z);
        local.Include(corner.Transform(place.GetMatrixInto()));
    }
    ParamRecord record = Binding().Record();
    record.Set("par.variant", std::int64_t{0});
    CPoint3DParamCoord(local.GetMin()).Write(record, PointPrefix(0));
    CPoint3DParamCoord(local.GetMax()).Write(record, PointPrefix(1));
    Binding().Store(std::move(record));
    return true;
}

SPtr<MbMesh> ZoneFreeParAbs::GetMesh() const
{
    const ParamRecord& record = Binding().Record();
    const auto* points = record.GetAs<NumberList>("par.mesh.points");
    const auto* triangles = record.GetAs<NumberList>("par.mesh.triangles");
    if (!points || !triangles || points->size() % 3 != 0 || triangles->size() % 3 != 0)
        return nullptr;
    SPtr<MbMesh> mesh(new MbMesh);
    for (std::size_t i = 0; i < points->size(); i += 3)
        mesh->AddPoint({(*points)[i], (*points)[i + 1], (*points)[i + 2]});
    for (std::size_t i = 0; i < triangles->size(); i += 3) {
        std::size_t index[3];
        for (std::size_t k = 0; k < 3; ++k) {
            const double v = (*triangles)[i + k];
            if (!(v >= 0.0 && v < static_cast<double>(mesh->GetPoints().size())) ||
                v != std::floor(v))
                return nullptr;
            index[k] = static_cast<std::size_t>(v);
        }
        if (!mesh->AddTriangle(index[0], index[1], index[2]))
            return nullptr;
    }
    return mesh;
}

void ZoneFreeParAbs::SetMesh(const MbMesh& mesh)
{
    NumberList points, triangles;
    for (const MbCartPoint3D& p : mesh.GetPoints())
        points.insert(points.end(), {p.x, p.y, p.z});
    for (const MbMesh::Triangle& t : mesh.GetTriangles())
        for (std::size_t i : t)
            triangles.push_back(static_cast<double>(i));
    ParamRecord record = Binding().Record();
    record.Set("par.mesh.points", std::move(points));
    record.Set("par.mesh.triangles", std::move(triangles));
    Binding().Store(std::move(record));
}

std::vector<MbCartPoint3D> ZoneFreeParAbs::GetPoints() const
{
    std::vector<MbCartPoint3D> points;
    if (const auto* list = Binding().Record().GetAs<NumberList>("par.points"))
        for (std::size_t i = 0; i + 2 < list->size(); i += 3)
            points.emplace_back((*list)[i], (*list)[i + 1], (*list)[i + 2]);
    return points;
}

void ZoneFreeParAbs::SetPoints(const std::vector<MbCartPoint3D>& points)
{
    NumberList list;
    for (const MbCartPoint3D& p : points)
        list.insert(list.end(), {p.x, p.y, p.z});
    ParamRecord record = Binding().Record();
    record.Set("par.points", std::move(list));
    Binding().Store(std::move(record));
}

MbPlacement3D ZoneFreeParAbs::GetPlacement() const
{
    const auto* place = Binding().Record().GetAs<MbPlacement3D>("par.placement");
    return place ? *place : MbPlacement3D();
}

void ZoneFreeParAbs::SetPlacement(const MbPlacement3D& place)
{
    ParamRecord record = Binding().Record();
    record.Set("par.placement", place);
    Binding().Store(std::move(record));
}

std::unique_ptr<ZoneParAbs> CreateZonePar(ZoneParAbs::EPars type)
{
    switch (type) {
    case ZoneParAbs::par_Free:
        return std::make_unique<ZoneFreeParAbs>();
    case ZoneParAbs::par_Coord:
        return std::make_unique<ZoneCoordParAbs>();
    case ZoneParAbs::par_Object:
        return std::make_unique<ZoneObjectPar>();
    }
    return nullptr;
}

// Divisions

ZoneDivParAbs::ZoneDivParAbs(EPars type, PartObject* division) : m_type(type), m_binding(division)
{
    if (!division) {
        ParamRecord record;
        record.Set("divType", static_cast<std::int64_t>(type));
        m_binding.Store(std::move(record));
    }
}

ParamRecord ZoneDivParAbs::GetValues() const
{
    ParamRecord values = Prefixed(m_binding.Record(), "divType", "div.");
    values.Set("divType", static_cast<std::int64_t>(m_type));
    return values;
}

const ObjectRef* ZoneDivParAbs::GetZoneRef() const
{
    return m_binding.Record().GetAs<ObjectRef>("div.zone");
}

CompTrObject<IfSomething> ZoneDivParAbs::GetZone() const
{
    const ObjectRef* ref = GetZoneRef();
    return ref ? Resolve(m_binding, *ref) : CompTrObject<IfSomething>();
}

bool ZoneDivParAbs::SetZone(const CompTrObject<IfSomething>* zone)
{
    ParamRecord record = m_binding.Record();
    if (!zone || !zone->obj) {
        record.Remove("div.zone");
    } else {
        const std::optional<ObjectRef> ref = model::datum::RefOf(*zone, m_binding.Owner());
        if (!ref)
            return false;
        record.Set("div.zone", *ref);
    }
    m_binding.Store(std::move(record));
    return true;
}

namespace {
constexpr const char* countKeys[3] = {"div.countX", "div.countY", "div.countZ"};
}

std::int64_t ZoneDivRegularParAbs::GetCount(std::size_t axis) const
{
    if (axis >= 3)
        return 0;
    const auto* count = Binding().Record().GetAs<std::int64_t>(countKeys[axis]);
    return count ? *count : 1;
}

bool ZoneDivRegularParAbs::SetCount(std::size_t axis, std::int64_t count)
{
    if (axis >= 3 || count < 1)
        return false;
    ParamRecord record = Binding().Record();
    record.Set(countKeys[axis], count);
    Binding().Store(std::move(record));
    return true;
}

bool ZoneDivRegularParAbs::IsSuitableDivZone(const CompTrObject<IfSomething>& zone)
{
    const auto* divided = QueryInterface<IfZone>(zone.obj);
    if (!divided || divided->GetPar().GetType() == ZoneParAbs::par_Free)
        return false;
    MbPlacement3D place;
    MbCube box;
    return divided->GetZoneBox(place, box);
}

bool ZoneDivPlanesParAbs::IsSuitablePlane(const CompTrObject<IfSomething>& plane) const
{
    const std::optional<ObjectRef> ref = model::datum::RefOf(plane, Binding().Owner());
    return ref && model::zone::CutsZone(Binding().Owner(), GetZoneRef(), *ref);
}

bool ZoneDivPlanesParAbs::IsSuitablePlane(std::size_t index) const
{
    const ObjectRef* ref = GetRef(index);
    return ref && model::zone::CutsZone(Binding().Owner(), GetZoneRef(), *ref);
}

std::unique_ptr<ZoneDivParAbs> CreateZoneDivPar(ZoneDivParAbs::EPars type)
{
    switch (type) {
    case ZoneDivParAbs::par_Regular:
        return std::make_unique<ZoneDivRegularParAbs>();
    case ZoneDivParAbs::par_Planes:
        return std::make_unique<ZoneDivPlanesParAbs>();
    }
    return nullptr;
}
