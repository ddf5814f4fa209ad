#pragma once
// References from an operation's record to faces, edges and vertices of the part's body: the
// item's name (MbNameMaker) with no object type (otype::Unknown), as the model core takes
// references to items named after the object that made them; a reference stays valid while
// the item keeps its name, whatever the sizes.
//
// And the step every operation that changes the part's body in place takes (fillet, chamfer,
// shell...): the body before it, changed by the kernel, with where each piece came from.
#include "basekit/SPtr.h"
#include "geomix/MbResultType.h"
#include "geomix/operations/BooleanSolid.h"
#include "geomix/topology/MbSolid.h"
#include "partmodel3d/ParamRecord.h"
#include "partmodel3d/Rebuild.h"

#include <functional>
#include <vector>

class PartObject;
class PartRebuildResult;

namespace model::operation {

// The reference to the face, edge or vertex of that name.
ObjectRef ItemRef(const MbName& name);

// The edges the references stand for, in their order, each once: an edge itself, a face all
// of its edges. builderr::MissingReference when one is no face or edge of the body, or of
// another component; builderr::BadRecord when there is none.
unsigned EdgesOf(const MbSolid& body, const RefList& objects, std::vector<MbName>& edges);
// The faces the references stand for; the same codes.
unsigned FacesOf(const MbSolid& body, const RefList& objects, std::vector<MbName>& faces);

// The plane of a planar face of the body, its Z axis out of the body;
// builderr::MissingReference when the reference names no face of it, builderr::NotPlanarFace
// when the face is not planar.
unsigned FacePlane(const MbSolid& body, const ObjectRef& reference, MbPlacement3D& plane);

// The part's body before the operation; builderr::NoBody when there is none.
unsigned BodyBefore(const PartObject& operation, const PartRebuildResult& part,
                    SPtr<const MbSolid>& body);
// The part's body before the operation and the edges the references stand for (EdgesOf).
unsigned EdgesBefore(const PartObject& operation, const PartRebuildResult& part,
                     const RefList& objects, SPtr<const MbSolid>& body, std::vector<MbName>& edges);

// How far the body reaches along the direction (a unit vector) in front of the plane through
// the point across it, with a margin so that what runs that far leaves the body whole; 0 when
// it lies behind that plane.
double ReachAlong(const MbSolid& body, const MbCartPoint3D& from, const MbVector3D& direction);

// Runs the kernel's change of the body and takes its answer into the result: on rt_Success the
// new body and its origins; rt_Error becomes `failure`, other failures their builderr codes
// (the result untouched).
using KernelChange =
    std::function<MbResultType(SPtr<MbSolid>& body, std::vector<MbPieceOrigin>& origins)>;
unsigned ChangeBody(unsigned failure, rebuild::BuildResult& result, const KernelChange& change);

} // namespace model::operation
