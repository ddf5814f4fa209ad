#pragma once
// Rebuild of a part: each enabled, included object up to the roll-back position is handed to
// its kind's builder, in list order, and keeps the error code and the result the builder
// answers. A kind without a builder fails with builderr::NoBuilder: the model core never fakes
// a result.
//
// Each object keeps its own item, but the part's body only at the checkpoints of
// RebuildCheckpoints.h. A rebuild from an object starts from the nearest kept body before it:
// the operations between that body and the object are run again for their bodies only (they
// keep their results, stamps included), so the builders always see the body they would see in
// a full rebuild, and the results are the same as a full rebuild's.
//
// The part's DetailSolid records what each operation did to its bodies as it builds, and is
// brought up to date with the body as built at the end of each rebuild.
#include <functional>
#include <vector>

#include "basekit/SPtr.h"
#include "geomix/operations/BooleanSolid.h"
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
    // Where each piece of the body came from (DetachPieces order): `first` lists pieces of the
    // body before the object, `second` the new bodies the object brings (a boss's tool pieces,
    // numbered as the tool's pieces; never a cut's). Empty: every piece is a new body of the
    // object's own, and the bodies before it end there.
    std::vector<MbPieceOrigin> origins;
    // What a datum, point or curve made besides bodies: its plane (MbPlane), line, curve or point
    // (MbPointFrame); readers ask for the class they take. Null for other kinds.
    SPtr<const MbRefItem> geometry;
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
// caller's model change (it sends no notification itself). Afterwards the part's body as built
// up to the roll-back position is kept, also when `from` lies after it. The objects before
// `from` are taken as the last rebuild left them, so a change rebuilds from the first object it
// concerns (as the controllers do); the work then follows the objects from there on.
bool BuildFrom(PartRebuildResult& part, const PartObject* from);

// Keeps the part's body as built up to the roll-back position again after a change that left
// nothing to build behind it (the last objects removed, the roll-back moved back): the body
// there may be one the rebuild let go.
void RestoreBuiltBody(PartRebuildResult& part);

// The part's body before the object: the body left by the nearest enabled, included object
// before it that left one; with a null object, the body of the part as built up to the
// roll-back position. Null when there is none yet, or when that body is not kept: it always is
// for the builders during a rebuild, and for a null object after BuildFrom or RestoreBuiltBody.
SPtr<const MbSolid> GetBodyBefore(const PartRebuildResult& part, const PartObject* object);

} // namespace rebuild
} // namespace model
