#pragma once
// The interface row of kinds whose position is a point definition kept under "origin." of
// their record (IfOriginParamOwner).
#include "partmodel3d/KindInfo.h"

namespace model::datum {

inline constexpr const char* originPrefix = "origin.";

InterfaceRow OriginParamRow();

} // namespace model::datum
