#include "datummodel3d/MethodKinds.h"

#include <string>

namespace model::datum {

ParamRecord TypeRecord(std::int64_t type)
{
    ParamRecord record;
    record.Set("type", type);
    return record;
}

void SetMethodNames(KindInfo& info, std::span<const KindMethod> methods, MethodLookup methodOf)
{
    info.className = methods[0].className;
    for (std::size_t i = 1; i < methods.size(); ++i)
        info.aliases.push_back({methods[i].className, TypeRecord(static_cast<std::int64_t>(i))});
    info.classNameOf = [methodOf](const ParamRecord& record) -> std::string {
        return methodOf(record).className;
    };
    info.objectType = methods[0].objectType;
    info.objectTypeOf = [methodOf](const ParamRecord& record) { return methodOf(record).objectType; };
    info.defaults = TypeRecord(0);
}

} // namespace model::datum
