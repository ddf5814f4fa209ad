#pragma once
// Tilts faces of a body by an angle about their lines on a neutral plane (a draft): each face
// turns about where it meets the plane, leaning away from `pull` for a positive angle.
//
// Names (MbNameMaker): the tilted faces and the faces they trim keep their names.
//
// rt_ParameterError: no face, a name that is no face of the body, a neutral plane that is no
// placement of the model extent, an angle (radians) not strictly between -pi/2 and pi/2 or of
// no size (below Math::angleRegion), a pull direction of no length. rt_Error: the kernel cannot
// tilt the faces (a face that is not ruled along the pull, the faces around it not
// reachable), or what it made is not a valid body.
#include "basekit/SPtr.h"
#include "geomix/MbName.h"
#include "geomix/MbPlacement3D.h"
#include "geomix/MbResultType.h"
#include "geomix/naming/MbSNameMaker.h"
#include "geomix/operations/BooleanSolid.h"
#include "geomix/topology/MbSolid.h"

#include <vector>

// On failure the result is reset and the origins are empty.
MbResultType DraftSolid(const MbSolid& solid, const std::vector<MbName>& faces,
                        const MbPlacement3D& neutral, const MbVector3D& pull, double angle,
                        const MbSNameMaker& names, SPtr<MbSolid>& result,
                        std::vector<MbPieceOrigin>& origins);
