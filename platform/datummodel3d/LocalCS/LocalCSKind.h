#pragma once
// The local coordinate system (registrar key 2156, object type 111; class
// "CLocalCSOrientParamAxis" or "CLocalCSOrientParamByObject" by its orientation, "orientType"
// 0 or 4). Its origin is a point definition (IfOriginParamOwner, "origin."; none: the origin of
// its "placement"); its axes:
// - by axes (0): the axes of "placement", each replaced by the direction of its reference
//   ("axisRef0".."axisRef2": an axis, a straight edge, or a plane's normal), turned round by
//   "axisReversed0".."2"; with two references the third axis is their cross product (the free
//   axis), the second made square to the first;
// - by object (4): the axes of the plane or coordinate system "orientRef".
// Built to an MbPlane over its placement (interface 2156 answers the placement); it may be the
// part's current coordinate system.
//
// Faults: an origin or a reference not found (MissingReference), references along one line
// (Collinear), an orienting object that gives no axes (NotSupported).
#include "basekit/IfSomething.h"
#include "basekit/SPtr.h"
#include "geomix/MbPlacement3D.h"
#include "partmodel3d/CompTrObject.h"

#include <optional>

class PartObject;
class UniqueName;

namespace iid {
inline constexpr unsigned IfLocalCS = 2156;
}

// The placement of a local coordinate system.
class IfLocalCS : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = iid::IfLocalCS;

    // As last built; nothing before a build and after a failed one.
    virtual std::optional<MbPlacement3D> GetPlacement() const = 0;
    // The axes (and, without an origin definition, the origin) the system starts from.
    virtual void SetPlacement(const MbPlacement3D& place) = 0;
    virtual std::int64_t GetOrientType() const = 0;
    // The reference of axis 0-2 (by axes) or of the orienting object (index 3, by object); an
    // entry without object clears it. False when the object cannot be named from the system's
    // component.
    virtual bool SetRefObject(std::size_t index, const CompTrObject<IfSomething>& object) = 0;
    virtual void SetReversed(std::size_t axis, bool reversed) = 0;
    // The axis the two others determine (by axes, two references given); -1 otherwise.
    virtual int GetFreeAxisInd() const = 0;
};

namespace model::lcs {

inline constexpr unsigned kind = 2156;
inline constexpr unsigned objectType = 111;
// The point conjugated with an object: a point with the origin and axes of a local system
// (answering IfLocalCS for them, and IfAnyPoint with its origin), not a coordinate system
// the part can make current.
inline constexpr unsigned conjunctivePointKind = 2043;
inline constexpr unsigned conjunctivePointType = 102;

// A new local system (or, with conjunctivePointKind, a conjunctive point) of the orientation.
SPtr<PartObject> Create(UniqueName& names, std::int64_t orientType, unsigned kindKey = kind);

} // namespace model::lcs
