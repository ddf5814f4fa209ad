#pragma once
// Unites, subtracts or intersects two bodies. Either may be a multi-solid; the result is one
// too when its pieces do not touch.
//
// Names (MbNameMaker): a face the operation keeps or trims keeps its name; the pieces of a face
// it splits share the name and get cut indices; where two operands' faces merge, the first
// operand's name wins. The name maker names what no history reaches.
#include "basekit/SPtr.h"
#include "geomix/MbResultType.h"
#include "geomix/naming/MbSNameMaker.h"
#include "geomix/topology/MbSolid.h"

#include <cstddef>
#include <vector>

enum class MbBooleanKind {
    unite,     // what is in either body
    subtract,  // what is in the first body and not in the second
    intersect, // what is in both
};

// Where one piece of the result (DetachPieces order) came from: the pieces of each operand whose
// faces it keeps, trims or splits, or, where it keeps none of an operand's faces, the piece of
// that operand it lies in or swallowed whole (a body inside a union, a hollow tool's core left
// by a subtraction).
struct MbPieceOrigin
{
    std::vector<std::size_t> first;  // pieces of the first operand, ascending
    std::vector<std::size_t> second; // pieces of the second operand, ascending
    bool unchanged = false;          // one piece of the first operand, kept as it was
};

// rt_Empty when nothing remains (disjoint bodies intersected, the first cut away whole);
// rt_BooleanError when OCCT cannot compute it. On failure the result is reset.
MbResultType BooleanSolid(const MbSolid& first, const MbSolid& second, MbBooleanKind kind,
                          const MbSNameMaker& names, SPtr<MbSolid>& result);
// The same, with one origin per piece of the result.
MbResultType BooleanSolid(const MbSolid& first, const MbSolid& second, MbBooleanKind kind,
                          const MbSNameMaker& names, SPtr<MbSolid>& result,
                          std::vector<MbPieceOrigin>& origins);
