#pragma once
// What the operations of this library take from the objects before them in their part: the
// section of their profile and the line of an axis. Only objects of the same component listed
// before the operation count; anything else is a missing reference, so that an operation never
// builds from an object the rebuild has not reached.
#include "geomix/MbAxis3D.h"
#include "geomix/MbMatrix3D.h"
#include "geomix/operations/MbPlanarProfile.h"
#include "partmodel3d/ParamRecord.h"

#include <memory>

class PartObject;
class PartRebuildResult;

namespace model::operation {

// The object the reference names, listed before the operation in the same component; null
// otherwise.
const PartObject* FindBefore(const PartObject& operation, const PartRebuildResult& part,
                             const ObjectRef& reference);

// The section of the operation's profiles, moved by `motion` when one is given, with the thin
// wall the operation's record asks for (ThinRecord.h); with a thin wall, a sketch of one open
// chain gives that open contour. One sketch is supported: no profile gives
// builderr::BadRecord, several builderr::NotSupported, one that is not a sketch before the
// operation builderr::MissingReference, and a sketch that makes no section its own code
// (builderr::OpenProfile...).
unsigned GetProfile(const PartObject& operation, const PartRebuildResult& part,
                    const RefList& profiles, std::unique_ptr<MbPlanarProfile>& profile,
                    const MbMatrix3D* motion = nullptr);

// The line of an axis object before the operation (the line it was built to, else its
// placement's origin and Z axis);
// builderr::MissingReference when there is no such object or it has no placement,
// builderr::BadSize when its placement lies outside the model extent (Math::IsPlacement).
unsigned GetAxis(const PartObject& operation, const PartRebuildResult& part,
                 const ObjectRef& reference, MbAxis3D& axis);

} // namespace model::operation
