#include "datummodel3d/Zones/ZoneRegion.h"

#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/ModelObjects.h"
#include "datummodel3d/Zones/IfZones.h"
#include "geomix/operations/ZoneSolids.h"
#include "partmodel3d/IfAnySurface.h"
#include "partmodel3d/PartObject.h"

namespace model::zone {

MbPlacement3D PlacementOf(const ParamRecord& record)
{
    const auto* place = record.GetAs<MbPlacement3D>("placement");
    return place ? *place : MbPlacement3D();
}

std::unique_ptr<ZoneParAbs> BindZonePar(PartObject& zone)
{
    const auto* type = zone.GetRecord().GetAs<std::int64_t>("parType");
    switch (type ? *type : -1) {
    case ZoneParAbs::par_Free:
        return std::make_unique<ZoneFreeParAbs>(&zone);
    case ZoneParAbs::par_Coord:
        return std::make_unique<ZoneCoordParAbs>(&zone);
    case ZoneParAbs::par_Object:
        return std::make_unique<ZoneObjectPar>(&zone);
    }
    return nullptr;
}

std::unique_ptr<ZoneDivParAbs> BindZoneDivPar(PartObject& division)
{
    const auto* type = division.GetRecord().GetAs<std::int64_t>("divType");
    switch (type ? *type : -1) {
    case ZoneDivParAbs::par_Regular:
        return std::make_unique<ZoneDivRegularParAbs>(&division);
    case ZoneDivParAbs::par_Planes:
        return std::make_unique<ZoneDivPlanesParAbs>(&division);
    }
    return nullptr;
}

namespace {

void IncludeInto(MbCube& box, const MbCube& part, const MbPlacement3D& from,
                 const MbPlacement3D& place)
{
    const MbMatrix3D into = place.GetMatrixInto();
    for (std::size_t i = 0; i < 8; ++i) {
        const MbCartPoint3D v = part.GetVertex(i);
        MbCartPoint3D p = from.PointOn(v.x, v.y, v.z);
        box.Include(p.Transform(into));
    }
}

bool HasVolume(const MbCube& box)
{
    const MbVector3D size = box.GetMax() - box.GetMin();
    return !box.IsEmpty() && size.x > Math::metricRegion && size.y > Math::metricRegion &&
           size.z > Math::metricRegion;
}

} // namespace

unsigned ZoneBox(const ZoneParAbs& par, const MbPlacement3D& place, MbCube& box)
{
    box.SetEmpty();
    switch (par.GetType()) {
    case ZoneParAbs::par_Coord: {
        MbCartPoint3D min, max;
        const unsigned code =
            static_cast<const ZoneCoordParAbs&>(par).GetCorners(place, min, max);
        if (code == builderr::None)
            box = MbCube(min, max);
        return code;
    }
    case ZoneParAbs::par_Object: {
        const auto& objects = dynamic_cast<const ZoneObjectParAbs&>(par);
        if (objects.Count() == 0)
            return builderr::NotDefined;
        const IfComponent* owner = par.GetOwner();
        if (!owner)
            return builderr::MissingReference;
        MbCube all;
        for (const ObjectRef& ref : objects.GetRefs())
            if (!datum::AddGabaritOf(*owner, ref, all))
                return builderr::MissingReference;
        IncludeInto(box, all, MbPlacement3D(), place);
        return HasVolume(box) ? builderr::None : builderr::Coincident;
    }
    case ZoneParAbs::par_Free: {
        const auto& free = static_cast<const ZoneFreeParAbs&>(par);
        const SPtr<MbMesh> mesh = free.GetMesh();
        if (!mesh)
            return builderr::BadRecord;
        MbCube own;
        mesh->AddGabaritTo(own);
        if (own.IsEmpty())
            return builderr::NotDefined;
        IncludeInto(box, own, free.GetPlacement(), place);
        return builderr::None;
    }
    }
    return builderr::BadRecord;
}

unsigned ZoneSolid(const ZoneParAbs& par, const MbPlacement3D& place, const MbSNameMaker& names,
                   SPtr<MbSolid>& solid)
{
    solid.reset();
    if (par.GetType() == ZoneParAbs::par_Free) {
        const auto& free = static_cast<const ZoneFreeParAbs&>(par);
        SPtr<MbMesh> mesh = free.GetMesh();
        if (!mesh)
            return builderr::BadRecord;
        // The mesh's points are given in its placement.
        MbMesh inModel;
        for (const MbCartPoint3D& p : mesh->GetPoints())
            inModel.AddPoint(free.GetPlacement().PointOn(p.x, p.y, p.z));
        for (const MbMesh::Triangle& t : mesh->GetTriangles())
            inModel.AddTriangle(t[0], t[1], t[2]);
        return builderr::FromKernel(MeshSolid(inModel, names, solid));
    }
    MbCube box;
    if (const unsigned code = ZoneBox(par, place, box))
        return code;
    return builderr::FromKernel(BoxCellsSolid(place, box, {}, names, solid));
}

std::optional<MbPlacement3D> PlaneOf(const IfComponent& owner, const ObjectRef& ref)
{
    return datum::PlaneOfRef(owner, ref);
}

namespace {

// The divided zone's box and placement.
unsigned DividedBox(const IfComponent* owner, const ObjectRef* zoneRef, MbPlacement3D& place,
                    MbCube& box)
{
    if (!zoneRef)
        return builderr::NotDefined;
    const std::optional<datum::Located> found =
        owner ? datum::Locate(*owner, *zoneRef) : std::nullopt;
    const auto* zone = found ? QueryInterface<IfZone>(found->object) : nullptr;
    if (!zone)
        return builderr::MissingReference;
    if (zone->GetPar().GetType() == ZoneParAbs::par_Free)
        return builderr::NotSupported; // a free zone is no box
    place = PlacementOf(GetPartObject(found->object)->GetRecord());
    if (const unsigned code = ZoneBox(zone->GetPar(), place, box))
        return code;
    place.Transform(found->toOwner);
    return builderr::None;
}

} // namespace

bool CutsZone(const IfComponent* owner, const ObjectRef* zone, const ObjectRef& planeRef)
{
    MbPlacement3D place;
    MbCube box;
    if (!owner || DividedBox(owner, zone, place, box) != builderr::None)
        return false;
    const std::optional<MbPlacement3D> plane = PlaneOf(*owner, planeRef);
    if (!plane)
        return false;
    // The plane crosses the box when the box's corners lie on both sides of it.
    bool below = false, above = false;
    for (std::size_t i = 0; i < 8; ++i) {
        const MbCartPoint3D v = box.GetVertex(i);
        const double side = (place.PointOn(v.x, v.y, v.z) - plane->GetOrigin())
                                .Dot(plane->GetAxisZ());
        below = below || side < -Math::metricRegion;
        above = above || side > Math::metricRegion;
    }
    return below && above;
}

unsigned DivisionSolid(const ZoneDivParAbs& par, const MbSNameMaker& names, SPtr<MbSolid>& solid)
{
    solid.reset();
    MbPlacement3D place;
    MbCube box;
    if (const unsigned code = DividedBox(par.GetOwner(), par.GetZoneRef(), place, box))
        return code;
    std::vector<MbPlacement3D> planes;
    if (par.GetType() == ZoneDivParAbs::par_Regular) {
        const auto& regular = static_cast<const ZoneDivRegularParAbs&>(par);
        const MbVector3D axes[3] = {place.GetAxisX(), place.GetAxisY(), place.GetAxisZ()};
        const double lo[3] = {box.GetMin().x, box.GetMin().y, box.GetMin().z};
        const double hi[3] = {box.GetMax().x, box.GetMax().y, box.GetMax().z};
        for (std::size_t axis = 0; axis < 3; ++axis) {
            const std::int64_t count = regular.GetCount(axis);
            if (count < 1 || count > 100)
                return builderr::BadSize;
            for (std::int64_t k = 1; k < count; ++k) {
                double at[3] = {0.0, 0.0, 0.0};
                at[axis] = lo[axis] + (hi[axis] - lo[axis]) * static_cast<double>(k) /
                                          static_cast<double>(count);
                planes.emplace_back(place.PointOn(at[0], at[1], at[2]), axes[axis]);
            }
        }
    } else {
        const auto& planar = dynamic_cast<const ZoneObjectParAbs&>(par);
        for (const ObjectRef& ref : planar.GetRefs()) {
            const std::optional<MbPlacement3D> plane = PlaneOf(*par.GetOwner(), ref);
            if (!plane)
                return builderr::MissingReference;
            planes.push_back(*plane);
        }
    }
    return builderr::FromKernel(BoxCellsSolid(place, box, planes, names, solid));
}

} // namespace model::zone
