#include "partmodel3d/Rebuild.h"

#include "partmodel3d/BuildErrors.h"
#include "partmodel3d/PartRebuildResult.h"

namespace model::rebuild {

bool BuildFrom(PartRebuildResult& part, const PartObject* from)
{
    std::size_t first = from ? part.GetIndex(*from) : 0;
    if (first == PartRebuildResult::npos)
        first = 0;
    const PartObject* rollBack = part.GetRollBackObject();
    const std::size_t last = rollBack ? part.GetIndex(*rollBack) + 1 : part.GetCountObject();

    bool allBuilt = true;
    for (std::size_t i = first; i < last; ++i) {
        // Held: a builder may look at the part, and the list must not lose the object meanwhile.
        SPtr<PartObject> object(part.GetObject(i));
        if (!object->GetEnabled() || object->IsExcluded()) {
            object->SetResult({});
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
        object->SetResult(std::move(outcome.result));
        if (outcome.errorCode != object->GetObjectError() ||
            outcome.warnings != object->GetWarnings())
            object->SetBuildResult(outcome.errorCode, std::move(outcome.warnings));
    }
    return allBuilt;
}

SPtr<const MbSolid> GetBodyBefore(const PartRebuildResult& part, const PartObject* object)
{
    std::size_t end = object ? part.GetIndex(*object) : PartRebuildResult::npos;
    if (end == PartRebuildResult::npos) {
        const PartObject* rollBack = part.GetRollBackObject();
        end = rollBack ? part.GetIndex(*rollBack) + 1 : part.GetCountObject();
    }
    for (std::size_t i = end; i-- > 0;) {
        const PartObject* before = part.GetObject(i);
        if (before->GetEnabled() && !before->IsExcluded() && before->GetResult().body)
            return before->GetResult().body;
    }
    return nullptr;
}

} // namespace model::rebuild
