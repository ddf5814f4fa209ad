#pragma once
// Makes a box or a cylinder (MbElementarySolidParams). Lengths and the radius outside the model
// extent (Math::IsLength, Math::IsRadius), or a placement that is not one (Math::IsPlacement),
// give rt_ParameterError.
//
// Names (MbNameMaker) are those the extrusion of the body's base would give: the base and the
// top are the start and end caps of region 1; a box's sides are lateral faces 1-4 from its
// -Y side round counter-clockwise about Z, a cylinder's wall lateral face 1.
#include "basekit/SPtr.h"
#include "geomix/MbResultType.h"
#include "geomix/operations/MbElementarySolidParams.h"
#include "geomix/topology/MbSolid.h"

// On failure the result is reset.
MbResultType ElementarySolid(const MbElementarySolidParams& params, SPtr<MbSolid>& result);
