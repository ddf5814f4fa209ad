#pragma once
// The one boolean result of the operations that make a body of their own (2324: loft, sweep,
// pipe), kept under the record's "operationResult" key: what the new body does to the part's.
#include "partmodel3d/ParamRecord.h"

#include <cstdint>

namespace model::operation {

enum class OperationResult : std::int64_t { join = 0, newBody = 1, cut = 2, common = 3 };

inline constexpr unsigned operationResultInterface = 2324;

// Whether the result cuts (else joins); builderr::NotSupported for a new body or a common,
// which are not built yet, builderr::BadRecord for any other value.
unsigned JoinOrCut(std::int64_t result, bool& cut);

// The object type of a record by its result: `base` for a new body, `cut` for a cut or a
// common, `boss` otherwise.
unsigned ObjectTypeByResult(const ParamRecord& record, unsigned base, unsigned boss,
                            unsigned cut);

} // namespace model::operation
