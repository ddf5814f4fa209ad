#include "featuremodel3d/OperationResult.h"

#include "partmodel3d/BuildErrors.h"

namespace model::operation {

unsigned JoinOrCut(std::int64_t result, bool& cut)
{
    switch (static_cast<OperationResult>(result)) {
    case OperationResult::join:
    case OperationResult::cut:
        cut = static_cast<OperationResult>(result) == OperationResult::cut;
        return builderr::None;
    case OperationResult::newBody:
    case OperationResult::common:
        return builderr::NotSupported;
    }
    return builderr::BadRecord;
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
