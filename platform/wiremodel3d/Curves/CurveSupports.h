#pragma once
// What segments and arcs answer of their supports (SupportedCurves.h keeps them in the record):
// - IfSupportedCurve (2181): the supports' kind (0 arc by three points, 1 by centre and angles,
//   2 by two points and a direction, 3 tangent to a curve, 4 segment by two points, 5 by point,
//   length and angle; a new kind starts its supports afresh), how many it has, and each one: a
//   point (its definition) or a number (its value and reference object);
// - IfPlanarBasedObject (2028): the base plane (a datum plane or planar face; none: the
//   curve's own system);
// - IfArc3D (2182, arcs only): the whole circle, the sense (an arc by centre and angles turning
//   against the base plane's normal), and whether the radius is shown as a diameter.
#include "basekit/IfSomething.h"
#include "datummodel3d/Points/CPoint3DParam.h"
#include "geomix/MbCartPoint3D.h"
#include "geomix/MbVector3D.h"
#include "partmodel3d/KindInfo.h"
#include "partmodel3d/ParamRecord.h"
#include "partmodel3d/ObjectRef.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace iid {
inline constexpr unsigned IfSupportedCurve = 2181;
inline constexpr unsigned IfPlanarBasedObject = 2028;
inline constexpr unsigned IfArc3D = 2182;
} // namespace iid

class IfSupportedCurve : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = iid::IfSupportedCurve;

    virtual std::int64_t GetSupportsKind() const = 0;
    // False for a kind the curve cannot take (an arc's 0-3, a segment's 4-5).
    virtual bool SetSupportsKind(std::int64_t kind) = 0;
    virtual std::size_t GetSupportsCount() const = 0;
    virtual bool IsPointSupport(std::size_t index) const = 0;
    // Null for a number, an index past the count or a point not given yet.
    virtual std::unique_ptr<CPoint3DParamBase> GetPointSupport(std::size_t index) const = 0;
    virtual bool SetPointSupport(std::size_t index, const CPoint3DParamBase& point) = 0;
    // None for a point, an index past the count or a number not given yet.
    virtual std::optional<double> GetNumericSupport(std::size_t index) const = 0;
    // False for a point, past the count, or a value not finite.
    virtual bool SetNumericSupport(std::size_t index, double value) = 0;
    virtual std::optional<ObjectRef> GetSupportRefObject(std::size_t index) const = 0;
    virtual bool SetSupportRefObject(std::size_t index, std::optional<ObjectRef> ref) = 0;

    // Support i given by a point of the part: a point support becomes that point (coordinates in
    // the curve's own system); a number takes the angle, radius or length the point gives
    // (SupportedCurves.h), and the direction of an arc by two points and a direction (support 2)
    // runs from its linked point towards it, either losing its reference object (the radius of
    // an arc tangent to a curve keeps the curve). False when the point gives the support
    // nothing.
    virtual bool SetSupportPoint(std::size_t index, const MbCartPoint3D& point) = 0;
    // Clears every support of the kind (the kind stays).
    virtual void ResetSupports() = 0;
    // The supports as they stand, with their kind, to be given to another curve; taking them
    // replaces its own (false for a kind the curve cannot take).
    virtual ParamRecord CopySupports() const = 0;
    virtual bool TakeSupports(const ParamRecord& copy) = 0;

    // An arc by two points and a direction (kind 2): the point the direction belongs to (0 or
    // 1; false elsewhere), the direction there (none while it cannot be computed), whether an
    // object can give it.
    virtual std::int64_t GetDirLink() const = 0;
    virtual bool SetDirLink(std::int64_t index) = 0;
    virtual std::optional<MbVector3D> CalcDirection() const = 0;
    virtual bool IsSuitableDirection(const ObjectRef& object, std::size_t index) const = 0;
    // An arc tangent to a curve (kind 3): after its radius (support 3) is applied, the centre
    // moves to keep the circle touching the curve; false elsewhere or when it cannot.
    virtual bool UpdateCenterValue() = 0;
};

class IfPlanarBasedObject : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = iid::IfPlanarBasedObject;
    virtual std::optional<ObjectRef> GetBasePlane() const = 0;
    virtual void SetBasePlane(std::optional<ObjectRef> plane) = 0;
};

class IfArc3D : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = iid::IfArc3D;
    virtual bool IsWholeCircle() const = 0;
    virtual void SetWholeCircle(bool whole) = 0;
    virtual bool IsReversed() const = 0;
    virtual void SetReversed(bool reversed) = 0;
    virtual bool IsByDiameter() const = 0;
    virtual void SetByDiameter(bool byDiameter) = 0;
};

namespace model::curve {

// The rows of a segment (`arc` false) or an arc.
std::vector<InterfaceRow> CurveSupportRows(bool arc);

} // namespace model::curve
