#pragma once
// The parameter sets of zones and zone divisions. A set is a view of the record that keeps it:
// the record of its zone (bound: every change goes into the zone's record at once, so undo, the
// file and copies see it) or a record of its own (a new set, until a zone takes it with
// SetPar). A zone keeps its set under "parType" and keys starting "par."; a division under
// "divType" and "div.".
//
// The objects a set names are kept as references from the set's component: the component of
// the zone's part, or the one set with SetOwner (a zone outside any part, a new set).
//
// Zone sets (ZoneParAbs::EPars): 0 free (a mesh with its placement: ZoneFreeParAbs), 1 by two
// points (ZoneCoordParAbs), 2 by objects (ZoneObjectParAbs). Division sets
// (ZoneDivParAbs::EPars): 0 regular (counts along X, Y, Z), 1 by planes (the planes as a
// ZoneObjectParAbs).
#include "datummodel3d/Points/CPoint3DParam.h"
#include "datummodel3d/RecordBinding.h"
#include "geomix/MbCube.h"
#include "geomix/mesh/MbMesh.h"
#include "partmodel3d/CompTrObject.h"
#include "partmodel3d/ParamRecord.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

class IfComponent;
class PartObject;


// The list of objects of a set (a zone by objects, the planes of a division).
class ZoneObjectParAbs
{
public:
    virtual ~ZoneObjectParAbs() = default;

    std::size_t Count() const;
    // The object at the index with its component; empty when it is no longer in the model.
    CompTrObject<IfSomething> GetObject(std::size_t index) const;
    const ObjectRef* GetRef(std::size_t index) const;
    // -1 when the object is not listed.
    std::ptrdiff_t IndexOf(const CompTrObject<IfSomething>& entry) const;
    // False when the object cannot be named from the set's component or is listed already.
    bool Add(const CompTrObject<IfSomething>& entry);
    bool Remove(const CompTrObject<IfSomething>& entry);
    bool RemoveAt(std::size_t index);
    void Clear();
    RefList GetRefs() const;

protected:
    ZoneObjectParAbs(model::datum::RecordBinding& binding, std::string key)
        : m_list(binding), m_key(std::move(key))
    {
    }

private:
    void StoreRefs(RefList refs);

    model::datum::RecordBinding& m_list;
    std::string m_key;
};

class ZoneParAbs
{
public:
    enum EPars : std::int64_t { par_Free = 0, par_Coord = 1, par_Object = 2 };

    virtual ~ZoneParAbs() = default;
    EPars GetType() const { return m_type; }
    // The set's values as a zone keeps them ("parType" and the "par." keys).
    ParamRecord GetValues() const;
    void SetOwner(const IfComponent* owner) { m_binding.SetOwner(owner); }
    const IfComponent* GetOwner() const { return m_binding.Owner(); }

protected:
    ZoneParAbs(EPars type, PartObject* zone);
    model::datum::RecordBinding& Binding() { return m_binding; }
    const model::datum::RecordBinding& Binding() const { return m_binding; }

private:
    EPars m_type;
    model::datum::RecordBinding m_binding;
};

// Two points: variant 0, the points are opposite corners; variant 1, the first is the centre
// and the second a corner. The box's faces run along the axes of the zone's placement.
class ZoneCoordParAbs : public ZoneParAbs
{
public:
    explicit ZoneCoordParAbs(PartObject* zone = nullptr) : ZoneParAbs(par_Coord, zone) {}

    std::int64_t GetVariant() const;
    void SetVariant(std::int64_t variant);
    // The definition of point 0 or 1; null while it is not given.
    std::unique_ptr<CPoint3DParamBase> GetSupportPoint(std::size_t index) const;
    // Null resets the point (not given).
    void SetSupportPoint(std::size_t index, const CPoint3DParamBase* value);
    // The box's corners, min and max in the placement's axes; a build error code (builderr)
    // when the box is not defined (a point not given or not found, a box without volume).
    unsigned GetCorners(const MbPlacement3D& place, MbCartPoint3D& min, MbCartPoint3D& max) const;
    // Takes the box of another zone's set (its placement `otherPlace`) as two corners in this
    // zone's placement `place`; false, with nothing changed, when that box is not defined.
    bool InitFrom(const ZoneParAbs& other, const MbPlacement3D& otherPlace,
                  const MbPlacement3D& place);
};

