#pragma once
// What the curves through points answer per point:
// - IfCBaseLine3D (2047), the base line of broken lines and splines: the points (in the curve's
//   own coordinate system), each with its kind and value (a spline's weight, a broken line's
//   corner radius), added, inserted and deleted with all they carry; the closed flag;
// - IfCurveTransitions (2221), a spline's conditions at its points: kind (-1 none, 0 by vectors,
//   1 by two reference objects, 2 on a surface), form and flags, reverse, the transition vectors
//   (0 the tangent, its length the tangent length; 1 the curvature vector, towards the centre of
//   curvature, its length the curvature; 2 a third axis) and their reference objects;
// - IfCVector3DOwner (2222, asked of the transitions): a vector definition per point and
//   transition vector, which gives the tangent its direction;
// - IfSplineTangentKinds (2253): a spline's tangent kind per point.
// Everything of point i is kept in the record under "vertex<i>."; an inserted or deleted point
// moves the keys of those after it; a point's support ("support") too. A spline through its
// points keeps the tangents and curvatures of kind 0 (their directions from the vector
// definitions when there are); one by poles keeps those of its two ends by moving the poles
// beside them; a smoothed one passes through the points given a tangent, in its direction.
// Kind 1's form is the mating type, its flag (sub-index -1) the along flag, its reference
// objects the bound and the limit object (ObjectConditions.h). Kind 0's reference objects give
// the direction of vectors 0 and 1 where no vector definition does: along a curve where its
// vector flag (sub-index 0 or 1) is set, else across it towards its centre of curvature, a
// plane's normal; the reverse flag of that vector turns it. Kind 2 belongs to splines on a
// face (SplineOnSurfaceKind.cpp) and answers builderr::NotSupported elsewhere, as do conditions
// at inner points of a spline by poles, curvatures on a smoothed spline and third orders on a
// spline through points.
#include "basekit/IfSomething.h"
#include "datummodel3d/Points/CPoint3DParam.h"
#include "datummodel3d/Vectors/VectorParam.h"
#include "geomix/MbCartPoint3D.h"
#include "geomix/MbPlacement3D.h"
#include "geomix/MbVector3D.h"
#include "geomix/curves/NurbsConditions.h"
#include "partmodel3d/KindInfo.h"
#include "partmodel3d/ObjectRef.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace iid {
inline constexpr unsigned IfCBaseLine3D = 2047;
inline constexpr unsigned IfCurveTransitions = 2221;
inline constexpr unsigned IfCVector3DOwner = 2222;
inline constexpr unsigned IfSplineTangentKinds = 2253;
} // namespace iid

// How a point of a base line is given.
enum class TypePointCurve : std::int64_t {
    free = 0,        // by a point, free or on a support object
    alongAxis = 1,   // along an axis from the previous point
    onLine = 2,      // on a straight line
    inPlane = 3,     // in a plane
    constructor = 4, // by the point constructor
    tangent = 5,     // bound to a tangent condition
};
inline bool IsFreePointType(TypePointCurve type) { return type == TypePointCurve::free; }

class IfCBaseLine3D : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = iid::IfCBaseLine3D;

    virtual std::size_t GetPointsCount() const = 0;
    virtual std::optional<MbCartPoint3D> GetPoint(std::size_t index) const = 0;
    virtual bool SetPoint(std::size_t index, const MbCartPoint3D& point) = 0;
    virtual TypePointCurve GetPointType(std::size_t index) const = 0;
    virtual bool SetPointType(std::size_t index, TypePointCurve type) = 0;
    // A spline's weight (by poles) or a broken line's corner radius; false when it has none.
    virtual bool GetValue(std::size_t index, double& value) const = 0;
    virtual bool SetValue(std::size_t index, double value) = 0;
    virtual void AddPoint(TypePointCurve type, const MbCartPoint3D& point) = 0;
    // Before the point at the index, or after it with `after`; false past the end.
    virtual bool InsertPoint(std::size_t index, TypePointCurve type, const MbCartPoint3D& point,
                             bool after) = 0;
    virtual bool DeletePoint(std::size_t index) = 0;
    virtual bool IsClosed() const = 0;
    virtual void SetClosed(bool closed) = 0;
    // The object point i is bound to (none when the point is free): the curve passes through
    // the support's point (a point object or vertex), whatever the coordinates kept, or
    // through the support's point nearest them (a curve, edge, axis, face or datum plane);
    // false past the end.
    virtual std::optional<ObjectRef> GetSupport(std::size_t index) const = 0;
    virtual bool SetSupport(std::size_t index, std::optional<ObjectRef> support) = 0;
    // Frees point i at the coordinates kept.
    bool ResetSupport(std::size_t index) { return SetSupport(index, std::nullopt); }
    // The definition of point i (a point by the point constructor): the curve passes through
    // its point (in the curve's own system), whatever the coordinates kept, unless the point
    // has a support; null when it has none. Setting keeps a copy (null removes it); false past
    // the end.
    virtual std::unique_ptr<CPoint3DParamBase> GetPointParam(std::size_t index) const = 0;
    virtual bool SetPointParam(std::size_t index, const CPoint3DParamBase* param) = 0;
    // Whether `point` (in the curve's own system) may be point `index` (-1: a new last point):
    // finite, in the model extent and apart from the points that would be its neighbours
    // (a closed curve's first and last points neighbour each other).
    bool CanPutPoint(std::ptrdiff_t index, const MbCartPoint3D& point) const;
};

