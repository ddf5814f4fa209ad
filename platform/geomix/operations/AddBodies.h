#pragma once
// Puts a body beside another without joining them (a new body of a part): one body of both
// pieces, every face keeping its name, the first's pieces first.
#include "basekit/SPtr.h"
#include "geomix/MbResultType.h"
#include "geomix/naming/MbSNameMaker.h"
#include "geomix/operations/BooleanSolid.h"
#include "geomix/topology/MbSolid.h"

#include <vector>

// Origins: the first's pieces each kept as it was, then the second's as new bodies. rt_Error
// when the two make no valid body.
MbResultType AddBodies(const MbSolid& first, const MbSolid& second, const MbSNameMaker& names,
                       SPtr<MbSolid>& result, std::vector<MbPieceOrigin>& origins);
