#pragma once
// The zone kinds of part objects and what makes and finds them.
//
// - Zone (registrar key 2292, object type 212): classes "ZoneCoordPar", "ZoneObjectPar" and
//   "ZoneFreePar" by the type of its set ("parType" 1, 2, 0; a new zone is by points).
// - Zone division (2293, object type 213): "ZoneRegularDivPar", "ZonePlanesDivPar" by its set
//   ("divType" 0, 1; a new division is regular).
// - Zones container (2294, class "D3Zones", object type 227): a folder whose members are the
//   zones and divisions of its component; "currentZone" names the current zone.
// Each keeps the coordinate system of its box as "placement" (the global system by default).
#include "basekit/SPtr.h"
#include "datummodel3d/Zones/IfZones.h"
#include "datummodel3d/Zones/ZonePar.h"

class PartObject;
class PartRebuildResult;
class UniqueName;

namespace model::zone {

inline constexpr unsigned zoneKind = 2292;
inline constexpr unsigned divisionKind = 2293;
inline constexpr unsigned zonesKind = 2294;
inline constexpr unsigned zoneType = 212;
inline constexpr unsigned divisionType = 213;
inline constexpr unsigned zonesType = 227;

// A new zone with an empty set of the type, outside any part.
SPtr<PartObject> CreateZone(UniqueName& names, ZoneParAbs::EPars type);
SPtr<PartObject> CreateZoneDivision(UniqueName& names, ZoneDivParAbs::EPars type);
SPtr<PartObject> CreateZones(UniqueName& names);

// The zones container of the part (the first one listed); null when it has none.
PartObject* FindZones(const PartRebuildResult& part);

} // namespace model::zone
