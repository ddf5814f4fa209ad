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
        if (!object->GetEnabled() || object->IsExcluded())
            continue;
        BuildOutcome outcome;
        if (const Builder& builder = object->GetKind().builder)
            outcome = builder(*object, part);
        else
            outcome.errorCode = builderr::NoBuilder;
        if (outcome.errorCode != builderr::None)
            allBuilt = false;
        if (outcome.errorCode != object->GetObjectError() ||
            outcome.warnings != object->GetWarnings())
            object->SetBuildResult(outcome.errorCode, std::move(outcome.warnings));
    }
    return allBuilt;
}

} // namespace model::rebuild
