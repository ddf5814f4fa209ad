#include "featuremodel3d/PartBody.h"

#include "geomix/operations/BooleanSolid.h"
#include "partmodel3d/BuildErrors.h"
#include "partmodel3d/PartObject.h"

namespace model::operation {

unsigned JoinToPart(const PartObject& operation, const PartRebuildResult& part, SPtr<MbSolid> tool,
                    bool cut, rebuild::BuildResult& result)
{
    const SPtr<const MbSolid> before = rebuild::GetBodyBefore(part, &operation);
    SPtr<MbSolid> body;
    if (before) {
        const MbResultType joined =
            BooleanSolid(*before, *tool, cut ? MbBooleanKind::subtract : MbBooleanKind::unite,
                         MbSNameMaker(operation.GetId().GetMainName()), body);
        if (joined != rt_Success)
            return builderr::FromKernel(joined);
    } else if (cut) {
        return builderr::NothingToCut;
    } else {
        body = tool;
    }
    result.item = std::move(tool);
    result.body = std::move(body);
    return builderr::None;
}

} // namespace model::operation
