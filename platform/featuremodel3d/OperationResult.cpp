#include "featuremodel3d/OperationResult.h"

#include "featuremodel3d/PartBody.h"
#include "geomix/operations/AddBodies.h"
#include "geomix/operations/BooleanSolid.h"
#include "partmodel3d/BuildErrors.h"
#include "partmodel3d/PartObject.h"

namespace model::operation {

unsigned CheckResult(std::int64_t result)
{
    return result >= 0 && result <= 3 ? builderr::None : builderr::BadRecord;
}

unsigned ApplyResult(const PartObject& operation, const PartRebuildResult& part, SPtr<MbSolid> tool,
                     std::int64_t result, rebuild::BuildResult& built)
{
    const OperationResult kind = static_cast<OperationResult>(result);
    if (kind == OperationResult::join || kind == OperationResult::cut)
        return JoinToPart(operation, part, std::move(tool), kind == OperationResult::cut, built);
    const SPtr<const MbSolid> before = rebuild::GetBodyBefore(part, &operation);
    if (!before && kind == OperationResult::common)
        return builderr::NothingToCut;
    if (!before)
        return JoinToPart(operation, part, std::move(tool), false, built);
    const MbSNameMaker names(operation.GetId().GetMainName());
    SPtr<MbSolid> body;
    std::vector<MbPieceOrigin> origins;
    const MbResultType made =
        kind == OperationResult::newBody
            ? AddBodies(*before, *tool, names, body, origins)
            : BooleanSolid(*before, *tool, MbBooleanKind::intersect, names, body, origins);
    if (made != rt_Success)
        return builderr::FromKernel(made);
    // What a common keeps of the tool lies in the bodies before it: it brings none.
    if (kind == OperationResult::common)
        for (MbPieceOrigin& origin : origins)
            origin.second.clear();
    built.item = std::move(tool);
    built.body = std::move(body);
    built.origins = std::move(origins);
    return builderr::None;
}

unsigned ObjectTypeByResult(const ParamRecord& record, unsigned base, unsigned boss, unsigned cut)
{
    const std::int64_t* result = record.GetAs<std::int64_t>("operationResult");
    if (!result)
        return boss;
    switch (static_cast<OperationResult>(*result)) {
    case OperationResult::newBody:
        return base;
    case OperationResult::cut:
    case OperationResult::common:
        return cut;
    case OperationResult::join:
        break;
    }
    return boss;
}

} // namespace model::operation
