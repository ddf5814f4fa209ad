#pragma once
// Hollows a body into a wall: the faces given as openings are removed (none: a closed wall
// round a void), every other face gets a wall of the thickness behind it (inside the body, or
// outside with `outward`), a face listed among `faceThickness` one of its own.
//
// Names (MbNameMaker): a face of the body keeps its name; the face offset from it is named
// [main, hash of its name] with the role offsetFace; the faces that close the wall round an
// opening after their edge's name, with the role lateralFace.
//
// rt_ParameterError: a thickness that is no length of the model extent, or a name that is no
// face of the body. rt_Error: the kernel cannot make the wall (thicker than the body allows),
// or what it made is not a valid body.
#include "basekit/SPtr.h"
#include "geomix/MbName.h"
#include "geomix/MbResultType.h"
#include "geomix/naming/MbSNameMaker.h"
#include "geomix/operations/BooleanSolid.h"
#include "geomix/topology/MbSolid.h"

#include <utility>
#include <vector>

struct MbShellParams
{
    std::vector<MbName> openings;
    double thickness = 0.0;
    bool outward = false;
    std::vector<std::pair<MbName, double>> faceThickness;
};

// On failure the result is reset and the origins are empty.
MbResultType ShellSolid(const MbSolid& solid, const MbShellParams& params,
                        const MbSNameMaker& names, SPtr<MbSolid>& result,
                        std::vector<MbPieceOrigin>& origins);
