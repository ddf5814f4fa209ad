#pragma once
// Where the pieces of a boolean's result came from, read from the operation's history of faces.
#include "geomix/operations/BooleanSolid.h"

#include <BRepAlgoAPI_BooleanOperation.hxx>

#include <vector>

namespace geomix::occt {

// One origin per piece of `result` (PiecesOf order), the operands' pieces in the same order.
std::vector<MbPieceOrigin> PieceOrigins(BRepAlgoAPI_BooleanOperation& history,
                                        const TopoDS_Shape& first, const TopoDS_Shape& second,
                                        MbBooleanKind kind, const TopoDS_Shape& result);

} // namespace geomix::occt
