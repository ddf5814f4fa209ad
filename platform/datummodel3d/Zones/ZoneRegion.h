#pragma once
// The regions of zones and divisions, computed from their sets: the box of a zone (in the axes
// of its placement, the record's "placement"), its solid, and the cells of a division.
#include "datummodel3d/Zones/ZonePar.h"
#include "geomix/naming/MbSNameMaker.h"
#include "geomix/topology/MbSolid.h"

#include <memory>
#include <optional>

class PartObject;

namespace model::zone {

// The placement of a zone or division (its coordinate system): the record's "placement", the
// global system when there is none.
MbPlacement3D PlacementOf(const ParamRecord& record);

// The set a zone's record keeps, bound to the zone; null when "parType" is missing or unknown.
std::unique_ptr<ZoneParAbs> BindZonePar(PartObject& zone);
std::unique_ptr<ZoneDivParAbs> BindZoneDivPar(PartObject& division);

// The box of the set's region in the placement's axes; a build error code (builderr) when it is
// not defined: a point or object not given (NotDefined) or not found (MissingReference), a box
// without volume (Coincident), a mesh that cannot be read (BadRecord) or is empty.
unsigned ZoneBox(const ZoneParAbs& par, const MbPlacement3D& place, MbCube& box);

// The zone's region as a solid: the box, or the solids a free zone's mesh encloses.
unsigned ZoneSolid(const ZoneParAbs& par, const MbPlacement3D& place, const MbSNameMaker& names,
                   SPtr<MbSolid>& solid);

// The plane of a planar object (a plane's placement), in the owner's coordinates.
std::optional<MbPlacement3D> PlaneOf(const IfComponent& owner, const ObjectRef& ref);

// Whether the plane crosses the box of the zone (both named from the owner).
bool CutsZone(const IfComponent* owner, const ObjectRef* zone, const ObjectRef& plane);

// The cells of the division: the divided zone's box cut by the division's planes.
unsigned DivisionSolid(const ZoneDivParAbs& par, const MbSNameMaker& names, SPtr<MbSolid>& solid);

} // namespace model::zone