class ZoneObjectPar final : public ZoneParAbs, public ZoneObjectParAbs
{
public:
    explicit ZoneObjectPar(PartObject* zone = nullptr)
        : ZoneParAbs(par_Object, zone), ZoneObjectParAbs(Binding(), "par.objects")
    {
    }
};

// A mesh (the region its closed shells enclose), the points it was made from and its placement.
class ZoneFreeParAbs : public ZoneParAbs
{
public:
    explicit ZoneFreeParAbs(PartObject* zone = nullptr) : ZoneParAbs(par_Free, zone) {}

    // Null when the record holds no readable mesh.
    SPtr<MbMesh> GetMesh() const;
    void SetMesh(const MbMesh& mesh);
    std::vector<MbCartPoint3D> GetPoints() const;
    void SetPoints(const std::vector<MbCartPoint3D>& points);
    MbPlacement3D GetPlacement() const;
    void SetPlacement(const MbPlacement3D& place);
};

// A new empty set of the type (null for an unknown type).
std::unique_ptr<ZoneParAbs> CreateZonePar(ZoneParAbs::EPars type);

class ZoneDivParAbs
{
public:
    enum EPars : std::int64_t { par_Regular = 0, par_Planes = 1 };

    virtual ~ZoneDivParAbs() = default;
    EPars GetType() const { return m_type; }
    ParamRecord GetValues() const;
    void SetOwner(const IfComponent* owner) { m_binding.SetOwner(owner); }
    const IfComponent* GetOwner() const { return m_binding.Owner(); }

    // The divided zone with its component; empty when none is set or it is gone.
    CompTrObject<IfSomething> GetZone() const;
    const ObjectRef* GetZoneRef() const;
    // Null (or an entry without object) removes it; false when it cannot be named.
    bool SetZone(const CompTrObject<IfSomething>* zone);

protected:
    ZoneDivParAbs(EPars type, PartObject* division);
    model::datum::RecordBinding& Binding() { return m_binding; }
    const model::datum::RecordBinding& Binding() const { return m_binding; }

private:
    EPars m_type;
    model::datum::RecordBinding m_binding;
};

class ZoneDivRegularParAbs final : public ZoneDivParAbs
{
public:
    explicit ZoneDivRegularParAbs(PartObject* division = nullptr)
        : ZoneDivParAbs(par_Regular, division)
    {
    }
    // Axis 0, 1, 2: X, Y, Z of the zone's placement. A new set has 1 along each.
    std::int64_t GetCount(std::size_t axis) const;
    // False, with nothing changed, for a count below 1 or an axis past 2.
    bool SetCount(std::size_t axis, std::int64_t count);
    // A zone a regular division may divide: a built zone whose region is a box.
    static bool IsSuitableDivZone(const CompTrObject<IfSomething>& zone);
};

class ZoneDivPlanesParAbs final : public ZoneDivParAbs, public ZoneObjectParAbs
{
public:
    explicit ZoneDivPlanesParAbs(PartObject* division = nullptr)
        : ZoneDivParAbs(par_Planes, division), ZoneObjectParAbs(Binding(), "div.planes")
    {
    }
    // A plane that crosses the divided zone's box.
    bool IsSuitablePlane(const CompTrObject<IfSomething>& plane) const;
    bool IsSuitablePlane(std::size_t index) const;
};

std::unique_ptr<ZoneDivParAbs> CreateZoneDivPar(ZoneDivParAbs::EPars type);
