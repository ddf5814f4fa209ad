#include "partmodel3d/Rebuild.h"

#include <algorithm>

#include "partmodel3d/BuildErrors.h"
#include "partmodel3d/DetailSolid.h"
#include "partmodel3d/PartRebuildResult.h"
#include "partmodel3d/RebuildCheckpoints.h"

namespace model::rebuild {

namespace {

// Whether the object left the part a body that the objects after it build on.
bool LeftBody(const PartObject& object)
{
    return object.GetEnabled() && !object.IsExcluded() && object.MadeBody();
}

bool HoldsBody(const PartObject& object)
{
    return LeftBody(object) && object.GetResult().body;
}

std::size_t BuiltEnd(const PartRebuildResult& part)
{
    const PartObject* rollBack = part.GetRollBackObject();
    return rollBack ? part.GetIndex(*rollBack) + 1 : part.GetCountObject();
}

// Builds the objects from `first` to the roll-back position, the operations between the
// nearest kept body and `first` again for their bodies only.
bool Build(PartRebuildResult& part, std::size_t first)
{
    const std::size_t end = BuiltEnd(part);
    first = std::min(first, end);
    std::size_t start = first;
    while (start > 0 && !HoldsBody(*part.GetObject(start - 1)))
        --start;

    RebuildCheckpoints checkpoints;
    for (std::size_t i = 0; i < start; ++i) {
        PartObject& object = *part.GetObject(i);
        if (HoldsBody(object))
            checkpoints.Add(object);
        else if (LeftBody(object))
            checkpoints.Skip();
    }

    DetailSolid::Recorder threads(part.GetDetailSolid(), part, first);
    bool allBuilt = true;
    for (std::size_t i = start; i < end; ++i) {
        // Held: a builder may look at the part, and the list must not lose the object meanwhile.
        SPtr<PartObject> object(part.GetObject(i));
        if (i < first) {
            // Unchanged before `first`: built again, it makes the body it made before.
            if (LeftBody(*object)) {
                object->SetKeptBody(object->GetKind().builder(*object, part).result.body);
                checkpoints.Add(*object);
            }
            continue;
        }
        if (!object->GetEnabled() || object->IsExcluded()) {
            object->SetResult({});
            threads.Forget(*object);
            continue;
        }
        BuildOutcome outcome;
        if (const Builder& builder = object->GetKind().builder)
            outcome = builder(*object, part);
        else
            outcome.errorCode = builderr::NoBuilder;
        if (outcome.errorCode != builderr::None) {
            allBuilt = false;
            outcome.result = {};
        }
        if (outcome.result.body)
            threads.Record(*object, outcome.result);
        else
            threads.Forget(*object);
        object->SetResult(std::move(outcome.result));
        if (outcome.errorCode != object->GetObjectError() ||
            outcome.warnings != object->GetWarnings())
            object->SetBuildResult(outcome.errorCode, std::move(outcome.warnings));
        if (object->MadeBody())
            checkpoints.Add(*object);
    }
    part.GetDetailSolid().Publish(part, end);
    return allBuilt;
}

} // namespace

bool BuildFrom(PartRebuildResult& part, const PartObject* from)
{
    const std::size_t first = from ? part.GetIndex(*from) : 0;
    return Build(part, first == PartRebuildResult::npos ? 0 : first);
}

void RestoreBuiltBody(PartRebuildResult& part)
{
    Build(part, BuiltEnd(part));
}

SPtr<const MbSolid> GetBodyBefore(const PartRebuildResult& part, const PartObject* object)
{
    std::size_t end = object ? part.GetIndex(*object) : PartRebuildResult::npos;
    if (end == PartRebuildResult::npos)
        end = BuiltEnd(part);
    for (std::size_t i = end; i-- > 0;) {
        const PartObject& before = *part.GetObject(i);
        if (LeftBody(before))
            return before.GetResult().body;
    }
    return nullptr;
}

} // namespace model::rebuild
