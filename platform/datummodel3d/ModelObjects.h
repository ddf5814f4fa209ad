#pragma once
// How reference geometry reaches the objects its records name: references made from picked
// objects, objects found from a component (through the component path, with the placements of
// the instances on the way), and what they are as geometry (a point, a box).
#include "geomix/MbCube.h"
#include "geomix/MbMatrix3D.h"
#include "partmodel3d/CompTrObject.h"
#include "partmodel3d/ObjectRef.h"
#include "partmodel3d/PartPrimitive.h"
#include "geomix/MbAxis3D.h"
#include "geomix/MbPlacement3D.h"
#include "geomix/curves/MbCurve3D.h"
#include "geomix/surfaces/MbSurface.h"
#include "geomix/topology/MbFace.h"
#include "geomix/topology/MbSolid.h"

#include <optional>

class IfComponent;

namespace model::datum {

// The reference to a picked object as seen from the component `owner` (null: from the top of
// the object's model). A component stands for itself: object type otype::Component and an empty
// name; a face, edge or vertex is its name on the body (object type otype::Unknown). Nothing for
// an entry without an object or an object that has no name.
std::optional<ObjectRef> RefOf(const CompTrObject<IfSomething>& entry, const IfComponent* owner);

struct Located
{
    IfSomething* object = nullptr; // the object, or the component itself for a component
    SPtr<PartPrimitive> primitive; // holds a face, edge or vertex found on the body
    IfComponent* component = nullptr;
    MbMatrix3D toOwner; // from the component's coordinates into the owner's
};

// The object the reference names, from the component `owner` (an object of the list, else a
// face, edge or vertex of the component's body); nothing when it is not there.
std::optional<Located> Locate(const IfComponent& owner, const ObjectRef& ref);

// Where a point object (or vertex) lies, in the owner's coordinates.
std::optional<MbCartPoint3D> PointOf(const IfComponent& owner, const ObjectRef& ref);

// The box around the object as built, in the owner's coordinates: a component's body (an
// instance's source body at its placement), an object's own geometry or the body it left, a
// point. False when the object is not there or has no geometry yet.
bool AddGabaritOf(const IfComponent& owner, const ObjectRef& ref, MbCube& box);

// The plane of a datum plane (its built MbPlane, else its record's "placement") or of a planar
// face (its normal pointing out of the body), in the owner's coordinates.
std::optional<MbPlacement3D> PlaneOfRef(const IfComponent& owner, const ObjectRef& ref);
// The coordinate system of a plane, a local or the origin coordinate system (its built MbPlane,
// else its record's "placement") or of a planar face, in the owner's coordinates.
std::optional<MbPlacement3D> PlacementOfRef(const IfComponent& owner, const ObjectRef& ref);
// A face of the body of a component, with the body it lies on (held by the primitive).
struct LocatedFace
{
    Located located;
    const MbFace* face = nullptr;
    const MbSolid& Solid() const { return located.primitive->GetSolid(); }
};
// The face the reference names in the owner's own component (an empty path); nothing for
// another object or a face of another component.
std::optional<LocatedFace> FaceOfRef(const IfComponent& owner, const ObjectRef& ref);

// The point of the face (of the owner's own body) nearest `point` and the face's outward normal
// there: builderr::None, MissingReference (no face), NoIntersection (the nearest point of
// its surface lies off the face) or KernelFailure.
unsigned NormalOnFace(const IfComponent& owner, const ObjectRef& face, const MbCartPoint3D& point,
                      MbCartPoint3D& foot, MbVector3D& normal);
// The parameter of the curve's point nearest to p.
double NearestParam(const MbCurve3D& curve, const MbCartPoint3D& p);
// The arc length of the curve between two parameters, either way round (Gauss-Legendre, 5
// nodes on each of 64 pieces).
double ArcLength(const MbCurve3D& curve, double t0, double t1);
// The line of an axis (its built line, else its record's "placement": origin and Z) or of a
// straight edge (from its start towards its end), in the owner's coordinates.
std::optional<MbAxis3D> LineOfRef(const IfComponent& owner, const ObjectRef& ref);
// The surface of a face, and the motion into the owner's coordinates.
const MbSurface* SurfaceOfRef(const IfComponent& owner, const ObjectRef& ref, Located& found);

} // namespace model::datum
