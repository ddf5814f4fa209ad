#pragma once
// Local names: a naming service for objects that an editor makes for a while (temporary
// dimensions, previews) and that never enter the model. It starts where the model's own
// service stands, so its ids and names do not collide with the model's objects, and it never
// moves the model's counters.
#include <memory>

#include "partmodel3d/UniqueName.h"

namespace vx3d::utils::names {

std::shared_ptr<UniqueName> MakeLocalUniqueName(const UniqueName& modelNames);

} // namespace vx3d::utils::names
