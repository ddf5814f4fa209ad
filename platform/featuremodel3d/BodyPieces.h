#pragma once
// Operations on chosen bodies of a part whose body has several (aggregate, scale,
// reposition): each chosen by a face of it (BodyItems.h), changed together, the others left
// beside the result unchanged.
#include "basekit/SPtr.h"
#include "geomix/MbResultType.h"
#include "geomix/naming/MbSNameMaker.h"
#include "geomix/operations/BooleanSolid.h"
#include "geomix/topology/MbSolid.h"
#include "partmodel3d/ParamRecord.h"
#include "partmodel3d/Rebuild.h"

#include <functional>
#include <vector>

namespace model::operation {

// The pieces (DetachPieces order) the references' faces lie in, in the references' order, each
// once; builderr::BadRecord for no reference, builderr::MissingReference for one that is no
// face of the body.
unsigned PiecesOf(const MbSolid& body, const std::vector<SPtr<const MbSolid>>& pieces,
                  const RefList& references, std::vector<std::size_t>& found);

// The pieces put beside one another in the order given (AddBodies); null for none.
MbResultType Together(const std::vector<SPtr<const MbSolid>>& pieces,
                      const std::vector<std::size_t>& which, const MbSNameMaker& names,
                      SPtr<const MbSolid>& result);

// Makes the new bodies of the chosen pieces, their origins' `first` told by positions in the
// chosen list.
using PiecesChange =
    std::function<MbResultType(SPtr<MbSolid>& made, std::vector<MbPieceOrigin>& origins)>;

// The pieces not chosen, unchanged, then what `change` made of the chosen ones, with the
// origins of the whole told by the body's pieces. On failure the result is reset.
MbResultType ChangeChosen(const std::vector<SPtr<const MbSolid>>& pieces,
                          const std::vector<std::size_t>& chosen, const MbSNameMaker& names,
                          const PiecesChange& change, SPtr<MbSolid>& result,
                          std::vector<MbPieceOrigin>& origins);

// A change of one operand body into new bodies (ScaleSolid, MoveSolid...).
using BodyChange = std::function<MbResultType(const MbSolid& operand, SPtr<MbSolid>& made,
                                              std::vector<MbPieceOrigin>& origins)>;

// The change applied to the whole body, or with objects to the bodies they choose together,
// the others beside them; its answer taken into the result as ChangeBody does (rt_Error
// builderr::KernelFailure). The reference codes of PiecesOf.
unsigned ChangeBodies(const SPtr<const MbSolid>& body, const RefList& objects,
                      const MbSNameMaker& names, const BodyChange& change,
                      rebuild::BuildResult& result);

} // namespace model::operation
