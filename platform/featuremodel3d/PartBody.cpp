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
    std::vector<MbPieceOrigin> origins;
    if (before) {
        const MbResultType joined =
            BooleanSolid(*before, *tool, cut ? MbBooleanKind::subtract : MbBooleanKind::unite,
                         MbSNameMaker(operation.GetId().GetMainName()), body, origins);
        if (joined != rt_Success)
            return builderr::FromKernel(joined);
        // A cut's tool brings no body of its own.
        if (cut)
            for (MbPieceOrigin& origin : origins)
                origin.second.clear();
    } else if (cut) {
        return builderr::NothingToCut;
    } else {
        body = tool;
    }
    result.item = std::move(tool);
    result.body = std::move(body);
    result.origins = std::move(origins);
    return builderr::None;
}

} // namespace model::operation
