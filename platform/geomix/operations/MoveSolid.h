#pragma once
// Moves a body rigidly so that the placement `from` comes onto `to` (a reposition), or adds the
// moved copy beside the body, which stays (keepSource).
//
// Names (MbNameMaker): a moved face keeps its name; a face of a copy is named [main, hash of its
// source's name] with the role copyFace.
//
// rt_ParameterError: a placement that is none of the model extent, or a move that takes the
// body beyond it. rt_Error: the kernel cannot make it.
#include "basekit/SPtr.h"
#include "geomix/MbPlacement3D.h"
#include "geomix/MbResultType.h"
#include "geomix/naming/MbSNameMaker.h"
#include "geomix/operations/BooleanSolid.h"
#include "geomix/topology/MbSolid.h"

#include <vector>

// On failure the result is reset and the origins are empty. With keepSource, the body's pieces
// come first, then the copy's.
MbResultType MoveSolid(const MbSolid& solid, const MbPlacement3D& from, const MbPlacement3D& to,
                       bool keepSource, const MbSNameMaker& names, SPtr<MbSolid>& result,
                       std::vector<MbPieceOrigin>& origins);
