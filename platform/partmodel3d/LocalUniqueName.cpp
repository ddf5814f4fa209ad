#include "partmodel3d/LocalUniqueName.h"

namespace vx3d::utils::names {

std::shared_ptr<UniqueName> MakeLocalUniqueName(const UniqueName& modelNames)
{
    return std::make_shared<UniqueName>(modelNames);
}

} // namespace vx3d::utils::names
