#pragma once
// Rebuild of a part: each enabled, included object up to the roll-back position is handed to
// its kind's builder, in list order, and keeps the error code and the result the builder
// answers. A kind without a builder fails with builderr::NoBuilder: the model core never fakes
// a result.
#include <functional>
#include <vector>

#include "basekit/SPtr.h"
#include "geomix/topology/MbSolid.h"

class PartObject;
class PartRebuildResult;

namespace model {
namespace rebuild {

// What a built object made. Published results never change: a rebuild replaces them, and
// readers share them through counted pointers.
struct BuildResult
{
    SPtr<const MbSolid> item; // the object's own geometry: a sketch's region, an operation's tool
    SPtr<const MbSolid> body; // the part's body as the object left it; null: left unchanged
};

struct BuildOutcome
{
    unsigned errorCode = 0;         // builderr::...
    std::vector<unsigned> warnings; // warning codes, in the order met
    BuildResult result;             // dropped when errorCode is not builderr::None
};

// Builds one object of a kind within its part (the objects before it are already built).
using Builder = std::function<BuildOutcome(PartObject& object, PartRebuildResult& part)>;

// Rebuilds the part from the object `from` (null: from the first object) to the roll-back
// position; objects after it are left as they are, and disabled or excluded objects lose their
// results. Answers whether every built object built without an error. Runs inside the
// caller's model change (it sends no notification itself).
bool BuildFrom(PartRebuildResult& part, const PartObject* from);

// The part's body before the object: the body left by the nearest enabled, included object
// before it that left one; with a null object, the body of the part as built up to the
// roll-back position. Null when there is none yet.
SPtr<const MbSolid> GetBodyBefore(const PartRebuildResult& part, const PartObject* object);

} // namespace rebuild
} // namespace model
