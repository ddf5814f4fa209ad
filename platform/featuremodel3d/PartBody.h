#pragma once
// Joins an operation's tool body to the part's body as the objects before the operation left
// it: a boss unites with it, or becomes it when the part has none yet; a cut subtracts from
// it (builderr::NothingToCut without a body). Names of faces the tool brings are the
// operation's own; faces of the body that the boolean keeps or splits keep theirs. The result
// says where each piece of the new body came from (BuildResult::origins): the boss's tool pieces
// are new bodies, which join the bodies they touch.
#include "basekit/SPtr.h"
#include "geomix/topology/MbSolid.h"
#include "partmodel3d/Rebuild.h"

class PartObject;
class PartRebuildResult;

namespace model::operation {

// On success the result holds the tool as the operation's item and the new body; a build
// error code (builderr) otherwise, with the result untouched.
unsigned JoinToPart(const PartObject& operation, const PartRebuildResult& part, SPtr<MbSolid> tool,
                    bool cut, rebuild::BuildResult& result);

} // namespace model::operation
