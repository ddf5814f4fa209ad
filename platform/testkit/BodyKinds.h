#pragma once
// Kinds of part objects for tests: each object of such a kind makes the part's body the one that
// `body` gives for it (a sample body named from the object's main name, as a real builder would
// name it).
#include <functional>
#include <memory>
#include <string>

#include "basekit/SPtr.h"
#include "geomix/MbIdArr.h"
#include "geomix/topology/MbSolid.h"
#include "partmodel3d/KindInfo.h"

namespace testkit {

using SampleBody = std::function<SPtr<const MbSolid>(SimpleName mainName)>;

// A kind made by class name only; register it with PartObjectRegistrar.
std::shared_ptr<model::KindInfo> BodyKind(std::string className, SampleBody body);

} // namespace testkit
