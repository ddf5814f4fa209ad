#pragma once
// Scales a body in the axes of a placement about its origin, by a factor per axis (a uniform
// factor keeps circles circles and planes planes; unequal ones turn them into free forms), or
// adds the scaled copy beside the body, which stays (keepSource).
//
// Names (MbNameMaker): every face keeps its name; a face of a copy is named [main, hash of its
// source's name] with the role copyFace.
//
// rt_ParameterError: a placement that is none of the model extent, a factor that is not
// finite, not above Math::lengthEpsilon or that takes the body beyond the model extent.
// rt_Error: the kernel cannot make it.
#include "basekit/SPtr.h"
#include "geomix/MbPlacement3D.h"
#include "geomix/MbResultType.h"
#include "geomix/naming/MbSNameMaker.h"
#include "geomix/operations/BooleanSolid.h"
#include "geomix/topology/MbSolid.h"

#include <array>
#include <vector>

// On failure the result is reset and the origins are empty. With keepSource, the body's pieces
// come first, then the copy's.
MbResultType ScaleSolid(const MbSolid& solid, const MbPlacement3D& place,
                        const std::array<double, 3>& factors, const MbSNameMaker& names,
                        SPtr<MbSolid>& result, std::vector<MbPieceOrigin>& origins,
                        bool keepSource = false);