class IfCurveTransitions : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = iid::IfCurveTransitions;
    enum Kind : std::int64_t { none = -1, byVectors = 0, byObjects = 1, onSurface = 2 };

    virtual std::int64_t GetTransitionKind(std::size_t index) const = 0;
    // A new kind starts the point's condition afresh (none removes it); false past the end.
    virtual bool SetTransitionKind(std::size_t index, std::int64_t kind) = 0;
    virtual std::int64_t GetForm(std::size_t index) const = 0;
    virtual bool SetForm(std::size_t index, std::int64_t form) = 0;
    // The flags of a point: sub-index -1 the form's, 0 and up one per vector.
    virtual bool GetVectorFlag(std::size_t index, int sub) const = 0;
    virtual bool SetVectorFlag(std::size_t index, int sub, bool flag) = 0;
    // The reverse flag of derivative k (0 the tangent, 1 the curvature; -1 the condition's as a
    // whole). The along flag of derivative k is the vector flag at sub-index k.
    virtual bool GetReverse(std::size_t index, int k) const = 0;
    virtual bool SetReverse(std::size_t index, int k, bool reverse) = 0;
    bool GetReverse(std::size_t index) const { return GetReverse(index, -1); }
    bool SetReverse(std::size_t index, bool reverse) { return SetReverse(index, -1, reverse); }
    virtual std::vector<MbVector3D> GetVectors(std::size_t index) const = 0;
    // False without a condition at the point, or for a vector not finite.
    virtual bool SetVectors(std::size_t index, const std::vector<MbVector3D>& vectors) = 0;
    // The reference objects: of the two objects of kind 1, or of vectors 0 and 1 of kind 0.
    virtual std::optional<ObjectRef> GetRefObject(std::size_t index, std::size_t which) const = 0;
    virtual bool SetRefObject(std::size_t index, std::size_t which,
                              std::optional<ObjectRef> ref) = 0;
    // Whether the point's condition is complete enough to build (the per-point check).
    virtual bool IsConditionValid(std::size_t index) const = 0;
    virtual bool AnySet() const = 0;
    virtual void ResetAll() = 0;
    // The per-point reset: the condition goes, kind `value` (-1 none) begins again.
    virtual void Reset(std::int64_t value, std::size_t index) = 0;
    // The definition of point i's centre of curvature: with one, a condition by vectors bends
    // towards its point, its curvature 1 / the distance (kept vectors aside). Setting keeps a
    // copy (null removes it); false without a condition at the point.
    virtual std::unique_ptr<CPoint3DParamBase> GetCentreParam(std::size_t index) const = 0;
    virtual bool SetCentreParam(std::size_t index, const CPoint3DParamBase* param) = 0;
    // Whether point i's bound object asks for a limit object: a face or datum plane bound for
    // a tangent, a curvature or a third order.
    virtual bool NeedsLimit(std::size_t index) const = 0;
    // The poles the condition at point i moves on a spline by poles: the second, third and
    // fourth (as its order asks) at the first point, the ones before the last at the last
    // point; none elsewhere or on a spline through its points.
    virtual std::vector<std::size_t> GetDrivenPoles(std::size_t index) const = 0;
    // Whether the object can give point i's tangent (k 0) or curvature (k 1) direction: a curve,
    // edge or axis (along it), a datum plane or planar face (its normal).
    virtual bool CanGiveDirection(std::size_t index, const ObjectRef& object, int k) const = 0;
    // Whether the object can carry the centre of curvature: a point object or vertex.
    virtual bool CanCarryCentre(const ObjectRef& object) const = 0;

    // The conditions' system: the points whose place the condition at point i decides (on a
    // spline by poles the poles beside the end it drives, as its order asks; none elsewhere),
    // the kind those points take once accepted (TypePointCurve::tangent), accepting them (each
    // becomes a point driven by the condition; false for a point not among them) and applying
    // the system (the kept coordinates of the accepted points become where the condition puts
    // them, so the point table shows them; false when the spline does not build).
    virtual std::vector<std::size_t> GetAffectedVertices(std::size_t index) const = 0;
    virtual TypePointCurve GetSystemKind(std::size_t index) const = 0;
    virtual bool AcceptAffected(std::size_t index, const std::vector<std::size_t>& points) = 0;
    virtual bool ApplySystem(std::size_t index) = 0;
    // The point whose condition drives point i (accepted among its affected points); none for a
    // point no condition drives.
    std::optional<std::size_t> GetDrivingVertex(std::size_t index) const;

    // The curvature vector at the radius (its direction kept): false for a radius not above 0
    // or not finite, or no curvature vector to turn.
    bool SetCurvatureRadius(std::size_t index, double radius);
    // The centre of curvature of the point: none at zero curvature (a straight stretch).
    std::optional<MbCartPoint3D> GetCurvatureCentre(std::size_t index,
                                                    const MbCartPoint3D& point) const;
};

