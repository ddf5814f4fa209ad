#pragma once
// The one boolean result of the operations that make a body of their own (2324: loft, sweep,
// pipe), kept under the record's "operationResult" key: what the new body does to the part's.
#include "basekit/SPtr.h"
#include "geomix/topology/MbSolid.h"
#include "partmodel3d/ParamRecord.h"
#include "partmodel3d/Rebuild.h"

#include <cstdint>

class PartObject;
class PartRebuildResult;

namespace model::operation {

enum class OperationResult : std::int64_t { join = 0, newBody = 1, cut = 2, common = 3 };

inline constexpr unsigned operationResultInterface = 2324;

// builderr::BadRecord for a value that is no result.
unsigned CheckResult(std::int64_t result);

// Applies the operation's tool to the part's body before it by the result: joined with it
// (JoinToPart), put beside it as a new body of its own, cut from it (JoinToPart), or in common
// with it; a cut or a common without a body answers builderr::NothingToCut. On success the
// result holds the tool as the operation's item and the new body with its origins.
unsigned ApplyResult(const PartObject& operation, const PartRebuildResult& part, SPtr<MbSolid> tool,
                     std::int64_t result, rebuild::BuildResult& built);

// The object type of a record by its result: `base` for a new body, `cut` for a cut or a
// common, `boss` otherwise.
unsigned ObjectTypeByResult(const ParamRecord& record, unsigned base, unsigned boss, unsigned cut);

} // namespace model::operation
