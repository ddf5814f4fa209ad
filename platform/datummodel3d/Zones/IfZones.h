#pragma once
// The interfaces of zones (regions of a part or an assembly that the zones tree lists), zone
// divisions (a zone cut into cells) and the zones container of a component.
//
// A zone or division in its part is built by the rebuild like any object; one outside any part
// (the editable copy of a command, a temporary zone) builds when asked (RebuildZone), from the
// component given as its context, without notification or undo.
#include "basekit/IfSomething.h"
#include "basekit/SPtr.h"
#include "geomix/MbCube.h"
#include "geomix/MbPlacement3D.h"
#include "geomix/topology/MbSolid.h"
#include "partmodel3d/CompTrObject.h"

#include <cstddef>

class IfComponent;
class ZoneParAbs;
class ZoneDivParAbs;

namespace iid {
inline constexpr unsigned IfZoneBase = 2291;
inline constexpr unsigned IfZone = 2292;
inline constexpr unsigned IfZoneDivision = 2293;
inline constexpr unsigned IfZones = 2294;
} // namespace iid

class IfZoneBase : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = iid::IfZoneBase;

    // The region as last built (a zone's solid, a division's cells); null before a build and
    // after a failed one.
    virtual SPtr<const MbSolid> GetZoneSolid() const = 0;
    // Builds the region again from the record and answers the build error code (builderr). An
    // object in a part only computes it (the part's rebuild keeps results); one outside any part
    // keeps the result and the code.
    virtual unsigned RebuildZone() = 0;
    // The component the references of an object outside any part start from.
    virtual void SetContextComponent(const IfComponent* component) = 0;
    // The component the references start from: the part's, else the context; null when unknown.
    virtual const IfComponent* GetOwnerComponent() const = 0;
};

class IfZone : public IfZoneBase
{
public:
    static constexpr unsigned InterfaceId = iid::IfZone;

    // The zone's set, bound to its record (changes go into the record at once).
    virtual ZoneParAbs& GetPar() const = 0;
    // Replaces the set by a copy of the given one (of any type).
    virtual void SetPar(const ZoneParAbs& par) = 0;
    // Whether the object may define the zone: it has geometry from which a box follows.
    virtual bool IsObjectSuitable(const CompTrObject<IfSomething>& object) const = 0;
    // The box of the region in the axes of the zone's placement; false when it is not defined
    // (for a free zone: the box around its mesh).
    virtual bool GetZoneBox(MbPlacement3D& place, MbCube& box) const = 0;
    // Whether the zone is the current zone of its container.
    virtual bool IsCurrent() const = 0;
};

class IfZoneDivision : public IfZoneBase
{
public:
    static constexpr unsigned InterfaceId = iid::IfZoneDivision;

    virtual ZoneDivParAbs& GetPar() const = 0;
    virtual void SetPar(const ZoneDivParAbs& par) = 0;
};

// The zones container of a component: its zones and zone divisions are its members (in list
// order), and it names the current zone.
class IfZones : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = iid::IfZones;

    virtual std::size_t GetZonesCount() const = 0;
    virtual IfZone* GetZone(std::size_t index) const = 0;
    // Null when no zone is current or the current one is gone.
    virtual IfZone* GetCurrentZone() const = 0;
    // Null: no zone. False, with nothing changed, for a zone that is not a member. A change of the
    // container's record: callers make it inside a model change.
    virtual bool SetCurrentZone(IfZone* zone) = 0;
};
