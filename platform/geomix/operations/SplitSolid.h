#pragma once
// Splits a body by planes into pieces (a split), or keeps what lies on one side of a plane
// (a cut).
//
// Names (MbNameMaker): faces of the body keep their names (the further pieces of a split face
// take cut indices); a face on plane k (from 0) is named with the generator k + 1 and the role
// lateralFace, its further pieces told apart by cut indices.
//
// rt_ParameterError: no plane, a plane that is no placement of the model extent. rt_Empty: a
// cut that keeps nothing. rt_Error: the kernel cannot split it, or what it made is not a valid
// body.
#include "basekit/SPtr.h"
#include "geomix/MbPlacement3D.h"
#include "geomix/MbResultType.h"
#include "geomix/naming/MbSNameMaker.h"
#include "geomix/operations/BooleanSolid.h"
#include "geomix/topology/MbSolid.h"

#include <vector>

// The planes are the XY planes of the placements. On failure the result is reset and the
// origins are empty.
MbResultType SplitSolid(const MbSolid& solid, const std::vector<MbPlacement3D>& planes,
                        const MbSNameMaker& names, SPtr<MbSolid>& result,
                        std::vector<MbPieceOrigin>& origins);

// Keeps the pieces in front of the plane (along its Z axis) with keepFront, else those behind.
MbResultType CutSolid(const MbSolid& solid, const MbPlacement3D& plane, bool keepFront,
                      const MbSNameMaker& names, SPtr<MbSolid>& result,
                      std::vector<MbPieceOrigin>& origins);
