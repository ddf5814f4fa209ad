#pragma once
// Planes that operations cut or split by: a datum plane before the operation (its built
// MbPlane), an object with a placement before it (a system plane, a sketch: the XY plane of
// its placement), or a planar face of the part's body by name (its outward side in front).
#include "geomix/MbPlacement3D.h"
#include "partmodel3d/ParamRecord.h"

#include <vector>

class MbSolid;
class PartObject;
class PartRebuildResult;

namespace model::operation {

// builderr::MissingReference for a reference that is none of these, builderr::NotPlanarFace
// for a face that is not planar, builderr::BadSize for a placement outside the model extent.
unsigned GetPlanes(const PartObject& operation, const PartRebuildResult& part,
                   const MbSolid& body, const RefList& objects,
                   std::vector<MbPlacement3D>& planes);

} // namespace model::operation
