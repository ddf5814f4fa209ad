#pragma once
// The separate pieces of a body: each solid of a multi-solid, then each sheet that bounds no
// solid. The order is the body's own and does not change for the same body, so an index into
// it names a piece as long as the body lives; BooleanSolid reports where the pieces of its
// result came from in this order.
#include "basekit/SPtr.h"
#include "geomix/MbResultType.h"
#include "geomix/topology/MbSolid.h"

#include <vector>

// Each piece as a body of its own whose faces, edges and vertices keep the names they have in
// the body. A body of one piece is handed back itself. On failure the list is empty.
MbResultType DetachPieces(const SPtr<const MbSolid>& body,
                          std::vector<SPtr<const MbSolid>>& pieces);
