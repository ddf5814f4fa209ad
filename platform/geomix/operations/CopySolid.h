#pragma once
// A copy of a body whose faces take new names, so that it may stand beside its source (the
// result of an operation whose operands stay).
//
// Names (MbNameMaker): a face of the copy is named [main, hash of its source's name] with the
// role copyFace.
#include "basekit/SPtr.h"
#include "geomix/MbResultType.h"
#include "geomix/naming/MbSNameMaker.h"
#include "geomix/topology/MbSolid.h"

// rt_Error: the kernel cannot copy it. On failure the result is reset.
MbResultType CopySolid(const MbSolid& solid, const MbSNameMaker& names, SPtr<MbSolid>& result);
