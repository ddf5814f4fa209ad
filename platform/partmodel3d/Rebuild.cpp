#include "partmodel3d/Rebuild.h"

#include <algorithm>

#include "partmodel3d/BodyMakers.h"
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

// The objects that made a body before `first` hold their bodies at the checkpoints: the
// numbering of the checkpoints goes on from them.
RebuildCheckpoints CheckpointsBefore(const PartRebuildResult& part, std::size_t first)
{
    const BodyMakers& makers = part.GetBodyMakers();
    std::vector<std::pair<std::size_t, PartObject*>> kept;
    for (PartObject* keeping : makers.GetKeeping()) {
        const std::size_t index = part.GetIndex(*keeping);
        if (index < first && LeftBody(*keeping))
            kept.emplace_back(makers.CountBefore(index), keeping);
    }
    std::sort(kept.begin(), kept.end());
    RebuildCheckpoints checkpoints;
    checkpoints.Resume(makers.CountBefore(first), kept);
    return checkpoints;
}

// Builds the objects from `first` to the roll-back position, the operations between the
// nearest kept body and `first` again for their bodies only.
bool Build(PartRebuildResult& part, std::size_t first)
{
    const std::size_t end = BuiltEnd(part);
    first = std::min(first, end);
    const BodyMakers& makers = part.GetBodyMakers();
    const std::size_t madeBefore = makers.CountBefore(first);
    std::size_t resume = madeBefore; // the number of the first body made again
    while (resume > 0 && !HoldsBody(makers.At(resume - 1)))
        --resume;
    const std::size_t start = resume > 0 ? part.GetIndex(makers.At(resume - 1)) + 1 : 0;

    RebuildCheckpoints checkpoints = CheckpointsBefore(part, start);
    DetailSolid::Recorder threads(part.GetDetailSolid(), part, first);
    // Unchanged before `first`: built again, they make the bodies they made before.
    for (std::size_t number = resume; number < madeBefore; ++number) {
        // Held: a builder may look at the part, and the list must not lose the object meanwhile.
        SPtr<PartObject> object(&makers.At(number));
        if (LeftBody(*object)) {
            object->SetKeptBody(object->GetKind().builder(*object, part).result.body);
            checkpoints.Add(*object);
        }
    }
    // The body this rebuild starts from (when there is one) is the last one added.
    if (madeBefore > 0)
        checkpoints.HoldLast();

    bool allBuilt = true;
    for (std::size_t i = first; i < end; ++i) {
        SPtr<PartObject> object(part.GetObject(i));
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
    threads.Publish(end);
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
    const BodyMakers& makers = part.GetBodyMakers();
    for (std::size_t number = makers.CountBefore(end); number-- > 0;)
        if (LeftBody(makers.At(number)))
            return makers.At(number).GetResult().body;
    return nullptr;
}

} // namespace model::rebuild
