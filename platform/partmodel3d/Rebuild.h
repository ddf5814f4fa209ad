#pragma once
// Rebuild of a part: each enabled, included object up to the roll-back position is handed to
// its kind's builder, in list order, and keeps the error code the builder answers. A kind
// without a builder fails with builderr::NoBuilder: the model core never fakes a result.
#include <functional>
#include <vector>

class PartObject;
class PartRebuildResult;

namespace model {
namespace rebuild {

struct BuildOutcome
{
    unsigned errorCode = 0;         // builderr::...
    std::vector<unsigned> warnings; // warning codes, in the order met
};

// Builds one object of a kind within its part (the objects before it are already built).
using Builder = std::function<BuildOutcome(PartObject& object, PartRebuildResult& part)>;

// Rebuilds the part from the object `from` (null: from the first object) to the roll-back
// position; objects after it are left as they are. Answers whether every built object built
// without an error. Runs inside the caller's model change (it sends no notification itself).
bool BuildFrom(PartRebuildResult& part, const PartObject* from);

} // namespace rebuild
} // namespace model
