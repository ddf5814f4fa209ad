#include "featuremodel3d/OperationKind.h"

#include "partmodel3d/InterfaceIds.h"

namespace model::operation {

std::shared_ptr<const KindInfo> MakeKind(KindDescription description)
{
    auto info = std::make_shared<KindInfo>();
    info->kind = description.kind;
    info->className = description.className;
    info->objectType = description.objectType;
    info->objectTypeOf = std::move(description.objectTypeOf);
    info->baseName = description.baseName;
    info->defaults = std::move(description.defaults);
    info->interfaces.push_back({description.kind, {}});
    for (unsigned id : description.interfaces)
        info->interfaces.push_back({id, {}});
    if (description.partOperation)
        info->interfaces.push_back({iid::IfPartOperation, {}});
    if (!description.variables.empty())
        info->interfaces.push_back(VariableParametersRow(std::move(description.variables)));
    for (InterfaceRow& facet : description.facets)
        info->interfaces.push_back(std::move(facet));
    info->builder = std::move(description.builder);
    return info;
}

} // namespace model::operation