class IfCVector3DOwner : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = iid::IfCVector3DOwner;
    struct VectorInd
    {
        std::size_t vertex = 0;
        std::size_t index = 0; // 0 the tangent, 1 the curvature
    };
    // A copy of the definition; null when there is none.
    virtual std::unique_ptr<CVector3DParamBase> GetVectorParam(VectorInd at) const = 0;
    // Keeps the definition's values (null removes it); false past the points or for a vector
    // other than 0 and 1. The editors call it on the object they edit, which reaches the part
    // only through its update, so what they set stays theirs until then.
    virtual bool SetTmpVectorParam(VectorInd at, const CVector3DParamBase* param) = 0;
};

class IfSplineTangentKinds : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = iid::IfSplineTangentKinds;
    virtual std::int64_t GetTangentKind(std::size_t index) const = 0;
    virtual bool SetTangentKind(std::size_t index, std::int64_t kind) = 0;
};

class ParamRecord;
class IfComponent;

namespace model::curve {

std::string VertexPrefix(std::size_t index);

// The rows of a curve through points: the base line, with the spline's own when `spline`.
std::vector<InterfaceRow> CurveVertexRows(bool spline);
// The rows of a spline on a face (its points are "uv", u and v of each): its conditions (2221,
// 2222) and tangent kinds (2253), without a base line.
std::vector<InterfaceRow> SurfaceSplineRows();

// The conditions of the spline's points `points` (in the part's coordinates; one entry per
// point, empty when free): the tangent (the first derivative, its length the speed) and, with
// a curvature, the second derivative that gives the curve that curvature there; by vectors
// (kind 0) or by objects (kind 1, ObjectConditions.h; `freeSpeed` where it keeps no length).
// builderr::None, or the code of a condition it cannot keep; `any` whether a point holds one.
unsigned TransitionDerivatives(const ParamRecord& record, const std::string& prefix,
                               const std::vector<MbCartPoint3D>& points, const IfComponent* owner,
                               std::vector<PointDerivatives>& derivatives,
                               std::vector<bool>& freeSpeed, bool& any);

// The second derivative of a curve whose first is `tangent` and whose curvature vector (towards
// the centre, its length the curvature) is `curvature`: its part across the tangent only.
MbVector3D SecondDerivativeFor(const MbVector3D& tangent, const MbVector3D& curvature);

// The points kept under `prefix` + "points" (in the curve's own system, `place`) in the part's
// coordinates, each bound point on its support: at a point object's or vertex's point, else at
// the point of the curve (edge, axis), face or datum plane nearest its kept coordinates.
// builderr::None, MissingReference for a support not found, NoIntersection for a point whose
// nearest point of the face's surface lies off the face, NotSupported for a support that is
// none of these.
unsigned SupportedPoints(const ParamRecord& record, const std::string& prefix,
                         const MbPlacement3D& place, const IfComponent* owner,
                         std::vector<MbCartPoint3D>& points);

} // namespace model::curve
