#pragma once
// Kinds with a class name and an object type per construction method, the method being the
// record's "type" (datum planes, datum axes).
#include "partmodel3d/KindInfo.h"

#include <cstdint>
#include <span>

namespace model::datum {

struct KindMethod
{
    const char* className;
    unsigned objectType;
};

using MethodLookup = const KindMethod& (*)(const ParamRecord& record);

// A record holding only the method.
ParamRecord TypeRecord(std::int64_t type);

// The kind's class name and object type follow the record's method (`methodOf`); the first
// method is the default, the others are aliases that make their method's record.
void SetMethodNames(KindInfo& info, std::span<const KindMethod> methods, MethodLookup methodOf);

} // namespace model::datum
