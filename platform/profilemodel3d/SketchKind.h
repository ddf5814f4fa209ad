#pragma once
// The sketch kind of part object (registrar key 2027, class "Sketch", object type 13),
// registered while the library is loaded. Its builder makes the sketch's region: the planar
// faces its closed contours bound, holes cut out. A sketch whose contours do not close fails
// with builderr::OpenProfile and has no region. Sketches paint as object class 3, which pick
// filters take for sketches.
#include "basekit/SPtr.h"
#include "geomix/MbMatrix3D.h"
#include "geomix/curves/MbCurve3D.h"
#include "geomix/operations/MbPlanarProfile.h"

#include <memory>
#include <vector>

class PartObject;

namespace model::sketch {

// The section of a sketch for the operations that sweep it, made from its record as its
// builder makes it, and moved by `motion` when one is given (a revolution that starts before
// the sketch's plane turns it there first); a build error code (builderr) when the record
// makes none.
unsigned MakeProfile(const PartObject& sketch, std::unique_ptr<MbPlanarProfile>& profile,
                     const MbMatrix3D* motion = nullptr);

// The section of a sketch whose segments make one open chain, as one open contour, for the
// thin wall of an operation (MakeSketchOpenProfile); a build error code (builderr) when they
// make none (builderr::BadProfile for a chain that closes).
unsigned MakeOpenProfile(const PartObject& sketch, std::unique_ptr<MbPlanarProfile>& profile,
                         const MbMatrix3D* motion = nullptr);

// The sketch's segments as one path (MakeSketchPath), in the coordinates of its part; a build
// error code (builderr) when they make none.
unsigned MakePath(const PartObject& sketch, std::vector<SPtr<const MbCurve3D>>& curves);

} // namespace model::sketch
